#pragma once

#include <string_view>

class SceneData;

/// The formulas that decide how tough and how harmful things are.
namespace Balance {

/// What an actor's strength depends on.
struct Circumstances {
    int levelId = 1;
    bool isRoguelike = false;
    std::string_view gunType;
    /// The actor's group and the number of groups; none for a civilian.
    int groupIndex = 0;
    int groupCount = 0;
    bool isExploder = false;
};

int ActorHitPoints(const Circumstances& circumstances);
int ActorAttack(const Circumstances& circumstances);

struct Damage {
    int amount = 0;
    /// A headshot or a critical hit.
    bool isAmplified = false;
};

/// One bullet's damage under the scene's perks. It draws the chance of a critical hit.
Damage RollDamage(int attack, bool isHeadshot, const SceneData& scene);

/// That fraction of a whole, rounded towards zero.
int Share(float fraction, int whole);

} // namespace Balance
