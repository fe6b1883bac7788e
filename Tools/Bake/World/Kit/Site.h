#pragma once

#include "Engine/Math/Random.h"
#include "Tools/Bake/World/Kit/Kit.h"

#include <functional>

namespace Bake::Kit {

inline constexpr Color kWhite = Color::Hex(0xFBF6EA);
inline constexpr Color kIron = Color::Hex(0x39425A);
inline constexpr Color kSteel = Color::Hex(0xA9B4C4);
inline constexpr Color kTyre = Color::Hex(0x23283A);
inline constexpr Color kWood = Color::Hex(0xB98552);
inline constexpr Color kDarkWood = Color::Hex(0x74503A);
inline constexpr Color kStone = Color::Hex(0xCFC7B8);
inline constexpr Color kYellow = Color::Hex(0xFFC93F);
inline constexpr Color kRed = Color::Hex(0xE2493B);
inline constexpr Color kGlass = Color::Hex(0x2F4A78);
inline constexpr Color kGlint = Color::Hex(0x86BCE6);
inline constexpr Color kLamplight = Color::Hex(0xFFE39A);

inline constexpr std::array kBothSides{-1.0f, 1.0f};

inline Color Darker(Color color, float amount = 0.2f) {
    return Lerp(color, color * Color::Hex(0x181830), amount);
}

inline Color Lighter(Color color, float amount = 0.3f) {
    return Lerp(color, kWhite, amount);
}

/// The middles of the equal bays, each about `pitch` wide, that fill a `length` centred on 0.
std::vector<float> Bays(float length, float pitch);

/// One piece under construction: what the layout asked for, and the tools to build it with. Positions go through the
/// mesh's transform, and a `foot` is the middle of a shape's underside.
class Site {
public:
    Site(const Kind& kind, const Piece& piece, const Layout& layout, Scenery& scenery);

    /// A box without an underside.
    void Block(Vec3 foot, Vec3 extent, Color paint);
    /// A box that can be seen from below.
    void Slab(Vec3 foot, Vec3 extent, Color paint);
    /// A block that is solid.
    void Wall(Vec3 foot, Vec3 extent, Color paint);
    /// A bar without ends.
    void Beam(Vec3 from, Vec3 to, float thickness, Color paint);
    /// A beam that throws a shadow.
    void Post(Vec3 from, Vec3 to, float thickness, Color paint);
    /// Turns (radius, height) points about the upright through `foot`.
    void Round(Vec3 foot, const std::vector<Vec2>& profile, Color paint, int sides = 8);
    /// Its axle runs along x, and its hub faces away from x = 0.
    void Wheel(Vec3 center, float radius, float width, Color hub = kSteel);
    /// A flat face that is seen from both sides.
    void Sheet(std::vector<Vec3> points, Color paint);

    /// These are flat and face +z.
    void Panel(Vec3 center, Vec2 extent, Color paint);
    void Panel(Vec3 center, Vec2 extent, Color bottom, Color top, Paint paint = Paint::Plain);
    void Disc(Vec3 center, float radius, Color paint, int sides = 8);
    /// Glass, which may have a lamp behind it.
    void Pane(Vec3 center, Vec2 extent);
    void Window(Vec3 center, Vec2 extent, Color frame = kWhite);
    /// Capitals and digits, as large as fit into `extent`.
    void Lettering(Vec3 center, Vec2 extent, std::string_view words, Color paint);

    /// Calls `dress(width)` on each listed wall of a box (f, b, l, r), with the origin at its foot and +z outwards.
    void OnWalls(Vec3 extent, std::string_view which, const std::function<void(float)>& dress);

    /// A level face that takes shadows and that later pieces stand on.
    void Deck(Vec3 center, Vec2 extent, Color paint);
    /// A level face that lies on another.
    void Marking(const std::vector<Vec3>& points, Color paint);
    /// An unseen box that stops feet and bullets, and throws a shadow.
    void Solid(Vec3 foot, Vec3 extent);
    /// An unseen box that stops feet and bullets.
    void Obstacle(Vec3 foot, Vec3 extent);
    /// What `build` adds throws the shadow of its convex hull.
    void Shadowed(const std::function<void()>& build);
    /// What `build` adds also stops feet and bullets, face by face.
    void Colliding(const std::function<void()>& build);

    bool Chance(float share) { return random.Float() < share; }

    MeshBuilder mesh;
    RandomStream random;
    const Vec3 size;
    const Color color;
    const Color accent;
    const std::string text;
    const std::string walls;

private:
    void AddFloor(const std::vector<Vec3>& points, Color paint, bool isMarking);
    void AddCaster(std::vector<Vec3> points);
    std::vector<Vec3> Placed(std::vector<Vec3> points) const;

    const Layout& m_layout;
    Scenery& m_scenery;
    /// Far scenery needs neither shadows nor collision.
    const bool m_isNear;
};

} // namespace Bake::Kit
