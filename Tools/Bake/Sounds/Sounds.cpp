/*
 * Builds two sounds in code, a shot and an explosion, and stores them as WAV files. Each is a Mix
 * that gathers short noise and tone layers, then echoes, and ends with a saturation step.
 * BakeSounds turns the finished mixes into bytes and hands them to the store.
 */
#include "Tools/Bake/Sounds/Sounds.h"

#include "Tools/Bake/Sounds/Mix.h"

namespace Bake {

namespace {

/// Leaves headroom: in automatic fire four of these overlap.
Mix Shot() {
    Mix mix(0.7f);
    mix.AddNoise({.loudness = 1.3f, .decay = 0.008f, .fromHz = 14000, .toHz = 6000});                // crack
    mix.AddNoise({.loudness = 0.7f, .decay = 0.045f, .fromHz = 3200, .toHz = 700});                  // blast
    mix.AddTone({.loudness = 0.9f, .decay = 0.04f, .fromHz = 210, .toHz = 55});                      // thump
    mix.AddTone({.start = 0.05f, .loudness = 0.06f, .decay = 0.012f, .fromHz = 2900, .toHz = 2600}); // bolt
    mix.AddNoise({.loudness = 0.13f, .attack = 0.03f, .decay = 0.19f, .fromHz = 1500, .toHz = 350}); // tail
    mix.AddEcho(0.095f, 0.16f);
    mix.AddEcho(0.21f, 0.07f);
    mix.Saturate(1.5f, 0.62f);
    return mix;
}

Mix Explosion() {
    Mix mix(1.9f);
    mix.AddNoise({.loudness = 1, .decay = 0.03f, .fromHz = 9000, .toHz = 2000});
    mix.AddNoise({.loudness = 0.9f, .attack = 0.01f, .decay = 0.28f, .fromHz = 1400, .toHz = 110});
    mix.AddTone({.loudness = 1.1f, .attack = 0.004f, .decay = 0.2f, .fromHz = 105, .toHz = 32});
    mix.AddNoise({.loudness = 0.3f, .attack = 0.2f, .decay = 0.6f, .fromHz = 260, .toHz = 70});

    // A fixed seed, so that each bake scatters the same debris.
    Engine::RandomStream debris(3);
    for (int piece = 0; piece < 22; ++piece) {
        // Never below 0.25, which bounds the division below: a piece at 0.25 gets loudness 0.2,
        // one at 1.25 only 0.04, so the debris dies away.
        const float start = debris.Float(0.25f, 1.3f);
        const float hz = debris.Float(1500, 5000);
        mix.AddNoise({.start = start, .loudness = 0.05f / start, .decay = 0.008f, .fromHz = hz, .toHz = hz});
    }
    mix.AddEcho(0.19f, 0.25f);
    mix.Saturate(1.4f, 0.85f);
    return mix;
}

} // namespace

void BakeSounds(const Store& store) {
    store.WriteBytes("Audio/akmShot1.wav", Shot().ToWav());
    store.WriteBytes("Audio/baozha.wav", Explosion().ToWav());
}

} // namespace Bake
