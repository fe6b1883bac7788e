#pragma once

#include "Engine/Math/Bounds.h"
#include "Engine/Math/Color.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

// All of the bake works in the game's left-handed space and in screen colours; only the file writer converts.
namespace Bake {

using namespace Engine;

/// How a surface is coloured: lit, unlit, or lit and multiplied by one of its material's tints.
enum class Paint { Plain, Glow, Skin, Top, Trousers };

/// The two bones that move a vertex: `second` by `blend`, `first` by the rest.
struct Weights {
    int first = 0;
    int second = 0;
    float blend = 0;
};

struct Vertex {
    Vec3 position;
    Vec3 normal;
    Color color;
    Weights weights;
};

/// Its corners run clockwise when seen from the front.
struct Triangle {
    std::array<Vertex, 3> corners;
    Paint paint = Paint::Plain;
};

/// What is culled and drawn as one. Equal corners become one vertex in the file.
struct Mesh {
    std::string name;
    std::vector<Triangle> triangles;
};

/// A joint at rest, relative to its parent.
struct Bone {
    std::string name;
    int parent = -1;
    Vec3 position;
    Quat rotation{1, 0, 0, 0};
};

/// Bone 0 is the only root, and parents come before their children.
using Skeleton = std::vector<Bone>;

struct Model {
    std::vector<Mesh> meshes;
    /// Empty for a rigid model. Skinned meshes are modelled in the skeleton's rest pose.
    Skeleton skeleton;
    /// Skin, top and trousers as they look when the renderer has no material.
    std::array<Color, 3> tints;
};

/// One bone's local pose at each of the clip's times. An empty list leaves that part at rest.
struct Track {
    int bone = 0;
    std::vector<Quat> rotations;
    std::vector<Vec3> positions;
};

struct Clip {
    /// Seconds, rising from 0; the last is the clip's length.
    std::vector<float> times;
    std::vector<Track> tracks;
    bool loop = false;
};

} // namespace Bake
