/*
 * Drives one running game on behalf of a test. OpenGame builds the run and then the finger that
 * works it, and both stay in file-wide state that PlayLevel and the touch functions use. Until
 * OpenGame has been called, their value() calls throw std::bad_optional_access.
 */
#include "Tests/Source/RunningGame.h"

#include "Source/Code/Game/Controller/ControllerData/BaseData.h"
#include "Source/Code/Game/Controller/SceneController.h"
#include "Source/Code/Game/Manager/InputManager.h"
#include "Tests/Playtest/Finger.h"

#include <optional>

namespace Testing {

namespace {

std::optional<Playtest::GameRun> g_run;
std::optional<Playtest::Finger> g_finger;

} // namespace

Playtest::GameRun& OpenGame() {
    g_finger.emplace(g_run.emplace());
    g_run->Step();
    return *g_run;
}

void PlayLevel(int number, bool isRoguelike) {
    SceneController::instance().LoadScene(number, isRoguelike);
    // The current scene is tested first because Hero() dereferences the scene's hero.
    const auto hasArrived = [] {
        return SceneData::Current() && Hero().isIdleState && InputManager::instance().m_IsCanHandleInput;
    };
    g_run.value().Await("the hero to reach the first stand", hasArrived);
}

playerData& Hero() {
    return *SceneData::CurrentHero();
}

void KillEnemies(int count, bool byHeadshot) {
    for (const Ref<BaseData>& enemy : SceneData::Current()->jiangShiList) {
        if (enemy->isDie)
            continue;
        // Dead enemies are skipped before the count drops, so they use none of it. The default of
        // -1 goes on to -2 and never meets 0, so the loop reaches the whole list.
        if (count-- == 0)
            return;
        enemy->isBaoTouSiWang = byHeadshot;
        enemy->SetHp(enemy->hp);
    }
}

Vec2 PixelOf(const Node& element) {
    return Playtest::Finger::CentreOf(element);
}

void Press(Vec2 pixel) {
    g_finger.value().Press(pixel);
    RunFrames();
}

void MoveFinger(Vec2 byPixels) {
    g_finger.value().MoveBy(byPixels);
    RunFrames();
}

void Release() {
    g_finger.value().Release();
    RunFrames();
}

void Tap(const Node& element) {
    Press(PixelOf(element));
    Release();
}

void Tap(const Component& element) {
    Tap(element.Host());
}

bool IsShown(const Node& element) {
    return element.IsActiveInHierarchy();
}

bool IsShown(const Component& element) {
    return IsShown(element.Host());
}

} // namespace Testing
