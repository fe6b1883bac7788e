/*
 * Sells upgrades for the character and for the gun of the next level, paid in coins. ShowShengJi
 * redraws both halves from the saved levels, and a purchase in BuyLevel ends by calling it again.
 * Prices and stats all grow evenly through Grown. The gun's figures are held in members that
 * ShuaXinQiangShuJu refreshes, so they have to be refreshed before they are shown.
 */
#include "Source/Code/Game/Ui/ShengJiPanel.h"

#include "Engine/Scene/Fields.h"
#include "Source/Code/Frame/Json/JsonManager.h"
#include "Source/Code/Game/Controller/SceneController.h"
#include "Source/Code/Game/GameConfig/GameConfig.h"
#include "Source/Code/Game/GameData/GameData.h"
#include "Source/Code/Game/Ui/KaiShiPanel.h"
#include "Source/Code/Game/Ui/MainUi.h"
#include "Source/Code/Game/Ui/StatText.h"
#include "Source/Code/Utils/GameUtils.h"
#include "Source/Code/Utils/Saturating.h"

namespace {

/// How many upgrades fill the bars.
constexpr float kCharacterSteps = 50;
constexpr float kGunSteps = 20;
constexpr Color kAffordable{0, 1, 0, 1};
constexpr Color kTooDear{1, 0, 0, 1};

// What the panel needs to know of one gun type. The picture is a pointer to a member, so that this
// constant table can name an image of whichever panel uses it. The damage and magazine are those
// of level 1.
struct GunKind {
    const std::string& type;
    std::string_view title;
    Ref<Image> ShengJiPanel::*picture;
    std::string_view levelKey;
    int damage, damagePerLevel, magazine;
};

// An Assault Rifle at level 3 does 100 + 12 * 2 = 124 damage and holds 30 + 2 = 32 rounds.
const GunKind kGunKinds[] = {
    {GameConfig::qiangType_juJiQiang, "Sniper Rifle", &ShengJiPanel::juJiQiangImage, EDATA::JuJiQiang_Level, 200, 18,
     5},
    {GameConfig::qiangType_jiQiang, "Assault Rifle", &ShengJiPanel::jiQiangImage, EDATA::JiQiang_Level, 100, 12, 30},
    {GameConfig::qiangType_shouQiang, "Pistol", &ShengJiPanel::shouQiangImage, EDATA::ShouQiang_Level, 50, 7, 10},
};

int Coins() {
    return GameData::instance().GetHuoBi(GameConfig::huoBI_jinBi);
}

/// The gun of the level that is played next; null without a row or for an unknown type.
const GunKind* NextGunKind() {
    const int row = SceneController::instance().GetXunHuanId(GameData::instance().SavedLevel());
    if (const auto* level = JsonManager::instance().GetJson<LevelJsonData>(row))
        for (const GunKind& kind : kGunKinds)
            if (kind.type == level->qiangType)
                return &kind;
    return nullptr;
}

/// A value that is `first` at level 1 and grows evenly.
int Grown(int first, int perLevel, int level, bool isCurrent = true) {
    // Without isCurrent the value is that of the next level: for 1000, 100 and level 3 it is 1200
    // now and 1300 next. The level is widened before the multiplication, so the sum cannot
    // overflow before Saturate brings it back to an int.
    return Saturate(first + perLevel * (std::int64_t(level) - (isCurrent ? 1 : 0)));
}

int UpgradePrice(int level) {
    // The first upgrade costs 100, and the one from level 5 costs 100 + 10 * 4 = 140.
    return Grown(100, 10, level);
}

void FillBars(std::initializer_list<Ref<Slider>> bars, int level, float steps) {
    // Level 1 is an empty bar. A gun at level 6 gives 5 / 20 = 0.25, and from level 21 on the bar
    // stays full.
    for (const Ref<Slider>& bar : bars)
        bar->value = std::clamp((float(level) - 1) / steps, 0.0f, 1.0f);
}

// BuyLevel reads the price back from this text, so it must remain a plain number. Having exactly
// the price is enough.
void ShowPrice(int price, Text& text, Button& button) {
    button.interactable = Coins() >= price;
    text.text = ToText(price);
    text.color = button.interactable ? kAffordable : kTooDear;
}

} // namespace

