/*
 * Groups text and number constants in namespaces beside several scoped enums. The constants are
 * plain values that compare directly with other text or ints, while an enum class value needs a
 * cast to become a number.
 */
#pragma once

#include <string_view>

// Names that are reserved for content; no code reads them.

namespace AnimEnum {
// The text is the value, not the constant's name: BASE holds "Base".
inline constexpr std::string_view BASE = "Base";
inline constexpr std::string_view BlendTreeX = "BlendTreeX";
inline constexpr std::string_view BlendTreeY = "BlendTreeY";
} // namespace AnimEnum

namespace TagType {
inline constexpr std::string_view ball = "ball";
inline constexpr std::string_view scene = "scene";
inline constexpr std::string_view obstacle = "obstacle";
inline constexpr std::string_view cup = "cup";
} // namespace TagType

namespace EventEnum {
inline constexpr std::string_view EVENT_FSM_STATE_COMPLETE = "EVENT_FSM_STATE_COMPLETE";
} // namespace EventEnum

namespace StateEnum {
// The state numbers are written out and jump from 11 to 30. As they are plain ints, two states
// given the same number would still compile.
inline constexpr int NONE = 0;
inline constexpr int IDLE = 1;
inline constexpr int STAND = 2;
inline constexpr int SPECIAL = 3;
inline constexpr int MOVE_TO_DIR = 4;
inline constexpr int MOVE_TO_RUN_PATH = 5;
inline constexpr int MOVE_TO_POS = 6;
inline constexpr int HURT = 7;
inline constexpr int USE_GENERAL_SKILL = 8;
inline constexpr int USE_DASH_SKILL = 9;
inline constexpr int DIE = 10;
inline constexpr int FOLLOW_PATH = 11;
inline constexpr int FOLLOW_THE_GHOST = 30;
inline constexpr int ACT = 31;
inline constexpr int USE_ITEM_OR_GATHER = 32;
inline constexpr int GATHER = 33;
inline constexpr int ROLL = 34;
inline constexpr int JUMP = 35;
inline constexpr int CatapultJump = 36;
inline constexpr int Glide = 37;
inline constexpr int FLY = 38;
} // namespace StateEnum

// Values count from 0 in the written order, role being 0 and enemy 3, so a name inserted in
// between shifts the later ones.
enum class SpriteType { role, Hero, self, enemy };

enum class LevelType {
    Ball,
    TriangleTpye1,
    TriangleTpye2,
    Square,
    SlopingPlate,
    AddBall,
    RemoveBall,
    multiplierBall,
    ObstacleSquare,
};

// clang-format off
enum class PlayerDongZuoId {
    // Each name matches its value, id_0 to id_21 being 0 to 21, only while the order has no gap.
    id_0, id_1, id_2, id_3, id_4, id_5, id_6, id_7, id_8, id_9, id_10,
    id_11, id_12, id_13, id_14, id_15, id_16, id_17, id_18, id_19, id_20, id_21,
};
// This enum and the next two share their names but are distinct types, so one does not convert to
// another without a cast.
enum class JiangShiDongZuoId {
    id_0, id_1, id_2, id_3, id_4, id_5, id_6, id_7, id_8, id_9, id_10,
    id_11, id_12, id_13, id_14, id_15, id_16, id_17, id_18,
};
enum class DiRenQiangDongZuoId {
    id_0, id_1, id_2, id_3, id_4, id_5, id_6, id_7, id_8, id_9, id_10,
    id_11, id_12, id_13, id_14, id_15, id_16, id_17, id_18,
};
enum class JinZhanBossDongZuoId {
    id_0, id_1, id_2, id_3, id_4, id_5, id_6, id_7, id_8, id_9, id_10,
    id_11, id_12, id_13, id_14, id_15, id_16, id_17, id_18,
};
// clang-format on
