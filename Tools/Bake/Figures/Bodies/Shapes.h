#pragma once

#include "Tools/Bake/Core/MeshBuilder.h"
#include "Tools/Bake/Core/Plane.h"

namespace Bake {

Outline Oval(Vec2 center, Vec2 radii, int sides = 8);
/// A rectangle, turned anticlockwise by `degrees`.
Outline Bar(Vec2 center, Vec2 size, float degrees = 0);

/// A colour with its paint. The three tinted ones take their colour from the model or its material.
struct Finish {
    Color color;
    Paint paint = Paint::Plain;

    Finish(std::uint32_t rgb, Paint with = Paint::Plain) : color(Color::Hex(rgb)), paint(with) {}
    Finish Darker(float factor = 0.72f) const;
};

inline const Finish kSkin{0xFFFFFF, Paint::Skin};
inline const Finish kTop{0xFFFFFF, Paint::Top};
inline const Finish kTrousers{0xFFFFFF, Paint::Trousers};
inline const Finish kInk{0x1B1A26};
inline const Finish kWhite{0xF7F4EC};

inline MeshBuilder& With(MeshBuilder& mesh, Finish finish) {
    return mesh.Colored(finish.color, finish.paint);
}

/// Faces that were just modelled, on which eyes, pockets and wounds can be painted, as convex outlines in either order.
class Canvas {
public:
    /// Takes the triangles from index `first` on. Outlines will be measured from `origin`.
    Canvas(MeshBuilder& mesh, std::size_t first, Vec2 origin = Vec2(0));

    /// Projects the outline, in x and y, on to the faces that look forwards. It covers those of a lower layer.
    const Canvas& Front(Finish finish, const Outline& outline, float layer = 1) const;
    /// The outline and its mirror image.
    const Canvas& Pair(Finish finish, Outline outline, float layer = 1) const;
    const Canvas& Back(Finish finish, const Outline& outline, float layer = 1) const;

private:
    void Project(Finish finish, Outline outline, float layer, float facing) const;

    MeshBuilder& m_mesh;
    std::vector<std::vector<Vertex>> m_faces;
    Vec2 m_origin;
};

/// Calls `build` twice, the second time mirrored in x.
template <class Build>
void BothSides(MeshBuilder& mesh, Build build) {
    for (const float side : {1.0f, -1.0f}) {
        const auto scope = mesh.Push({}, {}, {side, 1, 1});
        build();
    }
}

} // namespace Bake
