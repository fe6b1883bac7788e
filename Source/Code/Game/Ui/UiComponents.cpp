/*
 * Ties each UI component class to the text name under which templates refer to it. The names are
 * plain strings that the compiler does not check against the classes, so a class can be renamed
 * here without touching the templates only if its string stays the same.
 */
#include "Source/Code/Game/Ui/UiComponents.h"

#include "Source/Code/Game/Ui/ChengJiuInfo.h"
#include "Source/Code/Game/Ui/ChengJiuPanel.h"
#include "Source/Code/Game/Ui/EnemyHpModelData.h"
#include "Source/Code/Game/Ui/JieSuanPanel.h"
#include "Source/Code/Game/Ui/KaiShiLevelRoot.h"
#include "Source/Code/Game/Ui/KaiShiPanel.h"
#include "Source/Code/Game/Ui/LeiDaModelData.h"
#include "Source/Code/Game/Ui/LoadingPanle.h"
#include "Source/Code/Game/Ui/MainUi.h"
#include "Source/Code/Game/Ui/MenuInfo.h"
#include "Source/Code/Game/Ui/PaiHangModelRoot.h"
#include "Source/Code/Game/Ui/RenWuPanel.h"
#include "Source/Code/Game/Ui/RoguelikePanel.h"
#include "Source/Code/Game/Ui/RoguelikeXuanZeInfoPanel.h"
#include "Source/Code/Game/Ui/RoguelikeXuanZePanel.h"
#include "Source/Code/Game/Ui/SettingPanel.h"
#include "Source/Code/Game/Ui/ShengJiPanel.h"
#include "Source/Code/Game/Ui/TiShiPosModel.h"
#include "Source/Code/Game/Ui/WuQiPanel.h"

void RegisterUiComponents() {
    RegisterComponent<ChengJiuInfo>("ChengJiuInfo");
    RegisterComponent<ChengJiuInfoItem>("ChengJiuInfoItem");
    RegisterComponent<ChengJiuPanel>("ChengJiuPanel");
    RegisterComponent<EnemyHpModelData>("EnemyHpModelData");
    RegisterComponent<JieSuanPanel>("JieSuanPanel");
    RegisterComponent<KaiShiLevelRoot>("KaiShiLevelRoot");
    RegisterComponent<KaiShiPanel>("KaiShiPanel");
    RegisterComponent<LeiDaModelData>("LeiDaModelData");
    // The string has the same spelling as the class, and templates must use exactly that.
    RegisterComponent<LoadingPanle>("LoadingPanle");
    RegisterComponent<MainUi>("MainUi");
    RegisterComponent<MenuInfo>("MenuInfo");
    RegisterComponent<PaiHangModelRoot>("PaiHangModelRoot");
    // This class and WuQiItemInfo add nothing to ShopItem, and their definitions arrive through
    // the panel headers. A tile template can carry either, as ShopPanel asks its clone for a
    // ShopItem. ShopPanel itself is abstract, so only the panels derived from it are registered.
    RegisterComponent<RenWuItemInfo>("RenWuItemInfo");
    RegisterComponent<RenWuPanel>("RenWuPanel");
    RegisterComponent<RoguelikePanel>("RoguelikePanel");
    RegisterComponent<RoguelikeXuanZeInfoPanel>("RoguelikeXuanZeInfoPanel");
    RegisterComponent<RoguelikeXuanZePanel>("RoguelikeXuanZePanel");
    RegisterComponent<SettingPanel>("SettingPanel");
    RegisterComponent<ShengJiPanel>("ShengJiPanel");
    RegisterComponent<TiShiPosModel>("TiShiPosModel");
    RegisterComponent<WuQiItemInfo>("WuQiItemInfo");
    RegisterComponent<WuQiPanel>("WuQiPanel");
}
