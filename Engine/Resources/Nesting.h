#pragma once

// Private to this folder.

#include <string_view>

namespace Engine {

/// Throws a ContentError for a JSON text that is nested so deeply that reading it could overflow the stack.
void RequireShallowNesting(std::string_view json);

} // namespace Engine
