/*
 * Works out hit points, attack and bullet damage from the level, the mode, the gun, the group and
 * the scene's perks. Growth supplies the level's part of both hit points and attack, and
 * ActorHitPoints multiplies the result of GrownHitPoints for an exploder. Nothing is kept between
 * calls, and the saturating helpers stop large results at a limit.
 */
#include "Source/Code/Game/Controller/ControllerData/Balance.h"

#include "Source/Code/Game/Controller/ControllerData/SceneData.h"
#include "Source/Code/Game/GameConfig/GameConfig.h"
#include "Source/Code/Utils/Saturating.h"

// The arithmetic is single precision throughout, and its order matters: results are truncated, so the last bit shows.
namespace Balance {
namespace {

constexpr int kHitPointsForUnknownGun = 100;
constexpr int kExploderToughness = 4;
constexpr float kHeadshotFactor = 2;
constexpr float kCriticalFactor = 1.5f;

/// How much stronger than on the first level actors are, as a fraction.
float Growth(const Circumstances& circumstances) {
    // Level 5 gives 5 * 0.2 = 1 in a roguelike; elsewhere the integer division makes 5 / 3 = 1 and
    // so 0.1, and strength rises every third level.
    return circumstances.isRoguelike ? float(circumstances.levelId) * 0.2f : float(circumstances.levelId / 3) * 0.1f;
}

int GrownHitPoints(const Circumstances& circumstances) {
    float base = 0;
    float step = 0;
    if (circumstances.gunType == GameConfig::qiangType_juJiQiang) {
        step = GameConfig::jiangShiHP_juJiQiang;
        base = step * 0.5f;
    } else if (circumstances.gunType == GameConfig::qiangType_jiQiang) {
        base = step = GameConfig::jiangShiHP_jiQiang * 3.5f;
    } else if (circumstances.gunType == GameConfig::qiangType_shouQiang) {
        base = step = GameConfig::jiangShiHP_shouQiang * 1.4f;
    } else {
        // Neither level nor group counts here, though an exploder still gets 4 * 100 = 400.
        return kHitPointsForUnknownGun;
    }

    const int hitPoints = SaturatingAdd(int(base), SaturatingTruncate(Growth(circumstances) * step));
    if (!circumstances.isRoguelike || circumstances.groupCount == 0)
        return hitPoints;
    // Later groups are tougher: 200 points in group 1 of 4 become 200 + 200 * 1 / 4 = 250. The
    // product is 64-bit because it can exceed an int.
    return Saturate(hitPoints + std::int64_t(hitPoints) * circumstances.groupIndex / circumstances.groupCount);
}

} // namespace

int ActorHitPoints(const Circumstances& circumstances) {
    return SaturatingMultiply(GrownHitPoints(circumstances), circumstances.isExploder ? kExploderToughness : 1);
}

int ActorAttack(const Circumstances& circumstances) {
    // Fractions are dropped: a jiangShiAttack of 100 would give 3 and 2, and one below 50 no
    // growth at all.
    constexpr int kBase = GameConfig::jiangShiAttack / 30;
    constexpr int kStep = GameConfig::jiangShiAttack / 50;
    return SaturatingAdd(kBase, Share(Growth(circumstances), kStep));
}

Damage RollDamage(int attack, bool isHeadshot, const SceneData& scene) {
    const float criticalChance = scene.roguelikeId_2_value;
    // Without a positive chance no random number is drawn.
    const bool isCritical = criticalChance > 0 && Random().Float() <= criticalChance;

    const float headMul = isHeadshot ? kHeadshotFactor + scene.roguelikeId_1_value : 1;
    const float critMul = isCritical ? kCriticalFactor + scene.roguelikeId_3_value : 1;
    const float dmgMul = 1 + std::max(scene.roguelikeId_5_value, 0.0f);
    // A critical headshot with attack 10 and no perks gives 1 * (2 * (1.5 * 10)) = 30.
    return {SaturatingTruncate(dmgMul * (headMul * (critMul * float(attack)))), critMul > 1 || headMul > 1};
}

int Share(float fraction, int whole) {
    return SaturatingTruncate(fraction * float(whole));
}

} // namespace Balance
