#pragma once

namespace Engine::Navigation {

/// For the frame loop: lets templates name this folder's components.
void Register();

} // namespace Engine::Navigation
