/*
 * Starts the game in two stages: Init only asks JsonController for the tables, and
 * JosnLoadCallback does the rest once they are there.
 */
#include "Source/Code/Game/GameController.h"

#include "Source/Code/Frame/Event/EventCenter.h"
#include "Source/Code/Frame/GameObjectCache/GameObjectPoolMangger.h"
#include "Source/Code/Game/Controller/JsonController.h"
#include "Source/Code/Game/Controller/SceneController.h"
#include "Source/Code/Game/GameData/GameData.h"
#include "Source/Code/Game/Manager/InputManager.h"
#include "Source/Code/Game/Manager/LanguageManager.h"

namespace {

constexpr unsigned kPoolSeconds = 3600;
constexpr unsigned kPoolSize = 500;

} // namespace

void GameController::Init() {
    JsonController::instance().Init({this, &GameController::JosnLoadCallback});
}

void GameController::JosnLoadCallback() {
    // This must precede the broadcast, so that listeners already find the saved items set up and
    // repaired.
    GameData::instance().qiangDataInit();
    EventCenter::Broadcast(EGameEvent::JosnLoadCallback);
    LanguageManager::instance().Init();
    SceneController::instance().Init();
    InputManager::instance().Init();
    GameObjectPoolMangger::instance().SetDestroyDelay(kPoolSeconds);
    GameObjectPoolMangger::instance().SetMaxSize(kPoolSize);
}

void GameController::loadingCallBack() {
    // The flag is set first, so listeners to the event see it raised.
    GameData::instance().isLoadAnimationOk = true;
    EventCenter::Broadcast(EGameEvent::MainUI_Show_Loading);
}
