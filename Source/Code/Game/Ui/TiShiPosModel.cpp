/*
 * Turns the arrow by the angle between the hero's forward direction and the way to a position, and
 * fades it with distance.
 */
#include "Source/Code/Game/Ui/TiShiPosModel.h"

#include "Engine/Scene/Fields.h"
#include "Source/Code/Game/Controller/ControllerData/SceneData.h"
#include "Source/Code/Game/Controller/ControllerData/playerData.h"
#include "Source/Code/Utils/GameUtils.h"

namespace {

constexpr float kVanishingDistance = 50;

} // namespace

void TiShiPosModel::SetAngle(Vec3 pos) {
    const Ref<playerData> hero = SceneData::CurrentHero();
    if (!hero)
        return;
    const Vec3 way = pos - hero->Host().Position();
    Host().SetLocalAngles({0, 0, -GameUtils::GetAngle_360(Normalized(hero->Host().Forward()), Normalized(way))});
    // Opacity falls in a straight line: 0.6 at a distance of 20, and 0 at 50.
    jianTou->color.a = 1 - glm::length(way) / kVanishingDistance;
}

void TiShiPosModel::ListFields(FieldList& fields) {
    fields.Add("jianTou", jianTou);
}
