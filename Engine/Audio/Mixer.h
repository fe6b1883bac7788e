#pragma once

// Private to this folder.
#include "Engine/Audio/AudioSource.h"

/// The voices of the open device. Without one, every call does nothing.
namespace Engine::Mixer {

/// Plays the source's clip from `seconds` into it, in place of whatever the source was playing. When all voices are
/// busy, the oldest gives way.
void Start(const AudioSource& source, float seconds);
void Stop(const AudioSource& source);
/// Before a sound's samples are freed.
void Forget(const Sound& sound);

} // namespace Engine::Mixer
