#pragma once

#include <cstdint>

/// One frame of the whole engine. Time and chance are handed in, so the same seed, frame times and touches give the
/// same run, with a window or without.
namespace Engine::FrameLoop {

/// Once, before anything is loaded: registers the engine's components and importers, and seeds Random().
void Start(std::uint64_t seed);

/// A frame is Update, then Draw where there is something to draw on, then Finish.
void Update(float realSeconds);
void Draw();
void Finish();

} // namespace Engine::FrameLoop
