#pragma once

#include <cstdint>

/// The two clocks, in seconds since start-up. Both move only when the frame loop advances them, so both are constant
/// within a frame.
namespace Engine::Time {

float Real();
float RealDelta();

/// Real time multiplied by the time scale. A stalled frame counts as a tenth of a second at most.
float Game();
float Delta();

/// A new scale takes effect from the next frame.
float Scale();
void SetScale(float scale);

/// The game time that one physics step covers; 0.02 unless set.
float Step();
void SetStep(float seconds);
/// How far game time is past the last physics step, in steps (0..1).
float StepBlend();

std::uint64_t Frame();

/// For the frame loop: begins a frame and returns the number of physics steps that it owes.
int Advance(float realSeconds);

} // namespace Engine::Time
