/*
 * Registers the components before the start template is loaded, because it names them, then spawns
 * a clone.
 */
#include "Source/StartGame.h"

#include "Engine/Resources/Resources.h"
#include "Source/Components.h"

Ref<Node> LoadStartScene() {
    RegisterGameComponents();
    return Resources::Load<Node>("Start");
}

Ref<Node> StartGame() {
    const Ref<Node> scene = LoadStartScene();
    return scene ? scene->Clone() : nullptr;
}
