/*
 * Turns scenery into one model, cut into meshes by place. SplitIntoChunks drops the triangles that
 * CanBeSeen rules out and files the rest under the number that ChunkOf gives for the foot of their
 * part. A part is therefore never divided between meshes, however far it reaches.
 */
#include "Tools/Bake/World/Scenery.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace Bake {
namespace {

/// The ground in play is split into this many chunks each way, and what lies far outside it into slices.
constexpr int kChunksAcross = 5;
constexpr int kHorizonSlices = 8;
constexpr float kOutskirts = 22;
/// No camera goes lower or higher.
constexpr float kLowestEye = 0, kHighestEye = 18;

int ChunkOf(Vec3 foot, const Area& bounds) {
    const Vec2 share = (OnPlan(foot) - bounds.min) / (bounds.max - bounds.min);
    if (Area{bounds.min - kOutskirts, bounds.max + kOutskirts}.Contains(OnPlan(foot))) {
        // Clamping draws whatever stands in the outskirts, just past the bounds, into the nearest
        // edge chunk.
        const auto index = [](float part) { return std::clamp(int(part * kChunksAcross), 0, kChunksAcross - 1); };
        return index(share.y) * kChunksAcross + index(share.x);
    }
    const float turns = std::atan2(share.x - 0.5f, share.y - 0.5f) / (2 * kPi) + 1;
    // The grid takes 0 to 24, the slices 25 to 32. Due +x is a quarter turn: 1.25 * 8 = 10, and 10
    // % 8 = 2 gives chunk 27. The 1 added above keeps the remainder from going negative.
    return kChunksAcross * kChunksAcross + int(std::lround(turns * kHorizonSlices)) % kHorizonSlices;
}

bool CanBeSeen(const Triangle& triangle, const Area& bounds, const std::vector<Bounds>& masses) {
    const auto& [a, b, c] = triangle.corners;
    const Vec3 normal = glm::normalize(glm::cross(b.position - a.position, c.position - a.position));
    // The corner of the camera's space that lies farthest along the normal. If even this is not in
    // front of the face, no camera is.
    const Vec3 bestEye(normal.x > 0 ? bounds.max.x : bounds.min.x, normal.y > 0 ? kHighestEye : kLowestEye,
                       normal.z > 0 ? bounds.max.y : bounds.min.y);
    if (glm::dot(normal, bestEye - a.position) <= 0)
        return false;

    Bounds face;
    for (const Vertex& corner : triangle.corners)
        face.Add(corner.position + normal * 0.02f);
    // The face was moved out by 0.02, more than the 0.01 of tolerance, so a mass does not hide its
    // own surface. A face is hidden only when one single mass holds all of it.
    return std::ranges::none_of(masses, [&](const Bounds& mass) {
        return glm::all(glm::greaterThan(face.min, mass.min - 0.01f)) &&
               glm::all(glm::lessThan(face.max, mass.max + 0.01f));
    });
}

} // namespace

Model SplitIntoChunks(const Scenery& scenery, const Area& bounds) {
    std::map<int, std::vector<Triangle>> chunks;
    for (const Part& part : scenery.parts)
        for (const Triangle& triangle : part.triangles)
            if (CanBeSeen(triangle, bounds, scenery.masses))
                chunks[ChunkOf(part.foot, bounds)].push_back(triangle);

    Model model;
    for (auto& [index, triangles] : chunks)
        model.meshes.push_back({"chunk" + std::to_string(index), std::move(triangles)});
    return model;
}

} // namespace Bake
