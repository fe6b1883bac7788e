#pragma once

namespace Engine {

class Component;

/// Runs the recurring hooks of the live components, in the order in which they became live.
class Hooks {
public:
    static void RunStart();
    static void RunPhysicsStep();
    static void RunFrame();

private:
    friend class Component;

    static void Join(Component& component);
    static void Leave(Component& component);
    static bool EnsureStarted(Component& component);
};

} // namespace Engine
