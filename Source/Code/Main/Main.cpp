/*
 * Brings up the game's services in a fixed order when the component is created, then passes each
 * frame on to Tick.
 */
#include "Source/Code/Main/Main.h"

#include "Source/Code/Frame/Coroutine/CoroutineManager.h"
#include "Source/Code/Frame/Time/Tick.h"
#include "Source/Code/Game/GameConfig/GameConfig.h"
#include "Source/Code/Game/GameController.h"
#include "Source/Code/Game/Manager/CameraManager.h"
#include "Source/Code/Game/Manager/SdkManager.h"
#include "Source/Code/Utils/GameInstance.h"

// GameInstance comes early so that the scene roots exist for the later steps, and GameController
// starts last, once the rest is set up.
void Main::Init() {
    Log::Info("Main.Init");
    Host().isPersistent = true;
    GameInstance::instance().Init(this);
    CoroutineManager::Init(Host());
    CameraManager::instance().Init();
    GameConfig::instance().Init();
    SdkInit();
    GameController::instance().Init();
}

void Main::SdkInit() {
    SdkManager::GetSingleton().Init();
}

void Main::OnFrame() {
    Tick::Update();
    Tick::LateUpdate();
    Tick::FixedUpdate();
}
