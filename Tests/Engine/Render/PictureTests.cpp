/*
 * Checks that a decoded picture keeps its proportions and survives a round trip through a PNG
 * file, and that damaged bytes end in a ContentError.
 */
#include "Engine/Render/Picture.h"
#include "Engine/Resources/Asset.h"
#include "Tests/Support/Support.h"

#include <fstream>
#include <iterator>

using namespace Engine;

TEST(Picture, ReadsWholeFilesAndRefusesDamagedOnes) {
    const std::string svg = R"(<svg width="4" height="2"><rect width="4" height="1" fill="#FF0000"/></svg>)";
    // The 4 by 2 drawing is scaled by 4 to fit 16 by 16, which gives 16 by 8. Row 0 is at the
    // bottom, so row 6 lies in the red upper half and row 1 is clear.
    const Picture drawn = Picture::Decode(svg, 16, 16);
    ASSERT_EQ(drawn.width, 16);
    ASSERT_EQ(drawn.height, 8);
    EXPECT_EQ(drawn.At(8, 6), Color::Hex(0xFF0000));
    EXPECT_EQ(drawn.At(8, 1).a, 0);

    const std::string file = Testing::ScratchFolder() + "/picture.png";
    ASSERT_TRUE(drawn.SavePng(file));
    std::ifstream stream(file, std::ios::binary);
    const std::string png(std::istreambuf_iterator<char>(stream), {});
    EXPECT_EQ(Picture::Decode(png).pixels, drawn.pixels);

    for (const std::string& bytes :
         {std::string(), svg.substr(0, 50), png.substr(0, png.size() / 2), std::string("</svg>")})
        EXPECT_THROW(Picture::Decode(bytes), ContentError) << bytes.size();
}
