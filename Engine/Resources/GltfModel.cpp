/*
 * Turns the meshes and the skin of a parsed glTF file into one Model. ReadModel reads the bones
 * first, since their presence decides how meshes are placed and whether vertices need weights. It
 * then opens a Mesh for each node that has one and appends the primitives to it: positions and
 * normals, then colours, weights and corners. A failed check throws, which drops the half-built
 * Model as a whole.
 */
#include "Engine/Resources/GltfFile.h"

#include "Engine/Scene/Strings.h"

#include <glm/matrix.hpp>

#include <algorithm>
#include <cmath>
#include <numeric>

namespace Engine {
namespace {

// In the order of Paint, because ReadColors casts a name's position here to a Paint: "tint1" is at
// 3, which is Paint::Tint1.
constexpr std::array<std::string_view, 5> kPaintNames{"plain", "glow", "tint0", "tint1", "tint2"};
constexpr int kInfluences = 4;

// The sRGB curve, from linear light to the stored share, both 0 to 1: 0.5 gives about 0.735, which
// ToByte makes 188.
float ToSrgb(double linear) {
    linear = std::clamp(linear, 0.0, 1.0);
    return float(linear <= 0.0031308 ? linear * 12.92 : 1.055 * std::pow(linear, 1 / 2.4) - 0.055);
}

// Adding a half rounds to the nearest step, since the cast cuts off the fraction: 0.5 gives 127.5,
// then 128.
std::uint8_t ToByte(float share) {
    return std::uint8_t(std::clamp(share, 0.0f, 1.0f) * 255 + 0.5f);
}

int Attribute(const tinygltf::Primitive& primitive, const std::string& name) {
    const auto found = primitive.attributes.find(name);
    return found == primitive.attributes.end() ? -1 : found->second;
}

// Bones keep the order of the skin's joints, so the numbers in JOINTS_0 and the inverse bind
// matrices fit them without a table.
std::vector<Bone> ReadBones(const GltfFile& file, const tinygltf::Skin& skin) {
    GltfFile::Require(!skin.joints.empty() && skin.joints.size() <= kMostBones, Concat("1 to ", kMostBones, " joints"));
    const std::vector<Mat4> inverses = file.Matrices(skin.inverseBindMatrices, "the inverse bind matrices");
    GltfFile::Require(inverses.size() >= skin.joints.size(), "an inverse bind matrix for each joint");

    std::vector<Bone> bones;
    for (const int joint : skin.joints) {
        const auto parent = std::ranges::find(skin.joints, file.ParentOf(joint));
        const int parentIndex = parent == skin.joints.end() ? -1 : int(parent - skin.joints.begin());
        // A joint whose parent is outside the skin is a root. A parent that comes later in the
        // list is refused, so one pass over the bones meets each parent first. With joints {7, 4}
        // and 4 the parent of 7, the first round finds 1, which is not below 0.
        GltfFile::Require(parentIndex < int(bones.size()), "each joint after its parent");
        const Mat4 rest = file.LocalMatrix(joint);
        // bones.size() is read before the bone is added, so it is this joint's own index.
        bones.push_back({file.Content().nodes[std::size_t(joint)].name, parentIndex, rest[3],
                         glm::normalize(glm::quat_cast(rest)), inverses[bones.size()]});
    }
    return bones;
}

/// A tint's base colour goes to the model, for a material to replace; any other goes into the vertices.
void ReadColors(const GltfFile& file, const tinygltf::Primitive& primitive, std::vector<Vertex>& vertices,
                Model& model) {
    Paint paint = Paint::Plain;
    std::vector<double> base{1, 1, 1, 1};
    if (primitive.material >= 0) {
        const auto& material = GltfFile::At(file.Content().materials, primitive.material, "a material");
        if (const auto name = std::ranges::find(kPaintNames, material.name); name != kPaintNames.end())
            paint = Paint(name - kPaintNames.begin());
        if (material.pbrMetallicRoughness.baseColorFactor.size() == base.size())
            base = material.pbrMetallicRoughness.baseColorFactor;
    }
    // The tints come last in Paint, so the difference is the slot: Tint1 gives 3 - 2 = 1. The base
    // then goes back to white, or the vertices would carry the tint as well.
    if (paint >= Paint::Tint0) {
        model.tints[std::size_t(paint) - std::size_t(Paint::Tint0)] = {ToSrgb(base[0]), ToSrgb(base[1]),
                                                                       ToSrgb(base[2])};
        base = {1, 1, 1, 1};
    }

    std::size_t width = 3;
    std::vector<float> colors(vertices.size() * width, 1);
    if (const int accessor = Attribute(primitive, "COLOR_0"); accessor >= 0) {
        if (GltfFile::At(file.Content().accessors, accessor, "an accessor for COLOR_0").type == TINYGLTF_TYPE_VEC4)
            width = 4;
        colors = file.Numbers(accessor, int(width), "COLOR_0");
        GltfFile::Require(colors.size() == vertices.size() * width, "a colour for each vertex");
    }
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        vertices[i].paint = paint;
        // The product is taken on linear values and only then encoded, as glTF keeps both factors
        // linear. Alpha is no light and skips the curve.
        for (std::size_t part = 0; part < 3; ++part)
            vertices[i].color[part] = ToByte(ToSrgb(colors[i * width + part] * base[part]));
        if (width == 4)
            vertices[i].color[3] = ToByte(colors[i * width + 3]);
    }
}

void ReadWeights(const GltfFile& file, const tinygltf::Primitive& primitive, std::vector<Vertex>& vertices,
                 std::size_t boneCount) {
    const std::vector<float> joints = file.Numbers(Attribute(primitive, "JOINTS_0"), kInfluences, "JOINTS_0");
    const std::vector<float> weights = file.Numbers(Attribute(primitive, "WEIGHTS_0"), kInfluences, "WEIGHTS_0");
    GltfFile::Require(joints.size() == vertices.size() * kInfluences && weights.size() == joints.size(),
                      "joints and weights for each vertex");

    std::size_t next = 0;
    for (Vertex& vertex : vertices) {
        std::array<std::pair<float, float>, kInfluences> influences;
        float total = 0;
        for (auto& [weight, joint] : influences) {
            weight = weights[next];
            joint = joints[next++];
            // Joints arrive as floats. Below the bone count, which is 48 at most, they fit the
            // byte they are cast to; NaN fails these comparisons too.
            GltfFile::Require(weight >= 0 && joint >= 0 && joint < float(boneCount), "weights on joints of the skin");
            total += weight;
        }
        GltfFile::Require(total > 0, "some weight on each vertex");
        std::ranges::sort(influences, std::greater());

        // Dividing by the total lets the file's weights have another sum than 1. Four equal ones
        // are 63.75 each and round to 64, 256 together, so the first is set to 63 afterwards.
        for (std::size_t i = 0; i < influences.size(); ++i) {
            vertex.bones[i] = std::uint8_t(influences[i].second);
            vertex.weights[i] = ToByte(influences[i].first / total);
        }
        // The heaviest takes up the rounding, so that the weights make a whole.
        vertex.weights[0] = std::uint8_t(255 - vertex.weights[1] - vertex.weights[2] - vertex.weights[3]);
    }
}

// Without indices, the vertices are taken in turn. The results count from this primitive's first
// vertex; AppendPrimitive shifts them.
std::vector<float> ReadCorners(const GltfFile& file, const tinygltf::Primitive& primitive, std::size_t vertexCount) {
    std::vector<float> corners(vertexCount);
    if (primitive.indices >= 0)
        corners = file.Numbers(primitive.indices, 1, "the indices");
    else
        std::iota(corners.begin(), corners.end(), 0.0f);
    GltfFile::Require(primitive.mode == TINYGLTF_MODE_TRIANGLES && corners.size() % 3 == 0, "whole triangles");
    const auto [lowest, highest] = std::ranges::minmax(corners);
    GltfFile::Require(lowest >= 0 && highest < float(vertexCount), "indices of vertices that exist");
    return corners;
}

void AppendPrimitive(const GltfFile& file, const tinygltf::Primitive& primitive, const Mat4& placement, Model& model) {
    const std::vector<Vec3> positions = file.Vectors(Attribute(primitive, "POSITION"), "POSITION");
    const std::vector<Vec3> normals = file.Vectors(Attribute(primitive, "NORMAL"), "NORMAL");
    GltfFile::Require(normals.size() == positions.size(), "a normal for each vertex");
    // Normals need the inverse transpose to stay at right angles to a surface that is scaled
    // unevenly. ReadModel has already refused placements that have no inverse.
    const glm::mat3 turn = glm::transpose(glm::inverse(glm::mat3(placement)));

    Mesh& mesh = model.meshes.back();
    std::vector<Vertex> vertices(positions.size());
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        vertices[i].position = placement * Vec4(positions[i], 1);
        vertices[i].normal = Normalized(turn * normals[i]);
        mesh.bounds.Add(vertices[i].position);
    }
    ReadColors(file, primitive, vertices, model);
    if (!model.bones.empty())
        ReadWeights(file, primitive, vertices, model.bones.size());

