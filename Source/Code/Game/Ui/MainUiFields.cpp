/*
 * Lists, by name, the scene references that the interface hub and its nested records expose to the
 * engine's field system. MainUi adds its panels, tabs and coin parts, and adds the records as
 * whole fields; each record then names its own members. The strings are separate from the
 * identifiers, so renaming a member leaves its listed name unchanged.
 */
#include "Source/Code/Game/Ui/MainUi.h"

#include "Engine/Scene/Fields.h"
#include "Source/Code/Game/Ui/Panels.h"

// Run-time state such as the kill meter, the drag flags and the tweens is left out and starts from
// its initialisers. OnCreate calls through the panel and tab references without checking them, so
// they must be filled by then.
void MainUi::ListFields(FieldList& fields) {
    fields.Add("kaishiInfo", kaishiInfo).Add("wuQiPanel", wuQiPanel).Add("renWuPanel", renWuPanel);
    fields.Add("roguelikePanel", roguelikePanel).Add("loadingPanle", loadingPanle).Add("loadingGo", loadingGo);
    fields.Add("gameInfo", gameInfo).Add("jiesuanInfo", jiesuanInfo).Add("siwangInfo", siwangInfo);
    fields.Add("settingPanel", settingPanel).Add("shengJiPanel", shengJiPanel).Add("chengJiuPanel", chengJiuPanel);
    fields.Add("roguelikeXuanZePanel", roguelikeXuanZePanel).Add("noNetworkInfo", noNetworkInfo);
    fields.Add("menuRoot", menuRoot).Add("shouYeMenuInfo", shouYeMenuInfo).Add("wuQiMenuInfo", wuQiMenuInfo);
    fields.Add("jueSeMenuInfo", jueSeMenuInfo).Add("roguelikeInfo", roguelikeInfo);
    fields.Add("jinBiRoot", jinBiRoot).Add("jinbiText", jinbiText).Add("feiJinBiRoot", feiJinBiRoot);
    fields.Add("feiJinBiModel", feiJinBiModel).Add("feiJinBiMoveTarget", feiJinBiMoveTarget);
    fields.Add("TipsGo", TipsGo).Add("RootGo", RootGo);
}

// The members that the struct marks as not used are left out here. A new HUD part needs a line of
// its own to be listed.
void MainUiGameInfo::ListFields(FieldList& fields) {
    fields.Add("rootGo", rootGo).Add("levelText", levelText).Add("timeText", timeText);
    fields.Add("shuaxinBtn", shuaxinBtn).Add("hintBtn", hintBtn).Add("yindao1", yindao1).Add("yindao2", yindao2);
    fields.Add("yuanZhunxing", yuanZhunxing).Add("yuanZhunxingList", yuanZhunxingList);
    fields.Add("jinZhunxing", jinZhunxing).Add("jinZhunxingList", jinZhunxingList);
    fields.Add("jingTouScrollbar", jingTouScrollbar).Add("zhunxingTweenList", zhunxingTweenList);
    fields.Add("jiZhongTweenList", jiZhongTweenList).Add("baotou", baotou).Add("kulouModel", kulouModel);
    fields.Add("tuozhuaiGo", tuozhuaiGo).Add("reloadButton", reloadButton).Add("ziDanCountText", ziDanCountText);
    fields.Add("reloadRoot", reloadRoot).Add("reloadImage", reloadImage);
    fields.Add("hpImage", hpImage).Add("hpText", hpText).Add("redImage", redImage);
    fields.Add("xue_jinZhan", xue_jinZhan).Add("xue_yuanCheng", xue_yuanCheng);
    fields.Add("jiangShiCountText", jiangShiCountText).Add("diRenCountText", diRenCountText);
    fields.Add("xiaoGuanQia", xiaoGuanQia).Add("roguelikeGuanQia", roguelikeGuanQia);
    fields.Add("energyRoot", energyRoot).Add("energyImage", energyImage).Add("energyText", energyText);
    fields.Add("headRoot", headRoot).Add("headModel", headModel);
    // MainUi::Clear destroys the children of this root and of the two below, so a template that
    // has to outlast a level cannot be a child of its root.
    fields.Add("enemyHpRoot", enemyHpRoot).Add("enemyHpModel", enemyHpModel);
    fields.Add("tiShiPosRoot", tiShiPosRoot).Add("tiShiPosModel", tiShiPosModel);
    // Dots are parented to leidaDirenRoot by LeiDaModelData::Init. leidaZiji must stay outside it,
    // because OnFrame goes on turning it after a Clear.
    fields.Add("leidaDirenRoot", leidaDirenRoot).Add("leidaDirenModel", leidaDirenModel).Add("leidaZiji", leidaZiji);
}

void MainUiNoNetworkInfo::ListFields(FieldList& fields) {
    // BindButtons uses CloseBtn during OnCreate, so it may not be empty.
    fields.Add("rootGo", rootGo).Add("CloseBtn", CloseBtn);
}

void MainUiSiwangInfo::ListFields(FieldList& fields) {
    fields.Add("rootGo", rootGo);
}
