/*
 * Fills one level tile with its number, icon, background and border. SetLevel looks up the level's
 * row and lets IconOf choose the picture, while `bo` alone decides between the looks of the
 * current and a later level.
 */
#include "Source/Code/Game/Ui/KaiShiLevelRoot.h"

#include "Engine/Scene/Fields.h"
#include "Source/Code/Frame/Json/JsonManager.h"
#include "Source/Code/Game/Controller/SceneController.h"
#include "Source/Code/Game/GameConfig/GameConfig.h"
#include "Source/Code/Game/JsonData/JsonData.h"
#include "Source/Code/Game/Manager/IconManager.h"

namespace {

constexpr Color kCurrentBorder{1, 0.7f, 0.3f, 1};
constexpr Color kLaterBorder{1, 1, 1, 1};

} // namespace

void KaiShiLevelRoot::SetLevel(int levelId, bool bo) {
    text->text = ToText(levelId);
    // The label shows the level number as given, but the row is found under the id that
    // GetXunHuanId returns for it. Without a row only the label changes.
    const auto* row = JsonManager::instance().GetJson<LevelJsonData>(SceneController::instance().GetXunHuanId(levelId));
    if (!row)
        return;

    if (const Ref<Sprite> sprite = IconOf(*row))
        IconManager::instance().SetIcon(icon, sprite);
    diBg_lv->Host().SetActive(!bo);
    diBg_hui->Host().SetActive(bo);
    tishiBgBian->color = bo ? kLaterBorder : kCurrentBorder;
}

Ref<Sprite> KaiShiLevelRoot::IconOf(const LevelJsonData& row) const {
    // Tested before the weapon, so a boss level shows the boss icon whatever its qiangType.
    if (row.sceneDataPath.find("boss") != std::string::npos)
        return bossSp;
    if (row.qiangType == GameConfig::qiangType_juJiQiang)
        return juJiQiangSp;
    if (row.qiangType == GameConfig::qiangType_jiQiang)
        return jiQiangSp;
    if (row.qiangType == GameConfig::qiangType_shouQiang)
        return shouQiangSp;
    // Null makes SetLevel leave the icon as it is.
    return nullptr;
}

void KaiShiLevelRoot::ListFields(FieldList& fields) {
    fields.Add("diBg_lv", diBg_lv).Add("diBg_hui", diBg_hui).Add("text", text).Add("tishiBgBian", tishiBgBian);
    fields.Add("icon", icon).Add("juJiQiangSp", juJiQiangSp).Add("shouQiangSp", shouQiangSp);
    fields.Add("jiQiangSp", jiQiangSp).Add("bossSp", bossSp);
}
