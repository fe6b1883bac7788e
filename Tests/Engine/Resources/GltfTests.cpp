/*
 * Builds small binary glTF files in memory and checks what the importer makes of them. One block
 * of floats serves both a model and a clip: kCommon describes it through accessors, kModel and
 * kClip complete that JSON, and Glb packs JSON and floats into a file. Edited swaps one piece of
 * the text, so a bad case stays close to a good file. The last test cuts and damages the files
 * byte by byte.
 */
#include "Engine/Math/Random.h"
#include "Engine/Resources/Clip.h"
#include "Engine/Resources/Gltf.h"
#include "Engine/Resources/Model.h"
#include "Engine/Resources/Resources.h"
#include "Tests/Support/Support.h"

#include <cmath>

using namespace Engine;
using namespace Testing;

namespace {

// clang-format off
const std::vector<float> kNumbers{
    0, 0, 0,  1, 0, 0,  0, 1, 0,                         // positions
    0, 0, 1,  0, 0, 1,  0, 0, 1,                         // normals
    0.2159f, 0, 1,  0.2159f, 0, 1,  0.2159f, 0, 1,       // colours
    0, 1, 0, 0,  0, 1, 0, 0,  0, 1, 0, 0,                // joints
    .25f, .75f, 0, 0,  1, 0, 0, 0,  1, 0, 0, 0,          // weights
    1, 0, 0, 0,  0, 1, 0, 0,  0, 0, 1, 0,  0, 0, 0, 1,   // inverse bind matrices
    1, 0, 0, 0,  0, 1, 0, 0,  0, 0, 1, 0,  -2, 0, 0, 1,
    0, 0.5f,                                             // times
    0, 0, 0, 1,  0, 0.7071f, 0, 0.7071f,                 // rotations
    NAN, 0, 0, 0, 0, 0, 0, 0, 0};
// clang-format on

const std::string kCommon = R"({"asset":{"version":"2.0"},"buffers":[{"byteLength":408}],
  "bufferViews":[{"buffer":0,"byteLength":408}],
  "accessors":[{"bufferView":0,"componentType":5126,"type":"VEC3","byteOffset":0,"count":3},
               {"bufferView":0,"componentType":5126,"type":"VEC3","byteOffset":36,"count":3},
               {"bufferView":0,"componentType":5126,"type":"VEC3","byteOffset":72,"count":3},
               {"bufferView":0,"componentType":5126,"type":"VEC4","byteOffset":108,"count":3},
               {"bufferView":0,"componentType":5126,"type":"VEC4","byteOffset":156,"count":3},
               {"bufferView":0,"componentType":5126,"type":"MAT4","byteOffset":204,"count":2},
               {"bufferView":0,"componentType":5126,"type":"SCALAR","byteOffset":332,"count":2},
               {"bufferView":0,"componentType":5126,"type":"VEC4","byteOffset":340,"count":2},
               {"bufferView":0,"componentType":5126,"type":"SCALAR","byteOffset":228,"count":3},
               {"bufferView":0,"componentType":5126,"type":"SCALAR","byteOffset":316,"count":3}],
  "nodes":[{"name":"hips","children":[1]},{"name":"arm","translation":[2,0,0]})";

// kCommon leaves its list of nodes open, so this adds node 2, which carries the mesh, and then
// closes the list.
const std::string kModel = kCommon + R"(,{"mesh":0}],"skins":[{"joints":[0,1],"inverseBindMatrices":5}],
  "materials":[{"name":"tint1","pbrMetallicRoughness":{"baseColorFactor":[1,0,0,1]}}],
  "meshes":[{"primitives":[{"material":0,"attributes":{"POSITION":0,"NORMAL":1,"COLOR_0":2,"JOINTS_0":3,"WEIGHTS_0":4}}]}]})";

const std::string kClip = kCommon + R"(],"animations":[{"extras":{"loop":true},"samplers":[{"input":6,"output":7}],
  "channels":[{"sampler":0,"target":{"node":1,"path":"rotation"}}]}]})";