void ShengJiPanel::Init(Ref<MainUi> _mainUi) {
    mainUi = _mainUi;
    // All five buttons share one handler, which tells them apart by their node.
    for (const Ref<Button>& button : {closeBtn, playerBtn, playerBtn_2, CharacterUpgradeButton, WeaponUpgradeButton})
        UIEventListener::GetPointer(button->Host())->onClick = {this, &ShengJiPanel::OnShengJiClickBtn};
}

void ShengJiPanel::ShowShengJi(bool _isShowPlayerBtn) {
    // Kept so that BuyLevel can redraw the panel in the same form.
    isShowPlayerBtn = _isShowPlayerBtn;
    ShuaXinJueSe();
    ShuaXinQiang();
    // At most one of the two play buttons shows: playerBtn while some upgrade can be paid for,
    // playerBtn_2 while none can.
    playerBtn->Host().SetActive(isShowPlayerBtn && GetIsShowShengJi());
    playerBtn_2->Host().SetActive(isShowPlayerBtn && !GetIsShowShengJi());
}

bool ShengJiPanel::GetIsShowShengJi() {
    return Coins() >= QiangXiaoHao() || Coins() >= RenWuXiaoHao();
}

int ShengJiPanel::GetHp(bool isCurrent) const {
    return Grown(1000, 100, GameData::SavedLevel(EDATA::JueSe_Level), isCurrent);
}

int ShengJiPanel::GetReloadSpeed(bool isCurrent) const {
    return Grown(10, 1, GameData::SavedLevel(EDATA::JueSe_Level), isCurrent);
}

int ShengJiPanel::GetDamage(bool isCurrent) {
    // Taken before the refresh below overwrites qiangLevel, so the result uses the level of the
    // refresh before. A caller that needs the present level has to run ShuaXinQiangShuJu first, as
    // ShuaXinQiang does.
    const int heldLevel = qiangLevel;
    ShuaXinQiangShuJu();
    return Grown(shangHaiJiChu, shangHaiShengJi, heldLevel, isCurrent);
}

int ShengJiPanel::GetAmmo(bool isCurrent) {
    // Follows the same order as GetDamage, with one more round for each level.
    const int heldLevel = qiangLevel;
    ShuaXinQiangShuJu();
    return Grown(ziDanCount, 1, heldLevel, isCurrent);
}

void ShengJiPanel::OnShengJiClickBtn(Ref<Node> go, const PointerEvent&, const std::any&) {
    if (go == closeBtn->Host()) {
        Host().SetActive(false);
        mainUi->ResetHongDian();
    } else if (go == playerBtn->Host() || go == playerBtn_2->Host()) {
        mainUi->kaishiInfo->PlayBtnFun();
    } else if (go == CharacterUpgradeButton->Host()) {
        BuyLevel(EDATA::JueSe_Level, *CharacterLevelQianText);
    } else if (go == WeaponUpgradeButton->Host()) {
        // Without a known gun type for the next level, this button does nothing.
        if (const GunKind* kind = NextGunKind())
            BuyLevel(kind->levelKey, *WeaponLevelQianText);
    }
}

void ShengJiPanel::BuyLevel(std::string_view levelKey, const Text& priceText) {
    // The player pays the price on display, so ShowPrice must have filled the text before. It is
    // read into a local because the redraw at the end rewrites that text.
    const int price = GameUtils::GetIntFromString(priceText.text);
    // Checks the coins themselves and does not rely on the button's interactable state.
    if (Coins() < price)
        return;
    GameData::instance().SetHuoBi(GameConfig::huoBI_jinBi, Saturate(std::int64_t(Coins()) - price));
    mainUi->UpdateJinbiText();
    GameData::SaveNextLevel(levelKey);
    // Comes last, since the redraw reads both the coins and the level just saved.
    ShowShengJi(isShowPlayerBtn);
}

