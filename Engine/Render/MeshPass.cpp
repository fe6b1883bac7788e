/*
 * Sorts the solid meshes of a draw list and draws them with two builds of one shader, a rigid one
 * and one that bends vertices by a bone palette. DrawMeshes first gives both programs the view and
 * lighting, then draws each mesh with the geometry that GeometryOf uploads once and keeps. Loose
 * triangles, already in world space, are uploaded afresh and drawn last. Programs and buffers live
 * in function statics, so the first call needs a current GL context.
 */
#include "Engine/Render/MeshPass.h"

#include "Engine/Render/Gl.h"
#include "Engine/Render/Material.h"
#include "Engine/Scene/Strings.h"

#include <algorithm>
#include <list>

namespace Engine {
namespace {

// Light is worked out per vertex, which suits flat faces and leaves a pixel nothing to do but its fog.
constexpr std::string_view kVertexShader = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec4 color;
layout(location = 3) in float paint;
uniform mat4 toClip;
uniform mat3 toWorld;
uniform vec3 paints[4];
uniform vec3 toSun, sun, sky, ground, forward;
uniform vec4 fogPlane;
out vec4 shade;

#if BONES > 0
layout(location = 4) in vec2 bones;
layout(location = 5) in float weight;
uniform mat3x4 palette[BONES];
#endif

void main() {
    vec4 place = vec4(position, 1.0);
    vec3 facing = normal;
#if BONES > 0
    mat3x4 pose = palette[int(bones.x)] * weight + palette[int(bones.y)] * (1.0 - weight);
    place.xyz = place * pose;
    facing = vec4(normal, 0.0) * pose;
#endif
    facing = normalize(toWorld * facing);
    vec3 light = mix(ground, sky, facing.y * 0.5 + 0.5) + sun * max(dot(facing, toSun), 0.0);
#if BONES > 0
    // A little light from the eye and along the outline lifts figures off the scenery.
    float frontal = abs(dot(facing, forward));
    float rim = (1.0 - frontal) * (1.0 - frontal) * max(facing.y + 0.4, 0.0);
    light += 0.24 * frontal + 0.3 * rim;
#endif
    vec3 tint = paint < 1.5 ? paints[0] : paint < 2.5 ? paints[1] : paint < 3.5 ? paints[2] : paints[3];
    shade = vec4(color.rgb * tint * (paint == 1.0 ? vec3(1.0) : sqrt(light)), dot(place, fogPlane));
    gl_Position = toClip * place;
})";

// shade.a is the fog amount, 0 at fogStart and 1 at fogEnd. Clearness is squared, so fog gathers
// quickly: half way, 0.5 squared leaves a quarter of the mesh's own colour.
constexpr std::string_view kFragmentShader = R"(
in vec4 shade;
uniform vec3 fogColor;
out vec4 pixel;

void main() {
    float clearness = 1.0 - clamp(shade.a, 0.0, 1.0);
    pixel = vec4(mix(fogColor, shade.rgb, clearness * clearness), 1.0);
})";

// One build of the shader pair for a fixed bone count; 0 compiles the skinning out. Begin must run
// for each picture before Draw, which reads the matrix and fog plane that it stores.
class MeshProgram {
public:
    explicit MeshProgram(std::size_t bones)
        : m_program(Concat("#define BONES ", bones, kVertexShader), kFragmentShader) {}

    void Begin(const View& view, const Lighting& lighting) {
        m_program.Use();
        const auto set = [&](const char* name, Vec3 value) { glUniform3fv(m_program.Uniform(name), 1, &value.x); };
        set("toSun", lighting.toSun);
        set("sun", lighting.sun);
        set("sky", lighting.sky);
        set("ground", lighting.ground);
        set("fogColor", lighting.fogColor);
        set("forward", view.forward);
        m_worldToClip = view.worldToClip;
        // A plane whose dot product with a world position gives the fog amount: with fog from 20
        // to 120, a depth of 70 gives (70 - 20) / 100 = 0.5. Draw multiplies it by toWorld so that
        // the shader can use the position in model space.
        m_worldFog =
            Vec4(view.forward, view.Depth(Vec3(0)) - lighting.fogStart) / (lighting.fogEnd - lighting.fogStart);
    }

