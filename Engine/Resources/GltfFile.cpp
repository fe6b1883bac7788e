/*
 * Parses a binary glTF file and reads typed lists and node transforms out of it. Numbers does the
 * checked reading of raw bytes, and the vector, rotation and matrix readers build on it. All of
 * them mirror the x axis on the way out, so callers get one consistent handedness. Parents are
 * worked out once at construction, as the format lists just children. What does not fit throws a
 * ContentError that says what was expected.
 */
#include "Engine/Resources/GltfFile.h"

#include "Engine/Resources/Nesting.h"
#include "Engine/Scene/Strings.h"

#include <glm/gtc/type_ptr.hpp>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

namespace Engine {
namespace {

/// Far beyond any real coordinate or time, and small enough that products of such numbers stay finite.
constexpr double kLargestNumber = 1e7;
constexpr std::size_t kChunkHeaderSize = 8;

// A NaN fails the comparison and so is refused along with infinities and large numbers.
float Checked(double number) {
    GltfFile::Require(std::abs(number) <= kLargestNumber, "finite numbers");
    return float(number);
}

// Copies the bytes, since a list may start at an address that is not aligned for the type.
// Normalised integers are divided by their largest value: a byte of 255 becomes 1, and 51 becomes
// 0.2.
template <class T>
double Load(const unsigned char* bytes, bool normalised) {
    T value;
    std::memcpy(&value, bytes, sizeof value);
    return normalised ? double(value) / double(std::numeric_limits<T>::max()) : double(value);
}

auto LoaderFor(int componentType, const std::string& what) {
    switch (componentType) {
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE:
        return &Load<std::uint8_t>;
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT:
        return &Load<std::uint16_t>;
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT:
        return &Load<std::uint32_t>;
    case TINYGLTF_COMPONENT_TYPE_FLOAT:
        return &Load<float>;
    default:
        throw ContentError("expected floats or unsigned integers in " + what);
    }
}

Vec3 Mirrored(Vec3 vector) {
    return {-vector.x, vector.y, vector.z};
}

// Mirroring on both sides lets the result act on mirrored vectors and give the mirrored outcome,
// so products of such matrices stay right as well.
Mat4 Mirrored(const Mat4& matrix) {
    Mat4 mirror(1);
    mirror[0][0] = -1;
    return mirror * matrix * mirror;
}

// The file puts w last and the constructor takes it first. Mirroring x reverses turns about y and
// z but not about x: a quarter turn about y, (0, 0.707, 0, 0.707), comes out with y at -0.707.
Quat RotationAt(const float* xyzw) {
    const Quat rotation(xyzw[3], xyzw[0], -xyzw[1], -xyzw[2]);
    // Small rounding errors are accepted and normalised away; a zero quaternion, which has no
    // direction, is refused.
    GltfFile::Require(std::abs(glm::length(rotation) - 1) < 0.1f, "rotations of unit length");
    return glm::normalize(rotation);
}

// Nodes may leave out any part of their transform, and the passed numbers then stand as the
// default. Their count is also the count that a given list must have.
std::vector<float> NumbersOr(const std::vector<double>& given, std::vector<float> numbers) {
    GltfFile::Require(given.empty() || given.size() == numbers.size(), "whole transforms on the nodes");
    std::ranges::transform(given, numbers.begin(), Checked);
    return numbers;
}

/// The first chunk, or as much of it as there is.
std::string_view JsonChunk(std::string_view bytes) {
    constexpr std::size_t kFileHeaderSize = 12;
    std::uint32_t length = 0;
    // Taking the chunk from a shorter file would read or cut past its end. The length in the file
    // may be too large, as substr stops at the end.
    if (bytes.size() < kFileHeaderSize + kChunkHeaderSize)
        return {};
    std::memcpy(&length, &bytes[kFileHeaderSize], sizeof length);
    return bytes.substr(kFileHeaderSize + kChunkHeaderSize, length);
}

tinygltf::Model Parse(const std::string& bytes) {
    // Must precede the parser, whose depth of recursion follows the nesting of the text.
    RequireShallowNesting(JsonChunk(bytes));
    tinygltf::TinyGLTF loader;
    // Without these a file could name others outside the resource store.
    loader.SetFsCallbacks({});
    loader.SetImageLoader(nullptr, nullptr);
    // The library's check of the binary chunk's length leaves out the chunk's header.
    const std::string padded = bytes + std::string(kChunkHeaderSize, '\0');

    tinygltf::Model content;
    std::string error, warning;
    try {
        // The size given is that of the real bytes. The padding is just there to be readable
        // beyond them.
        if (loader.LoadBinaryFromMemory(&content, &error, &warning,
                                        reinterpret_cast<const std::uint8_t*>(padded.data()), unsigned(bytes.size())))
            return content;
    } catch (const std::exception& failure) {
        error = failure.what();
    }
    // The library may report several lines, of which the first is kept.
    throw ContentError("expected a whole binary glTF file: " + error.substr(0, error.find('\n')));
}

} // namespace

// Parents start at -1, which marks a root. The list takes its size from the parsed content, so
// that must be initialised first.
GltfFile::GltfFile(const std::string& bytes) : m_content(Parse(bytes)), m_parents(m_content.nodes.size(), -1) {
    for (std::size_t parent = 0; parent < m_content.nodes.size(); ++parent) {
        for (const int child : m_content.nodes[parent].children) {
            // Also refuses a child that is listed twice under the same parent. With one parent
            // each, the way up from a node is unambiguous.
            Require(ParentOf(child) < 0, "one parent for each node");
            m_parents[std::size_t(child)] = int(parent);
        }
    }
}

void GltfFile::Require(bool holds, std::string_view expected) {
    if (!holds)
        throw ContentError(Concat("expected ", expected));
}

std::vector<float> GltfFile::Numbers(int accessorIndex, int width, const std::string& what) const {
    const auto& accessor = At(m_content.accessors, accessorIndex, "an accessor for " + what);
    const auto& view = At(m_content.bufferViews, accessor.bufferView, "a buffer view for " + what);
    const auto& data = At(m_content.buffers, view.buffer, "a buffer for " + what).data;
    Require(!accessor.sparse.isSparse && tinygltf::GetNumComponentsInType(std::uint32_t(accessor.type)) == width,
            Concat("a plain list with ", width, " numbers to an element in ", what));

    // Refuses types without a loader before their size is used in the sums below.
    const auto load = LoaderFor(accessor.componentType, what);
    const auto numberSize = std::size_t(tinygltf::GetComponentSizeInBytes(std::uint32_t(accessor.componentType)));
    const std::size_t elementSize = numberSize * std::size_t(width);
    // A stride of 0 in the file means tightly packed elements. Taking the larger also keeps the
    // divisor below above 0. With 100 bytes, elements of 12 and a stride of 16, (100 - 12) / 16 =
    // 5 allows 6 elements, the last from byte 80 to 92.
    const std::size_t stride = std::max(view.byteStride, elementSize);
    // Written without sums, which a hostile size could overflow.
    Require(view.byteOffset <= data.size() && view.byteLength <= data.size() - view.byteOffset &&
                accessor.byteOffset <= view.byteLength && elementSize <= view.byteLength - accessor.byteOffset &&
                accessor.count > 0 &&
                accessor.count - 1 <= (view.byteLength - accessor.byteOffset - elementSize) / stride,
            what + " to lie within the buffer");

    std::vector<float> numbers;
    numbers.reserve(accessor.count * std::size_t(width));
    const unsigned char* first = data.data() + view.byteOffset + accessor.byteOffset;
    for (std::size_t element = 0; element < accessor.count; ++element)
        for (std::size_t offset = 0; offset < elementSize; offset += numberSize)
            numbers.push_back(Checked(load(first + element * stride + offset, accessor.normalized)));
    return numbers;
}

// For positions and directions. Scales must not come this way, as the mirroring would turn their x
// negative.
std::vector<Vec3> GltfFile::Vectors(int accessorIndex, const std::string& what) const {
    const std::vector<float> numbers = Numbers(accessorIndex, 3, what);
    std::vector<Vec3> vectors;
    for (std::size_t i = 0; i < numbers.size(); i += 3)
        vectors.push_back(Mirrored(glm::make_vec3(&numbers[i])));
    return vectors;
}

std::vector<Quat> GltfFile::Rotations(int accessorIndex, const std::string& what) const {
    const std::vector<float> numbers = Numbers(accessorIndex, 4, what);
    std::vector<Quat> rotations;
    for (std::size_t i = 0; i < numbers.size(); i += 4)
        rotations.push_back(RotationAt(&numbers[i]));
    return rotations;
}

std::vector<Mat4> GltfFile::Matrices(int accessorIndex, const std::string& what) const {
    const std::vector<float> numbers = Numbers(accessorIndex, 16, what);
    std::vector<Mat4> matrices;
    for (std::size_t i = 0; i < numbers.size(); i += 16)
        matrices.push_back(Mirrored(glm::make_mat4(&numbers[i])));
    return matrices;
}

// A matrix on the node takes the place of separate translation, rotation and scale. Both ways give
// a mirrored result, so they can be mixed along one chain of parents.
Mat4 GltfFile::LocalMatrix(int nodeIndex) const {
    const tinygltf::Node& node = At(m_content.nodes, nodeIndex, "a node");
    if (!node.matrix.empty())
        return Mirrored(glm::make_mat4(NumbersOr(node.matrix, std::vector<float>(16)).data()));
    // The scale is not mirrored, since a stretch along x is the same in either direction.
    return Compose(Mirrored(glm::make_vec3(NumbersOr(node.translation, {0, 0, 0}).data())),
                   RotationAt(NumbersOr(node.rotation, {0, 0, 0, 1}).data()),
                   glm::make_vec3(NumbersOr(node.scale, {1, 1, 1}).data()));
}

// Walks up to the root, putting each parent's matrix in front. A chain can be no longer than the
// number of nodes, so in a file of 3 a fourth step proves a circle, which would otherwise loop for
// ever. A negative index gives the identity.
Mat4 GltfFile::WorldMatrix(int nodeIndex) const {
    Mat4 matrix(1);
    std::size_t depth = 0;
    for (int node = nodeIndex; node >= 0; node = ParentOf(node)) {
        Require(++depth <= m_parents.size(), "nodes that form no circle");
        matrix = LocalMatrix(node) * matrix;
    }
    return matrix;
}

} // namespace Engine