    // Mirroring turns a face over, so its corners are taken backwards.
    const std::vector<float> corners = ReadCorners(file, primitive, vertices.size());
    // Counts on from the vertices already in the mesh, so this has to come before the insert
    // below: after 24 vertices, corners 0, 1, 2 become 24, 26, 25.
    for (std::size_t i = 0; i < corners.size(); i += 3)
        for (const float corner : {corners[i], corners[i + 2], corners[i + 1]})
            mesh.indices.push_back(std::uint32_t(mesh.vertices.size()) + std::uint32_t(corner));
    mesh.vertices.insert(mesh.vertices.end(), vertices.begin(), vertices.end());
}

} // namespace

std::unique_ptr<Model> ReadModel(const GltfFile& file) {
    const tinygltf::Model& content = file.Content();
    GltfFile::Require(content.skins.size() <= 1, "one skin at most");
    auto model = std::make_unique<Model>();
    if (!content.skins.empty())
        model->bones = ReadBones(file, content.skins[0]);

    // Goes by nodes, so a mesh that two nodes share is added twice and one that no node uses is
    // left out.
    for (std::size_t node = 0; node < content.nodes.size(); ++node) {
        if (content.nodes[node].mesh < 0)
            continue;
        const tinygltf::Mesh& mesh = GltfFile::At(content.meshes, content.nodes[node].mesh, "a node's mesh");
        GltfFile::Require(!mesh.primitives.empty(), "a primitive in each mesh");
        // glTF places a skinned mesh by its joints alone.
        const Mat4 placement = model->bones.empty() ? file.WorldMatrix(int(node)) : Mat4(1);
        // isnormal turns away zero, NaN and infinity. A negative determinant would turn faces over
        // once more than AppendPrimitive allows for.
        GltfFile::Require(std::isnormal(glm::determinant(placement)) && glm::determinant(placement) > 0,
                          "nodes that neither flatten nor mirror their mesh");
        // AppendPrimitive writes to the last mesh, so it must be there first.
        model->meshes.push_back({mesh.name});
        for (const tinygltf::Primitive& primitive : mesh.primitives)
            AppendPrimitive(file, primitive, placement, *model);
    }
    GltfFile::Require(!model->meshes.empty(), "a node with a mesh");
    return model;
}

} // namespace Engine
