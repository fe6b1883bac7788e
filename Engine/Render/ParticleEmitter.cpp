/*
 * Simulates bursts of particles and turns the visible ones into sprites that face the eye. Emit
 * and enabling only mark a burst as due; UpdateAll moves the living particles and then makes the
 * burst, so several Emit calls in one frame give one burst, drawn first at its starting age. A
 * particle waits at negative age, then moves until its age reaches its lifetime. Attached
 * particles are kept relative to the node and placed anew at each Submit.
 */
#include "Engine/Render/ParticleEmitter.h"

#include "Engine/Render/Chance.h"
#include "Engine/Render/DrawList.h"
#include "Engine/Scene/Fields.h"
#include "Engine/Scene/Node.h"
#include "Engine/Scene/Roster.h"
#include "Engine/Scene/Time.h"

#include <utility>

namespace Engine {
namespace {

/// How much nearer one step of sorting order makes a particle count as.
constexpr float kOrderDepth = 0.5f;

Roster<ParticleEmitter> g_emitters;

// Three colours at progress 0.75 give place 1.5, half way from the second to the third. The index
// stops at the last pair, so that progress 1 yields the last colour without reading past the end.
Color Sample(const std::vector<Color>& colors, float progress) {
    if (colors.size() < 2)
        return colors.empty() ? Color() : colors.front();
    const float place = progress * float(colors.size() - 1);
    const std::size_t index = std::min(std::size_t(place), colors.size() - 2);
    return Lerp(colors[index], colors[index + 1], place - float(index));
}

} // namespace

void ParticleEmitter::Burst() {
    // Scale is applied once here, to lengths and speeds; Submit adds only the node's rotation and
    // position.
    const float scale = Host().WorldScale().x;
    const Vec3 origin = attached ? Vec3(0) : Host().Position();
    const Quat rotation = attached ? Quat() : Host().Rotation();
    for (int i = 0; i < count; ++i) {
        const Vec3 direction = rotation * Chance::Direction(spread);
        m_particles.push_back({.position = origin + direction * (Chance::Between({0, radius}) * scale),
                               .velocity = direction * (Chance::Between(speed) * scale),
                               .size = Chance::Between(size) * scale,
                               .roll = Chance::Between({0, 2 * kPi}),
                               .age = -Chance::Between(delay),
                               .lifetime = Chance::Between(lifetime)});
    }
}

void ParticleEmitter::UpdateAll() {
    g_emitters.ForEach([](ParticleEmitter& emitter) {
        if (!emitter.m_particles.empty())
            emitter.Advance(Time::Delta());
        if (std::exchange(emitter.m_burstDue, false))
            emitter.Burst();
    });
}

void ParticleEmitter::Advance(float seconds) {
    // The exponential makes the slowing independent of the frame rate: at drag 2, two steps of 0.5
    // s keep the same share of speed as one of 1 s.
    const float kept = std::exp(-drag * seconds);
    for (Particle& particle : m_particles) {
        particle.age += seconds;
        if (particle.age <= 0)
            continue;
        particle.velocity = particle.velocity * kept - kUp * (gravity * seconds);
        particle.position += particle.velocity * seconds;
    }
    std::erase_if(m_particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
}

void ParticleEmitter::Submit(DrawList& list) const {
    const View& view = list.view;
    for (const Particle& particle : m_particles) {
        if (particle.age < 0 || particle.lifetime <= 0)
            continue;
        const float progress = particle.age / particle.lifetime;
        // Growth is fast at first: at half the lifetime the weight is 0.25, so a growth of 3
        // already gives 2.5 times the size.
        const float half = particle.size / 2 * Lerp(growth, 1.f, (1 - progress) * (1 - progress));
        const Vec3 center = attached ? Host().Position() + Host().Rotation() * particle.position : particle.position;
        const Vec3 motion = (attached ? Host().Rotation() * particle.velocity : particle.velocity) * stretch;
        if (!view.Sees(center, half + glm::length(motion)))
            continue;

        // Puffs are shaded from above, so they stay upright.
        const float roll = shape == ParticleShape::Puff ? std::sin(particle.roll) / 2 : particle.roll;
        const Vec3 toEye = Normalized(view.eye - center);
        // The part of the motion that runs across the line of sight. It is zero without stretch,
        // and then the roll sets the direction instead.
        const Vec3 seenMotion = Normalized(motion - toEye * glm::dot(motion, toEye));
        const Vec3 along = seenMotion != Vec3(0) ? seenMotion : view.up * std::cos(roll) + view.right * std::sin(roll);
        const Vec3 x = glm::cross(toEye, along) * half;
        const Vec3 y = along * half + motion / 2.f;
        // Drawn from the near side of the ball that it stands for, it is not cut in half by what it bursts from.
        const Vec3 middle = center + toEye * std::min(half / 2 + standOff, view.Depth(center) / 4);
        // The depth for sorting is taken at the particle's centre, without the shift towards the
        // eye; a sortingOrder of 2 makes it count as 2 * 0.5 = 1 nearer.
        list.AddSprite(middle, x, y, shape, Sample(colors, progress), additive,
                       view.Depth(center) - float(sortingOrder) * kOrderDepth);
    }
}

void ParticleEmitter::ListFields(FieldList& fields) {
    fields.Add("shape", shape).Add("count", count).Add("playOnEnable", playOnEnable).Add("attached", attached);
    fields.Add("delay", delay).Add("lifetime", lifetime).Add("radius", radius).Add("spread", spread);
    fields.Add("speed", speed).Add("drag", drag).Add("gravity", gravity);
    fields.Add("size", size).Add("growth", growth).Add("stretch", stretch);
    fields.Add("colors", colors).Add("additive", additive).Add("standOff", standOff).Add("sortingOrder", sortingOrder);
}

void ParticleEmitter::OnEnable() {
    Drawable::OnEnable();
    g_emitters.Add(*this);
    // Overwrites a burst still due from before, so a call to Emit while disabled has no effect of
    // its own.
    m_burstDue = playOnEnable;
}

void ParticleEmitter::OnDisable() {
    Drawable::OnDisable();
    g_emitters.Remove(*this);
    m_particles.clear();
}

void ParticleGroup::Emit() {
    for (const Ref<ParticleEmitter>& emitter : Host().GetAllBelow<ParticleEmitter>())
        emitter->Emit();
}

} // namespace Engine
