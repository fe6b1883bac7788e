/*
 * Builds a sound in memory as float samples and turns it into the bytes of a WAV file. Bursts are
 * summed on to what is already there, whereas AddEcho repeats and Saturate bends only what has
 * been added before the call, so both belong after the bursts that they should affect.
 */
#include "Tools/Bake/Sounds/Mix.h"

#include "Engine/Math/Math.h"

#include <algorithm>
#include <cmath>

namespace Bake {

namespace {

constexpr int kRate = 44100;
constexpr float kRadiansPerHz = 2 * Engine::kPi / kRate;

std::size_t SampleAt(float seconds) {
    return std::size_t(seconds * kRate);
}

struct LowPass {
    // The level carries over from one sample to the next, so each voice needs filters of its own.
    float operator()(float input, float cutoffHz) {
        return level += (input - level) * (1 - std::exp(-cutoffHz * kRadiansPerHz));
    }
    float level = 0;
};

void AppendLittleEndian(std::string& bytes, std::size_t value, int size) {
    for (int i = 0; i < size; ++i)
        bytes += char(value >> 8 * i & 255);
}

} // namespace

Mix::Mix(float seconds) : m_samples(SampleAt(seconds)) {}

template <class Oscillator>
void Mix::Add(const Burst& burst, Oscillator next) {
    for (std::size_t first = SampleAt(burst.start), i = first; i < m_samples.size(); ++i) {
        const float time = float(i - first) / kRate;
        const float left = std::exp(-time / burst.decay);
        // After one decay, left is about 0.37, so a slide from 1000 to 100 Hz has reached 431 Hz.
        const float hz = burst.toHz + (burst.fromHz - burst.toHz) * left;
        m_samples[i] += burst.loudness * std::min(time / burst.attack, 1.0f) * left * next(hz);
    }
}

void Mix::AddTone(const Burst& burst) {
    Add(burst, [phase = 0.0f](float hz) mutable { return std::sin(phase += hz * kRadiansPerHz); });
}

void Mix::AddNoise(const Burst& burst) {
    Add(burst, [this, first = LowPass(), second = LowPass()](float hz) mutable {
        // Filtering takes power away in proportion to the band that it removes.
        const float makeUp = std::sqrt(kRate / 2 / hz);
        return second(first(m_noise.Float(-1, 1), hz), hz) * makeUp;
    });
}

void Mix::AddEcho(float delay, float loudness) {
    constexpr float kWallCutoffHz = 1800;
    // Copied first, so that the echo does not feed on itself.
    const std::vector<float> direct = m_samples;
    LowPass wall;
    for (std::size_t lag = SampleAt(delay), i = lag; i < m_samples.size(); ++i)
        m_samples[i] += loudness * wall(direct[i - lag], kWallCutoffHz);
}

void Mix::Saturate(float drive, float peak) {
    float highest = 0;
    for (float& sample : m_samples) {
        sample = std::tanh(sample * drive);
        highest = std::max(highest, std::abs(sample));
    }
    for (float& sample : m_samples)
        sample *= peak / highest;
}

std::string Mix::ToWav() const {
    constexpr std::size_t kSampleSize = 2;
    const std::size_t dataSize = m_samples.size() * kSampleSize;
    std::string bytes = "RIFF";
    // The size leaves out the 8 bytes up to its own end, so 36 of the 44 header bytes count.
    AppendLittleEndian(bytes, 36 + dataSize, 4);
    bytes += "WAVEfmt ";
    AppendLittleEndian(bytes, 16, 4);
    AppendLittleEndian(bytes, 1, 2); // PCM
    AppendLittleEndian(bytes, 1, 2); // mono
    AppendLittleEndian(bytes, kRate, 4);
    AppendLittleEndian(bytes, kRate * kSampleSize, 4);
    AppendLittleEndian(bytes, kSampleSize, 2);
    AppendLittleEndian(bytes, 8 * kSampleSize, 2);
    bytes += "data";
    AppendLittleEndian(bytes, dataSize, 4);

    // The last fifth fades, down to exactly 0 on the last sample.
    const float fadeLength = float(m_samples.size()) / 5;
    for (std::size_t i = 0; i < m_samples.size(); ++i) {
        const float fade = std::min(float(m_samples.size() - 1 - i) / fadeLength, 1.0f);
        // A negative sample wraps round when made unsigned, and its low two bytes are then its
        // two's complement: -32767 is written as 01 80.
        AppendLittleEndian(bytes, std::size_t(std::lround(std::clamp(m_samples[i] * fade, -1.0f, 1.0f) * 32767)), 2);
    }
    return bytes;
}

} // namespace Bake
