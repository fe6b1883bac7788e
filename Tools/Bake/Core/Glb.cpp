/*
 * Turns models and animation clips into binary glTF held in a string. Document gathers everything
 * in one tinygltf model: bones become the first nodes, then come the skin and meshes, or a clip,
 * and Encode writes the result. Numeric data all passes through AddAccessor into a single buffer.
 * Positions, normals and rotations are mirrored along x on the way, and colours become linear. The
 * skin has to be added before the meshes, because its presence decides whether they carry joints
 * and weights.
 */
#include "Tools/Bake/Core/Glb.h"

#include <glm/matrix.hpp>
#include <tiny_gltf.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <sstream>
#include <stdexcept>

namespace Bake {
namespace {

// Indexed by the value of Paint, so the order must match that enum. The names from Paint::Skin on
// take their colours from the three tints.
constexpr std::array kPaintNames{"plain", "glow", "tint0", "tint1", "tint2"};
/// Corners that agree to this many steps a unit are one vertex.
constexpr float kWeldSteps = 2048;

Vec3 Mirrored(Vec3 vector) {
    return {-vector.x, vector.y, vector.z};
}

/// In the file's order: x, y, z, w.
Vec4 Mirrored(Quat rotation) {
    // Mirroring along x reverses turns about y and z but keeps those about x: 90 degrees about y
    // becomes -90. glTF wants unit quaternions, hence the normalizing.
    return glm::normalize(Vec4(rotation.x, -rotation.y, -rotation.z, rotation.w));
}

Vec3 Linear(Color color) {
    const auto part = [](float value) {
        value = std::clamp(value, 0.0f, 1.0f);
        return value <= 0.04045f ? value / 12.92f : std::min(1.0f, std::pow((value + 0.055f) / 1.055f, 2.4f));
    };
    return {part(color.r), part(color.g), part(color.b)};
}

// Rounds to whole steps, so 0.5 becomes 1024. Normal, colour and bone weights belong to the key
// too, which keeps corners apart at a hard edge or a colour change even where their positions
// agree.
std::array<int, 12> WeldKey(const Vertex& vertex) {
    const auto step = [](float value) { return int(std::lround(value * kWeldSteps)); };
    const auto& [position, normal, color, weights] = vertex;
    return {step(position.x), step(position.y), step(position.z), step(normal.x), step(normal.y), step(normal.z),
            step(color.r),    step(color.g),    step(color.b),    weights.first,  weights.second, step(weights.blend)};
}

class Document {
public:
    /// Bone i becomes node i.
    explicit Document(const Skeleton& skeleton) {
        m_file.asset.generator = "Holdpoint bake";
        m_file.buffers.resize(1);
        m_file.scenes.resize(1);
        m_file.defaultScene = 0;
        // A parent has to come before its children, since AddNode looks it up among the nodes made
        // so far and throws if it is not there.
        for (const Bone& bone : skeleton) {
            tinygltf::Node& node = AddNode(bone.name, bone.parent);
            const Vec3 position = Mirrored(bone.position);
            const Vec4 rotation = Mirrored(bone.rotation);
            node.translation = {position.x, position.y, position.z};
            node.rotation = {rotation.x, rotation.y, rotation.z, rotation.w};
        }
    }

    void AddSkin(const Skeleton& skeleton) {
        tinygltf::Skin skin;
        std::vector<Mat4> rest, inverses;
        for (const Bone& bone : skeleton) {
            const Vec4 turn = Mirrored(bone.rotation);
            // The quaternion constructor takes w first, while Mirrored returns it last.
            const Mat4 local = Compose(Mirrored(bone.position), Quat(turn.w, turn.x, turn.y, turn.z), Vec3(1));
            skin.joints.push_back(int(rest.size()));
            // Multiplying by the parent's finished matrix carries the bone from its parent's space
            // to the model's.
            rest.push_back(bone.parent < 0 ? local : rest.at(std::size_t(bone.parent)) * local);
            inverses.push_back(glm::inverse(rest.back()));
            // Inverting can leave this element slightly off 1, and glTF requires the last row to
            // be exactly 0, 0, 0, 1.
            inverses.back()[3][3] = 1;
        }
        skin.inverseBindMatrices = AddAccessor(inverses, TINYGLTF_TYPE_MAT4);
        m_file.skins.push_back(skin);
    }

