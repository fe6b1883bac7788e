#pragma once

#include "Tools/Bake/Core/Model.h"

#include <string>

namespace Bake {

/// The bytes of a binary glTF file: mirrored in x to be right-handed, with linear colours.
std::string EncodeGlb(const Model& model);
/// Throws when a track's length differs from the number of the clip's times.
std::string EncodeGlb(const std::string& name, const Skeleton& skeleton, const Clip& clip);

} // namespace Bake
