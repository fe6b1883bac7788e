/*
 * Simulates and draws short-lived debris. Enabling a FragmentBurst only marks it as due; its next
 * frame casts one ray for the ground and pushes pieces into a pool that all bursts share. Update
 * moves the pieces and removes the expired ones, and Submit writes those in view as triangles into
 * the draw list's loose mesh.
 */
#include "Engine/Render/Fragments.h"

#include "Engine/Physics/Physics.h"
#include "Engine/Render/Chance.h"
#include "Engine/Render/DrawList.h"
#include "Engine/Scene/Fields.h"
#include "Engine/Scene/Node.h"
#include "Engine/Scene/Time.h"

#include <deque>
#include <utility>

namespace Engine {
namespace {

constexpr std::size_t kCapacity = 96;
constexpr float kGravity = 14;
/// The share of its speed that a piece keeps through a bounce.
constexpr float kBounce = 0.4f;
constexpr float kShrinkSeconds = 0.4f;
constexpr float kGroundSearch = 30;
constexpr float kSpread = 70;
const Vec2 kLifetime{1.8f, 2.8f};
/// Radians per second.
const Vec2 kSpin{6, 16};

struct Piece {
    Vec3 position;
    Vec3 velocity;
    Vec3 axis;
    float angle;
    float spin;
    Vec3 size;
    Color color;
    /// The height of the ground under the burst; pieces are too small and brief to be worth a body each.
    float floor;
    float secondsLeft;
};

std::deque<Piece> g_pieces;

void AddShard(Mesh& mesh, const Piece& piece) {
    // Every other corner of a cube: a regular tetrahedron until the piece's size stretches it.
    static const std::array<Vec3, 4> kCorners{{{1, 1, 1}, {1, -1, -1}, {-1, 1, -1}, {-1, -1, 1}}};
    static constexpr std::array<std::array<std::size_t, 3>, 4> kFaces{{{0, 1, 2}, {0, 3, 1}, {0, 2, 3}, {1, 3, 2}}};
    const Quat rotation = glm::angleAxis(piece.angle, piece.axis);
    // Full size until the last 0.4 seconds, then shrinking evenly: with 0.1 seconds left a piece
    // is drawn at a quarter of its size.
    const Vec3 half = piece.size / 2.f * std::min(piece.secondsLeft / kShrinkSeconds, 1.f);
    for (const auto& face : kFaces) {
        // The tetrahedron is centred on the origin, so the sum of a face's corners points straight
        // out of that face.
        const Vec3 normal = rotation * glm::normalize(kCorners[face[0]] + kCorners[face[1]] + kCorners[face[2]]);
        // Faces share no vertices, since each needs its own normal for flat shading. That makes 12
        // vertices a piece.
        for (const std::size_t corner : face) {
            mesh.indices.push_back(std::uint32_t(mesh.vertices.size()));
            mesh.vertices.push_back(
                {piece.position + rotation * (kCorners[corner] * half), normal, ToBytes(piece.color)});
        }
    }
}

} // namespace

void FragmentBurst::ListFields(FieldList& fields) {
    fields.Add("count", count).Add("speed", speed).Add("size", size).Add("colors", colors);
}

void FragmentBurst::OnEnable() {
    m_due = true;
}

void FragmentBurst::OnFrame() {
    // Clears the mark as it reads it, so each enabling gives one burst.
    if (!std::exchange(m_due, false))
        return;
    const Vec3 origin = Host().Position();
    const auto ground = Physics::CastRay({origin, -kUp}, kGroundSearch, kSceneryLayers);
    for (int i = 0; i < count; ++i) {
        // Pieces are added only here and one at a time, so the pool cannot pass its capacity. A
        // burst of 100 would push out its own first four.
        if (g_pieces.size() == kCapacity)
            g_pieces.pop_front();
        // The pitch turns the cone from the forward axis to straight up. The third size is the low
        // end of the range, which makes pieces flat. Colours repeat in order: of three, piece 4
        // takes the second. Without ground in reach, the floor lies 30 below the burst.
        g_pieces.push_back({.position = origin,
                            .velocity = FromEuler({-90, 0, 0}) * Chance::Direction(kSpread) * Chance::Between(speed),
                            .axis = Chance::Direction(),
                            .angle = 0,
                            .spin = Chance::Between(kSpin),
                            .size = {Chance::Between(size), Chance::Between(size), size.x},
                            .color = colors.empty() ? Color() : colors[std::size_t(i) % colors.size()],
                            .floor = ground ? ground->point.y : origin.y - kGroundSearch,
                            .secondsLeft = Chance::Between(kLifetime)});
    }
}

void Fragments::HideAll() {
    g_pieces.clear();
}

int Fragments::Count() {
    return int(g_pieces.size());
}

void Fragments::Update() {
    const float seconds = Time::Delta();
    for (Piece& piece : g_pieces) {
        piece.secondsLeft -= seconds;
        piece.velocity.y -= kGravity * seconds;
        piece.position += piece.velocity * seconds;
        piece.angle += piece.spin * seconds;
        // Half the thickness keeps the piece's centre above the floor. Testing for a fall leaves
        // alone a piece that is already on its way up.
        if (const float rest = piece.floor + piece.size.z / 2; piece.position.y < rest && piece.velocity.y < 0) {
            piece.position.y = rest;
            // A piece landing at -5 leaves at +2 and loses sideways speed and spin by the same
            // share, so repeated small bounces bring it to rest.
            piece.velocity *= Vec3(kBounce, -kBounce, kBounce);
            piece.spin *= kBounce;
        }
    }
    std::erase_if(g_pieces, [](const Piece& piece) { return piece.secondsLeft <= 0; });
}

void Fragments::Submit(DrawList& list) {
    // The full length of the size is twice the distance from centre to corner, so no piece
    // vanishes while part of it is in view.
    for (const Piece& piece : g_pieces)
        if (list.view.Sees(piece.position, glm::length(piece.size)))
            AddShard(list.loose, piece);
}

} // namespace Engine
