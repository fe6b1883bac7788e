/*
 * Registers the game's data tables with JsonManager. The callback is stored before the first table
 * is added, so it is in place however soon the loading finishes.
 */
#include "Source/Code/Game/Controller/JsonController.h"

#include "Source/Code/Frame/Json/JsonManager.h"
#include "Source/Code/Game/JsonData/JsonData.h"

void JsonController::Init(const Action& LoadCallback) {
    JsonManager& tables = JsonManager::instance();
    tables.LoadCallback = LoadCallback;
    tables.AddJson<LevelJsonData>();
    tables.AddJson<LongLevelJsonData>();
    tables.AddJson<QiangJsonData>();
    tables.AddJson<RenWuJsonData>();
    tables.AddJson<NameJsonData>();
    tables.AddJson<AchievementJsonData>();
    tables.AddJson<RoguelikeData>();
}
