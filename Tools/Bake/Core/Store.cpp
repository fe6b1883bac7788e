/*
 * Encodes models and clips as GLB and writes them below the resource folder. Encoding finishes
 * before the file is opened, so a clip that throws leaves an existing file untouched.
 */
#include "Tools/Bake/Core/Store.h"

#include "Tools/Bake/Core/Glb.h"

#include <filesystem>
#include <fstream>
#include <stdexcept>

namespace Bake {

void Store::Write(const std::string& path, const Model& model) const {
    WriteBytes(path + ".glb", EncodeGlb(model));
}

void Store::Write(const std::string& path, const Skeleton& skeleton, const Clip& clip) const {
    // The clip is named after the last part of its path; without a slash, rfind's npos plus 1 is 0
    // and the whole path is used.
    WriteBytes(path + ".glb", EncodeGlb(path.substr(path.rfind('/') + 1), skeleton, clip));
}

void Store::WriteBytes(const std::string& file, std::string_view bytes) const {
    const auto path = std::filesystem::path(m_folder) / file;
    std::filesystem::create_directories(path.parent_path());
    std::ofstream stream(path, std::ios::binary);
    // Flushing first brings out errors that buffering would hide.
    if (!stream.write(bytes.data(), std::streamsize(bytes.size())).flush())
        throw std::runtime_error("cannot write " + path.string());
}

} // namespace Bake
