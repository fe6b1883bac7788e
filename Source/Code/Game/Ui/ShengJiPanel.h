#pragma once

#include "Engine/Ui/Controls.h"
#include "Source/Code/Frame/UiEvents/UIEventListener.h"

class MainUi;

/// The upgrade panel: a character level, and a gun level for the type that the next level is played with. These levels
/// are the panel's own; nothing in battle reads them.
class ShengJiPanel final : public Component {
public:
    Ref<MainUi> mainUi;
    Ref<Node> rootGo;
    Ref<Button> closeBtn;
    /// The play button while an upgrade is affordable, and while none is.
    Ref<Button> playerBtn;
    Ref<Button> playerBtn_2;

    Ref<Text> HealthText;
    Ref<Slider> HealthSlider;
    Ref<Text> ReloadSpeedText;
    Ref<Slider> ReloadSpeedSlider;
    Ref<Text> CharacterLevelText;
    Ref<Text> CharacterLevelQianText;
    Ref<Slider> CharacterLevelSlider;
    Ref<Button> CharacterUpgradeButton;

    Ref<Text> titleText;
    Ref<Image> shouQiangImage;
    Ref<Image> jiQiangImage;
    Ref<Image> juJiQiangImage;
    Ref<Text> DamageText;
    Ref<Slider> DamageSlider;
    Ref<Text> AmmoText;
    Ref<Slider> AmmoSlider;
    Ref<Text> WeaponLevelText;
    Ref<Text> WeaponLevelQianText;
    Ref<Slider> WeaponLevelSlider;
    Ref<Button> WeaponUpgradeButton;

    void Init(Ref<MainUi> _mainUi);
    /// Refreshes everything, and points GameData at the next level.
    void ShowShengJi(bool _isShowPlayerBtn);
    /// Whether either upgrade is affordable.
    bool GetIsShowShengJi();

    /// The current value, or else the one a level higher.
    int GetHp(bool isCurrent) const;
    int GetReloadSpeed(bool isCurrent) const;
    int GetDamage(bool isCurrent);
    int GetAmmo(bool isCurrent);

    void ListFields(FieldList& fields) override;

private:
    void OnShengJiClickBtn(Ref<Node> go, const PointerEvent& eventData, const std::any& parameter);
    void BuyLevel(std::string_view levelKey, const Text& priceText);
    void ShuaXinQiangShuJu();
    void ShuaXinQiang();
    void ShuaXinJueSe();
    int RenWuXiaoHao() const;
    int QiangXiaoHao() const;

    bool isShowPlayerBtn = false;
    int qiangLevel = 1;
    /// The gun type's base damage, damage per level and base magazine.
    int shangHaiJiChu = 10;
    int shangHaiShengJi = 5;
    int ziDanCount = 6;
};
