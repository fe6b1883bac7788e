/*
 * Sorts components into three global lists by the hook flags of their type, and runs the start,
 * physics-step and frame passes over them. The passes share EnsureStarted, so a component gets
 * OnStart before its first step or frame, whichever pass reaches it first.
 */
#include "Engine/Scene/Hooks.h"

#include "Engine/Scene/Component.h"
#include "Engine/Scene/Roster.h"

#include <utility>

namespace Engine {

namespace {
std::vector<Ref<Component>> g_unstarted;
Roster<Component> g_stepped;
Roster<Component> g_framed;
} // namespace

void Hooks::Join(Component& component) {
    if (component.Type().hasStartHook && !component.m_started)
        g_unstarted.emplace_back(component);
    if (component.Type().hasStepHook)
        g_stepped.Add(component);
    if (component.Type().hasFrameHook)
        g_framed.Add(component);
}

void Hooks::Leave(Component& component) {
    if (component.Type().hasStepHook)
        g_stepped.Remove(component);
    if (component.Type().hasFrameHook)
        g_framed.Remove(component);
}

/// Returns whether the component is live afterwards.
bool Hooks::EnsureStarted(Component& component) {
    // The flag is set before the call, so an OnStart that throws is not tried again.
    if (component.m_live && !std::exchange(component.m_started, true))
        component.OnStart();
    // Read again, as OnStart may have ended the component's live state.
    return component.m_live;
}

void Hooks::RunStart() {
    // Emptying the list first lets start hooks add components while the loop runs.
    for (const Ref<Component>& component : std::exchange(g_unstarted, {}))
        if (component)
            Faults::Guard([&] { EnsureStarted(*component); });
}

// A component that became live after this frame's start hooks is started here, so that nothing steps unstarted.
void Hooks::RunPhysicsStep() {
    g_stepped.ForEach([](Component& component) {
        if (EnsureStarted(component))
            component.OnPhysicsStep();
    });
}

void Hooks::RunFrame() {
    g_framed.ForEach([](Component& component) {
        if (EnsureStarted(component))
            component.OnFrame();
    });
}

} // namespace Engine
