/*
 * Registers the battle's component classes, each under a string equal to its class name.
 * RegisterBattleComponents has to run before a template that names one of them is loaded.
 */
#include "Source/Code/Game/Controller/BattleComponents.h"

#include "Source/Code/Game/Controller/ControllerData/JiangShiData_jinZhan.h"
#include "Source/Code/Game/Controller/ControllerData/JiangShiQuan.h"
#include "Source/Code/Game/Controller/ControllerData/JumpTriggerData.h"
#include "Source/Code/Game/Controller/ControllerData/PathPoint.h"
#include "Source/Code/Game/Controller/ControllerData/PingMinData.h"
#include "Source/Code/Game/Controller/ControllerData/PlayerModel.h"
#include "Source/Code/Game/Controller/ControllerData/QiangData.h"
#include "Source/Code/Game/Controller/ControllerData/SceneData.h"
#include "Source/Code/Game/Controller/ControllerData/ZhaYaoTongData.h"
#include "Source/Code/Game/Controller/ControllerData/playerData.h"
#include "Source/Code/Game/Controller/ControllerData/zidanData.h"
#include "Source/ceshi.h"

// The strings are what templates refer to, so renaming a class must leave its string alone or
// change the templates too. A new component that templates should name needs a line here as well.
void RegisterBattleComponents() {
    RegisterComponent<ceshi>("ceshi");

    RegisterComponent<SceneData>("SceneData");
    RegisterComponent<PlayerModel>("PlayerModel");
    RegisterComponent<JiangShiQuan>("JiangShiQuan");
    RegisterComponent<jiangShiModel>("jiangShiModel");
    RegisterComponent<PathPoint>("PathPoint");
    RegisterComponent<JumpTriggerData>("JumpTriggerData");
    RegisterComponent<ZhaYaoTongData>("ZhaYaoTongData");

    RegisterComponent<playerData>("playerData");
    RegisterComponent<JiangShiData_jinZhan>("JiangShiData_jinZhan");
    RegisterComponent<PingMinData>("PingMinData");
    RegisterComponent<PlayerAnimation>("PlayerAnimation");
    RegisterComponent<QiangData>("QiangData");
    RegisterComponent<zidanData>("zidanData");
}
