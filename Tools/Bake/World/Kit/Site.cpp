/*
 * Gives the builders their tools and sorts what they make into the scenery. Visible shapes go into
 * the mesh under its current transform, while floors, shadow casters, collision and masses go
 * straight to the scenery as points already put through that transform. Floors are kept for near
 * and far pieces alike, the other three only for near ones. Shadows and collision of free shapes
 * are found by noting how many triangles the mesh has, running the builder and taking what was
 * added.
 */
#include "Tools/Bake/World/Kit/Site.h"

#include <algorithm>
#include <cmath>

namespace Bake::Kit {
namespace {

/// How far outside the ground in play a piece still counts as near.
constexpr float kVerge = 14;
/// A solid this high and wide, standing square to the map, is one of the scenery's masses.
constexpr float kSmallestMass = 2.3f;

} // namespace

std::vector<float> Bays(float length, float pitch) {
    // The pitch gives way so that whole bays fit, at least one: 10 at 2.2 gives 4.5, so 5 bays of
    // 2 with middles -4, -2, 0, 2 and 4.
    const int count = std::max(1, int(std::lround(length / pitch)));
    std::vector<float> middles;
    for (int bay = 0; bay < count; ++bay)
        middles.push_back(length * ((float(bay) + 0.5f) / float(count) - 0.5f));
    return middles;
}

// What the piece leaves unset comes from its kind. Nearness is judged by the piece's `at` alone,
// so a wide piece is near or far as a whole.
Site::Site(const Kind& kind, const Piece& piece, const Layout& layout, Scenery& scenery)
    : random(std::uint64_t(piece.seed)), size(piece.size.value_or(kind.size)),
      color(piece.color.value_or(Color::Hex(kind.color))), accent(piece.accent.value_or(Color::Hex(kind.accent))),
      text(piece.text), walls(piece.walls), m_layout(layout), m_scenery(scenery),
      m_isNear(Area{layout.bounds.min - kVerge, layout.bounds.max + kVerge}.Contains(piece.at)) {}

void Site::Block(Vec3 foot, Vec3 extent, Color paint) {
    const Vec2 plan = OnPlan(extent);
    mesh.Colored(paint).Loft({{Rectangle(foot, plan)}, {Rectangle(foot + kUp * extent.y, plan)}}, false);
}

void Site::Slab(Vec3 foot, Vec3 extent, Color paint) {
    mesh.Colored(paint).Box(foot + kUp * (extent.y / 2), extent);
}

void Site::Wall(Vec3 foot, Vec3 extent, Color paint) {
    Block(foot, extent, paint);
    Solid(foot, extent);
}

void Site::Beam(Vec3 from, Vec3 to, float thickness, Color paint) {
    const float radius = thickness * 0.7f;
    mesh.Colored(paint).Cylinder(from, to, radius, radius, thickness < 0.15f ? 3 : 4, false);
}

void Site::Post(Vec3 from, Vec3 to, float thickness, Color paint) {
    Shadowed([&] { Beam(from, to, thickness, paint); });
}

void Site::Round(Vec3 foot, const std::vector<Vec2>& profile, Color paint, int sides) {
    mesh.Colored(paint).Lathe(foot, profile, sides);
}

void Site::Wheel(Vec3 center, float radius, float width, Color hub) {
    // Turns the local +z, which the discs face, away from x = 0; a centre at 0 counts as positive.
    const auto scope = mesh.Push(center, {0, center.x < 0 ? -90 : 90, 0});
    mesh.Colored(kTyre).Cylinder({0, 0, -width / 2}, {0, 0, width / 2}, radius, radius, 8, false);
    Disc({0, 0, width / 2}, radius, kTyre);
    Disc({0, 0, width / 2 + 0.02f}, radius * 0.55f, hub, 6);
}

void Site::Sheet(std::vector<Vec3> points, Color paint) {
    mesh.Colored(paint).Polygon(points);
    std::ranges::reverse(points);
    mesh.Polygon(points);
}

void Site::Panel(Vec3 center, Vec2 extent, Color paint) {
    Panel(center, extent, paint, paint);
}

void Site::Panel(Vec3 center, Vec2 extent, Color bottom, Color top, Paint paint) {
    const Vec3 across = kRight * (extent.x / 2), up = kUp * (extent.y / 2);
    const std::size_t first = mesh.Triangles().size();
    mesh.Colored(bottom, paint)
        .Quad(center - across - up, center + across - up, center + across + up, center - across + up);
    const float middle = mesh.Transformed(center).y;
    // The quad goes in with one colour, and its corners are then recoloured by their height after
    // the transform, so the top colour stays on top whichever way the piece is turned about the
    // upright.
    for (std::size_t i = first; i < mesh.Triangles().size(); ++i)
        for (Vertex& corner : mesh.Triangles()[i].corners)
            corner.color = corner.position.y > middle ? top : bottom;
}

void Site::Disc(Vec3 center, float radius, Color paint, int sides) {
    const auto scope = mesh.Push(center, {90, 0, 0});
    mesh.Colored(paint).Polygon(Ellipse({}, Vec2(radius), sides));
}

void Site::Pane(Vec3 center, Vec2 extent) {
    // A lit pane takes one draw and a dark one two, so a change of daylight also changes what the
    // same piece draws later.
    if (Chance(m_layout.daylight.litWindows))
        Panel(center, extent, Color::Hex(0xFFB85C), kLamplight, Paint::Glow);
    else
        Panel(center, extent, kGlass, Lerp(kGlass, kGlint, random.Float(0.3f, 1)));
}

void Site::Window(Vec3 center, Vec2 extent, Color frame) {
    Panel(center + kForward * 0.03f, extent + 0.3f, frame);
    Pane(center + kForward * 0.06f, extent);
}

void Site::OnWalls(Vec3 extent, std::string_view which, const std::function<void(float)>& dress) {
    for (const char wall : which) {
        const bool isSide = wall == 'l' || wall == 'r';
        // The letter's place in "frbl" sets the turn: f 0, r 90, b 180, l 270 degrees. On a box 10
        // wide and 4 deep, f and b are 10 wide and 2 out from the middle, r and l 4 wide and 5
        // out.
        const auto scope = mesh.Push({}, {0, 90 * float(std::string_view("frbl").find(wall)), 0});
        mesh.Move(kForward * ((isSide ? extent.x : extent.z) / 2));
        dress(isSide ? extent.z : extent.x);
    }
}

void Site::Deck(Vec3 center, Vec2 extent, Color paint) {
    AddFloor(Rectangle(center, extent), paint, false);
}

void Site::Marking(const std::vector<Vec3>& points, Color paint) {
    AddFloor(points, paint, true);
}

void Site::Solid(Vec3 foot, Vec3 extent) {
    Obstacle(foot, extent);
    std::vector<Vec3> corners = Placed(Rectangle(foot, OnPlan(extent)));
    // An edge along x or z has a difference of 0 in the other direction, so quarter turns pass; an
    // edge 4 long at 45 degrees gives about 8.
    const bool isSquare = std::abs((corners[1].x - corners[0].x) * (corners[1].z - corners[0].z)) < 0.01f;
    for (const Vec3& corner : Placed(Rectangle(foot + kUp * extent.y, OnPlan(extent))))
        corners.push_back(corner);
    AddCaster(corners);
    // Nearness must hold here, because a far piece adds no caster and the last one in the list
    // would not be this solid's.
    if (m_isNear && isSquare && std::min({extent.x, extent.y, extent.z}) >= kSmallestMass)
        m_scenery.masses.push_back(m_scenery.casters.back().bounds);
}

void Site::Obstacle(Vec3 foot, Vec3 extent) {
    if (m_isNear)
        m_scenery.collision.Loft(
            {{Placed(Rectangle(foot, OnPlan(extent)))}, {Placed(Rectangle(foot + kUp * extent.y, OnPlan(extent)))}});
}

void Site::Shadowed(const std::function<void()>& build) {
    const std::size_t first = mesh.Triangles().size();
    build();
    std::vector<Vec3> points;
    // Triangles share corners, so repeats are dropped by exact position, with a search that slows
    // as the build grows.
    for (std::size_t i = first; i < mesh.Triangles().size(); ++i)
        for (const Vertex& corner : mesh.Triangles()[i].corners)
            if (std::ranges::find(points, corner.position) == points.end())
                points.push_back(corner.position);
    AddCaster(std::move(points));
}

void Site::Colliding(const std::function<void()>& build) {
    const std::size_t first = mesh.Triangles().size();
    Shadowed(build);
    for (std::size_t i = first; m_isNear && i < mesh.Triangles().size(); ++i) {
        const auto& [a, b, c] = mesh.Triangles()[i].corners;
        m_scenery.collision.Polygon({a.position, b.position, c.position});
    }
}

void Site::AddFloor(const std::vector<Vec3>& points, Color paint, bool isMarking) {
    const std::vector<Vec3> placed = Placed(points);
    std::vector<Vec2> plan(placed.size());
    std::ranges::transform(placed, plan.begin(), OnPlan);
    // The hull fills any notch in the outline, and points that enclose no area leave no floor. The
    // height is the first point's, so the points have to be level.
    if (const Outline outline = ConvexHull(plan); outline.size() >= 3)
        m_scenery.floors.push_back({outline, placed[0].y, paint, isMarking});
}

void Site::AddCaster(std::vector<Vec3> points) {
    if (!m_isNear)
        return;
    Caster& caster = m_scenery.casters.emplace_back(Caster{std::move(points)});
    for (const Vec3& point : caster.points)
        caster.bounds.Add(point);
}

std::vector<Vec3> Site::Placed(std::vector<Vec3> points) const {
    for (Vec3& point : points)
        point = mesh.Transformed(point);
    return points;
}

} // namespace Bake::Kit
