#include "Engine/Platform/FrameLoop.h"

#include "Engine/Audio/Audio.h"
#include "Engine/Math/Random.h"
#include "Engine/Save/SaveStore.h"
#include "Engine/Scene/Hooks.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Scene/Time.h"
#include "Engine/Tween/TweenPlayer.h"

namespace Engine::FrameLoop {

void Start(std::uint64_t seed) {
    Random() = RandomStream(seed);
    RegisterComponent<TweenPlayer>("TweenPlayer");
    Audio::Register();
}

void Update(float realSeconds) {
    const int steps = Time::Advance(realSeconds);
    Hooks::RunStart();
    for (int step = 0; step < steps; ++step) {
        Hooks::RunPhysicsStep();
    }
    Hooks::RunFrame();
    Routine::ResumeDue();
    Tweens::Update();
}

void Draw() {}

void Finish() {
    Scene::FreeDestroyed();
    SaveStore::Commit();
}

} // namespace Engine::FrameLoop
