#pragma once

#include "Engine/Render/Atmosphere.h"
#include "Engine/Render/DrawList.h"

namespace Engine {

/// Adds the dome and its clouds round the eye, behind everything that is nearer than `distance`. Below the horizon
/// there is no dome: the picture begins in the horizon's colour.
void SubmitSky(DrawList& list, const Weather& weather, float distance);

} // namespace Engine