// Packs a header of 12 bytes, then the JSON and binary chunks, each led by its size and kind.
// Sizes are little-endian words. Chunks have to fill multiples of 4 bytes, so 5 bytes of JSON
// would be padded to 8 with spaces; the floats fit as they are.
std::string Glb(std::string json) {
    const auto word = [](std::size_t value) {
        return std::string{char(value), char(value >> 8), char(value >> 16), char(value >> 24)};
    };
    json.resize((json.size() + 3) / 4 * 4, ' ');
    const std::string binary(reinterpret_cast<const char*>(kNumbers.data()), kNumbers.size() * sizeof(float));
    // The zero byte is added as a char, because a string made from a literal would end before it.
    const std::string chunks = word(json.size()) + "JSON" + json + word(binary.size()) + "BIN" + '\0' + binary;
    return "glTF" + word(2) + word(chunks.size() + 12) + chunks;
}

// Replaces the first match. If there is none, find gives npos and replace throws
// std::out_of_range, so an edit that no longer matches the text cannot pass unnoticed.
std::string Edited(std::string text, const std::string& from, const std::string& to) {
    return text.replace(text.find(from), from.size(), to);
}

} // namespace

TEST(Gltf, ModelsAndClipsArriveInTheGamesSpaceAndColours) {
    AddResource("Test/model.glb", Glb(kModel));
    const Ref<Model> model = Resources::Load<Model>("Test/model");
    const Mesh& mesh = model->meshes.at(0);
    const auto corner = [&](int i) { return mesh.vertices.at(mesh.indices.at(std::size_t(i))).position; };
    // The game's space mirrors x, so the corner at x = 1 comes to -1. Mirroring turns the
    // triangle's winding round, and the indices have to be reordered for the cross product to
    // match the normal again.
    EXPECT_EQ(mesh.bounds.min, Vec3(-1, 0, 0));
    EXPECT_TRUE(Near(glm::cross(corner(1) - corner(0), corner(2) - corner(0)), mesh.vertices[0].normal));
    // Linear 0.2159 is about 0.5 in sRGB, which gives 128.
    EXPECT_EQ(mesh.vertices[0].color, (std::array<std::uint8_t, 4>{128, 0, 255, 255}));
    EXPECT_EQ(mesh.vertices[0].paint, Paint::Tint1);
    // The heavier bone comes first: 0.75 * 255 gives 191 and 0.25 * 255 gives 64, which add up to
    // 255.
    EXPECT_EQ(mesh.vertices[0].bones[0], 1);
    EXPECT_EQ(mesh.vertices[0].weights, (std::array<std::uint8_t, 4>{191, 64, 0, 0}));
    EXPECT_TRUE(Near(model->tints[1].ToVec4(), {1, 0, 0}));
    EXPECT_EQ(model->bones.at(1).parent, 0);
    EXPECT_EQ(model->bones[1].position, Vec3(-2, 0, 0));
    EXPECT_TRUE(Near(model->bones[1].inverseBind * Vec4(-2, 0, 0, 1), Vec3(0)));

    AddResource("Test/clip.glb", Glb(kClip));
    const Ref<Clip> clip = Resources::Load<Clip>("Test/clip");
    EXPECT_TRUE(clip->loop);
    EXPECT_EQ(clip->length, 0.5f);
    EXPECT_EQ(clip->tracks.at(0).bone, "arm");
    // Mirroring x also reverses the quarter turn about y, so forward goes to the left.
    EXPECT_TRUE(Near(clip->tracks[0].rotations.values.at(1) * kForward, -kRight));
}

