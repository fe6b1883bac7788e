#pragma once

#include "Engine/Resources/Asset.h"

#include <memory>
#include <vector>

namespace Engine {

/// A sound in the mixer's format: 16-bit mono at kSampleRate.
class Sound final : public Asset {
public:
    static constexpr int kSampleRate = 44100;

    ~Sound() override;

    std::vector<std::int16_t> samples;

    /// In seconds.
    float Length() const { return float(samples.size()) / kSampleRate; }

    static std::unique_ptr<Asset> ImportWav(const std::string& bytes);
};

} // namespace Engine
