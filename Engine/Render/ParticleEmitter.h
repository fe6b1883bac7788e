#pragma once

#include "Engine/Render/Drawable.h"
#include "Engine/Render/ParticleShape.h"

#include <vector>

namespace Engine {

/// Throws out bursts of sprites, which live on game time. A pair of numbers is a range to draw from. Lengths and speeds
/// grow with the node's scale.
class ParticleEmitter final : public Drawable {
public:
    ParticleShape shape = ParticleShape::Glow;
    int count = 8;
    /// Emits whenever it is enabled.
    bool playOnEnable = true;
    /// Whether the particles move with the node.
    bool attached = false;
    /// How long each one waits before it appears.
    Vec2 delay{0, 0};
    Vec2 lifetime{0.5f, 0.5f};
    /// They start within this distance of the node, and leave within `spread` degrees of its forward axis.
    float radius = 0;
    float spread = 180;
    Vec2 speed{0, 0};
    /// The rate at which they slow down, per second.
    float drag = 0;
    /// Downwards; smoke has a negative one.
    float gravity = 0;
    /// The diameter at birth, and the factor by which it has grown at the end.
    Vec2 size{0.2f, 0.2f};
    float growth = 1;
    /// Draws a particle out along its motion, by the way it goes in this many seconds.
    float stretch = 0;
    /// Spread evenly over the lifetime.
    std::vector<Color> colors;
    /// 0 covers what is behind, 1 adds light to it.
    float additive = 0;
    /// Draws them this much nearer to the eye, so that a burst from inside a body is seen on it.
    float standOff = 0;
    /// Among what is equally far away, the higher order is drawn on top.
    int sortingOrder = 0;

    /// The burst comes at the end of the frame, from where the node is then, so even the briefest flash is seen.
    void Emit() { m_burstDue = true; }
    int ParticleCount() const { return int(m_particles.size()); }

    /// For the frame loop.
    static void UpdateAll();

    void Submit(DrawList& list) const override;
    void ListFields(FieldList& fields) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    struct Particle {
        Vec3 position;
        Vec3 velocity;
        float size;
        float roll;
        /// Negative until it appears.
        float age;
        float lifetime;
    };

    void Burst();
    void Advance(float seconds);

    std::vector<Particle> m_particles;
    bool m_burstDue = false;
};

/// Fires every emitter on and below its node together: a muzzle flash.
class ParticleGroup final : public Component {
public:
    void Emit();
};

} // namespace Engine
