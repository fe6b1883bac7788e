/*
 * Draws small scenes into an offscreen buffer and checks single pixels of the picture. The fixture
 * opens the buffer and sets up the camera; a test then places its squares and calls Draw, which
 * runs a frame, renders and captures, before it samples m_picture through Shows or At. Samples are
 * given in metres of the world, like the places of the squares. Where pixels cannot tell what was
 * drawn, Renderer::Stats does.
 */
#include "Engine/Animation/Animator.h"
#include "Engine/Platform/Device.h"
#include "Engine/Platform/FrameLoop.h"
#include "Engine/Platform/Offscreen.h"
#include "Engine/Render/Atmosphere.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/Light.h"
#include "Engine/Render/MeshRenderer.h"
#include "Engine/Render/ParticleEmitter.h"
#include "Engine/Render/Renderer.h"
#include "Engine/Resources/Resources.h"
#include "Tests/Support/Support.h"

#include <list>

using namespace Engine;
using namespace Testing;

namespace {

constexpr Color kRed = Color::Hex(0xFF0000);
constexpr Color kGreen = Color::Hex(0x00FF00);
constexpr Color kBlue = Color::Hex(0x0000FF);
constexpr Color kBackground = Weather().horizon;

/// A screen of 300 by 400 pixels, seen without perspective: 20 pixels to the metre, the origin in the middle.
class WorldDrawing : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(Offscreen::Open(300, 400));
        m_camera = Node::Create()->Add<Camera>();
        m_camera->orthographic = true;
        // This is half the height of the view: 20 m fill 400 pixels, and the 300 pixels across
        // show x from -7.5 to 7.5.
        m_camera->orthographicSize = 10;
        m_camera->Host().SetPosition({0, 0, -10});
    }

    /// A square of 2 m that faces the camera and hangs on bone 1.
    Model& Square(Color color, Paint paint = Paint::Glow) {
        Model& model = m_models.emplace_back();
        Mesh& mesh = model.meshes.emplace_back();
        const auto byte = [](float part) { return std::uint8_t(part * 255); };
        for (const Vec3& corner : {Vec3(-1, -1, 0), Vec3(-1, 1, 0), Vec3(1, 1, 0), Vec3(1, -1, 0)}) {
            mesh.vertices.push_back(
                {corner, -kForward, {byte(color.r), byte(color.g), byte(color.b), 255}, {1}, {255}, paint});
            mesh.bounds.Add(corner);
        }
        mesh.indices = {0, 1, 2, 0, 2, 3};
        return model;
    }

    static Ref<MeshRenderer> Place(Model& model, Vec3 position, Ref<Node> parent = nullptr) {
        const Ref<MeshRenderer> renderer = Node::Create("square", parent)->Add<MeshRenderer>();
        renderer->model = &model;
        renderer->Host().SetLocalPosition(position);
        return renderer;
    }

    void Draw() {
        RunFrames();
        FrameLoop::Draw();
        m_picture = Offscreen::Capture();
    }

    // Row 0 of a picture is its bottom row, so y needs no flip: (4, 1.2) is read at pixel (230,
    // 224). This holds only while the camera stays at x = 0 and y = 0.
    Vec3 At(float x, float y) const { return m_picture.At(int(150 + 20 * x), int(200 + 20 * y)).ToVec4(); }
    testing::AssertionResult Shows(float x, float y, Color color) const {
        return Near(At(x, y), color.ToVec4(), 0.03f);
    }

    // A list keeps its elements in place as it grows, which the renderers' pointers into it rely
    // on.
    std::list<Model> m_models;
    Ref<Camera> m_camera;
    Picture m_picture;
};

} // namespace

