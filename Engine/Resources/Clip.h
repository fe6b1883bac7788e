#pragma once

#include "Engine/Math/Math.h"
#include "Engine/Resources/Asset.h"

#include <string>
#include <vector>

namespace Engine {

/// Values at rising times, to be blended linearly. Empty where a clip leaves the bone at rest.
template <class Value>
struct Keys {
    std::vector<float> times;
    std::vector<Value> values;
};

/// The motion of one bone, relative to its parent.
struct Track {
    std::string bone;
    Keys<Vec3> positions;
    Keys<Quat> rotations;
};

/// One motion of a skeleton. It plays on any model that has bones of the same names.
class Clip final : public Asset {
public:
    /// Seconds at speed 1.
    float length = 0;
    bool loop = false;
    std::vector<Track> tracks;
};

} // namespace Engine
