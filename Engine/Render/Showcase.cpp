/*
 * Draws a stage's showcase models into an offscreen target of their own and blends that over a
 * rectangle of the screen. The framing is settled first, since the eye's distance, the clip planes
 * and the lamp all follow from it. The eye is placed in the stage's space, so the stage's own
 * transform cancels out of the picture.
 */
#include "Engine/Render/MeshPass.h"
#include "Engine/Render/MeshRenderer.h"
#include "Engine/Render/RenderTarget.h"
#include "Engine/Render/Renderer.h"
#include "Engine/Render/ScreenPass.h"
#include "Engine/Scene/Fields.h"
#include "Engine/Scene/Node.h"

#include <glm/ext/matrix_clip_space.hpp>

namespace Engine {
namespace {

/// A long lens, which flatters.
constexpr float kFieldOfView = 16;
constexpr float kMargin = 1.12f;
constexpr float kLampPitch = 32;
constexpr float kLampIntensity = 1.3f;
constexpr Weather kStudio{.fogStart = 1e8f,
                          .fogEnd = 1e9f,
                          .sunColor = Color::Hex(0xFFF6E8),
                          .ambientSky = Color::Hex(0xD2DCF5),
                          .ambientGround = Color::Hex(0x9A98B0)};

using Exhibits = std::vector<Ref<MeshRenderer>>;

/// The framing itself, or for one without a height the one that just holds the models at rest.
Framing Settle(Framing framing, const Exhibits& exhibits, const Mat4& worldToStage, float aspect) {
    // A negative height counts as none, just as 0 does.
    if (framing.height > 0)
        return framing;
    const Quat facing = FromEuler({framing.pitch, framing.yaw, 0});
    Bounds seen;
    // The bounds are taken along the eye's axes, not the stage's, so that a turned model is
    // measured as it will be seen. Skinning plays no part.
    for (const Ref<MeshRenderer>& exhibit : exhibits) {
        const Mat4 toEye = glm::mat4_cast(glm::conjugate(facing)) * worldToStage * exhibit->Host().WorldMatrix();
        for (const Mesh& mesh : exhibit->model->meshes)
            for (const Vertex& vertex : mesh.vertices)
                seen.Add(toEye * Vec4(vertex.position, 1));
    }
    framing.focus = facing * seen.Center();
    // The wider need wins: models 6 wide and 2 high at an aspect of 2 need a height of max(2, 3) *
    // 1.12 = 3.36.
    framing.height = std::max(seen.Size().y, seen.Size().x / aspect) * kMargin;
    return framing;
}

} // namespace

void Framing::ListFields(FieldList& fields) {
    fields.Add("yaw", yaw).Add("pitch", pitch).Add("height", height).Add("focus", focus);
}

void Renderer::DrawShowcase(const Node& stage, const Framing& framing, Vec2 bottomLeft, Vec2 size) {
    Exhibits exhibits = stage.GetAllBelow<MeshRenderer>();
    std::erase_if(exhibits, [](const Ref<MeshRenderer>& exhibit) {
        return !exhibit->IsLive() || !exhibit->model || exhibit->Host().layer != kShowcaseLayer;
    });
    size = glm::round(size);
    // Rounding came first, so a side of 0.4 pixels ends here too. A stage with a scale of 0 on
    // some axis has no inverse, which the lines below need.
    if (exhibits.empty() || size.x < 1 || size.y < 1 || glm::determinant(stage.WorldMatrix()) == 0)
        return;

    const float aspect = size.x / size.y;
    const Framing frame = Settle(framing, exhibits, glm::inverse(stage.WorldMatrix()), aspect);
    const Quat facing = FromEuler({frame.pitch, frame.yaw, 0});
    // Where the field of view spans just the frame's height: a height of 2 puts the eye about 7.1
    // away.
    const float distance = frame.height / 2 / std::tan(glm::radians(kFieldOfView) / 2);
    const Mat4 eyeToWorld = stage.WorldMatrix() * Compose(frame.focus - facing * kForward * distance, facing, Vec3(1));
    DrawList list(View(glm::inverse(eyeToWorld),
                       glm::perspective(glm::radians(kFieldOfView), aspect, distance / 4, distance * 4)));
    for (const Ref<MeshRenderer>& exhibit : exhibits)
        exhibit->Submit(list);

    static std::unique_ptr<RenderTarget> slot;
    RenderTarget& target = RenderTarget::Fit(slot, int(size.x), int(size.y), true);
    // Cleared to no alpha, so that the blend leaves the screen as it was wherever no model was
    // drawn.
    target.Begin(Vec4(0));
    DrawMeshes(list,
               Lighting::Of(kStudio, stage.Rotation() * FromEuler({kLampPitch, frame.yaw, 0}), kLampIntensity, 1));
    target.End();
    ScreenPass::Blend(glm::round(bottomLeft), size);
}

} // namespace Engine
