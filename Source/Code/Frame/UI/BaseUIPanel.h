#pragma once

#include "Source/Code/Prelude.h"

#include <any>

namespace Engine {
class Image;
class Rect;
} // namespace Engine

class BaseUIData : public Component {};

/// The base of a panel that UIPanelManager loads from a template on demand, as opposed to the screens of the start
/// scene. A subclass sets `Path`.
class BaseUIPanel : public Object {
public:
    using Callback = Delegate<const std::any&>;

    /// Below the folder of the interface templates.
    std::string Path;
    /// From the request to open until the panel is closed.
    bool IsOpened = false;
    bool IsVisible = false;
    Ref<Rect> transform;

    /// A full-screen panel keeps the others hidden while it is visible, but for those that can show beside it.
    bool FullScreen() const { return m_bFullScreen; }
    void SetFullScreen(bool fullScreen) { m_bFullScreen = fullScreen; }
    bool CanShowFullScreen() const { return m_bCanShowFullScreen; }
    void SetCanShowFullScreen(bool canShow) { m_bCanShowFullScreen = canShow; }

    Ref<Node> getGo() const { return go; }

    /// Asks for the template; `callback` gets `parameter` once the panel stands.
    void Open(const Callback& callback = nullptr, const std::any& parameter = {});
    /// Only records the state; showing and hiding the node is the subclass's business.
    virtual void Visible(bool visible);
    virtual bool IsCanUpdate() const;
    virtual void Clear();
    virtual void Close();

    void OnSetIcon(Ref<Node> spriteGo, const std::string& iconPath);
    void OnSetIcon(Ref<Image> sprite, const std::string& path);

protected:
    virtual void OnResLoadOver(const std::string& path, Ref<Object> obj, const std::any& parameter);
    virtual void OnResLoadCallBack();
    virtual bool OnUpdate() { return IsCanUpdate(); }
    virtual bool OnLateUpdate() { return IsCanUpdate(); }

    Ref<Node> go;

private:
    void setOriginParent(Ref<Node> tar);

    bool m_bFullScreen = false;
    bool m_bCanShowFullScreen = false;
    Callback OnResCallBack;
    std::any toparameter;
};
