#pragma once

#include "Tools/Bake/Figures/Bodies/Cast.h"

namespace Bake {

/// A tall and a low piece of cover in each style, standing on the origin. The templates in Content/Props move them
/// to where each pose needs them, and give them colliders.
Models CoverPieces();

} // namespace Bake
