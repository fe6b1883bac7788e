#pragma once

#include "Engine/Math/Random.h"

#include <string>
#include <vector>

namespace Bake {

/// One voice of a percussive sound. It swells for `attack` seconds and then dies away, to about a third every `decay`
/// seconds, while its pitch slides from `fromHz` to `toHz` at the same pace.
struct Burst {
    float start = 0;
    float loudness = 1;
    float attack = 0.0005f;
    float decay = 0.1f;
    float fromHz = 1000;
    float toHz = 1000;
};

/// A mono sound, built up in layers.
class Mix {
public:
    explicit Mix(float seconds);

    void AddTone(const Burst& burst);
    /// Noise with nothing much above the burst's pitch.
    void AddNoise(const Burst& burst);
    /// Adds a duller, quieter copy of everything so far, as a wall would throw it back.
    void AddEcho(float delay, float loudness);
    /// Rounds off the peaks, which is heard as punch, and brings the highest to `peak`.
    void Saturate(float drive, float peak);

    /// 16-bit, faded out at the end.
    std::string ToWav() const;

private:
    template <class Oscillator>
    void Add(const Burst& burst, Oscillator next);

    std::vector<float> m_samples;
    Engine::RandomStream m_noise;
};

} // namespace Bake
