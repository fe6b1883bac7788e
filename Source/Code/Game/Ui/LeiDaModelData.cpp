/*
 * Places one dot on the hero-centred radar. Init colours it, restarts its blinking and hangs it
 * under the HUD's radar root; SetPos then turns world positions into local ones.
 */
#include "Source/Code/Game/Ui/LeiDaModelData.h"

#include "Engine/Scene/Fields.h"
#include "Source/Code/Game/Controller/ControllerData/SceneData.h"
#include "Source/Code/Game/Controller/ControllerData/playerData.h"
#include "Source/Code/Game/Ui/MainUi.h"
#include "Source/Code/Utils/GameUtils.h"
#include "Source/ceshi.h"

namespace {

constexpr float kUnitsPerMetre = 4;
constexpr float kScopedUnitsPerMetre = 2;

} // namespace

void LeiDaModelData::Init(Color startColor, Color endColor) {
    leidaImage->color = startColor;
    tweenAnimation->toColor = endColor;
    tweenAnimation->Restart();
    GameUtils::SetParent(leida, Hub().gameInfo.leidaDirenRoot);
}

void LeiDaModelData::SetPos(Vec3 pos) {
    const Ref<playerData> hero = SceneData::CurrentHero();
    // Without a hero there is no centre to measure from, so the dot keeps its last place.
    if (!hero)
        return;
    // World x and z become radar x and y, and height is dropped. An offset of 10 along x gives 40
    // units, or 20 while the hero is scoped.
    const Vec3 offset =
        (pos - hero->Host().Position()) * (hero->isMiaoZhunJing ? kScopedUnitsPerMetre : kUnitsPerMetre);
    Host().SetLocalPosition({offset.x, offset.z, 0});
    quanTexiao->SetActive(true);
}

void LeiDaModelData::isShow(bool isShow) {
    Host().SetActive(isShow);
}

void LeiDaModelData::ShowScale(bool bo) {
    const Vec3 scale(bo ? 1 : 0);
    if (!Coincide(Host().LocalScale(), scale))
        Host().SetLocalScale(scale);
}

void LeiDaModelData::ListFields(FieldList& fields) {
    fields.Add("leida", leida).Add("leidaImage", leidaImage);
    fields.Add("quanTexiao", quanTexiao).Add("tweenAnimation", tweenAnimation);
}
