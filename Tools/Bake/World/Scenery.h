#pragma once

#include "Tools/Bake/Core/MeshBuilder.h"
#include "Tools/Bake/World/Layout.h"
#include "Tools/Bake/World/Outline.h"

namespace Bake {

/// A level surface that shadows fall on: ground, a roof, a deck, or a marking on one of them.
struct Floor {
    Outline outline;
    float height = 0;
    Color color;
    bool isMarking = false;
};

/// A convex body that throws a shadow on the floors under it.
struct Caster {
    std::vector<Vec3> points;
    Bounds bounds;
};

/// The triangles of one piece, which stay together in one chunk.
struct Part {
    Vec3 foot;
    std::vector<Triangle> triangles;
};

/// A map while it is being put together, before it is lit.
struct Scenery {
    std::vector<Part> parts;
    std::vector<Floor> floors;
    std::vector<Caster> casters;
    /// The big square bodies: they shade walls and props, and nothing inside one is kept.
    std::vector<Bounds> masses;
    MeshBuilder collision;
};

/// Lays the terraces as one skin without overlap, with kerbs and walls between their heights.
void AddGround(const Layout& layout, Scenery& scenery);
/// Bakes the daylight into the parts' colours, and turns the floors and their shadows into further parts.
void AddDaylight(const Daylight& daylight, Scenery& scenery);
/// Groups the parts by place, leaving out the faces that cannot be seen from within `bounds`.
Model SplitIntoChunks(const Scenery& scenery, const Area& bounds);

} // namespace Bake
