#pragma once

#include "Engine/Math/Bounds.h"
#include "Engine/Math/Color.h"
#include "Engine/Resources/Asset.h"

#include <array>
#include <string_view>
#include <vector>

namespace Engine {

/// How a vertex is coloured: lit in its own colour, unlit, or lit and multiplied by one of a material's tints.
enum class Paint : std::uint8_t { Plain, Glow, Tint0, Tint1, Tint2 };
inline constexpr std::size_t kTintCount = 3;
/// As many as every OpenGL ES 3 driver has room for in a vertex shader, with some to spare.
inline constexpr std::size_t kMostBones = 48;

struct Vertex {
    Vec3 position;
    Vec3 normal;
    /// sRGB and alpha.
    std::array<std::uint8_t, 4> color{255, 255, 255, 255};
    std::array<std::uint8_t, 4> bones{};
    /// In 255ths, the heaviest first.
    std::array<std::uint8_t, 4> weights{};
    Paint paint = Paint::Plain;
};

/// Triangles in the model's space. cross(b - a, c - a) points out of a triangle's front.
struct Mesh {
    std::string name;
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
    Bounds bounds;
};

struct Bone {
    std::string name;
    /// Lower than the bone's own index; -1 for a root.
    int parent = -1;
    /// The rest pose, relative to the parent.
    Vec3 position;
    Quat rotation;
    Mat4 inverseBind{1};
};

class Model final : public Asset {
public:
    std::vector<Mesh> meshes;
    /// Empty unless the model is skinned.
    std::vector<Bone> bones;
    /// Used where no material gives others.
    std::array<Color, kTintCount> tints;
};

} // namespace Engine
