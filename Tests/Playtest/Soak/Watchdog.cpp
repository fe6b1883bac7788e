/*
 * Checks the state of the game once a frame and reports broken rules to the shared findings. Some
 * rules must hold in each check, while others allow a state to last for some seconds, and Limit
 * keeps the clocks of those between calls. The screens are checked every time, the battle only
 * while there is a current level. Each call of Check adds one frame's time to the clocks, so it
 * must run exactly once a frame.
 */
#include "Tests/Playtest/Soak/Watchdog.h"

#include "Source/Code/Game/Controller/ControllerData/BaseData.h"
#include "Source/Code/Game/Controller/ControllerData/SceneData.h"
#include "Source/Code/Game/Controller/ControllerData/playerData.h"
#include "Source/Code/Game/Manager/CameraManager.h"
#include "Source/Code/Game/Manager/InputManager.h"
#include "Source/Code/Game/Ui/MainUi.h"
#include "Source/Code/Game/Ui/Panels.h"
#include "Source/ceshi.h"
#include "Tests/Playtest/Player.h"

#include <algorithm>
#include <utility>

namespace Playtest {
namespace {

/// A stalled frame gives the game no more time than this, so it counts for no more.
constexpr float kLongestFrame = 0.1f;
/// In metres from the origin; no map is that large.
constexpr float kEdgeOfTheWorld = 500;

// Measures the point one step ahead of the node, so a broken rotation shows as well as a broken
// position: with a NaN in either, the comparison is false and the node counts as lost.
bool IsInTheWorld(const Node& node) {
    return glm::length(node.Position() + node.Forward()) < kEdgeOfTheWorld;
}

} // namespace

void Watchdog::Check() {
    CheckScreens();
    if (const Ref<SceneData> level = SceneData::Current())
        CheckBattle(*level);

    // An offer stays up for many frames but counts once: the exchange stores the new state and
    // returns the old one, so only the change from no offer to an offer is counted.
    const bool offersPerk = Player::IsPerkOnOffer();
    if (!std::exchange(m_offeredPerk, offersPerk) && offersPerk)
        m_findings.Count("perks");
}

void Watchdog::CheckScreens() {
    const MainUi& hub = Hub();
    const Ref<Node> screens[] = {hub.kaishiInfo->rootGo, hub.wuQiPanel->rootGo,      hub.renWuPanel->rootGo,
                                 hub.gameInfo.rootGo,    hub.roguelikePanel->Host(), hub.loadingPanle->Host(),
                                 hub.jiesuanInfo->rootGo};
    const auto isShown = [](Ref<Node> screen) { return screen->IsActiveInHierarchy(); };
    m_findings.Require(std::ranges::count_if(screens, isShown) == 1, "one screen is open at a time");
    Limit(isShown(hub.loadingPanle->Host()), 1, "a load comes to its end");

    const Ref<SceneData> level = SceneData::Current();
    if (isShown(hub.gameInfo.rootGo)) {
        m_findings.Require(bool(level), "the HUD has a level behind it");
    } else {
        m_findings.Require(Time::Scale() == 1, "the time scale is 1 in the menus");
        m_findings.Require(!level || level->IsDecided(), "no battle goes on behind the menus");
    }
}

void Watchdog::CheckBattle(const SceneData& level) {
    const playerData& hero = *level.player;
    const bool isOpen = !level.IsDecided();
    // Limit counts real time, which goes on while a perk choice holds the scale at 0. Without this
    // flag a slow choice would count against the hero's walk or reload. A pause also sets those
    // clocks back to 0.
    const bool isRunning = isOpen && Time::Scale() > 0;
    if (isOpen)
        m_findings.Require(Time::Scale() == (Player::IsPerkOnOffer() ? 0 : 1), "only a perk choice stops the battle");

    Limit(!isOpen && Hub().gameInfo.rootGo->IsActiveInHierarchy(), 5, "the results follow a decided level");
    Limit(isRunning && hero.IsOnTheMove(), 40, "the hero's walk comes to its end");
    Limit(isRunning && hero.isReloadState, 10, "a reload comes to its end");
    Limit(isRunning && !hero.IsOnTheMove() && !InputManager::instance().m_IsCanHandleInput, 1,
          "input is on while the hero stands");

    m_findings.Require(hero.ziDanCurrent >= 0 && hero.ziDanCurrent <= hero.ziDanMax && hero.hp <= hero.maxHp,
                       "ammunition and health stay within their bounds");
    const auto isAstray = [](const Ref<BaseData>& enemy) { return !enemy->isDie && !IsInTheWorld(enemy->Host()); };
    m_findings.Require(IsInTheWorld(hero.Host()) && IsInTheWorld(*CameraManager::instance().MainCameraTran()) &&
                           std::ranges::none_of(level.jiangShiList, isAstray),
                       "the camera and the living stay in the world");
}

// The rule's text is also the key of its clock, so two limits with the same text would disturb
// each other, and the text must outlive the watchdog, since only a view of it is stored.
void Watchdog::Limit(bool state, float seconds, std::string_view rule) {
    float& lasted = m_lasted[rule];
    lasted = state ? lasted + std::min(Time::RealDelta(), kLongestFrame) : 0;
    if (lasted > seconds) {
        m_findings.Require(false, rule);
        // Starting again from 0 reports a state that never ends once per period, not in every
        // frame.
        lasted = 0;
    }
}

} // namespace Playtest
