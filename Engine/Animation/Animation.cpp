/*
 * Ties the .glb extension to ImportGltf, and two component names to the types that they stand for.
 */
#include "Engine/Animation/Animation.h"

#include "Engine/Animation/BoneFollower.h"
#include "Engine/Resources/Gltf.h"
#include "Engine/Resources/Resources.h"

namespace Engine::Animation {

void Register() {
    Resources::RegisterImporter(".glb", ImportGltf);
    RegisterComponent<Animator>("Animator");
    RegisterComponent<BoneFollower>("BoneFollower");
}

} // namespace Engine::Animation
