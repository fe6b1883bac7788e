#include "Engine/Render/Renderer.h"

#include "Engine/Render/BlobShadow.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/CameraRig.h"
#include "Engine/Render/DebugLines.h"
#include "Engine/Render/Fragments.h"
#include "Engine/Render/Light.h"
#include "Engine/Render/MeshPass.h"
#include "Engine/Render/MeshRenderer.h"
#include "Engine/Render/ParticleEmitter.h"
#include "Engine/Render/RenderTarget.h"
#include "Engine/Render/ScreenPass.h"
#include "Engine/Render/Sky.h"
#include "Engine/Render/SmoothMotion.h"
#include "Engine/Render/SpritePass.h"
#include "Engine/Render/Trail.h"
#include "Engine/Resources/Resources.h"
#include "Engine/Scene/Screen.h"

namespace Engine::Renderer {
namespace {

constexpr int kSamples = 4;

void DrawThrough(const Camera& camera) {
    DrawList list(View(camera.ViewMatrix(), camera.ProjectionMatrix()));
    Drawable::SubmitWorld(list);
    Fragments::Submit(list);
    DebugLines::Submit(list);
    if (!camera.orthographic)
        SubmitSky(list, Atmosphere::Current(), camera.farPlane);
    DrawMeshes(list, Lighting::OfWorld());
    DrawSprites(list);
}

} // namespace

void Register() {
    RegisterComponent<Atmosphere>("Atmosphere");
    RegisterComponent<BlobShadow>("BlobShadow");
    RegisterComponent<Camera>("Camera");
    RegisterComponent<CameraRig>("CameraRig");
    RegisterComponent<FragmentBurst>("FragmentBurst");
    RegisterComponent<Light>("Light");
    RegisterComponent<MeshRenderer>("MeshRenderer");
    RegisterComponent<ParticleEmitter>("ParticleEmitter");
    RegisterComponent<ParticleGroup>("ParticleGroup");
    RegisterComponent<RigInputSource>("RigInputSource");
    RegisterComponent<SkinnedMesh>("SkinnedMesh");
    RegisterComponent<SmoothMotion>("SmoothMotion");
    RegisterComponent<Trail>("Trail");
    Resources::RegisterAsset<Material>("Material");
}

void Update() {
    CameraRig::UpdateAll();
    ParticleEmitter::UpdateAll();
    Trail::UpdateAll();
    Fragments::Update();
}

void DrawWorld(bool smoothEdges) {
    static std::unique_ptr<RenderTarget> slot;
    Gl::Tally() = {};
    const RenderTarget& target = RenderTarget::Fit(slot, Screen::Width(), Screen::Height(), smoothEdges ? kSamples : 1);
    target.Begin(Atmosphere::Current().horizon.ToVec4());
    if (const Ref<Camera> camera = Camera::Main())
        DrawThrough(*camera);
    target.End();
    ScreenPass::Fill(false);
}

DrawStats Stats() {
    return Gl::Tally();
}

} // namespace Engine::Renderer