void ShengJiPanel::ShuaXinQiangShuJu() {
    SceneController::instance().GetLevelId(GameData::instance().SavedLevel());
    const GunKind* kind = NextGunKind();
    // Without a known gun type, the title, pictures and figures keep their last values.
    if (!kind)
        return;
    // The kind points into this same table, so comparing addresses leaves just its own picture
    // active.
    for (const GunKind& other : kGunKinds)
        (this->*other.picture)->Host().SetActive(&other == kind);
    titleText->text = kind->title;
    qiangLevel = GameData::SavedLevel(kind->levelKey);
    shangHaiJiChu = kind->damage;
    shangHaiShengJi = kind->damagePerLevel;
    ziDanCount = kind->magazine;
}

void ShengJiPanel::ShuaXinQiang() {
    // Brings qiangLevel up to date first, because GetDamage and GetAmmo use the level they find on
    // entry.
    ShuaXinQiangShuJu();
    DamageText->text = StatChangeText(GetDamage(true), GetDamage(false));
    AmmoText->text = StatChangeText(GetAmmo(true), GetAmmo(false));
    WeaponLevelText->text = ToText(qiangLevel);
    FillBars({DamageSlider, AmmoSlider, WeaponLevelSlider}, qiangLevel, kGunSteps);
    ShowPrice(QiangXiaoHao(), *WeaponLevelQianText, *WeaponUpgradeButton);
}

void ShengJiPanel::ShuaXinJueSe() {
    const int level = GameData::SavedLevel(EDATA::JueSe_Level);
    HealthText->text = StatChangeText(GetHp(true), GetHp(false));
    ReloadSpeedText->text = StatChangeText(GetReloadSpeed(true), GetReloadSpeed(false));
    CharacterLevelText->text = ToText(level);
    FillBars({HealthSlider, ReloadSpeedSlider, CharacterLevelSlider}, level, kCharacterSteps);
    ShowPrice(RenWuXiaoHao(), *CharacterLevelQianText, *CharacterUpgradeButton);
}

int ShengJiPanel::RenWuXiaoHao() const {
    return UpgradePrice(GameData::SavedLevel(EDATA::JueSe_Level));
}

int ShengJiPanel::QiangXiaoHao() const {
    const GunKind* kind = NextGunKind();
    // Without a known gun type the price is that of level 1, which is 100. GetIsShowShengJi counts
    // it like any other price.
    return UpgradePrice(kind ? GameData::SavedLevel(kind->levelKey) : 1);
}

void ShengJiPanel::ListFields(FieldList& fields) {
    fields.Add("rootGo", rootGo)
        .Add("closeBtn", closeBtn)
        .Add("playerBtn", playerBtn)
        .Add("playerBtn_2", playerBtn_2)
        .Add("HealthText", HealthText)
        .Add("HealthSlider", HealthSlider)
        .Add("ReloadSpeedText", ReloadSpeedText)
        .Add("ReloadSpeedSlider", ReloadSpeedSlider)
        .Add("CharacterLevelText", CharacterLevelText)
        .Add("CharacterLevelQianText", CharacterLevelQianText)
        .Add("CharacterLevelSlider", CharacterLevelSlider)
        .Add("CharacterUpgradeButton", CharacterUpgradeButton)
        .Add("titleText", titleText)
        .Add("shouQiangImage", shouQiangImage)
        .Add("jiQiangImage", jiQiangImage)
        .Add("juJiQiangImage", juJiQiangImage)
        .Add("DamageText", DamageText)
        .Add("DamageSlider", DamageSlider)
        .Add("AmmoText", AmmoText)
        .Add("AmmoSlider", AmmoSlider)
        .Add("WeaponLevelText", WeaponLevelText)
        .Add("WeaponLevelQianText", WeaponLevelQianText)
        .Add("WeaponLevelSlider", WeaponLevelSlider)
        .Add("WeaponUpgradeButton", WeaponUpgradeButton);
}
