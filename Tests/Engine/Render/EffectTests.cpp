/*
 * Checks effects through the sprites they submit instead of through drawn pixels. SpriteBounds
 * gathers what the drawables and debug lines hand to a DrawList and returns the box round it, so
 * the place, size or absence of an effect can be read from one value. Fragments are counted on
 * their own. Tests of timed effects run frames between one look and the next.
 */
#include "Engine/Animation/Animator.h"
#include "Engine/Math/Random.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Render/BlobShadow.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/DebugLines.h"
#include "Engine/Render/DrawList.h"
#include "Engine/Render/Fragments.h"
#include "Engine/Render/ParticleEmitter.h"
#include "Engine/Render/SmoothMotion.h"
#include "Engine/Render/Trail.h"
#include "Engine/Resources/Resources.h"
#include "Engine/Scene/Time.h"
#include "Tests/Support/Support.h"

using namespace Engine;
using namespace Testing;

namespace {

/// The box round all the sprites that a far camera sees; empty when there are none.
Bounds SpriteBounds() {
    // One camera serves every call, as only its matrices are needed; it stands 100 m back so that
    // the scenes fit its view.
    static const Ref<Camera> camera = Node::Create()->Add<Camera>();
    camera->Host().SetPosition({0, 5, -100});
    DrawList list(View(camera->ViewMatrix(), camera->ProjectionMatrix()));
    Drawable::SubmitWorld(list);
    DebugLines::Submit(list);
    Bounds bounds;
    for (const SpriteDraw& sprite : list.sprites)
        for (const Vec3& corner : sprite.corners)
            bounds.Add(corner);
    return bounds;
}

// Moves its node by 1 m in each physics step, so a trail's length or a frame's advance in metres
// equals the number of steps it spans.
class Flight final : public Component {
public:
    void OnPhysicsStep() override { Host().SetPosition(Host().Position() + kRight); }
};

} // namespace

TEST(Effects, AnExplosionBurstsWhereItIsPutEachTimeItIsShownAndLeavesTheRunAlone) {
    // This is a copy of the shared stream. Both give the same number at the end only if the
    // effects drew nothing from the shared one.
    RandomStream untouched = Random();
    const Ref<Node> burst = Resources::Spawn("effect/burst");
    for (const Vec3& place : {Vec3(20, 1, 0), Vec3(-20, 1, 0)}) {
        burst->SetActive(true);
        burst->SetPosition(place);
        RunFrames(2);
        EXPECT_TRUE(Near(SpriteBounds().Center(), place, 3));
        EXPECT_GT(Fragments::Count(), 0);
        RunFor(3);
        EXPECT_TRUE(SpriteBounds().IsEmpty());
        EXPECT_EQ(Fragments::Count(), 0);
        burst->SetActive(false);
    }
    EXPECT_EQ(Random().Float(), untouched.Float());
}

TEST(Effects, TheFragmentPoolIsBoundedAndCanBeEmptied) {
    Node::Create()->Add<FragmentBurst>()->count = 5000;
    RunFrames();
    EXPECT_GT(Fragments::Count(), 0);
    EXPECT_LT(Fragments::Count(), 500);
    Fragments::HideAll();
    EXPECT_EQ(Fragments::Count(), 0);
}

TEST(Effects, AMuzzleFlashWaitsForItsShotAndOutlastsASlowFrame) {
    const Ref<Node> flash = Resources::Spawn("effect/muzzle_flash");
    RunFrames();
    EXPECT_TRUE(SpriteBounds().IsEmpty());
    flash->Get<ParticleGroup>()->Emit();
    RunFrames(1, 0.1f);
    EXPECT_GT(flash->FindChild("core")->Get<ParticleEmitter>()->ParticleCount(), 0);
}

TEST(Effects, ABulletGlidesInSlowMotionAndItsTrailDoesNotBridgeAReuse) {
    const Ref<Node> bullet = Node::Create();
    bullet->Add<Flight>();
    bullet->Add<SmoothMotion>();
    const Ref<Trail> trail = bullet->Add<Trail>();
    trail->duration = 0.1f;
    RunFrames(12);
    EXPECT_NEAR(SpriteBounds().Size().x, trail->duration / Time::Step(), 0.2f);

    Time::SetScale(0.1f);
    RunFrames();
    for (int frame = 0; frame < 30; ++frame) {
        const float before = SmoothMotion::DrawnMatrix(*bullet)[3].x;
        RunFrames();
        // A slowed frame may end between two steps, yet the drawn bullet has to move by the
        // frame's share of a step, such as 0.1 m for a tenth of a step.
        ASSERT_NEAR(SmoothMotion::DrawnMatrix(*bullet)[3].x - before, Time::Delta() / Time::Step(), 1e-3f);
    }

    bullet->SetPosition({-20, 0, 0});
    trail->Clear();
    // The jump has to show at once, with no glide from the old place. That place has x above 0, so
    // a trail joined to it would break the limit of -17 below.
    EXPECT_TRUE(Near(SmoothMotion::DrawnMatrix(*bullet)[3], {-20, 0, 0}));
    RunFrames(30);
    EXPECT_FALSE(SpriteBounds().IsEmpty());
    EXPECT_LT(SpriteBounds().max.x, -17);
}

TEST(Effects, AShadowStaysOnTheGroundUnderTheBody) {
    const Ref<Node> ground = Node::Create();
    ground->SetPosition({0, 1.5f, 0});
    ground->SetLocalScale({50, 1, 50});
    ground->Add<BoxCollider>();
    Model thrown;
    // The hips come to (3, 5, 0) and the head to (3, 5, 2), so the body lies along z round (3, 5,
    // 1), away from its node at x = 0. The ground's top is at 1.5 + 0.5 = 2.
    thrown.bones = {{"hips", -1, {3, 1, 0}}, {"head", 0, {0, 0, 2}}};
    const Ref<Node> figure = Node::Create();
    figure->SetActive(false);
    figure->SetPosition({0, 4, 0});
    figure->Add<Animator>()->model = &thrown;
    figure->Add<BlobShadow>();
    figure->SetActive(true);

    const Bounds shadow = SpriteBounds();
    EXPECT_TRUE(Near(shadow.Center(), {3, 2, 1}, 0.06f));
    EXPECT_GT(shadow.Size().z, 2 * shadow.Size().x);
}

TEST(Effects, DebugLinesShowOnlyInTheDebugViewAndExpire) {
    for (const bool visible : {false, true}) {
        DebugLines::SetVisible(visible);
        DebugLines::Add(Vec3(0), kUp, Color(), 1);
        // The line lives for 1 s: it is still there after 0.9 s and gone after 1.1 s.
        RunFor(0.9f);
        EXPECT_EQ(SpriteBounds().IsEmpty(), !visible);
        RunFor(0.2f);
        EXPECT_TRUE(SpriteBounds().IsEmpty());
    }
}
