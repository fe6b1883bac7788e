#include "Engine/Navigation/WalkableArea.h"

#include "Engine/Navigation/Agent.h"
#include "Engine/Navigation/Surface.h"
#include "Engine/Physics/Physics.h"
#include "Engine/Scene/Fields.h"
#include "Engine/Scene/Latest.h"
#include "Engine/Scene/Node.h"

namespace Engine {
namespace {

/// How far the survey looks below the lowest node and above the highest.
constexpr float kVerticalMargin = 3;

void AddDescendants(const Node& node, Bounds& bounds) {
    for (const auto& child : node.ChildList()) {
        // A node that only groups others lies at the origin, wherever the action is.
        if (child->LocalPosition() != Vec3(0) || !child->Components().empty())
            bounds.Add(child->Position());
        // A walker's limbs would make the survey differ with the pose that they happen to be in.
        if (!child->Get<Agent>())
            AddDescendants(*child, bounds);
    }
}

} // namespace

std::shared_ptr<Surface> WalkableArea::CurrentSurface() {
    const Ref<WalkableArea> current = Latest<WalkableArea>::Get();
    if (!current)
        return nullptr;
    current->Survey();
    return current->m_surface;
}

void WalkableArea::ListFields(FieldList& fields) {
    fields.Add("margin", margin);
}

void WalkableArea::OnEnable() {
    Latest<WalkableArea>::Add(*this);
}

void WalkableArea::OnDisable() {
    Latest<WalkableArea>::Remove(*this);
}

void WalkableArea::OnStart() {
    Survey();
}

void WalkableArea::Survey() {
    if (m_surveyed)
        return;
    m_surveyed = true;

    Bounds region;
    AddDescendants(Host(), region);
    if (region.IsEmpty())
        region.Add(Host().Position());
    region.min -= Vec3(margin, kVerticalMargin, margin);
    region.max += Vec3(margin, kVerticalMargin, margin);

    std::vector<Shape> solids;
    for (const Ref<Collider>& collider : Physics::SolidsIn(region, kSceneryLayers))
        if (!collider->Host().GetAbove<Agent>())
            solids.push_back(collider->WorldShape());
    m_surface = Surface::Build(std::move(solids), region);
}

} // namespace Engine
