/*
 * Publishes the start scene's registry object to the whole game when it is created, hides the test
 * nodes, and lists its fields by name. The debug panel and the slow motion of the same class are
 * defined separately.
 */
#include "Source/ceshi.h"

#include "Engine/Render/Light.h"
#include "Engine/Render/Material.h"
#include "Engine/Scene/Fields.h"
#include "Engine/Ui/Sprite.h"
#include "Engine/Ui/WorldText.h"
#include "Source/Code/Game/Controller/ControllerData/JiangShiData_jinZhan.h"
#include "Source/Code/Game/Ui/MainUi.h"

void ceshi::OnCreate() {
    // Hub() goes through this pointer without a check, so it can be used only after this line has
    // run.
    ceshicccc = this;
    // Either of the two may be left unset, hence the test for null.
    for (const Ref<Node>& testObject : {scene1, player1})
        if (testObject)
            testObject->SetActive(false);
}

// Each text name is given apart from its member, so renaming a member leaves the listed name as it
// was. The private counter behind zidanId is not listed.
void ceshi::ListFields(FieldList& fields) {
    fields.Add("mainUi", mainUi).Add("lightGo", lightGo).Add("qiangRoot", qiangRoot);
    fields.Add("tuozhuaiSp1", tuozhuaiSp1).Add("tuozhuaiSp2", tuozhuaiSp2);
    fields.Add("jiangShi_jinZhan_List", jiangShi_jinZhan_List);
    fields.Add("jiangShi_jinZhan_baoZha_List", jiangShi_jinZhan_baoZha_List);
    fields.Add("diRenList", diRenList).Add("pingMinList", pingMinList);
    fields.Add("jiangShiMaterialList", jiangShiMaterialList).Add("diRenMaterialList", diRenMaterialList);
    fields.Add("xue", xue).Add("jiangShi_jinZhan_baoZha_effect", jiangShi_jinZhan_baoZha_effect);
    fields.Add("zhuitiGo", zhuitiGo).Add("shangHaiDn", shangHaiDn).Add("shangHaiDn_baoJi", shangHaiDn_baoJi);
    fields.Add("scene1", scene1).Add("player1", player1).Add("slowScale", slowScale).Add("duration", duration);

    fields.Add("g1", g1).Add("g2", g2).Add("zidan", zidan).Add("sceneMap1", sceneMap1);
    fields.Add("aaaa", aaaa).Add("gggg", gggg).Add("playerList", playerList).Add("jingChaList", jingChaList);
    fields.Add("jiangShiJinZhanbossList", jiangShiJinZhanbossList).Add("jiangShiCeShi", jiangShiCeShi);
    fields.Add("ceshilayeri", ceshilayeri).Add("dongwuDongzuoI", dongwuDongzuoI).Add("dongZuoId", dongZuoId);
}
