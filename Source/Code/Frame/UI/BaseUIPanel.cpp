/*
 * Takes a panel from the request to open, through a load that may finish later, to its closing.
 * Open stores the callback and its parameter and asks UIPanelManager for the template at Path;
 * OnResLoadOver puts the loaded node under the canvas, runs the callback and then marks the panel
 * visible. IsOpened and go together decide whether an arriving load is still wanted.
 */
#include "Source/Code/Frame/UI/BaseUIPanel.h"

#include "Engine/Ui/Image.h"
#include "Engine/Ui/Rect.h"
#include "Source/Code/Game/Manager/IconManager.h"
#include "Source/Code/Game/Manager/UIPanelManager.h"
#include "Source/Code/Utils/GameInstance.h"
#include "Source/Code/Utils/GameUtils.h"

#include <utility>

using Fralk::UI::Window::UIPanelManager;

void BaseUIPanel::Open(const Callback& callback, const std::any& parameter) {
    OnResCallBack = callback;
    toparameter = parameter;
    IsOpened = true;
    UIPanelManager::instance().LoadRes(Path, {this, &BaseUIPanel::OnResLoadOver}, parameter, true);
}

void BaseUIPanel::OnResLoadOver(const std::string& path, Ref<Object> obj, const std::any&) {
    const Ref<Node> loaded = obj.As<Node>();
    if (!loaded) {
        Log::Error("资源 ", path, " 加载失败，获取对象为null！");
        return;
    }
    // The panel was closed while this was on its way, and may since have been opened with a load of its own.
    if (!IsOpened || go) {
        loaded->Destroy();
        return;
    }
    go = loaded;
    transform = go->Get<Rect>();
    go->name = Path;
    GameUtils::SetLayerFromParent(go);
    setOriginParent(go);
    go->SetLocalScale(Vec3(1));

    // The callback may close the panel, and the manager then frees it.
    const Ref<BaseUIPanel> self = this;
    OnResLoadCallBack();
    if (self)
        Visible(true);
}

void BaseUIPanel::setOriginParent(Ref<Node> tar) {
    tar->SetParent(GameInstance::instance().CanvasMediumTransform(), Node::Keep::Local);
}

void BaseUIPanel::OnResLoadCallBack() {
    // Both fields are emptied before the call, so the callback runs once per Open and may itself
    // call Open or Close without touching the delegate that is running.
    if (OnResCallBack)
        std::exchange(OnResCallBack, nullptr)(std::exchange(toparameter, {}));
}

void BaseUIPanel::Visible(bool visible) {
    if (go)
        IsVisible = visible;
}

bool BaseUIPanel::IsCanUpdate() const {
    return IsVisible && go && go->IsActive();
}

void BaseUIPanel::Clear() {
    if (go)
        go->Destroy();
    // With IsOpened false, a load still under way is thrown away by OnResLoadOver when it arrives.
    IsOpened = IsVisible = false;
    OnResCallBack = nullptr;
    toparameter.reset();
}

void BaseUIPanel::Close() {
    Clear();
    if (m_bFullScreen)
        UIPanelManager::instance().ShowOrHideAllWindow(true);
    UIPanelManager::instance().UnLoadRes(Path, {this, &BaseUIPanel::OnResLoadOver});
    // UnLoadRes above still needs the path, so this comes last; Path must be set again before the
    // next Open.
    Path.clear();
}

void BaseUIPanel::OnSetIcon(Ref<Node> spriteGo, const std::string& iconPath) {
    IconManager::instance().SetIcon(spriteGo, iconPath);
}

void BaseUIPanel::OnSetIcon(Ref<Image> sprite, const std::string& path) {
    IconManager::instance().SetIcon(sprite, path);
}
