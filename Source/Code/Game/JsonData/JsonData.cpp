/*
 * Maps table columns to the members of each row type and computes statistics that depend on a
 * level. The ListFields methods pair a key with the member it belongs to, and a derived row lists
 * its base's columns before its own. The statistics stay text in the row; the ...At methods parse
 * them on every call and share the formula in StatAt.
 */
#include "Source/Code/Game/JsonData/JsonData.h"

#include "Engine/Scene/Fields.h"
#include "Source/Code/Utils/GameUtils.h"
#include "Source/Code/Utils/Saturating.h"

namespace {

// Base plus level times step: base "10", step "5" and level 3 give 10 + 5 * 3 = 25, and level 0
// gives the base alone.
int StatAt(const std::string& base, const std::string& step, int level) {
    // The cast makes the product and the sum 64 bits wide, so they cannot overflow before Saturate
    // gets the result.
    return Saturate(GameUtils::GetIntFromString(base) + std::int64_t(GameUtils::GetIntFromString(step)) * level);
}

} // namespace

int QiangJsonData::DamageAt(int level) const {
    return StatAt(shangHai, shanghaiJiaCheng, level);
}

int QiangJsonData::AmmoAt(int level) const {
    return StatAt(ziDanCount, ziDanJiaCheng, level);
}

int RenWuJsonData::HealthAt(int level) const {
    return StatAt(health, healthJiaCheng, level);
}

int RenWuJsonData::ReloadSpeedAt(int level) const {
    return StatAt(reloadSpeed, reloadSpeedJiaCheng, level);
}

void LevelJsonData::ListFields(FieldList& fields) {
    // The id is inherited from JsonBaseData, and each direct child lists it itself. Keys are
    // separate strings, so renaming a member does not rename its column.
    fields.Add("id", id)
        .Add("sceneDataPath", sceneDataPath)
        .Add("sceneMapPath", sceneMapPath)
        .Add("qiangType", qiangType)
        .Add("diRenLianDong", diRenLianDong)
        .Add("maxLayer", maxLayer);
}

void LongLevelJsonData::ListFields(FieldList& fields) {
    // Without this call only uiIconPath would be listed, and the id and the scene paths would be
    // left out.
    LevelJsonData::ListFields(fields);
    fields.Add("uiIconPath", uiIconPath);
}

void ItemJsonData::ListFields(FieldList& fields) {
    fields.Add("id", id)
        .Add("path", path)
        .Add("type", type)
        .Add("gouMai", gouMai)
        .Add("shengJi", shengJi)
        .Add("rotationX", rotationX)
        .Add("scale", scale)
        .Add("iconPath", iconPath);
}

void QiangJsonData::ListFields(FieldList& fields) {
    // Lists the columns shared with heroes, among them the id, the template and the prices.
    ItemJsonData::ListFields(fields);
    // The spelling of a key belongs to the table format: "shangHai" has a capital H,
    // "shanghaiJiaCheng" has not.
    fields.Add("shangHai", shangHai)
        .Add("shanghaiJiaCheng", shanghaiJiaCheng)
        .Add("ziDanCount", ziDanCount)
        .Add("ziDanJiaCheng", ziDanJiaCheng);
}

void RenWuJsonData::ListFields(FieldList& fields) {
    ItemJsonData::ListFields(fields);
    fields.Add("health", health)
        .Add("healthJiaCheng", healthJiaCheng)
        .Add("reloadSpeed", reloadSpeed)
        .Add("reloadSpeedJiaCheng", reloadSpeedJiaCheng);
}

void NameJsonData::ListFields(FieldList& fields) {
    fields.Add("id", id).Add("name", name).Add("guojiaPath", guojiaPath);
}

void AchievementJsonData::ListFields(FieldList& fields) {
    fields.Add("id", id).Add("des", des).Add("targetCount", targetCount).Add("type", type).Add("reward", reward);
}

void RoguelikeData::ListFields(FieldList& fields) {
    fields.Add("id", id)
        .Add("name", name)
        .Add("name_i18", name_i18)
        .Add("iconPath", iconPath)
        .Add("des", des)
        .Add("des_i18", des_i18)
        .Add("type", type)
        .Add("typeValue", typeValue);
}

void LanguageJsonData::ListFields(FieldList& fields) {
    // A further language needs both a member and an entry here.
    fields.Add("id", id)
        .Add("CHINESESIMPLIFIED", CHINESESIMPLIFIED)
        .Add("ENGLISH", ENGLISH)
        .Add("GERMAN", GERMAN)
        .Add("SPANISH", SPANISH)
        .Add("FRENCH", FRENCH)
        .Add("PORTUGUESE", PORTUGUESE)
        .Add("RUSSIAN", RUSSIAN);
}

void PifuJsonData::ListFields(FieldList& fields) {
    fields.Add("id", id).Add("iconPath", iconPath).Add("modelPath", modelPath);
}
