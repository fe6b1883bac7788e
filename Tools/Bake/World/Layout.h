#pragma once

#include "Tools/Bake/Core/Model.h"

#include <optional>

namespace Bake {

/// A rectangle of the ground plan; x is east and y is north, the world's z.
struct Area {
    Vec2 min;
    Vec2 max;

    bool Contains(Vec2 point) const {
        return point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y;
    }
};

inline Vec2 OnPlan(Vec3 point) {
    return {point.x, point.z};
}

/// Level ground of one colour. It replaces whatever ground was listed before it.
struct Terrace {
    Area area;
    float height = 0;
    Color color;
    /// Of the kerb or wall where it drops to a neighbour.
    Color edge;
};

/// One thing from the kit. What a layout leaves out is the kind's own choice.
struct Piece {
    std::string kind;
    Vec2 at;
    /// Without one, the piece stands on the highest ground, roof or deck that was there before it.
    std::optional<float> height;
    float turn = 0;
    float scale = 1;
    std::optional<Vec3> size;
    std::optional<Color> color;
    std::optional<Color> accent;
    std::string text;
    /// Which of a building's front, back, left and right have windows.
    std::string walls = "flr";
    int seed = 0;
};

struct Daylight {
    Vec3 toSun;
    Color sunlight;
    Color shade;
    /// The share of windows with a lamp behind them.
    float litWindows = 0;
};

/// A map as its designer wrote it, with every row and ring of copies spelt out.
struct Layout {
    /// Where play happens. What lies outside is only seen from within, and nothing collides with it.
    Area bounds;
    Daylight daylight;
    std::vector<Terrace> ground;
    std::vector<Piece> pieces;
};

/// Throws, quoting the entry at fault, when the file is not a layout.
Layout ReadLayout(const std::string& file);

} // namespace Bake