    // Makes one primitive for each paint that the mesh uses, welding equal corners within it. A
    // mesh without triangles adds neither a mesh nor a node.
    void AddMesh(const Mesh& source, const std::array<Color, 3>& tints) {
        tinygltf::Mesh mesh;
        mesh.name = source.name;
        for (std::size_t paint = 0; paint < kPaintNames.size(); ++paint) {
            // Starts afresh for each paint, because indices count from 0 within a primitive.
            std::map<std::array<int, 12>, std::uint16_t> known;
            std::vector<Vertex> vertices;
            std::vector<std::uint16_t> indices;
            for (const Triangle& triangle : source.triangles) {
                if (triangle.paint != Paint(paint))
                    continue;
                // Mirroring turns a face over, so its corners are listed backwards.
                for (const Vertex& corner : {triangle.corners[0], triangle.corners[2], triangle.corners[1]}) {
                    // The new index is the current vertex count, cut to 16 bits. Should it wrap,
                    // the size check after the loop throws before the indices are used.
                    const auto [entry, isNew] = known.try_emplace(WeldKey(corner), vertices.size());
                    if (isNew)
                        vertices.push_back(corner);
                    indices.push_back(entry->second);
                }
            }
            // At most 65534 vertices pass, so no index reaches 65535, which glTF reserves.
            if (vertices.size() >= std::numeric_limits<std::uint16_t>::max())
                throw std::runtime_error("mesh " + source.name + " has too many vertices");
            if (vertices.empty())
                continue;
            mesh.primitives.push_back(MakePrimitive(vertices, indices));
            const auto firstTint = std::size_t(Paint::Skin);
            mesh.primitives.back().material =
                MaterialIndex(kPaintNames[paint], paint >= firstTint ? tints[paint - firstTint] : Color{});
        }
        if (mesh.primitives.empty())
            return;
        // Mesh nodes are roots that follow the bones, so bone numbers stay valid as node numbers.
        // The reference holds only until the next AddNode, which may move the nodes.
        tinygltf::Node& node = AddNode(source.name, -1);
        node.mesh = int(m_file.meshes.size());
        node.skin = m_file.skins.empty() ? -1 : 0;
        m_file.meshes.push_back(mesh);
    }

    void AddClip(const std::string& name, const Clip& clip) {
        tinygltf::Animation animation;
        animation.name = name;
        // glTF animations have no loop setting of their own, so the flag travels as extra data.
        animation.extras = tinygltf::Value(tinygltf::Value::Object{{"loop", tinygltf::Value(clip.loop)}});
        const int times = AddAccessor(clip.times, TINYGLTF_TYPE_SCALAR);
        // glTF requires the range of key times on a sampler's input. Taking the first and last
        // relies on ascending times; an empty list makes at() throw.
        m_file.accessors.back().minValues = {clip.times.at(0)};
        m_file.accessors.back().maxValues = {clip.times.back()};

        const auto addChannel = [&](int bone, const char* path, const auto& keys, int type) {
            if (keys.empty())
                return;
            if (keys.size() != clip.times.size())
                throw std::runtime_error("clip " + name + " has a track without a key for every time");
            // The element type follows the overload: rotations become Vec4 in the file's order,
            // positions stay Vec3.
            std::vector<decltype(Mirrored(keys[0]))> values;
            for (const auto& key : keys)
                values.push_back(Mirrored(key));
            tinygltf::AnimationChannel& channel = animation.channels.emplace_back();
            channel.sampler = int(animation.samplers.size());
            channel.target_node = bone;
            channel.target_path = path;
            tinygltf::AnimationSampler& sampler = animation.samplers.emplace_back();
            // Every channel of the clip shares the one accessor of times, which is why each track
            // needs as many keys as there are times.
            sampler.input = times;
            sampler.output = AddAccessor(values, type);
        };
        for (const Track& track : clip.tracks) {
            addChannel(track.bone, "rotation", track.rotations, TINYGLTF_TYPE_VEC4);
            addChannel(track.bone, "translation", track.positions, TINYGLTF_TYPE_VEC3);
        }
        m_file.animations.push_back(animation);
    }

    std::string Encode() {
        std::ostringstream stream;
        if (!tinygltf::TinyGLTF().WriteGltfSceneToStream(&m_file, stream, false, true))
            throw std::runtime_error("cannot encode a glTF file");
        return stream.str();
    }

private:
    tinygltf::Node& AddNode(const std::string& name, int parent) {
        auto& siblings = parent < 0 ? m_file.scenes[0].nodes : m_file.nodes.at(std::size_t(parent)).children;
        // The index is noted before the node exists and equals its place once appended. It also
        // has to come first because emplace_back may move the nodes, and siblings may refer into
        // one of them.
        siblings.push_back(int(m_file.nodes.size()));
        m_file.nodes.emplace_back().name = name;
        return m_file.nodes.back();
    }

