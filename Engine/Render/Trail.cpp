/*
 * Records where a node has been drawn and turns that way into a ribbon. Once a frame UpdateAll
 * adds the present place to each enabled trail and cuts off what is older than its duration;
 * Submit then joins neighbouring points, with width and alpha falling by age. Fewer than two
 * points draw nothing.
 */
#include "Engine/Render/Trail.h"

#include "Engine/Render/DrawList.h"
#include "Engine/Render/SmoothMotion.h"
#include "Engine/Scene/Fields.h"
#include "Engine/Scene/Node.h"
#include "Engine/Scene/Roster.h"
#include "Engine/Scene/Time.h"

namespace Engine {
namespace {

/// As shares of the picture's height: a far tracer must not vanish, nor one that passes the eye fill the screen.
constexpr float kThinnest = 0.004f;
constexpr float kThickest = 0.03f;

Roster<Trail> g_trails;

} // namespace

void Trail::Clear() {
    m_points.assign(1, {Host().Position(), Time::Game()});
}

void Trail::UpdateAll() {
    g_trails.ForEach([](Trail& trail) { trail.Extend(); });
}

void Trail::Extend() {
    const float now = Time::Game();
    // The smoothed place, so that the ribbon meets the node where it is seen.
    const Vec3 head = SmoothMotion::DrawnMatrix(Host())[3];
    if (m_points.empty() || !Coincide(head, m_points.back().position))
        m_points.push_back({head, now});

    const float oldest = now - duration;
    // One point past the limit is kept, because the ribbon still crosses the limit between it and
    // the next.
    while (m_points.size() > 1 && m_points[1].time <= oldest)
        m_points.erase(m_points.begin());
    // Slides the tail to exactly the limit, so it shrinks evenly and not point by point. At time 1
    // with a duration of 0.1, a tail from 0.88 before a point from 0.92 moves halfway, to 0.9.
    if (Point& tail = m_points.front(); m_points.size() > 1 && tail.time < oldest) {
        const Point& next = m_points[1];
        tail = {Lerp(tail.position, next.position, (oldest - tail.time) / (next.time - tail.time)), oldest};
    }
}

void Trail::Submit(DrawList& list) const {
    const auto freshness = [&](const Point& point) {
        return std::max(1 - (Time::Game() - point.time) / duration, 0.f);
    };
    const auto colorAt = [&](const Point& point) { return color.WithAlpha(color.a * std::sqrt(freshness(point))); };
    const auto widthAt = [&](const Point& point) {
        const float scale = list.view.ScaleAt(point.position);
        // Clamped as a share of the picture, then turned back into world units.
        return glm::clamp(width * Lerp(0.4f, 1.f, freshness(point)) * scale, kThinnest, kThickest) / scale;
    };
    for (std::size_t i = 1; i < m_points.size(); ++i) {
        const Point& from = m_points[i - 1];
        const Point& to = m_points[i];
        list.AddRibbon(from.position, to.position, {widthAt(from), widthAt(to)}, ParticleShape::Band,
                       {colorAt(from), colorAt(to)}, additive);
    }
}

void Trail::ListFields(FieldList& fields) {
    fields.Add("duration", duration).Add("width", width).Add("color", color).Add("additive", additive);
}

void Trail::OnEnable() {
    Drawable::OnEnable();
    g_trails.Add(*this);
}

void Trail::OnDisable() {
    Drawable::OnDisable();
    g_trails.Remove(*this);
    m_points.clear();
}

} // namespace Engine