TEST_F(WorldDrawing, ASkinnedFigureIsPosedHiddenByWhatIsNearerAndLiesUnderAScaledPanel) {
    Model& body = Square(kRed);
    body.bones = {{"root"}, {"limb", 0}};
    Clip reach;
    reach.length = 1;
    // The clip moves the limb to x = 4 and turns it by 45 degrees, so the red square becomes a
    // diamond with corners 1.41 m from its centre. Unturned it would end at y = 1, below the
    // sample at 1.2.
    reach.tracks = {{"limb", {{0}, {{4, 0, 0}}}, {{0}, {FromEuler({0, 0, 45})}}}};
    const Ref<Node> figure = Node::Create();
    figure->SetActive(false);
    figure->Add<Animator>()->model = &body;
    figure->Add<SkinnedMesh>()->model = &body;
    figure->SetActive(true);
    figure->Get<Animator>()->Play(&reach, 0);
    Place(Square(kGreen), {5.5f, 0, -1});
    Place(Square(kBlue), {2.5f, 0, 1});
    // The canvas is 750 units wide on 300 pixels, so 375 units are 150 pixels and the panel ends
    // at x = 3.75, between the samples at 3.65 and 3.9.
    AddResource("Panel.json", R"({"Canvas": {}, "children": [{"Rect": {"size": [375, 50], "at": [0, -50]},
                                                              "Image": {"color": "#FFFF00"}}]})");
    ASSERT_TRUE(Resources::Spawn("Panel"));

    for (const int quality : {0, 3}) {
        Device::Display().qualityLevel = quality;
        Draw();
        EXPECT_TRUE(Shows(0, 0, kBackground)) << "the rest pose";
        EXPECT_TRUE(Shows(4, 1.2f, kRed)) << "the turned corner";
        EXPECT_TRUE(Shows(4.8f, 0, kGreen));
        EXPECT_TRUE(Shows(3.2f, 0, kRed));
        EXPECT_TRUE(Shows(2, 0, kBlue));
        EXPECT_TRUE(Shows(3.65f, -0.7f, Color::Hex(0xFFFF00))) << "the panel is half as wide as the screen";
        EXPECT_TRUE(Shows(3.9f, -0.7f, kRed));

        // A step of 0.05 m is one pixel, so the loop walks along a row across the diamond's edge
        // near x = 4.31. A pixel that is neither red nor background is a smoothed one, expected
        // only above quality 0.
        int blended = 0;
        for (float x = 3.9f; x < 4.9f; x += 0.05f)
            blended += !Shows(x, 1.1f, kRed) && !Shows(x, 1.1f, kBackground);
        EXPECT_EQ(blended > 0, quality > 0) << "the slanted edge at quality " << quality;
    }
}

TEST_F(WorldDrawing, SunFogAndMaterialsColourWhatIsDrawn) {
    const Ref<Light> sun = Node::Create()->Add<Light>();
    Model& tinted = Square(Color(), Paint::Tint1);
    tinted.tints[1] = kBlue;
    Material material;
    // Paint::Tint1 takes entry 1 of the tints, so the material's red replaces the model's blue.
    material.tints = {kGreen, kRed};
    Place(tinted, {-3, 0, 0});
    Place(tinted, {0, 0, 0})->material = &material;
    Place(Square(kRed), {3, 0, Weather().fogEnd});
    Place(Square(kRed), {6, 0, Weather().fogEnd / 3});
    Draw();
    EXPECT_TRUE(Near(glm::normalize(At(-3, 0)), {0, 0, 1}));
    EXPECT_TRUE(Near(glm::normalize(At(0, 0)), {1, 0, 0}));
    EXPECT_TRUE(Shows(3, 0, kBackground));
    // The square has no green of its own, so the green that shows is fog: some of it, but not all.
    EXPECT_GT(At(6, 0).g, 0.1f);
    EXPECT_LT(At(6, 0).g, kBackground.g - 0.1f);

    const float sunlit = At(0, 0).r;
    // Turned round, the sun lights the far side and leaves only the ambient part, which is then
    // halved from its default of 0.5 to 0.25.
    sun->Host().SetAngles({0, 180, 0});
    Draw();
    const float shaded = At(0, 0).r;
    EXPECT_LT(shaded, sunlit - 0.2f);
    Light::SetAmbientIntensity(0.25f);
    Draw();
    EXPECT_NEAR(At(0, 0).r, shaded / 2, 0.02f);
}

