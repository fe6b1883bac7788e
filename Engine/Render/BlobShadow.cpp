#include "Engine/Render/BlobShadow.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Physics/Physics.h"
#include "Engine/Render/DrawList.h"
#include "Engine/Scene/Fields.h"
#include "Engine/Scene/Node.h"

namespace Engine {
namespace {

constexpr Color kShade = Color::Hex(0x0E1226);
/// Clear of road markings and other paint on the ground.
constexpr float kLift = 0.04f;
/// The height above the ground at which a body's shadow has faded away.
constexpr float kFadeHeight = 5;
constexpr float kReach = 3;

/// The part of the world that a body takes up, seen from above.
struct Footprint {
    Vec3 center;
    /// From the centre towards the end of the body that lies farthest out.
    Vec3 reach{0};
    float lowest;
};

Footprint FootprintOf(const Animator& animator) {
    const Node& space = animator.Host();
    Bounds box;
    for (const Pose& bone : animator.Bones())
        box.Add(bone.position);
    // Weighted by distance, the bones' directions sum to the body's long axis once they all point to the same side.
    const Vec3 longSide = box.Size().x > box.Size().z ? kRight : kForward;
    Vec3 axis(0);
    for (const Pose& bone : animator.Bones()) {
        const Vec3 offset = (bone.position - box.Center()) * Vec3(1, 0, 1);
        axis += offset * glm::dot(offset, longSide);
    }
    const float halfLength = std::max(box.Size().x, box.Size().z) / 2;
    const Vec3 center = space.ToWorld(box.Center());
    return {center, space.ToWorld(box.Center() + Normalized(axis) * halfLength) - center, space.ToWorld(box.min).y};
}

} // namespace

void BlobShadow::Submit(DrawList& list) const {
    const Vec3 position = Host().Position();
    const bool hasBody = m_animator && !m_animator->Bones().empty();
    const Footprint body = hasBody ? FootprintOf(*m_animator) : Footprint{position + kUp * radius, Vec3(0), position.y};
    if (!list.view.Sees(body.center, kReach))
        return;

    const auto ground = Physics::CastRay({body.center, -kUp}, kFadeHeight + kReach, kSceneryLayers);
    // Ground above the feet is the cover that the figure is leaning over.
    const bool grounded = ground && ground->point.y < body.lowest + radius / 2;
    const Vec3 normal = grounded ? ground->normal : kUp;
    const Vec3 center = Vec3(body.center.x, grounded ? ground->point.y : position.y, body.center.z) + normal * kLift;

    const Color color = kShade.WithAlpha(opacity * glm::clamp(1 - (body.lowest - center.y) / kFadeHeight, 0.f, 1.f));
    const auto lay = [&](Vec3 x, Vec3 y, ParticleShape shape) {
        list.AddSprite(center, x, y, shape, color, 0, std::numeric_limits<float>::max());
    };
    if (base != Vec2(0))
        return lay(Host().Right() * (base.x / 2 + radius), Host().Forward() * (base.y / 2 + radius),
                   ParticleShape::Slab);

    const float size = radius * Host().WorldScale().x;
    const float halfLength = glm::length(body.reach);
    const Vec3 across = Normalized(glm::cross(normal, Coincide(body.reach, Vec3(0)) ? kForward : body.reach));
    lay(across * size, glm::cross(across, normal) * std::max(size, halfLength + size / 2), ParticleShape::Shadow);
}

void BlobShadow::ListFields(FieldList& fields) {
    fields.Add("radius", radius).Add("base", base).Add("opacity", opacity);
}

void BlobShadow::OnEnable() {
    Drawable::OnEnable();
    m_animator = Host().GetAbove<Animator>();
}

} // namespace Engine
