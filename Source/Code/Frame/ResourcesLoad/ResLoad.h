#pragma once

#include "Source/Code/Frame/ResourcesLoad/ResHelper.h"
#include "Source/Code/Frame/Singleton.h"

/// Loads resources by path. `resName`, `isOnlyBundle` and `isDependent` have no effect: nothing is packed in archives.
class ResLoad final : public Singleton<ResLoad> {
public:
    ResLoad();

    /// Answers at once, with a node that may be hidden, when the pool knows the path. Otherwise answers on a later
    /// frame with a top-level clone of the template or, without `isClone`, with the resource itself. Nothing is handed
    /// out to a callback whose owner is gone.
    void LoadAssetBundle(const std::string& path, const ResHelper::OnResNodeLoadOver& callback, std::any parameter = {},
                         bool isClone = true, const std::string& resName = {}, bool isOnlyBundle = false);
    /// Answers on a later frame with the resource's text, as a TextFile.
    void LoadString(const std::string& path, const ResHelper::OnResNodeLoadOver& callback, std::any parameter = {},
                    bool isClone = true, const std::string& resName = {}, bool isOnlyBundle = false);

    /// Both release `obj` and do nothing else.
    void UnLoadAssetBundle(const std::string& path, const ResHelper::OnResObjectsLoadOver& callback, Ref<Object> obj,
                           bool isDependent = true);
    void UnLoadString(const std::string& path, const ResHelper::OnResObjectsLoadOver& callback, Ref<Object> obj,
                      bool isDependent = true);

    void Update() {}
};
