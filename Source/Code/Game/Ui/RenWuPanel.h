/*
 * Gives ShopPanel its hero side: the stock, the preview, the details and the refresh. ShowRenWu
 * and Refresh both lead to SetMenu, so opening the list and updating it take the same path.
 */
#pragma once

#include "Source/Code/Game/Ui/ShopPanel.h"

/// The character list.
class RenWuPanel final : public ShopPanel {
public:
    Ref<Text> HealthText;
    Ref<Slider> HealthSlider;
    Ref<Text> ReloadSpeedText;
    Ref<Slider> ReloadSpeedSlider;
    Ref<Text> RenWuLevelText;
    Ref<Text> RenWuLevelQianText;
    Ref<Slider> RenWuLevelSlider;

    void ShowRenWu() { SetMenu(); }
    void SetMenu();
    /// Refreshes the red dot of the bottom menu.
    void ShowRed();
    const Inventory& Stock() const override { return Inventory::Heroes(); }

    void ListFields(FieldList& fields) override;

private:
    void PreparePreview(Node& model) override;
    void ShowDetails(const ItemJsonData& row) override;
    void Refresh() override { SetMenu(); }
};
