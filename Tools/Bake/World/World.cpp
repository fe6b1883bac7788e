/*
 * Bakes the barrel and the maps into the store. Each layout passes through one Scenery, which the
 * ground and the pieces fill before daylight is worked in and the parts are split into chunks. The
 * collision mesh gathers in the same Scenery but is written unsplit. The file stem names both
 * outputs, so yard.json gives Models/Maps/yard and Models/Maps/yard_collision.
 */
#include "Tools/Bake/World/World.h"

#include "Tools/Bake/World/Kit/Kit.h"
#include "Tools/Bake/World/Scenery.h"

#include <filesystem>
#include <stdexcept>

namespace Bake {
namespace {

void BakeMap(const std::string& name, const Layout& layout, const Store& store) {
    Scenery scenery;
    AddGround(layout, scenery);
    for (const Piece& piece : layout.pieces)
        Kit::Place(piece, layout, scenery);
    // Has to follow the last piece, so that all shadows are known, and precede the split, because
    // it turns the floors into further parts.
    AddDaylight(layout.daylight, scenery);

    store.Write("Models/Maps/" + name, SplitIntoChunks(scenery, layout.bounds));
    store.Write("Models/Maps/" + name + "_collision", Model{{scenery.collision.Build("collision")}});
}

/// Red, with a yellow band and a flame on four sides: it must read as "shoot me" from far off.
Mesh Barrel() {
    constexpr int kSides = 12;
    MeshBuilder mesh;
    mesh.Smooth().Colored(0xE8382B).Lathe({}, {{0.38f, 0}, {0.4f, 0.36f}}, kSides);
    mesh.Lathe({}, {{0.4f, 0.78f}, {0.38f, 1.12f}}, kSides);
    mesh.Colored(0xFFC451).Lathe({}, {{0.4f, 0.36f}, {0.4f, 0.78f}}, kSides);
    mesh.Colored(0x8F1F1A);
    // The upper two hoops cover the seams between red and yellow: 0.32 to 0.38 hides the one at
    // 0.36, and 0.77 to 0.83 the one at 0.78.
    for (const float height : {0.0f, 0.32f, 0.77f})
        mesh.Lathe({0, height, 0}, {{0.425f, 0}, {0.425f, 0.05f}, {0.38f, 0.06f}}, kSides);
    mesh.Cylinder({0, 1.09f, 0}, {0, 1.14f, 0}, 0.41f, 0.41f, kSides);
    mesh.Smooth(false).Colored(0xD5D9E0).Cylinder({0.2f, 1.14f, 0}, {0.2f, 1.18f, 0}, 0.06f, 0.06f, 5);
    for (const float turn : {0.0f, 90.0f, 180.0f, 270.0f}) {
        const auto scope = mesh.Push({}, {0, turn, 0});
        mesh.Move({0, 0.42f, 0.4f}).Colored(0xC92318);
        mesh.Polygon({{-0.06f, 0, 0}, {0.06f, 0, 0}, {0.12f, 0.1f, 0}, {0.01f, 0.33f, 0}, {-0.11f, 0.1f, 0}});
        mesh.Polygon({{-0.11f, 0.1f, 0}, {0, 0.1f, 0}, {-0.12f, 0.25f, 0}});
    }
    return mesh.Build("barrel");
}

} // namespace

void BakeWorld(const std::string& inputFolder, const Store& store) {
    store.Write("Models/barrel", Model{{Barrel()}});
    for (const auto& entry : std::filesystem::directory_iterator(inputFolder + "/Maps")) {
        if (entry.path().extension() != ".json")
            continue;
        try {
            BakeMap(entry.path().stem().string(), ReadLayout(entry.path().string()), store);
        } catch (const std::exception& error) {
            // Names the layout at fault; the throw also ends the loop, so no further maps are
            // baked.
            throw std::runtime_error(entry.path().string() + ": " + error.what());
        }
    }
}

} // namespace Bake