    template <class T>
    int AddAccessor(const std::vector<T>& values, int type, int component = TINYGLTF_COMPONENT_TYPE_FLOAT,
                    int target = 0) {
        // Appends the values as raw bytes with a view and an accessor of their own, and returns
        // the accessor's index. T must be exactly one element of the given type, since count is
        // the number of values.
        auto& data = m_file.buffers[0].data;
        tinygltf::BufferView& view = m_file.bufferViews.emplace_back();
        view.buffer = 0;
        view.byteOffset = data.size();
        view.byteLength = values.size() * sizeof(T);
        view.target = target;
        const auto* bytes = reinterpret_cast<const unsigned char*>(values.data());
        data.insert(data.end(), bytes, bytes + view.byteLength);
        // Pads to a multiple of 4 so that the next view starts aligned: three 16-bit indices take
        // 6 bytes and the buffer grows by 8. The view's length leaves the padding out.
        data.resize((data.size() + 3) / 4 * 4);

        tinygltf::Accessor& accessor = m_file.accessors.emplace_back();
        accessor.bufferView = int(m_file.bufferViews.size()) - 1;
        accessor.type = type;
        accessor.componentType = component;
        accessor.count = values.size();
        return int(m_file.accessors.size()) - 1;
    }

    tinygltf::Primitive MakePrimitive(const std::vector<Vertex>& vertices, const std::vector<std::uint16_t>& indices) {
        std::vector<Vec3> positions, normals, colors;
        std::vector<std::array<std::uint8_t, 4>> joints;
        std::vector<Vec4> weights;
        Bounds bounds;
        for (const Vertex& vertex : vertices) {
            bounds.Add(positions.emplace_back(Mirrored(vertex.position)));
            normals.push_back(Mirrored(vertex.normal));
            colors.push_back(Linear(vertex.color));
            // A joint without weight must be 0, and no joint may be named twice.
            const auto [first, second, blend] = vertex.weights;
            // Only a true mix keeps two joints: blend 0.25 gives weights 0.75 and 0.25. With blend
            // 1 the second bone stands alone at weight 1, and a bone paired with itself is named
            // once.
            const bool shared = first != second && blend > 0 && blend < 1;
            joints.push_back({std::uint8_t(blend >= 1 ? second : first), std::uint8_t(shared ? second : 0)});
            weights.emplace_back(shared ? 1 - blend : 1, shared ? blend : 0, 0, 0);
        }

        tinygltf::Primitive primitive;
        const auto add = [&](const char* name, const auto& values, int type, int component) {
            primitive.attributes[name] = AddAccessor(values, type, component, TINYGLTF_TARGET_ARRAY_BUFFER);
        };
        add("POSITION", positions, TINYGLTF_TYPE_VEC3, TINYGLTF_COMPONENT_TYPE_FLOAT);
        // glTF requires bounds for positions. back() is the position accessor only until the next
        // add.
        m_file.accessors.back().minValues = {bounds.min.x, bounds.min.y, bounds.min.z};
        m_file.accessors.back().maxValues = {bounds.max.x, bounds.max.y, bounds.max.z};
        add("NORMAL", normals, TINYGLTF_TYPE_VEC3, TINYGLTF_COMPONENT_TYPE_FLOAT);
        add("COLOR_0", colors, TINYGLTF_TYPE_VEC3, TINYGLTF_COMPONENT_TYPE_FLOAT);
        // Joints and weights mean something only with a skin, so a model without a skeleton gets
        // neither.
        if (!m_file.skins.empty()) {
            add("JOINTS_0", joints, TINYGLTF_TYPE_VEC4, TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE);
            add("WEIGHTS_0", weights, TINYGLTF_TYPE_VEC4, TINYGLTF_COMPONENT_TYPE_FLOAT);
        }
        primitive.mode = TINYGLTF_MODE_TRIANGLES;
        primitive.indices = AddAccessor(indices, TINYGLTF_TYPE_SCALAR, TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT,
                                        TINYGLTF_TARGET_ELEMENT_ARRAY_BUFFER);
        return primitive;
    }

    int MaterialIndex(const std::string& name, Color color) {
        // Materials are shared by name, and the first colour given for a name stays. That holds
        // together because all meshes of a model are added with the same tints.
        const auto found = std::ranges::find(m_file.materials, name, &tinygltf::Material::name);
        if (found != m_file.materials.end())
            return int(found - m_file.materials.begin());
        const Vec3 linear = Linear(color);
        tinygltf::Material& material = m_file.materials.emplace_back();
        material.name = name;
        material.emissiveFactor = {0, 0, 0};
        material.pbrMetallicRoughness.baseColorFactor = {linear.x, linear.y, linear.z, 1};
        material.pbrMetallicRoughness.metallicFactor = 0;
        return int(m_file.materials.size()) - 1;
    }

    tinygltf::Model m_file;
};

} // namespace

std::string EncodeGlb(const Model& model) {
    Document document(model.skeleton);
    if (!model.skeleton.empty())
        document.AddSkin(model.skeleton);
    for (const Mesh& mesh : model.meshes)
        document.AddMesh(mesh, model.tints);
    return document.Encode();
}

// The file holds bones and one animation, without skin or mesh. Its channels target nodes by bone
// number, so they fit a model encoded from the same skeleton.
std::string EncodeGlb(const std::string& name, const Skeleton& skeleton, const Clip& clip) {
    Document document(skeleton);
    document.AddClip(name, clip);
    return document.Encode();
}

} // namespace Bake
