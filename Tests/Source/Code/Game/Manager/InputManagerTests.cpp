/*
 * Drives the finger over a small arena and checks what the touches do to the view, the hero and
 * the drag event. A press is followed by moves, and the camera rig is read after a short wait
 * because it trails the finger. The same input also sets the first tutorial flag, fires shots and
 * can be switched off by an event.
 */
#include "Source/Code/Game/Manager/InputManager.h"

#include "Engine/Scene/Screen.h"
#include "Source/Code/Frame/Event/EventCenter.h"
#include "Source/Code/Game/GameData/GameData.h"
#include "Source/Code/Game/Manager/CameraManager.h"
#include "Tests/Source/Arena.h"

using namespace Testing;

namespace {

/// The rig's pitch and yaw, as signed angles, once it has caught up with the finger.
Vec3 SettledView() {
    RunFor(0.2f);
    const Vec3 angles = CameraManager::instance().cameraController->Host().Angles();
    return {AngleDelta(0, angles.x), AngleDelta(0, angles.y), 0};
}

void PressOnTheWorld() {
    Press(Playtest::Finger::ScreenPoint(0.5f, 0.5f));
}

// At this width a pixel is worth 0.05625 degrees, so 40 pixels give 2.25 and 100 give 5.625. The
// next 900 would reach 56.25 and stop at 45. The steps share one press and build on each other, so
// their order matters.
TEST(InputManager, ALookTurnsByTheShareOfTheScreenCrossedAndStopsAtTheLimits) {
    Screen::SetSize(1500, 2600);
    Arena arena({});
    RunFor(0.5f);
    PressOnTheWorld();
    const struct {
        Vec2 move;
        Vec3 view;
    } steps[] = {
        {{40, 0}, {0, 2.25f, 0}},
        {{60, 0}, {0, 5.625f, 0}},
        {{900, 900}, {-40, 45, 0}},
        // What was dragged past a limit has to be dragged back first.
        {{-100, -100}, {-40, 45, 0}},
        {{-800, -800}, {0, 5.625f, 0}},
        {{-999, -900}, {30, -45, 0}},
    };
    for (const auto& [move, view] : steps) {
        MoveFinger(move);
        EXPECT_TRUE(Near(SettledView(), view, 0.01f));
        // The flag is still unset after the first 40 pixels and is set from the second step on.
        EXPECT_EQ(SaveStore::LoadFlag(EDATA::yindao1, false), view.y != 2.25f);
    }
}

TEST(InputManager, WhileAimedATouchAnywhereIsAPressAndTheBodyFollowsIt) {
    Screen::SetSize(750, 1334);
    Arena arena({.gun = kSniperRifle, .groups = {{{EnemyKind::kWalker, {-30, 0, 30}}}}});
    Press(PixelOf(Hub().gameInfo.tuozhuaiGo->Host()));
    RunFor(0.5f);
    Release();

    PressOnTheWorld();
    MoveFinger({10, 0});
    RunFor(1);
    EXPECT_TRUE(Near(SettledView(), {0, 0.1875f, 0}));
    // The body stands 15 degrees further round than the rig, so the drag's 0.1875 shows up in
    // both.
    EXPECT_NEAR(Hero().Host().Angles().y, 15.1875f, 0.01f);
    Release();
    // One shot comes from the press on the drag area and one from the press on the open world.
    EXPECT_EQ(Hero().ziDanCurrent, Hero().ziDanMax - 2);
}

TEST(InputManager, OnlyMovementIsReportedAsSuchAndNothingWhileInputIsOff) {
    Arena arena({});
    std::string phases;
    EventCenter::AddListener(EGameEvent::InputOnDrag,
                             Callback<int>::Unowned([&](int phase) { phases += ToText(phase); }));
    const auto swipe = [](Vec2 move) {
        PressOnTheWorld();
        MoveFinger(move);
        RunFrames(3);
        Release();
    };
    swipe({0, 0});
    swipe({9, 0});
    EventCenter::Broadcast(EGameEvent::Input_IsCanHandleInput, false);
    swipe({20, 0});
    // A still touch reports 1 and 3, a moving one 1, 2 and 3. The 2 appears once although three
    // frames pass, and the swipe made after the switch-off adds nothing.
    EXPECT_EQ(phases, "13123");
}

} // namespace
