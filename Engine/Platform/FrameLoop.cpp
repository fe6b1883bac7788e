/*
 * Fixes the order in which the engine's systems run within a frame. Update advances time,
 * dispatches input, runs as many physics steps as Time asks for, and then does the once-per-frame
 * work, ending with the interface layout. Finish frees destroyed objects before it commits the
 * save.
 */
#include "Engine/Platform/FrameLoop.h"

#include "Engine/Animation/Animation.h"
#include "Engine/Animation/BoneFollower.h"
#include "Engine/Audio/Audio.h"
#include "Engine/Math/Random.h"
#include "Engine/Navigation/Agent.h"
#include "Engine/Navigation/Navigation.h"
#include "Engine/Physics/Physics.h"
#include "Engine/Platform/Device.h"
#include "Engine/Render/Renderer.h"
#include "Engine/Render/SmoothMotion.h"
#include "Engine/Save/SaveStore.h"
#include "Engine/Scene/Hooks.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Scene/Time.h"
#include "Engine/Tween/Tween.h"
#include "Engine/Ui/Ui.h"

namespace Engine::FrameLoop {

constexpr int kSmoothQuality = 2;

void Start(std::uint64_t seed) {
    Random() = RandomStream(seed);
    Tweens::Register();
    Audio::Register();
    Animation::Register();
    Physics::Register();
    Navigation::Register();
    Renderer::Register();
    Ui::Register();
}

void Update(float realSeconds) {
    const int steps = Time::Advance(realSeconds);
    Ui::DispatchInput();
    Hooks::RunStart();
    // With 0 steps the physics hooks are skipped while the per-frame work below still runs; with 3
    // they run three times before it.
    for (int step = 0; step < steps; ++step) {
        // The two SmoothMotion calls bracket the hooks as well as the physics, so movement made by
        // either falls between them.
        SmoothMotion::BeforeStep();
        Hooks::RunPhysicsStep();
        Physics::Step();
        SmoothMotion::AfterStep();
    }
    Hooks::RunFrame();
    Routine::ResumeDue();
    Tweens::Update();
    Animator::AdvanceAll();
    Agent::MoveAll();
    BoneFollower::FollowAll();
    Renderer::Update();
    Ui::LayOut();
}

void Draw() {
    Renderer::ResetStats();
    // The world is drawn from a callback, so Ui::Draw decides at what point of its own drawing
    // that happens.
    Ui::Draw([] { Renderer::DrawWorld(Device::Display().qualityLevel >= kSmoothQuality); });
}

void Finish() {
    Scene::FreeDestroyed();
    SaveStore::Commit();
}

} // namespace Engine::FrameLoop
