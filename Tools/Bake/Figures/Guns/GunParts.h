#pragma once

#include "Tools/Bake/Figures/Bodies/Shapes.h"

// A gun points along +z, with the middle of the fist that holds it at the origin. Side views are (z, y).
// The other hand cups it at z = 0.19, and a stock ends at the shoulder, z = -0.3.
namespace Bake {

/// The height of every barrel's axis.
inline constexpr float kBore = 0.11f;

inline const Finish kGunmetal{0x66728A};
inline const Finish kBlued{0x383E50};
inline const Finish kSteel{0xB4C0D2};
inline const Finish kWalnut{0xB86A30};
inline const Finish kGold{0xFFC13C};

/// Puts a gun together. Each call adds a part and returns the smith, for the next.
class Gunsmith {
public:
    /// A side view, perhaps concave, given a width and bevelled edges.
    Gunsmith& Slab(Finish finish, float width, Outline side);
    /// A plain box between two corners of the side view.
    Gunsmith& Block(Finish finish, float width, Vec2 from, Vec2 to);
    /// `count` boxes, each `pitch` ahead of the last: vents, ribs or the teeth of a rail.
    Gunsmith& Row(Finish finish, float width, Vec2 from, Vec2 to, int count, float pitch);
    /// Round, about a line along z at height `y`; the profile is (z, radius) from back to front.
    Gunsmith& Tube(Finish finish, const std::vector<Vec2>& profile, float y = kBore);
    /// Round, across the gun.
    Gunsmith& Drum(Finish finish, float width, Vec2 center, float radius);

    /// With its trigger and guard.
    Gunsmith& Grip(Finish finish, Finish guard = kBlued);
    Gunsmith& Scope(Finish finish, Finish lens, float back, float front, float radius);
    /// The dark hole at the end of the barrel.
    Gunsmith& Muzzle(float z, float radius);

    Model Done() const { return {{m_mesh.Build("gun")}}; }

private:
    MeshBuilder m_mesh;
};

} // namespace Bake
