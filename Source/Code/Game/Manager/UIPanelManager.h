#pragma once

#include "Source/Code/Frame/ResourcesLoad/ResHelper.h"
#include "Source/Code/Frame/Singleton.h"
#include "Source/Code/Frame/UI/BaseUIPanel.h"

#include <typeindex>

namespace Fralk::UI::Window {

/// Keeps one panel of each class that is open, and the others hidden while a full-screen one is visible.
class UIPanelManager final : public Singleton<UIPanelManager> {
public:
    /// Shared, so that a panel outlives a call in which it closes itself.
    using Panel = std::shared_ptr<BaseUIPanel>;

    /// `callback` gets `toParameter` when the panel has to be loaded, and `Inparameter` when it was only hidden.
    template <class T>
    void Open(const BaseUIPanel::Callback& callback = nullptr, const std::any& Inparameter = {},
              const std::any& toParameter = {}) {
        if (!IsOpen<T>())
            m_lOpenWindowModule.emplace_back(typeid(T), std::make_shared<T>());
        Open(Find(typeid(T)), callback, Inparameter, toParameter);
    }

    /// Forgets the panel before it closes, so closing the only full-screen panel brings the others back.
    template <class T>
    void Close() {
        if (const Panel panel = Find(typeid(T))) {
            Forget(typeid(T));
            panel->Close();
        }
    }
    /// Forgets the panel after it has closed, so a full-screen one leaves the others hidden.
    void Close(std::type_index type);

    template <class T>
    bool IsOpen() const {
        return Find(typeid(T)) != nullptr;
    }
    template <class T>
    void Visible(bool visible) {
        if (const Panel panel = Find(typeid(T)))
            panel->Visible(visible && (panel->IsVisible || MayAppear(*panel)));
    }
    template <class T>
    void setWindowTop() {
        MoveAmongSiblings(typeid(T), std::numeric_limits<int>::max());
    }
    template <class T>
    void setWindowBottom() {
        MoveAmongSiblings(typeid(T), 0);
    }

    void ShowOrHideAllWindow(bool bFlag);
    bool IsHaveFullScreen() const;
    bool IsHaveOpenFullScreen() const { return !GetOpenFullScreenList().empty(); }
    /// The full-screen panels that are visible.
    std::vector<Panel> GetOpenFullScreenList() const;

    void LoadRes(const std::string& path, const ResHelper::OnResNodeLoadOver& callback, const std::any& parameter,
                 bool isLoadDependencies);
    /// Templates stay loaded, so there is nothing to do.
    void UnLoadRes(const std::string& /*path*/, const ResHelper::OnResNodeLoadOver& /*callback*/) {}

private:
    void Open(const Panel& panel, const BaseUIPanel::Callback& callback, const std::any& Inparameter,
              const std::any& toParameter);
    Panel Find(std::type_index type) const;
    void Forget(std::type_index type);
    bool MayAppear(const BaseUIPanel& panel) const { return panel.CanShowFullScreen() || !IsHaveOpenFullScreen(); }
    void MoveAmongSiblings(std::type_index type, int index);

    /// In the order of opening.
    std::vector<std::pair<std::type_index, Panel>> m_lOpenWindowModule;
};

} // namespace Fralk::UI::Window
