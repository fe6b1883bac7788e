/*
 * Opens, hides, finds and closes the panels in one list that is keyed by class. The templates in
 * the header add or look up an entry and hand the rest to the methods here. Full-screen panels
 * decide what else may be seen, both when one panel returns and when all are switched together.
 */
#include "Source/Code/Game/Manager/UIPanelManager.h"

#include "Source/Code/Frame/ResourcesLoad/ResLoad.h"
#include "Source/Code/Game/GameConfig/GameConfig.h"

#include <algorithm>

namespace Fralk::UI::Window {

void UIPanelManager::Open(const Panel& panel, const BaseUIPanel::Callback& callback, const std::any& Inparameter,
                          const std::any& toParameter) {
    // A new panel still has to open; a hidden one only reappears, if no visible full-screen panel
    // forbids it, and its callback runs even when it stays hidden. A visible panel is left alone.
    if (!panel->IsOpened) {
        panel->Open(callback, toParameter);
    } else if (!panel->IsVisible) {
        panel->Visible(MayAppear(*panel));
        callback(Inparameter);
    }
}

void UIPanelManager::Close(std::type_index type) {
    if (const Panel panel = Find(type)) {
        panel->Close();
        Forget(type);
    }
}

void UIPanelManager::ShowOrHideAllWindow(bool bFlag) {
    const bool hasFullScreen = IsHaveFullScreen();
    // Walks a copy, so a panel that changes the list from within Visible cannot invalidate the
    // loop.
    for (const auto& [type, panel] : std::vector(m_lOpenWindowModule)) {
        if (bFlag)
            panel->Visible(!hasFullScreen || panel->FullScreen() || panel->CanShowFullScreen());
        else if (!panel->CanShowFullScreen())
            panel->Visible(false);
    }
}

// Counts hidden full-screen panels too, unlike IsHaveOpenFullScreen.
bool UIPanelManager::IsHaveFullScreen() const {
    return std::ranges::any_of(m_lOpenWindowModule, [](const auto& entry) { return entry.second->FullScreen(); });
}

std::vector<UIPanelManager::Panel> UIPanelManager::GetOpenFullScreenList() const {
    std::vector<Panel> panels;
    for (const auto& [type, panel] : m_lOpenWindowModule)
        if (panel->FullScreen() && panel->IsVisible)
            panels.push_back(panel);
    return panels;
}

void UIPanelManager::LoadRes(const std::string& path, const ResHelper::OnResNodeLoadOver& callback,
                             const std::any& parameter, bool /*isLoadDependencies*/) {
    ResLoad::instance().LoadAssetBundle(GameConfig::instance().uiPath + path, callback, parameter);
}

UIPanelManager::Panel UIPanelManager::Find(std::type_index type) const {
    for (const auto& [openType, panel] : m_lOpenWindowModule)
        if (openType == type)
            return panel;
    return nullptr;
}

void UIPanelManager::Forget(std::type_index type) {
    std::erase_if(m_lOpenWindowModule, [type](const auto& entry) { return entry.first == type; });
}

void UIPanelManager::MoveAmongSiblings(std::type_index type, int index) {
    // A panel without a node has no place among siblings to change, so it is skipped.
    if (const Panel panel = Find(type); panel && panel->getGo())
        panel->getGo()->SetSiblingIndex(index);
}

} // namespace Fralk::UI::Window
