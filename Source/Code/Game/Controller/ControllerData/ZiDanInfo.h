#pragma once

#include "Source/Code/Prelude.h"

/// One shot.
struct ZiDanInfo {
    /// The flight classes of enemies' shots. The hero's is the level's gun type.
    static inline const std::string kGunmanShot = "1";
    static inline const std::string kThrownAxe = "100";

    /// The shooter's ActorKind and attack.
    int type = 0;
    int attack = 0;
    /// The flight class, which decides the speed.
    std::string zidanType;
    Vec3 startPos;
    Vec3 targetPos;
    /// The bullet's template, which is also its key in the pool.
    std::string zidanPath;
    /// The body part that was under the hero's crosshair, if any.
    Ref<Node> miaoZhunGo;

    ZiDanInfo() = default;
    ZiDanInfo(int type, int attack, std::string zidanType, std::string zidanPath)
        : type(type), attack(attack), zidanType(std::move(zidanType)), zidanPath(std::move(zidanPath)) {}
};
