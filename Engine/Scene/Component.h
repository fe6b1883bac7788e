#pragma once

#include "Engine/Math/Color.h"
#include "Engine/Scene/Object.h"
#include "Engine/Scene/Routine.h"

#include <memory>
#include <string_view>

namespace Engine {

class FieldList;
class Node;
struct ComponentType;

/// A behaviour or property of a node. Only Node::Add, cloning and templates make one.
class Component : public Object {
public:
    /// The node that carries this component.
    Node& Host() const { return *m_host; }
    const ComponentType& Type() const { return *m_type; }

    bool IsEnabled() const { return m_enabled; }
    void SetEnabled(bool enabled);
    /// Enabled, on a node that is active in the hierarchy.
    bool IsLive() const { return m_live; }

    /// Runs the routine up to its first wait. It stops when the node is deactivated or destroyed, and does not start
    /// on an inactive node.
    Routine StartRoutine(Routine routine);
    void StopRoutines();

    /// Lists what templates set and cloning copies. An override first calls its base class's, if that has fields.
    virtual void ListFields(FieldList&) {}

    /// Once, when the node is first active in the hierarchy. All fields and references are in place by then.
    virtual void OnCreate() {}
    /// Whenever the component becomes live, and stops being so (also when it is destroyed).
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    /// Once, before its first frame or physics step.
    virtual void OnStart() {}
    virtual void OnFrame() {}
    virtual void OnPhysicsStep() {}
    /// After its node, or one above it, was cloned or given another parent; active or not, and ahead of OnCreate.
    virtual void OnReparent() {}
    /// Only if OnCreate has run. Refs to what is being destroyed still work in here.
    virtual void OnDestroy() {}

private:
    friend class Node;
    friend class Hooks;

    /// Runs whatever hooks a change of the enabled or active state calls for.
    void SyncLifecycle();

    Node* m_host = nullptr;
    const ComponentType* m_type = nullptr;
    bool m_enabled = true;
    bool m_created = false;
    bool m_started = false;
    bool m_live = false;
};

/// A component that is seen in a colour, which tweens can therefore fade without knowing what it is.
class Tinted : public Component {
public:
    Color color;
};

struct ComponentType {
    std::unique_ptr<Component> (*create)();
    bool hasStartHook;
    bool hasFrameHook;
    bool hasStepHook;
};

// Concepts, because naming a hook that is overridden in private is an error anywhere else.
template <class T>
concept InheritsStartHook = std::same_as<decltype(&T::OnStart), void (Component::*)()>;
template <class T>
concept InheritsFrameHook = std::same_as<decltype(&T::OnFrame), void (Component::*)()>;
template <class T>
concept InheritsStepHook = std::same_as<decltype(&T::OnPhysicsStep), void (Component::*)()>;

/// A type that inherits a hook unchanged is left out of that hook's list, so idle components cost nothing per frame.
template <class T>
const ComponentType& ComponentTypeOf() {
    static constexpr ComponentType kType{
        .create = []() -> std::unique_ptr<Component> { return std::make_unique<T>(); },
        .hasStartHook = !InheritsStartHook<T>,
        .hasFrameHook = !InheritsFrameHook<T>,
        .hasStepHook = !InheritsStepHook<T>,
    };
    return kType;
}

void RegisterComponentType(std::string_view name, const ComponentType& type);
const ComponentType* FindComponentType(std::string_view name);

/// Lets templates name the component.
template <class T>
void RegisterComponent(std::string_view name) {
    RegisterComponentType(name, ComponentTypeOf<T>());
}

} // namespace Engine
