#pragma once

#include "Engine/Math/Math.h"

#include <optional>
#include <span>
#include <string>
#include <vector>

namespace Preview {

using namespace Engine;

extern const char* const kUsage;

struct Item {
    std::string path;
    /// Where it is put, unless it stays where its template has it.
    std::optional<Vec3> position;
    float yaw = 0;
};

struct Shot {
    /// Without one, the camera backs away until it sees everything.
    std::optional<Vec3> position;
    float yaw = 0;
    float pitch = 0;
    float fieldOfView = 60;
};

struct Options {
    std::string output;
    std::vector<Item> items;
    std::vector<Shot> shots;
    std::vector<std::string> clips;
    std::string held;
    std::string material;
    /// Of one picture of the sheet; 0 leaves it to the kind of sheet.
    int width = 0;
    int height = 0;
    int frames = 8;
    float seconds = 0;
    float spacing = 0;
    float zoom = 1;
    bool fromStandPoints = false;

    bool IsStrip() const { return !clips.empty() || seconds > 0; }
};

/// Throws std::invalid_argument, which says what is wrong.
Options ParseOptions(std::span<const std::string> arguments);

} // namespace Preview
