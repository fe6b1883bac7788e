/*
 * Walks through the game's screens by tapping their buttons, and reads the hub to learn which
 * screen is showing. Each step waits for the screen it leads to, so calls can follow one another
 * without pauses between them.
 */
#include "Tests/Playtest/Menus.h"

#include "Source/Code/Game/Controller/ControllerData/SceneData.h"
#include "Source/Code/Game/GameData/GameData.h"
#include "Source/Code/Game/Ui/JieSuanPanel.h"
#include "Source/Code/Game/Ui/KaiShiPanel.h"
#include "Source/Code/Game/Ui/MainUi.h"
#include "Source/Code/Game/Ui/RoguelikePanel.h"
#include "Source/ceshi.h"

#include <algorithm>

namespace Playtest {
namespace {

constexpr int kLevelThatOpensWaves = 5;

} // namespace

void Menus::SkipTo(int level, bool isRoguelike) {
    if (isRoguelike)
        SaveStore::SaveInt(EDATA::RoguelikeLevel, level);
    const int reached = SaveStore::LoadInt(EDATA::Level, 1);
    // A roguelike run lifts the ordinary level to at least 5 and never lowers it: 3 becomes 5,
    // while 8 stays 8. Otherwise the level is written as given, even below the one reached.
    SaveStore::SaveInt(EDATA::Level, isRoguelike ? std::max(reached, kLevelThatOpensWaves) : level);
}

void Menus::EnterLevel(bool isRoguelike) {
    const MainUi& hub = Hub();
    m_finger.Tap((isRoguelike ? hub.roguelikeInfo : hub.shouYeMenuInfo)->Host());
    m_finger.Tap((isRoguelike ? hub.roguelikePanel->playBtn : hub.kaishiInfo->playBtn)->Host());
    m_run.Await("the level to load", [&hub] { return hub.gameInfo.rootGo->IsActiveInHierarchy(); });
}

void Menus::AwaitResults() {
    m_run.Await("the results", [] { return Hub().jiesuanInfo->rootGo->IsActiveInHierarchy(); });
}

void Menus::LeaveResults() {
    AwaitResults();
    const JieSuanPanel& results = *Hub().jiesuanInfo;
    // Whichever way out is showing gets the tap, with the next button preferred.
    m_finger.Tap(*(results.nextBtnGo->IsActiveInHierarchy() ? results.nextBtnGo : results.homeBtn));
    AwaitStartScreen();
}

void Menus::LeaveLevel() {
    m_finger.Tap(*Hub().gameInfo.shuaxinBtn);
    AwaitStartScreen();
}

void Menus::AwaitStartScreen() {
    m_run.Await("the start screen", [] { return Hub().kaishiInfo->rootGo->IsActiveInHierarchy(); });
}

} // namespace Playtest
