#include "Tools/Bake/World/Kit/Site.h"

namespace Bake::Kit {
namespace {

/// Markings lie in layers, so that a line may cross a patch and litter lie on both.
constexpr float kPatchLift = 0.01f, kLineLift = 0.02f, kLitterLift = 0.03f;

void Line(Site& site) {
    site.Marking(Rectangle(kUp * kLineLift, OnPlan(site.size)), site.color);
}

/// A puddle, a drift or a stain: overlapping blots, strung out along the longer side.
void Patch(Site& site) {
    for (const float along : {-0.26f, 0.0f, 0.26f}) {
        const float across = site.random.Float(-0.22f, 0.22f);
        const Vec3 share = site.size.x > site.size.z ? Vec3(along, 0, across) : Vec3(across, 0, along);
        const Vec2 radii = OnPlan(site.size) * site.random.Float(0.2f, 0.32f);
        site.Marking(Ellipse(site.size * share + kUp * kPatchLift, radii, 9), site.color);
    }
}

void Manhole(Site& site) {
    site.Marking(Ellipse(kUp * kLineLift, Vec2(0.55f), 10), site.color);
    site.Marking(Ellipse(kUp * kLitterLift, Vec2(0.44f), 10), site.accent);
}

/// Leaves, paper or pebbles over the area; the middle part of the size is how many.
void Litter(Site& site) {
    for (float speck = 0; speck < site.size.y; ++speck) {
        const Vec3 share{site.random.Float(-0.5f, 0.5f), 0, site.random.Float(-0.5f, 0.5f)};
        const auto scope = site.mesh.Push(site.size * share + kUp * kLitterLift, {0, site.random.Float(0, 360), 0});
        const float length = site.random.Float(0.1f, 0.24f), width = length * 0.55f;
        site.Marking({{0, 0, length}, {width, 0, 0}, {0, 0, -length * 0.7f}, {-width, 0, 0}},
                     site.Chance(0.5f) ? site.color : site.accent);
    }
}

/// Picks out some of the area's paving slabs; the middle part of the size is the side of one.
void Slabs(Site& site) {
    const float side = site.size.y;
    for (const float x : Bays(site.size.x, side))
        for (const float z : Bays(site.size.z, side))
            if (site.Chance(0.3f))
                site.Marking(Rectangle({x, kPatchLift, z}, Vec2(side * 0.92f)),
                             Lerp(site.color, site.accent, site.random.Float()));
}

void Crack(Site& site) {
    site.mesh.Move(kUp * kLitterLift).Turn(Vec3(0, site.random.Float(0, 360), 0));
    for (const float width : {0.02f, 0.045f, 0.035f, 0.015f}) {
        const float length = site.random.Float(0.4f, 0.9f);
        site.Marking(Rectangle(kForward * (length / 2), {width * 1.5f, length}), site.color);
        site.mesh.Move(kForward * length).Turn(Vec3(0, site.random.Float(-60, 60), 0));
    }
}

/// Sleepers and rails along z.
void Track(Site& site) {
    for (const float z : Bays(site.size.z, 1.5f))
        site.Marking(Rectangle({0, kLineLift, z}, {2.5f, 0.42f}), site.color);
    for (const float side : kBothSides) {
        const auto rail = [&](float z) {
            const Vec3 foot(side * 0.75f, 0, z);
            return Ring{{foot + Vec3(0.08f, 0, 0), foot + Vec3(0, 0.13f, 0), foot + Vec3(-0.08f, 0, 0)}};
        };
        site.mesh.Colored(site.accent).Loft({rail(-site.size.z / 2), rail(site.size.z / 2)}, false, false);
    }
}

} // namespace

std::vector<Kind> Markings() {
    return {{"line", Line, 0xF3EFE2, 0, {0.2f, 0, 2.5f}},
            {"patch", Patch, 0x555B70, 0, {3, 0, 3}},
            {"manhole", Manhole, 0x474C62, 0x7C8298},
            {"litter", Litter, 0xE8A33C, 0xE9E2D6, {10, 40, 10}},
            {"slabs", Slabs, 0xCFC7B8, 0xE3DACB, {10, 1.5f, 10}},
            {"crack", Crack, 0x474C62},
            {"track", Track, 0x5B4638, 0x4A5268, {0, 0, 30}}};
}

} // namespace Bake::Kit