    void Draw(const MeshDraw& draw, const Gl::Geometry& geometry) const {
        const Mat4 toClip = m_worldToClip * draw.toWorld;
        const glm::mat3 toWorld(draw.toWorld);
        // Figures stay clear of the haze, which sets them off against the scenery far away.
        const Vec4 fogPlane = draw.fogged && draw.palette.empty() ? m_worldFog * draw.toWorld : Vec4(0);
        // DrawMeshes begins both programs before the first mesh, so the other one may be current,
        // and glUniform calls write to the current program.
        m_program.Use();
        glUniformMatrix4fv(m_toClip, 1, GL_FALSE, &toClip[0].x);
        glUniformMatrix3fv(m_toWorld, 1, GL_FALSE, &toWorld[0].x);
        glUniform4fv(m_fogPlane, 1, &fogPlane.x);
        SetPaints(draw);
        if (!draw.palette.empty())
            SetPalette(draw.palette);
        // A mirroring matrix, such as a scale of (-1, 1, 1), reverses the winding of triangles,
        // and culling would then remove the wrong side.
        glFrontFace(glm::determinant(toWorld) < 0 ? GL_CCW : GL_CW);
        geometry.Draw();
    }

private:
    // Entry 0 is the overall colour, which paint values below 1.5 pick; the tints follow, each
    // multiplied by it. A tint missing from the material falls back to the model's: with one tint
    // given, Tint1 and Tint2 stay the model's own.
    void SetPaints(const MeshDraw& draw) const {
        const Color all = draw.material ? draw.material->color : Color();
        std::array<Vec3, 1 + kTintCount> paints{all.ToVec4()};
        for (std::size_t i = 0; draw.model && i < kTintCount; ++i) {
            const bool replaced = draw.material && i < draw.material->tints.size();
            paints[1 + i] = (all * (replaced ? draw.material->tints[i] : draw.model->tints[i])).ToVec4();
        }
        glUniform3fv(m_paints, GLsizei(paints.size()), &paints[0].x);
    }

    void SetPalette(std::span<const Mat4> palette) const {
        std::array<glm::mat3x4, kMostBones> rows;
        const std::size_t count = std::min(palette.size(), kMostBones);
        // The transpose turns rows into columns and mat3x4 keeps the first three, leaving out the
        // constant row (0, 0, 0, 1). The shader's `vec4 * mat3x4` then takes one dot product per
        // kept row.
        for (std::size_t i = 0; i < count; ++i)
            rows[i] = glm::mat3x4(glm::transpose(palette[i]));
        glUniformMatrix3x4fv(m_palette, GLsizei(count), GL_FALSE, &rows[0][0].x);
    }

    Gl::Program m_program;
    GLint m_toClip = m_program.Uniform("toClip");
    GLint m_toWorld = m_program.Uniform("toWorld");
    GLint m_fogPlane = m_program.Uniform("fogPlane");
    GLint m_paints = m_program.Uniform("paints");
    GLint m_palette = m_program.Uniform("palette");
    Mat4 m_worldToClip;
    Vec4 m_worldFog;
};

// The attributes follow the order of the shader's locations 0 to 5. Colour and weight carry the
// extra flag because the shader reads them as fractions, while it compares or indexes by the whole
// numbers in paint and bones.
struct MeshGeometry : Gl::Geometry {
    MeshGeometry()
        : Geometry(sizeof(Vertex), {{3, GL_FLOAT, offsetof(Vertex, position)},
                                    {3, GL_FLOAT, offsetof(Vertex, normal)},
                                    {4, GL_UNSIGNED_BYTE, offsetof(Vertex, color), true},
                                    {1, GL_UNSIGNED_BYTE, offsetof(Vertex, paint)},
                                    {2, GL_UNSIGNED_BYTE, offsetof(Vertex, bones)},
                                    {1, GL_UNSIGNED_BYTE, offsetof(Vertex, weights), true}}) {}

    void Fill(const Mesh& mesh, GLenum usage) { Upload(std::as_bytes(std::span(mesh.vertices)), mesh.indices, usage); }
};

/// A model is uploaded when it is first seen, and dropped some time after it is unloaded.
const MeshGeometry& GeometryOf(const Model& model, std::size_t meshIndex) {
    struct Uploaded {
        Ref<const Model> model;
        std::vector<MeshGeometry> meshes;
    };
    static std::list<Uploaded> uploads;
    for (const Uploaded& upload : uploads)
        if (upload.model == model)
            return upload.meshes[meshIndex];

    // Dead models are swept out only when an unseen one arrives, so the usual lookup stays a plain
    // search.
    uploads.remove_if([](const Uploaded& upload) { return !upload.model; });
    Uploaded& upload = uploads.emplace_back(Uploaded{&model, std::vector<MeshGeometry>(model.meshes.size())});
    for (std::size_t i = 0; i < model.meshes.size(); ++i)
        upload.meshes[i].Fill(model.meshes[i], GL_STATIC_DRAW);
    return upload.meshes[meshIndex];
}

} // namespace

void DrawMeshes(DrawList& list, const Lighting& lighting) {
    static MeshProgram rigid(0);
    static MeshProgram skinned(kMostBones);
    static MeshGeometry loose;

    glEnable(GL_DEPTH_TEST);
    glEnable(GL_CULL_FACE);
    glDisable(GL_BLEND);
    rigid.Begin(list.view, lighting);
    skinned.Begin(list.view, lighting);

    // Figures first and the rest from near to far: the program changes once, and hidden pixels fail the depth test.
    std::ranges::stable_sort(list.meshes, {},
                             [](const MeshDraw& draw) { return std::pair(draw.palette.empty(), draw.depth); });
    for (const MeshDraw& draw : list.meshes)
        (draw.palette.empty() ? rigid : skinned).Draw(draw, GeometryOf(*draw.model, draw.meshIndex));
    if (!list.loose.indices.empty()) {
        loose.Fill(list.loose, GL_STREAM_DRAW);
        rigid.Draw({nullptr, nullptr, Mat4(1)}, loose);
    }
    glDisable(GL_CULL_FACE);
}

} // namespace Engine
