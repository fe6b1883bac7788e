#include "Engine/Ui/WorldText.h"

#include "Engine/Render/Camera.h"
#include "Engine/Scene/Fields.h"
#include "Engine/Scene/Roster.h"
#include "Engine/Scene/Screen.h"
#include "Engine/Scene/Strings.h"
#include "Engine/Scene/Time.h"
#include "Engine/Ui/Painter.h"

#include <cmath>

namespace Engine {
namespace {

constexpr std::size_t kMostNumbers = 24;
/// Numbers start above the point, clear of the crosshair and of a health bar.
constexpr float kLift = 120;
// In fractions of a number's life.
constexpr float kPopTime = 0.18f;
constexpr float kFadeTime = 0.3f;
/// Stepping by this much sends each number well away from the ones before it, without drawing on chance.
constexpr float kGoldenRatio = 0.618034f;

struct FloatingNumber {
    Ref<const DamageNumber> style;
    Vec3 point;
    TextBlock block;
    /// From -1 to 1.
    float side;
    float progress = 0;
};

std::vector<FloatingNumber> g_numbers;
float g_lastSide = 0;
Roster<WorldLabel> g_liveLabels;

/// Nothing for a point that the main camera has behind it.
std::optional<Brush> BrushAt(Vec3 worldPoint) {
    const Ref<Camera> camera = Camera::Main();
    const Vec3 pixel = camera ? camera->ToScreen(worldPoint) : Vec3(0);
    if (pixel.z <= 0)
        return {};
    Brush brush{Placement::OfCanvas(), {{}, Screen::Size()}};
    brush.placement.origin = pixel;
    return brush;
}

} // namespace

void DamageNumber::Spawn(Vec3 worldPoint, float value) const {
    if (g_numbers.size() == kMostNumbers)
        g_numbers.erase(g_numbers.begin());
    g_lastSide = glm::fract(g_lastSide + kGoldenRatio);
    g_numbers.push_back({this, worldPoint, TextBlock({Concat(std::lround(value), suffix), size}), g_lastSide * 2 - 1});
}

int DamageNumber::ShownCount() {
    return int(g_numbers.size());
}

void DamageNumber::AgeAll() {
    for (FloatingNumber& number : g_numbers)
        number.progress += number.style ? Time::RealDelta() / number.style->lifetime : 1;
    std::erase_if(g_numbers, [](const FloatingNumber& number) { return !(number.progress < 1); });
}

void DamageNumber::PaintAll(Painter& painter) {
    for (const FloatingNumber& number : g_numbers) {
        std::optional<Brush> brush = BrushAt(number.point);
        if (!brush || !number.style)
            continue;
        const DamageNumber& style = *number.style;
        const float left = 1 - number.progress;
        const float flown = 1 - left * left * left;
        const float popping = std::max(1 - number.progress / kPopTime, 0.0f);

        Placement& placement = brush->placement;
        // They rise at an even pace, so that those of a burst stay one above the other instead of gathering.
        placement.origin = placement(Vec2(number.side * style.spread * flown, kLift + style.rise * number.progress));
        placement = placement.ScaledAbout(placement.origin, Lerp(1.0f, style.pop, popping * popping));
        brush->opacity = std::min(left / kFadeTime, 1.0f);
        painter.Paint(number.block, style, *brush);
    }
}

void DamageNumber::ListFields(FieldList& fields) {
    Lettering::ListFields(fields);
    fields.Add("suffix", suffix).Add("lifetime", lifetime).Add("rise", rise).Add("spread", spread).Add("pop", pop);
}

void WorldLabel::PaintAll(Painter& painter) {
    g_liveLabels.ForEach([&](const WorldLabel& label) {
        if (const std::optional<Brush> brush = BrushAt(label.Host().Position()))
            painter.Paint(TextBlock({label.text, label.size}), label, *brush);
    });
}

void WorldLabel::ListFields(FieldList& fields) {
    Lettering::ListFields(fields);
    fields.Add("text", text);
}

void WorldLabel::OnEnable() {
    g_liveLabels.Add(*this);
}

void WorldLabel::OnDisable() {
    g_liveLabels.Remove(*this);
}

} // namespace Engine
