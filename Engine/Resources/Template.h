#pragma once

// Private to this folder.
#include "Engine/Resources/JsonValue.h"

namespace Engine {

/// Builds the tree that a template describes, on the shelf. Throws a ContentError and leaves nothing behind when the
/// template is wrong. The format is described in docs/CONTENT.md.
Ref<Node> BuildTemplate(const Json& json, const std::string& defaultName);

} // namespace Engine
