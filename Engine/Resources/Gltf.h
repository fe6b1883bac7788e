#pragma once

#include "Engine/Resources/Asset.h"

#include <memory>
#include <string>

namespace Engine {

/// Reads a binary glTF file: a Model when it has meshes, else a Clip. Whatever is wrong with it is a ContentError.
std::unique_ptr<Asset> ImportGltf(const std::string& bytes);

} // namespace Engine
