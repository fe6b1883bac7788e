/*
 * Builds sample shapes, turned and optionally mirrored, and compares their signed volume with one
 * worked out by hand. Each triangle's winding is also checked against its stored normal.
 */
#include "Tools/Bake/Core/MeshBuilder.h"

#include <gtest/gtest.h>

#include <functional>

namespace Bake {
namespace {

// The signed volume comes out right only if a shape is closed and every face points outwards.
TEST(MeshBuilder, ShapesAreClosedAndFaceOutwardsEvenWhenMirrored) {
    // The bevelled unit cube loses 12 edge prisms of 0.005 x 0.8 and five sixths of 8 corner cubes
    // of 0.001: 1 - 0.048 - 0.0067 = 0.9453.
    const struct {
        const char* name;
        std::function<void(MeshBuilder&)> build;
        float volume;
    } cases[]{
        {"box",
         [](auto& mesh) {
             mesh.Box({1, 2, 3}, {1, 2, 3});
         },
         6},
        {"bevelled box", [](auto& mesh) { mesh.BevelledBox({}, Vec3(1), 0.1f); }, 0.9453f},
        {"hanging pyramid",
         [](auto& mesh) {
             mesh.TaperedBox({}, {1, 1}, {0, -3, 0}, {});
         },
         1},
        {"cone along z",
         [](auto& mesh) {
             // Four sides make the base a square with diagonal 2 and area 2, so the volume is 2 x
             // 3 / 3 = 2.
             mesh.Cylinder({}, {0, 0, 3}, 1, 0, 4);
         },
         2},
        {"smooth octahedron", [](auto& mesh) { mesh.Smooth().Sphere({}, Vec3(1), 4, 2); }, 4.0f / 3},
        {"concave outline",
         [](auto& mesh) {
             mesh.Extrude({{0, 2}, {1, 2}, {1, 1}, {2, 1}, {2, 0}, {0, 0}}, 1);
         },
         3},
    };
    for (const auto& [name, build, volume] : cases) {
        for (const float mirror : {1.0f, -1.0f}) {
            MeshBuilder mesh;
            // Neither a turn nor a scale of 1 or -1 changes the size, so one expected volume
            // serves both passes.
            build(mesh.Turn(Vec3(10, 20, 30)).Scale({mirror, 1, 1}));
            float sum = 0;
            for (const Triangle& triangle : mesh.Triangles()) {
                const auto& [a, b, c] = triangle.corners;
                sum += glm::dot(a.position, glm::cross(b.position, c.position)) / 6;
                EXPECT_GT(glm::dot(a.normal, glm::cross(b.position - a.position, c.position - a.position)), 0) << name;
            }
            EXPECT_NEAR(sum, volume, 1e-3f) << name;
        }
    }
}

} // namespace
} // namespace Bake
