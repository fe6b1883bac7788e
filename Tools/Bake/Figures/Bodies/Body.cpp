/*
 * Builds a skinned figure below the head from a few measurements. AddBody makes leg, shoe, arm and
 * hand once for each side under a mirroring scope, then the trunk in the middle. Limbs are lofts
 * cut from fixed profiles at the height where cloth meets skin, and each ring carries its own bone
 * weights so that joints bend smoothly. FinishFigure then wraps the finished mesh with the
 * skeleton and tints.
 */
#include "Tools/Bake/Figures/Bodies/Body.h"

#include <algorithm>
#include <span>

namespace Bake {

using namespace Rig;

namespace {

/// A top that ends below this is a dress.
constexpr float kSkirtHem = 0.56f;

/// A limb's cross-section. `upper` is how much it follows the upper of the limb's two bones.
struct Station {
    float y;
    float radius;
    float upper;
};
using Profile = std::vector<Station>;

// Stations must rise in height, as Cut searches them in order. The weight shifts mostly between
// two close stations, here from 0.1 to 0.9 between 0.89 and 0.97, so the bend stays short.
const Profile kArm{
    {0.68f, 0.058f, 0}, {0.89f, 0.073f, 0.1f}, {0.97f, 0.074f, 0.9f}, {1.21f, 0.092f, 1}, {1.275f, 0.052f, 1}};
const Profile kLeg{{0.11f, 0.068f, 0}, {0.35f, 0.086f, 0.08f}, {0.45f, 0.093f, 0.92f}, {0.76f, 0.112f, 1}};

/// The profile between two heights.
Profile Cut(const Profile& profile, float low, float high) {
    const auto at = [&](float y) {
        // Leaving out the first and last stations from the search means that b always has a
        // neighbour below it. On the arm, 0.74 lies between 0.68 and 0.89: t is 0.29 and the
        // radius 0.062.
        const auto b = std::find_if(profile.begin() + 1, profile.end() - 1, [&](Station s) { return s.y >= y; });
        const float t = (y - b[-1].y) / (b->y - b[-1].y);
        return Station{y, Lerp(b[-1].radius, b->radius, t), Lerp(b[-1].upper, b->upper, t)};
    };
    Profile cut{at(low)};
    // Strict comparisons keep a station that lies exactly on a cut from appearing twice.
    std::ranges::copy_if(profile, std::back_inserter(cut), [&](Station s) { return s.y > low && s.y < high; });
    cut.push_back(at(high));
    return cut;
}

void Tear(Ring& hem, float depth) {
    // Uneven but repeatable: six points move by -1, 0.5, -0.5, 0.5, -0.5 and 0.5 times the depth.
    // A depth of 0 leaves the hem level.
    for (std::size_t i = 0; i < hem.points.size(); ++i)
        hem.points[i].y += depth * (i % 2 ? 0.5f : i % 3 ? -0.5f : -1.0f);
}

/// Bare up to `hem`, and clothed above it.
void AddLimb(MeshBuilder& mesh, const Profile& profile, int upperBone, float hem, Finish cloth,
             const Physique& physique) {
    const auto rings = [&](float low, float high, float thickness) {
        std::vector<Ring> result;
        // The lower bone is taken to be two after the upper one, so the rig's numbering must keep
        // that step.
        for (const Station& station : Cut(profile, low, high))
            result.push_back(
                {Ellipse(kUp * station.y, Vec2(station.radius * thickness * physique.limbs), physique.limbSides),
                 Weights{upperBone + 2, upperBone, station.upper}});
        return result;
    };
    const float bottom = profile.front().y, top = profile.back().y;
    // The ends of a leg are hidden in the shoe and the hips.
    const bool isArm = &profile == &kArm, showsSkin = hem > bottom + 0.03f;
    // The skin goes on past the hem by the depth of the rags, so that no gap shows where a tear
    // rises. It is thinner than the cloth, 0.92 against 1.1, and stays beneath it.
    if (showsSkin)
        With(mesh, kSkin).Loft(rings(bottom, std::min(top, hem + physique.rags), 0.92f), isArm, hem >= top);
    if (hem >= top)
        return;
    std::vector<Ring> clothed = rings(hem, top, 1.1f);
    Tear(clothed.front(), physique.rags);
    clothed.front().color = cloth.Darker(0.85f).color;
    // The lower end is closed when skin comes out of it, to fill the step between the two
    // thicknesses.
    With(mesh, cloth).Loft(clothed, isArm || showsSkin, isArm);
}

/// The right hand, with its wrist at the origin, its palm facing -x and its thumb forwards.
void AddHand(MeshBuilder& mesh, Hands hands) {
    if (hands == Hands::Fists) {
        mesh.Loft({{Ellipse({-0.008f, -0.15f, 0}, {0.05f, 0.06f}, 6)},
                   {Ellipse({0, -0.115f, 0}, {0.07f, 0.085f}, 6)},
                   {Ellipse({0, -0.03f, 0}, {0.064f, 0.078f}, 6)},
                   {Ellipse({0, 0.015f, 0}, {0.05f, 0.055f}, 6)}});
        mesh.Cylinder({-0.025f, -0.03f, 0.045f}, {-0.05f, -0.115f, 0.07f}, 0.036f, 0.028f, 4);
        return;
    }
    mesh.Loft({{Rectangle({0, -0.1f, 0}, {0.06f, 0.15f})}, {Rectangle({0, 0.01f, 0}, {0.075f, 0.095f})}});
    // Claws bend towards the palm, at -x, and taper to half the width of open fingers.
    const float curl = hands == Hands::Claws ? -0.04f : 0, tip = hands == Hands::Claws ? 0.012f : 0.024f;
    for (const float z : {-0.05f, 0.0f, 0.05f})
        mesh.Cylinder({0.004f, -0.085f, z}, {curl, -0.195f, 1.45f * z}, 0.034f, tip, 3);
    mesh.Cylinder({-0.005f, -0.03f, 0.04f}, {curl - 0.01f, -0.09f, 0.135f}, 0.034f, tip, 3);
}

void AddShoe(MeshBuilder& mesh, const Physique& physique) {
    const int sides = physique.soles ? 8 : 6;
    const auto ring = [&](float y, float width, float heel, float toe) {
        // Puts the ring from `heel` behind the ankle to `toe` in front: 0.075 and 0.07 give a
        // centre at z = -0.0025. The six-sided ring has its flat front at 0.866 of its radius, so
        // 0.58 of the length reaches about half of it.
        const Vec3 center(0, y, (toe - heel) / 2);
        return Ring{sides == 8 ? Rectangle(center, {width, heel + toe}, 0.28f * width)
                               : Ellipse(center, Vec2(0.6f * width, 0.58f * (heel + toe)), sides)};
    };
    // With soles, the sole closes the bottom and the upper starts on top of it; without, the upper
    // starts at the ground and has its own bottom.
    const float sole = physique.soles ? 0.035f : 0;
    if (physique.soles)
        With(mesh, *physique.soles).Loft({ring(0, 0.18f, kHeel, kToe), ring(sole, 0.18f, kHeel, kToe)}, true, false);
    With(mesh, physique.shoes)
        .Loft({ring(sole, 0.18f, kHeel, kToe), ring(0.095f, 0.165f, kHeel, kToe - 0.025f),
               ring(0.165f, 0.14f, 0.075f, 0.07f)},
              !physique.soles, true);
}

/// Keeps the knees from coming through a skirt.
void HangOnThighs(std::span<Triangle> triangles) {
    // The front follows the thigh almost fully and the back only half, with the hips taking the
    // rest.
    for (Triangle& triangle : triangles)
        for (Vertex& corner : triangle.corners)
            if (corner.position.y < kSkirtHem)
                corner.weights = {kHips, Sided(kThigh, corner.position.x < 0 ? kLeftSide : kRightSide),
                                  corner.position.z > 0 ? 0.95f : 0.5f};
}

Canvas AddTrunk(MeshBuilder& mesh, const Physique& physique) {
    // A belly grows forwards more than backwards.
    const auto ring = [](float y, Vec2 size, float scale, float onChest) {
        // With a belly of 1.5, a ring 0.31 deep has its front move from 0.155 to 0.298 but its
        // back only from -0.155 to -0.168.
        return Ring{Rectangle({0, y, 0.13f * (scale - 1)}, size * scale, 0.3f * size.y * scale),
                    Weights{kHips, kChest, onChest}};
    };
    const float hips = Lerp(1.0f, physique.belly, 0.5f);
    // A dress covers the hips, so the trousers' seat is left out. Otherwise it runs up to 0.86
    // without a cap, to end inside a top of the usual length.
    if (physique.hem > kSkirtHem)
        With(mesh, kTrousers)
            .Loft({ring(0.62f, {0.3f, 0.2f}, hips, 0), ring(0.7f, {0.43f, 0.28f}, hips, 0),
                   ring(0.86f, {0.39f, 0.26f}, hips, 0)},
                  true, false);

    std::vector<Ring> rings{
        ring(physique.hem, Vec2(0.455f, 0.31f) * physique.flare, Lerp(1.0f, physique.belly, 0.7f), 0),
        ring(0.92f, {0.43f, 0.31f}, physique.belly, 1), ring(1.2f, {0.5f, 0.33f}, physique.chest, 1),
        ring(1.285f, {0.39f, 0.25f}, physique.chest, 1)};
    Tear(rings.front(), physique.rags);
    rings.front().color = physique.top.Darker(0.85f).color;
    // Marks where the top begins, for the skirt's weights and for the canvas.
    const std::size_t first = mesh.Triangles().size();
    With(mesh, physique.top).Loft(rings);
    // Runs before the neck is added, as the span reaches to the end of the list.
    if (physique.hem < kSkirtHem)
        HangOnThighs(std::span(mesh.Triangles()).subspan(first));
    const Canvas canvas(mesh, first);
    // The chest bone stays set on return, for whatever the caller adds next.
    With(mesh, kSkin.Darker(0.8f)).OnBone(kChest).Cylinder({0, 1.27f, 0}, {0, 1.37f, 0.01f}, 0.1f, 0.09f, 5, false);
    return canvas;
}

} // namespace

Canvas AddBody(MeshBuilder& mesh, const Physique& physique) {
    // Set outside any scope, so it also holds for the trunk and for what the caller adds later.
    mesh.Smooth();
    for (const Side side : kSides) {
        // Everything in the loop is modelled for one side. The mirror comes before the moves, so
        // their offsets are mirrored too, and the builder keeps the faces outward.
        const auto mirror = mesh.Push({}, {}, {Outward(side), 1, 1});
        mesh.Move({kLegX, 0, 0});
        AddLimb(mesh, kLeg, Sided(kThigh, side), physique.trouserLegs[side], kTrousers, physique);
        AddShoe(mesh.OnBone(Sided(kFoot, side)), physique);
        // Moves add up, so the step to the arm is the difference from the leg's place.
        mesh.Move({kArmX - kLegX, 0, 0});
        AddLimb(mesh, kArm, Sided(kUpperArm, side), physique.sleeves[side], physique.sleeve, physique);
        AddHand(With(mesh, physique.gloves).OnBone(Sided(kHand, side)).Move(kUp * kWristY), physique.hands);
    }
    return AddTrunk(mesh, physique);
}

Model FinishFigure(const MeshBuilder& mesh, std::uint32_t skin, std::uint32_t top, std::uint32_t trousers) {
    // The order of the tints is fixed: skin, top, trousers.
    return {{mesh.Build("body")}, Bones(), {Color::Hex(skin), Color::Hex(top), Color::Hex(trousers)}};
}

} // namespace Bake
