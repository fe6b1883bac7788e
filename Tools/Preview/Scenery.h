#pragma once

#include <string>

namespace Preview {

/// Mounts the resource store with the game's own components left out of its templates, so that what is shown neither
/// plays nor needs a level round it.
void MountScenery(const std::string& folder);

} // namespace Preview
