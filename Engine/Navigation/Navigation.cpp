/*
 * Ties the agent and the walkable area to the names they are registered under.
 */
#include "Engine/Navigation/Navigation.h"

#include "Engine/Navigation/Agent.h"
#include "Engine/Navigation/WalkableArea.h"

namespace Engine::Navigation {

void Register() {
    RegisterComponent<Agent>("Agent");
    RegisterComponent<WalkableArea>("WalkableArea");
}

} // namespace Engine::Navigation
