#pragma once

#include "Source/Code/Frame/Singleton.h"

#include <any>

namespace Engine {
class Image;
class MeshRenderer;
class Sprite;
} // namespace Engine

/// Puts pictures on images, over their own sprites. What is given by path arrives on a later frame; an empty path or a
/// failed load changes nothing.
class IconManager final : public Singleton<IconManager> {
public:
    void SetIcon(Ref<Node> go, const std::string& iconPath);
    void SetIcon(Ref<Image> image, const std::string& iconPath);
    void SetMaterial(Ref<MeshRenderer> meshRenderer, const std::string& materialPath);

    void SetIcon(Ref<Node> obj, Ref<Sprite> sprite);
    void SetIcon(Ref<Image> image, Ref<Sprite> sprite);

private:
    void Load(const std::string& path, Ref<Object> receiver);
    void OnLoadCallBackOK(const std::string& path, Ref<Object> obj, const std::any& paramter);
};
