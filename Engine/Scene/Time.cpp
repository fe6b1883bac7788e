#include "Engine/Scene/Time.h"

#include <algorithm>

namespace Engine::Time {

namespace {

constexpr float kLongestFrame = 0.1f;
constexpr float kShortestStep = 0.0001f;
constexpr int kMostSteps = 8;

// The sums are doubles, or a frame's length would be rounded away after some hours of play.
double g_real = 0;
double g_game = 0;
double g_unstepped = 0;
float g_realDelta = 0;
float g_delta = 0;
float g_scale = 1;
float g_step = 0.02f;
std::uint64_t g_frame = 0;

} // namespace

float Real() {
    return float(g_real);
}

float RealDelta() {
    return g_realDelta;
}

float Game() {
    return float(g_game);
}

float Delta() {
    return g_delta;
}

float Scale() {
    return g_scale;
}

void SetScale(float scale) {
    g_scale = std::max(scale, 0.0f);
}

float Step() {
    return g_step;
}

void SetStep(float seconds) {
    g_step = std::max(seconds, kShortestStep);
}

float StepBlend() {
    return std::min(float(g_unstepped / g_step), 1.0f);
}

std::uint64_t Frame() {
    return g_frame;
}

int Advance(float realSeconds) {
    ++g_frame;
    g_realDelta = realSeconds;
    g_delta = std::min(realSeconds, kLongestFrame) * g_scale;
    g_real += g_realDelta;
    g_game += g_delta;

    g_unstepped += g_delta;
    const int due = int(g_unstepped / g_step);
    g_unstepped -= due * double(g_step);
    // Steps beyond the limit are dropped: catching up would make the next frame slower still.
    return std::min(due, kMostSteps);
}

} // namespace Engine::Time
