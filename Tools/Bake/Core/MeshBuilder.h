#pragma once

#include "Tools/Bake/Core/Model.h"

#include <optional>
#include <vector>

namespace Bake {

/// One cross-section of a loft. Seen from the end that the loft runs towards, its points run clockwise.
struct Ring {
    std::vector<Vec3> points;
    /// In place of the builder's, so that a limb bends smoothly from one bone to the next.
    std::optional<Weights> weights;
    /// In place of the builder's, for a gradient.
    std::optional<Color> color;
};

/// Level points round `center`, in the order for a loft that runs upwards; a flat side faces +z.
std::vector<Vec3> Ellipse(Vec3 center, Vec2 radii, int sides);
/// Likewise, a rectangle (x by z) with its corners cut off by `bevel`: eight points, or four without one.
std::vector<Vec3> Rectangle(Vec3 center, Vec2 size, float bevel = 0);

/// Collects shapes into a mesh. Each shape takes the current transform, colour, paint, weights and smoothing.
class MeshBuilder {
    struct State {
        Mat4 transform{1};
        Color color;
        Paint paint = Paint::Plain;
        Weights weights;
        bool smooth = false;
    };

public:
    /// Puts the transform and every other setting back when it ends.
    class [[nodiscard]] Scope {
    public:
        Scope(MeshBuilder& builder, const State& saved) : m_builder(builder), m_saved(saved) {}
        Scope(const Scope&) = delete;
        ~Scope() { m_builder.m_state = m_saved; }

    private:
        MeshBuilder& m_builder;
        State m_saved;
    };

    /// `const auto scope = mesh.Push({0, 1, 0}, {0, 90, 0});`
    Scope Push(Vec3 position = {}, Vec3 eulerDegrees = {}, Vec3 scale = Vec3(1));
    MeshBuilder& Move(Vec3 offset);
    MeshBuilder& Turn(Vec3 eulerDegrees);
    MeshBuilder& Turn(Quat rotation);
    /// A negative factor mirrors; faces stay outward.
    MeshBuilder& Scale(Vec3 factors);

    MeshBuilder& Colored(Color color, Paint paint = Paint::Plain);
    MeshBuilder& Colored(std::uint32_t rgb, Paint paint = Paint::Plain) { return Colored(Color::Hex(rgb), paint); }
    MeshBuilder& OnBone(int bone) { return OnBones(bone, bone, 0); }
    MeshBuilder& OnBones(int first, int second, float blend);
    /// Smooth shapes share a normal at each point; flat ones, the default, have one for each face.
    MeshBuilder& Smooth(bool smooth = true);

    /// A flat convex face, its points clockwise when seen from the front.
    MeshBuilder& Polygon(const std::vector<Vec3>& points);
    MeshBuilder& Quad(Vec3 a, Vec3 b, Vec3 c, Vec3 d) { return Polygon({a, b, c, d}); }
    /// A skin over rings with equally many points. The caps are flat and must be convex.
    MeshBuilder& Loft(const std::vector<Ring>& rings, bool capStart = true, bool capEnd = true);

    /// 12 triangles.
    MeshBuilder& Box(Vec3 center, Vec3 size);
    /// 44 triangles.
    MeshBuilder& BevelledBox(Vec3 center, Vec3 size, float bevel);
    /// Stands on `foot`; sizes are x by z, and the top is `rise` from the foot. `bevel` cuts the upright edges.
    MeshBuilder& TaperedBox(Vec3 foot, Vec2 footSize, Vec3 rise, Vec2 topSize, float bevel = 0);
    /// A radius of 0 makes a cone.
    MeshBuilder& Cylinder(Vec3 from, Vec3 to, float fromRadius, float toRadius, int sides = 8, bool capped = true);
    MeshBuilder& Sphere(Vec3 center, Vec3 radii, int sides = 8, int bands = 5);
    /// Turns (radius, height) points, listed from the bottom up, about the upright through `foot`. No caps.
    MeshBuilder& Lathe(Vec3 foot, const std::vector<Vec2>& profile, int sides = 8);
    /// A side view of (z, y) points, in either order and perhaps concave, made `width` thick about x = 0.
    MeshBuilder& Extrude(std::vector<Vec2> outline, float width);

    /// What was added so far, transformed; open to retouching.
    std::vector<Triangle>& Triangles() { return m_triangles; }
    Mesh Build(std::string name) const { return {std::move(name), m_triangles}; }
    /// Where the current transform puts a point.
    Vec3 Transformed(Vec3 point) const { return m_state.transform * Vec4(point, 1); }

private:
    /// Corners without a normal take the face's.
    void AddFace(std::vector<Vertex> corners);
    void AddCap(const Ring& ring, bool reversed);
    Vertex Corner(const Ring& ring, std::size_t index) const;

    State m_state;
    std::vector<Triangle> m_triangles;
};

} // namespace Bake
