/*
 * Runs a component's hooks as its enabled flag and its node's active state change, and keeps the
 * registry in which types are found by name. SyncLifecycle compares the wanted state with the
 * recorded one and acts only on a difference.
 */
#include "Engine/Scene/Component.h"

#include "Engine/Scene/Faults.h"
#include "Engine/Scene/Hooks.h"
#include "Engine/Scene/Node.h"

#include <map>

namespace Engine {

namespace {

// Made on first use, so types can be registered during static initialization in any order.
auto& TypesByName() {
    static std::map<std::string, const ComponentType*, std::less<>> types;
    return types;
}

} // namespace

void Component::SetEnabled(bool enabled) {
    m_enabled = enabled;
    SyncLifecycle();
}

Routine Component::StartRoutine(Routine routine) {
    routine.Start(*this);
    return routine;
}

void Component::StopRoutines() {
    Routine::StopAllOn(*this);
}

// A hook may change the very state that it was called for, so each step reads that state anew.
void Component::SyncLifecycle() {
    if (!m_created && m_host->IsActiveInHierarchy()) {
        m_created = true;
        Faults::Guard([this] { OnCreate(); });
    }
    if (!m_host->IsActiveInHierarchy())
        StopRoutines();

    const bool live = m_enabled && m_host->IsActiveInHierarchy();
    if (live == m_live)
        return;
    // Recorded before the hook runs: an OnEnable that disables its component comes back in here
    // and gets its OnDisable.
    m_live = live;
    if (live) {
        Hooks::Join(*this);
        Faults::Guard([this] { OnEnable(); });
    } else {
        Hooks::Leave(*this);
        Faults::Guard([this] { OnDisable(); });
    }
}

void RegisterComponentType(std::string_view name, const ComponentType& type) {
    TypesByName()[std::string(name)] = &type;
}

const ComponentType* FindComponentType(std::string_view name) {
    const auto found = TypesByName().find(name);
    return found == TypesByName().end() ? nullptr : found->second;
}

} // namespace Engine
