/*
 * Turns an event into its name for messages, by using the enum's value as an index into a table.
 */
#include "Source/Code/Frame/Event/EGameEvent.h"

#include <array>

std::string_view EventName(EGameEvent event) {
    static constexpr std::array kNames{
        "GameEvent_None",
        "JosnLoadCallback",
        "Scene_loadInit",
        "Scene_CollisionSquare",
        "Scene_Clearance",
        "Scene_RoundEnd",
        "Scene_StopDaojishi",
        "Scene_CreateBall",
        "Scene_CheckLineTriggerEnter",
        "Scene_CheckLineTriggerExit",
        "Scene_RemoveSphereData",
        "Scene_ShuaJinbi",
        "Scene_Baotou",
        "Sprite_HeroMove",
        "Sprite_HeroDie",
        "Input_IsCanHandleInput",
        "SceneLoadStart",
        "SceneLoadComplete",
        "InputOnDrag",
        "SceneGameStart",
        "MainUI_Show_Loading",
        "MainUI_Init",
        "SDK_IAP_PURCHASE",
        "SDK_IAP_RESTORE",
        "SDK_REPORT_SCORE",
        "SDK_GET_ACHV",
    };
    // Compares only the sizes, 26 names against 25 + 1; two swapped names would still compile, so
    // keep the order of the enum.
    static_assert(kNames.size() == std::size_t(EGameEvent::SDK_GET_ACHV) + 1);
    // Throws std::out_of_range for a value beyond the last event.
    return kNames.at(std::size_t(event));
}
