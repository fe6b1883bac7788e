/*
 * Checks that baking a map with one bad piece throws an error naming both the map file and the
 * mistake. Each case pairs a piece with text that its message must contain.
 */
#include "Tools/Bake/World/World.h"

#include "Tests/Support/Support.h"

namespace Bake {
namespace {

TEST(MapLayout, AMistakeIsReportedWithItsFileAndWhatIsWrong) {
    const std::pair<std::string, std::string> cases[]{
        {R"({"kind": "castle", "at": [0, 0]})", "castle"},
        {R"({"kind": "car", "at": [0, 0], "colour": "#FF0000"})", "unknown key colour"},
        {R"({"kind": "car", "at": [0, 0], "color": "red"})", "#RRGGBB"},
        {R"({"kind": "car", "at": [7]})", "[x, z]"},
        {R"({"kind": "house", "at": [0, 0], "walls": "north"})", "f, b, l and r"},
        {R"({"kind": "billboard", "at": [0, 0], "text": "Cola"})", "Cola"},
    };
    const Store folder(Testing::ScratchFolder());
    for (const auto& [piece, complaint] : cases) {
        // Every case overwrites the same yard.json, so the bake meets one bad piece at a time and
        // no case inherits another's.
        folder.WriteBytes("Maps/yard.json", R"({"bounds": [-9, -9, 9, 9], "ground": [], "daylight":
            {"bearing": 120, "elevation": 50, "sunlight": "#FFFFFF", "shade": "#8888AA"}, "pieces": [)" +
                                                piece + "]}");
        // Stays empty if the bake does not throw; neither search then finds its text and the case
        // fails.
        std::string message;
        try {
            BakeWorld(Testing::ScratchFolder(), folder);
        } catch (const std::exception& error) {
            message = error.what();
        }
        EXPECT_TRUE(message.find("yard.json") != message.npos && message.find(complaint) != message.npos)
            << piece << " gave: " << message;
    }
}

} // namespace
} // namespace Bake