TEST_F(WorldDrawing, WhatIsOutOfViewCostsNothingAndLayerFiveShowsOnlyInAShowcase) {
    Draw();
    Draw();
    const DrawStats empty = Renderer::Stats();
    Model& square = Square(kRed);
    // Three squares lie outside: right of 7.5, below -10 and behind the camera at z = -10. The
    // fourth reaches in from x = 7 and adds 2 triangles in one call.
    for (const Vec3& position : {Vec3(9, 0, 0), Vec3(0, -12, 0), Vec3(0, 0, -12), Vec3(8, 0, 0)})
        Place(square, position);
    const Ref<Node> stage = Node::Create();
    stage->SetPosition({1, 1, 0});
    stage->SetLocalScale(Vec3(3));
    Place(Square(kGreen), Vec3(0), stage)->Host().layer = kShowcaseLayer;
    Draw();
    EXPECT_EQ(Renderer::Stats().triangles, empty.triangles + 2);
    EXPECT_EQ(Renderer::Stats().drawCalls, empty.drawCalls + 1);
    EXPECT_TRUE(Shows(7.2f, 0, kRed));
    EXPECT_TRUE(Shows(1, 1, kBackground));

    Renderer::DrawShowcase(*stage, {.yaw = 0, .pitch = 0, .height = 4}, {30, 40}, {80, 80});
    m_picture = Offscreen::Capture();
    // The 80 pixels show a height of 4, so the square of 2 is 40 pixels wide round the centre (70,
    // 80), in spite of the stage's scale of 3. Pixel (54, 96) is inside, and (46, 80) is left of
    // the edge at 50.
    EXPECT_TRUE(Shows(-4.8f, -5.2f, kGreen));
    EXPECT_TRUE(Shows(-5.2f, -6, kBackground));
}

TEST_F(WorldDrawing, TheWorldIsLeftOutOnlyBehindAPageThatHidesAllOfIt) {
    Place(Square(kRed), {7, 0, 0});
    const struct {
        const char* name;
        const char* page;
        Color corner;
        bool hidden;
    } cases[] = {
        {"Clear", R"("Rect": {"anchor": "stretch"}, "Image": {"color": "#0000FF80"})", {0.5f, 0, 0.5f}, false},
        {"Narrow", R"("Rect": {"size": [600, 2000]}, "Image": {"color": "#0000FF"})", kRed, false},
        {"Whole", R"("Rect": {"anchor": "stretch"}, "Image": {"color": "#0000FF"})", kBlue, true},
    };
    // The red square shows at x = 7 unless a page covers it. Half-clear blue leaves half the red,
    // 600 of 750 units reach only to x = 6, and the opaque full page leaves one draw call, its
    // own.
    for (const auto& [name, page, corner, hidden] : cases) {
        AddResource(Concat(name, ".json"), Concat(R"({"Canvas": {}, "children": [{)", page, "}]}"));
        const Ref<Node> canvas = Resources::Spawn(name);
        Draw();
        EXPECT_TRUE(Shows(7, 0, corner)) << name;
        EXPECT_EQ(Renderer::Stats().drawCalls == 1, hidden) << name;
        canvas->Destroy();
    }
}

TEST_F(WorldDrawing, ParticlesLieBehindWhatIsNearerHoweverMuchTheyCover) {
    Device::Display().qualityLevel = 3;
    Place(Square(kGreen), {-1, 0, -8});
    // 4 m cover part of the view, 60 m more than all its 15 by 20 m. The green square ends at x =
    // 0, so the samples lie on either side of its edge.
    for (const float size : {4.f, 60.f}) {
        const Ref<ParticleEmitter> emitter = Node::Create()->Add<ParticleEmitter>();
        emitter->shape = ParticleShape::Shadow;
        emitter->count = 1;
        emitter->size = Vec2(size);
        emitter->colors = {kBlue};
        Draw();
        EXPECT_TRUE(Shows(-0.3f, 0, kGreen));
        EXPECT_TRUE(Shows(0.3f, 0, kBlue));
        emitter->Host().Destroy();
    }
}