TEST(Gltf, AMalformedFileIsOneLogLineAndNoAsset) {
    const std::string rigid = Edited(kModel, "\"skins\"", "\"unused\"");
    std::string manyJoints;
    // With joints 0 and 1 this makes 49, one more than a skin may have.
    for (int joint = 2; joint < 49; ++joint)
        manyJoints += ",1";
    const struct {
        std::string json;
        const char* complaint;
    } cases[] = {
        {Edited(kModel, "\"POSITION\":0", "\"POSITION\":99"), "accessor for POSITION"},
        {Edited(kModel, "\"NORMAL\":1", "\"NORMAL\":3"), "3 numbers"},
        {Edited(kModel, ":0,\"count\":3", ":0,\"count\":4611686018427387905"), "within the buffer"},
        {Edited(kModel, ":0,\"count\":3", ":18446744073709551612,\"count\":3"), "within the buffer"},
        {Edited(kModel, "0,\"byteLength\":408", "0,\"byteLength\":409"), "within the buffer"},
        {Edited(kModel, ":0,\"count\":3", ":372,\"count\":3"), "finite"},
        {Edited(kModel, ":36,\"count\":3", ":36,\"count\":2"), "a normal for each"},
        {Edited(kModel, ":72,\"count\":3", ":72,\"count\":2"), "a colour for each"},
        {Edited(kModel, "\"material\":0", "\"indices\":9"), "vertices that exist"},
        {Edited(kModel, "\"material\":0", "\"indices\":6"), "whole triangles"},
        {Edited(kModel, "\"material\":0", "\"material\":1"), "a material"},
        {Edited(kModel, "\"joints\":[0,1]", "\"joints\":[0]"), "joints of the skin"},
        {Edited(kModel, "\"joints\":[0,1]", "\"joints\":[1,0]"), "after its parent"},
        {Edited(kModel, "[2,0,0]", "[2,0]"), "whole transforms"},
        {Edited(kModel, "{\"byteLength\"", "{\"uri\":\"/dev/zero\",\"byteLength\""), "whole binary glTF"},
        {Edited(rigid, "{\"mesh\":0}", "{\"mesh\":0,\"children\":[2]}"), "no circle"},
        {Edited(kModel, "\"joints\":[0,1]", "\"joints\":[0,1" + manyJoints + "]"), "1 to 48 joints"},
        {Edited(kClip, "true", std::string(200'000, '[') + std::string(200'000, ']')), "nested"},
        {Edited(kClip, "\"input\":6", "\"input\":8"), "rising times"},
        {Edited(kClip, ":340,\"count\":2", ":340,\"count\":1"), "one value for each time"},
        {Edited(kClip, "\"output\":7", "\"output\":4"), "unit length"},
        {Edited(kClip, "\"node\":1", "\"node\":7"), "a channel's node"},
    };
    int number = 0;
    for (const auto& [json, complaint] : cases) {
        const std::string path = Concat("Test/bad", number++);
        AddResource(path + ".glb", Glb(json));
        const LogCapture log;
        EXPECT_FALSE(Resources::TryLoad(path)) << complaint;
        EXPECT_EQ(log.lines.size(), 1u) << complaint;
        EXPECT_EQ(log.Count(complaint), 1) << complaint;
    }
}

TEST(Gltf, NoCutOrDamageDoesWorseThanAContentError) {
    // The seed is fixed, so that a failure can be repeated.
    RandomStream random(7);
    for (const std::string& whole : {Glb(kModel), Glb(kClip)}) {
        for (std::size_t size = 0; size < whole.size(); ++size)
            ASSERT_THROW(ImportGltf(whole.substr(0, size)), ContentError) << size;
        for (std::size_t at = 0; at < whole.size(); ++at) {
            std::string damaged = whole;
            // A digit gives way to a digit, which tends to keep the JSON readable and carries the
            // damage on to offsets, counts and indices. Other bytes may take any value.
            damaged[at] = char(std::isdigit(std::uint8_t(whole[at])) ? random.Int('0', '9' + 1) : random.Int(0, 256));
            try {
                ImportGltf(damaged);
            } catch (const ContentError&) {
                // Either outcome is sound; a crash or any other exception is not.
            }
        }
    }
}
