/*
 * Keeps a list of timed lines in world space and turns each into a ribbon when the picture is
 * drawn.
 */
#include "Engine/Render/DebugLines.h"

#include "Engine/Render/DrawList.h"
#include "Engine/Scene/Time.h"

namespace Engine::DebugLines {
namespace {

/// As a share of the picture's height.
constexpr float kWidth = 0.004f;

struct Line {
    Vec3 from;
    Vec3 to;
    Color color;
    float endTime;
};

bool g_isVisible = false;
std::vector<Line> g_lines;

// While hidden, every line counts as expired. Add calls this after its push, so a line added then
// is dropped at once.
void DropExpired() {
    std::erase_if(g_lines, [](const Line& line) { return !g_isVisible || line.endTime < Time::Real(); });
}

} // namespace

void SetVisible(bool visible) {
    g_isVisible = visible;
}

void Add(Vec3 from, Vec3 to, Color color, float seconds) {
    g_lines.push_back({from, to, color, Time::Real() + seconds});
    DropExpired();
}

void Submit(DrawList& list) {
    DropExpired();
    for (const Line& line : g_lines) {
        // Dividing by the scale at each end cancels perspective, so a line looks equally thick
        // near and far: a scale of 0.1 gives a width of 0.04.
        const Vec2 widths = kWidth / Vec2(list.view.ScaleAt(line.from), list.view.ScaleAt(line.to));
        list.AddRibbon(line.from, line.to, widths, ParticleShape::Band, {line.color, line.color}, 0);
    }
}

} // namespace Engine::DebugLines
