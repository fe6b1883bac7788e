/*
 * Runs the game one frame at a time and keeps its own clock, the sum of the frame lengths handed
 * to the engine. Waits are measured on that clock, not on the machine's, so they last the same
 * number of frames however fast the frames are computed.
 */
#include "Tests/Playtest/GameRun.h"

#include "Engine/Platform/Device.h"
#include "Engine/Platform/FrameLoop.h"
#include "Engine/Platform/Offscreen.h"
#include "Engine/Resources/Resources.h"
#include "Engine/Scene/Screen.h"
#include "Source/Code/Game/Ui/KaiShiPanel.h"
#include "Source/Code/Game/Ui/MainUi.h"
#include "Source/StartGame.h"
#include "Source/ceshi.h"

#include <stdexcept>

namespace Playtest {

void GameRun::StartEngine(std::uint64_t seed) {
    FrameLoop::Start(seed);
    Resources::Mount(Device::ResourceFolder());
}

GameRun::GameRun() {
    if (!StartGame())
        throw std::runtime_error("The start scene cannot be read");
    Await("the start screen", [] { return Hub().kaishiInfo->rootGo->IsActiveInHierarchy(); });
}

void GameRun::Step() {
    const float seconds = frameTime();
    m_seconds += seconds;
    FrameLoop::Update(seconds);
    if (onFrame)
        onFrame();
    FrameLoop::Finish();
}

void GameRun::Wait(float realSeconds) {
    for (const double end = m_seconds + realSeconds; m_seconds < end;)
        Step();
}

bool GameRun::WaitUntil(const std::function<bool()>& condition, float realSeconds) {
    // The condition is tested before the time, so one that already holds costs no frame, and one
    // that comes true on the last frame still counts.
    for (const double end = m_seconds + realSeconds; !condition(); Step())
        if (m_seconds >= end)
            return false;
    return true;
}

void GameRun::Await(const std::string& what, const std::function<bool()>& condition, float realSeconds) {
    if (!WaitUntil(condition, realSeconds))
        throw WaitedInVain(what);
}

void GameRun::Draw() {
    // The surface is opened on the first draw and kept; after a failure the next call tries again.
    m_canDraw = m_canDraw || Offscreen::Open(Screen::Width(), Screen::Height());
    if (!m_canDraw)
        throw std::runtime_error("There is nothing to draw on");
    FrameLoop::Draw();
}

void GameRun::SaveScreenshot(const std::string& file) {
    Draw();
    if (!Offscreen::Capture().SavePng(file))
        throw std::runtime_error("Cannot write " + file);
}

} // namespace Playtest
