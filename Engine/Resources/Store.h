#pragma once

// Private to this folder.
#include "Engine/Resources/Resources.h"

namespace Engine::Resources {

/// A load on behalf of another resource. It throws a ContentError instead of logging, so that a mistake deep in a chain
/// of templates still makes one line, which names the whole chain.
Ref<Object> Require(std::string_view path);

} // namespace Engine::Resources
