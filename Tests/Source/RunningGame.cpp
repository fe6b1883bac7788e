#include "Tests/Source/RunningGame.h"

#include "Engine/Input/Input.h"
#include "Engine/Ui/Ui.h"
#include "Source/Code/Game/Controller/ControllerData/BaseData.h"
#include "Source/Code/Game/Controller/SceneController.h"
#include "Source/Code/Game/Manager/InputManager.h"
#include "Source/Code/Game/Ui/KaiShiPanel.h"
#include "Source/StartGame.h"

namespace Testing {

namespace {

Vec2 g_finger;

void Require(bool condition, const char* failure) {
    if (!condition)
        throw std::runtime_error(failure);
}

void Send(Touch::Phase phase) {
    Input::Push({phase, g_finger});
    RunFrames();
}

} // namespace

void OpenGame() {
    Require(StartGame() && RunUntil([] { return IsShown(*Hub().kaishiInfo); }), "The start screen does not open.");
    RunFrames();
}

void PlayLevel(int number, bool isRoguelike) {
    SceneController::instance().LoadScene(number, isRoguelike);
    const auto hasArrived = [] {
        return SceneData::Current() && Hero().isIdleState && InputManager::instance().m_IsCanHandleInput;
    };
    Require(RunUntil(hasArrived), "The hero does not reach the first stand.");
}

playerData& Hero() {
    return *SceneData::CurrentHero();
}

void KillEnemies(int count, bool byHeadshot) {
    for (const Ref<BaseData>& enemy : SceneData::Current()->jiangShiList) {
        if (enemy->isDie)
            continue;
        if (count-- == 0)
            return;
        enemy->isBaoTouSiWang = byHeadshot;
        enemy->SetHp(enemy->hp);
    }
}

Vec2 PixelOf(const Node& element) {
    return Ui::ScreenBox(element).Center();
}

void Press(Vec2 pixel) {
    g_finger = pixel;
    Send(Touch::Phase::Down);
}

void MoveFinger(Vec2 byPixels) {
    g_finger += byPixels;
    Send(Touch::Phase::Move);
}

void Release() {
    Send(Touch::Phase::Up);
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
