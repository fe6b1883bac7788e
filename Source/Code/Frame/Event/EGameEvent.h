#pragma once

#include <string_view>

enum class EGameEvent {
    GameEvent_None,
    /// All tables have loaded.
    JosnLoadCallback,
    Scene_loadInit,
    Scene_CollisionSquare,
    /// The level is won.
    Scene_Clearance,
    /// The level is lost.
    Scene_RoundEnd,
    Scene_StopDaojishi,
    Scene_CreateBall,
    Scene_CheckLineTriggerEnter,
    Scene_CheckLineTriggerExit,
    Scene_RemoveSphereData,
    Scene_ShuaJinbi,
    /// Shows the headshot banner.
    Scene_Baotou,
    Sprite_HeroMove,
    Sprite_HeroDie,
    /// With a bool: switches drag input on or off.
    Input_IsCanHandleInput,
    SceneLoadStart,
    /// The level's scene is built.
    SceneLoadComplete,
    /// With an int: 1 when a drag starts, 2 when it moves, 3 when it ends.
    InputOnDrag,
    SceneGameStart,
    MainUI_Show_Loading,
    MainUI_Init,
    SDK_IAP_PURCHASE,
    SDK_IAP_RESTORE,
    SDK_REPORT_SCORE,
    SDK_GET_ACHV,
};

std::string_view EventName(EGameEvent event);
