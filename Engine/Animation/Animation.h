#pragma once

namespace Engine::Animation {

/// For the frame loop: lets the store read models and clips, and templates name this folder's components.
void Register();

} // namespace Engine::Animation
