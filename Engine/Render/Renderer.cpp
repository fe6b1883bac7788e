/*
 * Registers the render components, advances the moving ones and draws the world. DrawWorld fits
 * one kept target to the screen, clears it to the horizon's colour, gathers a draw list for the
 * main camera, draws solids and then sprites, and brings the result to the screen. Without a main
 * camera just the background is shown. The draw counts are shared through Gl::Tally and run on
 * until ResetStats.
 */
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

/// In screens' worth of pixels. Beyond it, blending into every sample costs more than resolving the depth first.
constexpr float kHeavySprites = 0.5f;

DrawList Gather(const Camera& camera) {
    DrawList list(View(camera.ViewMatrix(), camera.ProjectionMatrix()));
    Drawable::SubmitWorld(list);
    Fragments::Submit(list);
    DebugLines::Submit(list);
    if (!camera.orthographic)
        SubmitSky(list, Atmosphere::Current(), camera.farPlane);
    return list;
}

/// A driver compiles a shader for each state that it is first drawn in. Drawing nothing in all of them early keeps
/// that out of the first shot and the first explosion.
void WarmUp(RenderTarget& target) {
    // The counts are put back at the end, so that warming up does not show in the statistics.
    const DrawStats before = Stats();
    Model speck;
    // All three corners are the same vertex, so the triangle has no area and covers no pixel.
    speck.meshes.push_back({.vertices = {Vertex()}, .indices = {0, 0, 0}});
    const std::array<Mat4, 1> palette{Mat4(1)};
    DrawList list(View(Mat4(1), Mat4(1)));
    list.meshes = {{&speck, nullptr, Mat4(1)}, {&speck, nullptr, Mat4(1), palette}};
    list.sprites.emplace_back();

    target.Begin(Vec4(0));
    DrawMeshes(list, Lighting::OfWorld());
    DrawSprites(list);
    // Sprites are drawn again after this because they then go into the single-sampled result, a
    // second state when the target is multisampled.
    target.ResolveEarly();
    DrawSprites(list);
    target.End();
    ScreenPass::Blend(Vec2(0), Vec2(1));
    ScreenPass::Fill();
    Gl::Tally() = before;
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
    // Compared before it is raised: 0 on the first call and 1 on the second, which alone warms up.
    static std::uint64_t picturesDrawn = 0;
    RenderTarget& target = RenderTarget::Fit(slot, Screen::Width(), Screen::Height(), smoothEdges);
    // Not before the first picture, which the player is waiting for.
    if (picturesDrawn++ == 1)
        WarmUp(target);

    target.Begin(Atmosphere::Current().horizon.ToVec4());
    if (const Ref<Camera> camera = Camera::Main()) {
        DrawList list = Gather(*camera);
        DrawMeshes(list, Lighting::OfWorld());
        // Sprites adding up to 0.6 of a screen pass the limit of 0.5. The solids must be drawn by
        // then, since their depth is copied along and still hides sprites.
        if (SpriteCoverage(list) > kHeavySprites)
            target.ResolveEarly();
        DrawSprites(list);
    }
    // Also false after an early resolve, when the picture is already in the result; End then binds
    // it as the texture for Fill.
    if (target.EndOnScreen())
        return;
    target.End();
    ScreenPass::Fill();
}

DrawStats Stats() {
    return Gl::Tally();
}

void ResetStats() {
    Gl::Tally() = {};
}

} // namespace Engine::Renderer
