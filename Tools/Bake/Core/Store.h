#pragma once

#include "Tools/Bake/Core/Model.h"

#include <string>
#include <string_view>
#include <utility>

namespace Bake {

/// The folder that the game loads its resources from. Folders are made as needed; a failed write throws.
class Store {
public:
    explicit Store(std::string folder) : m_folder(std::move(folder)) {}

    /// `path` is a resource path, such as "Models/barrel".
    void Write(const std::string& path, const Model& model) const;
    void Write(const std::string& path, const Skeleton& skeleton, const Clip& clip) const;
    /// `file` has its extension, such as "Audio/click.wav".
    void WriteBytes(const std::string& file, std::string_view bytes) const;

private:
    std::string m_folder;
};

} // namespace Bake
