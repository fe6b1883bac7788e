#pragma once

#include "Source/Code/Game/Controller/ControllerData/BaseData.h"
#include "Tests/Playtest/Marksman.h"
#include "Tests/Source/RunningGame.h"

// Small levels on a bare floor, played with the real game's actors, guns and interface.
namespace Testing {

struct Marker {
    int aiType = EnemyKind::kWalker;
    Vec3 position;
    /// In world space. A gunman patrols round the marker and shoots from the first of these.
    std::vector<Vec3> path;
};
using Group = std::vector<Marker>;

/// Walkers side by side, 4 m apart, at that distance ahead.
Group Walkers(int count, float ahead = 30);

inline const std::string kSniperRifle = "0", kAssaultRifle = "1", kPistol = "3";

struct ArenaPlan {
    std::string gun = kPistol;
    std::string linkage = "0";
    /// Makes it a roguelike level.
    std::string waves;
    /// The stand points after the entrance; all face +z.
    std::vector<Vec3> stands{Vec3(0)};
    std::vector<Group> groups{Walkers(1)};
    std::vector<Vec3> civilians;
    std::vector<Vec3> barrels;
};

/// Puts the plan into the store as "Arena/level", on the map "Arena/floor", and into every row of both level tables.
/// Each perk is worth 10 a pick.
void AddArena(const ArenaPlan& plan);

/// The game, with the hero at the first stand point of the plan.
class Arena {
public:
    explicit Arena(const ArenaPlan& plan);

    /// Holds every enemy where it is.
    void Freeze();
    /// Looks at the target and fires at it without error, through touches, then waits for the bullets to arrive.
    void Shoot(const Playtest::Target& target);

    LogCapture log;

private:
    Playtest::GameRun* m_run = nullptr;
};

SceneData& Level();
BaseData& Enemy(int index = 0);
BaseData& Civilian(int index = 0);
void Kill(BaseData& actor);
/// Sends a bullet of the hero or of an enemy, by its ActorKind.
void Fire(int shooter, Vec3 from, Vec3 at, int attack = 1);

} // namespace Testing
