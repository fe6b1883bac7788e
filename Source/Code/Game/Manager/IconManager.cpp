/*
 * Puts sprites and materials on their receivers, at once or after loading them by path. Requests
 * by path share Load, which sends the receiver along with the request; OnLoadCallBackOK gets it
 * back and chooses the setter by the receiver's actual type.
 */
#include "Source/Code/Game/Manager/IconManager.h"

#include "Engine/Render/MeshRenderer.h"
#include "Engine/Ui/Image.h"
#include "Source/Code/Frame/ResourcesLoad/ResLoad.h"

void IconManager::SetIcon(Ref<Node> go, const std::string& iconPath) {
    Load(iconPath, go);
}

void IconManager::SetIcon(Ref<Image> image, const std::string& iconPath) {
    Load(iconPath, image);
}

void IconManager::SetMaterial(Ref<MeshRenderer> meshRenderer, const std::string& materialPath) {
    Load(materialPath, meshRenderer);
}

void IconManager::SetIcon(Ref<Node> obj, Ref<Sprite> sprite) {
    // The node may have no Image; the overload called here tests for that.
    if (obj)
        SetIcon(obj->Get<Image>(), sprite);
}

void IconManager::SetIcon(Ref<Image> image, Ref<Sprite> sprite) {
    if (image)
        image->overrideSprite = sprite;
}

void IconManager::Load(const std::string& path, Ref<Object> receiver) {
    if (receiver && !path.empty())
        ResLoad::instance().LoadAssetBundle(path, {this, &IconManager::OnLoadCallBackOK}, receiver, false);
}

void IconManager::OnLoadCallBackOK(const std::string&, Ref<Object> obj, const std::any& paramter) {
    if (!obj)
        return;
    // The type must be exactly the Ref<Object> that Load passed, because std::any does not convert
    // between base and derived types.
    const auto receiver = std::any_cast<Ref<Object>>(paramter);
    if (const Ref<Node> node = receiver.As<Node>())
        SetIcon(node, obj.As<Sprite>());
    else if (const Ref<Image> image = receiver.As<Image>())
        SetIcon(image, obj.As<Sprite>());
    else if (const Ref<MeshRenderer> renderer = receiver.As<MeshRenderer>())
        renderer->material = obj.As<Material>();
}
