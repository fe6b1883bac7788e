#pragma once

// Private to this folder.

#include "Engine/Resources/Clip.h"
#include "Engine/Resources/Model.h"

#include <tiny_gltf.h>

#include <memory>
#include <string>
#include <vector>

namespace Engine {

/// A parsed glTF file. Nothing in it is trusted: every index, range and number is checked on the
/// way out, and whatever is wrong is a ContentError.
class GltfFile {
public:
    explicit GltfFile(const std::string& bytes);

    const tinygltf::Model& Content() const { return m_content; }

    template <class T>
    static const T& At(const std::vector<T>& list, int index, const std::string& what) {
        Require(index >= 0 && std::size_t(index) < list.size(), "the index of " + what);
        return list[std::size_t(index)];
    }
    static void Require(bool holds, std::string_view expected);

    /// The accessor's numbers in a row, `width` for each element. Normalised integers come out in 0..1.
    std::vector<float> Numbers(int accessorIndex, int width, const std::string& what) const;

    /// These convert to the game's left-handed space.
    std::vector<Vec3> Vectors(int accessorIndex, const std::string& what) const;
    std::vector<Quat> Rotations(int accessorIndex, const std::string& what) const;
    std::vector<Mat4> Matrices(int accessorIndex, const std::string& what) const;
    Mat4 LocalMatrix(int nodeIndex) const;
    Mat4 WorldMatrix(int nodeIndex) const;

    /// -1 for a root.
    int ParentOf(int nodeIndex) const { return At(m_parents, nodeIndex, "a node"); }

private:
    tinygltf::Model m_content;
    std::vector<int> m_parents;
};

std::unique_ptr<Model> ReadModel(const GltfFile& file);
std::unique_ptr<Clip> ReadClip(const GltfFile& file);

} // namespace Engine
