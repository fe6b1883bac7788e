#pragma once

/// The `type` of an actor, and of the bullets that it fires.
namespace ActorKind {
inline constexpr int kHero = 0;
inline constexpr int kEnemy = 1;
inline constexpr int kCivilian = 2;
} // namespace ActorKind

/// The `aiType` of a spawn marker.
namespace EnemyKind {
inline constexpr int kWalker = 0;
inline constexpr int kRunner = 1;
inline constexpr int kCrawler = 2;
inline constexpr int kJumper = 3;
inline constexpr int kExploder = 4;
inline constexpr int kThrower = 5;
inline constexpr int kLeaper = 6;
inline constexpr int kGunman = 100;

constexpr bool IsZombie(int aiType) {
    return aiType >= kWalker && aiType <= kLeaper;
}
} // namespace EnemyKind

/// What the HUD shows when the hero's hit points change.
namespace HitKind {
inline constexpr int kNone = 0;
inline constexpr int kMelee = 1;
inline constexpr int kRanged = 2;
} // namespace HitKind

/// The `animationId` of a stand point or a marker: the way of standing at cover.
namespace CoverPose {
inline constexpr int kStandLeft = 0;
inline constexpr int kStandRight = 1;
inline constexpr int kCrouchCentre = 2;
inline constexpr int kCrouchLeft = 3;
inline constexpr int kCrouchRight = 4;
} // namespace CoverPose
