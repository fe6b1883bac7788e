#include "Tests/Playtest/Marksman.h"

#include "Engine/Scene/Screen.h"
#include "Source/Code/Game/Controller/ControllerData/SceneData.h"
#include "Source/Code/Game/Controller/ControllerData/playerData.h"
#include "Source/Code/Game/Manager/CameraManager.h"
#include "Source/Code/Game/Manager/InputManager.h"
#include "Source/Code/Game/Ui/MainUi.h"
#include "Source/ceshi.h"

namespace Playtest {
namespace {

/// What a player learns in the first minute: how far a drag turns the view, and how late the view follows.
constexpr float kDegreesPerScreenWidth = 56.25f;
constexpr float kLookFactor = 1.5f;
constexpr float kScopeFactor = 0.25f;
constexpr float kViewLag = 0.1f;

constexpr float kLookTolerance = 1;
constexpr float kMaxLookSeconds = 1;
/// The furthest that it is worth turning with the gun up, in degrees; an automatic gun fires all the way.
constexpr float kMaxAimedTurn = 20;
constexpr float kMaxFiringTurn = 4;
/// A shot is taken once the crosshair has been near where the player wants it (in metres) for a moment, or when
/// patience runs out.
constexpr float kOnTarget = 0.15f;
constexpr float kSteadySeconds = 0.15f;
constexpr float kMaxAimSeconds = 1.2f;
constexpr float kMaxBurstSeconds = 2.5f;
/// How long the hand keeps to one error during a burst.
constexpr float kWobbleSeconds = 0.3f;

Vec2 ViewAngles() {
    return CameraManager::instance().cameraController->Host().Angles();
}

/// Where the view comes to rest if the finger stops now.
Vec2 DraggedAngles() {
    const InputManager& input = InputManager::instance();
    return input.cameraDragStartEulerAngles + input.DragEulerAngles;
}

float AimedFactor() {
    return Hero().isMiaoZhunJing ? kScopeFactor : 1;
}

Vec2 ThumbButton() {
    return Finger::CentreOf(Hub().gameInfo.tuozhuaiGo->Host());
}

bool IsOnScreen(Vec2 point) {
    return point == glm::clamp(point, Finger::ScreenPoint(0.03f, 0.03f), Finger::ScreenPoint(0.97f, 0.97f));
}

/// How far the crosshair is from the point, in metres at the point's distance, for a player who is `error` degrees out.
float Miss(Vec3 point, Vec2 error) {
    const Vec3 way = point - CameraManager::instance().MainCameraPos();
    const Vec2 wanted = WithinLimits(Vec2(ToEuler(LookRotation(way))) + error);
    return glm::radians(glm::length(TurnBetween(ViewAngles(), wanted))) * glm::length(way);
}

} // namespace

bool Marksman::HasControl() {
    const Ref<SceneData> scene = SceneData::Current();
    return scene && !scene->IsDecided() && Time::Scale() > 0 && InputManager::instance().m_IsCanHandleInput;
}

bool Marksman::Step() {
    m_run.Step();
    return HasControl();
}

void Marksman::LetGo() {
    if (!m_finger.IsDown())
        return;
    m_finger.Release();
    m_run.Step();
}

Vec2 Marksman::FingerGoal(Vec2 from, Vec2 turn, float dragFactor) const {
    return from + Vec2(turn.y, -turn.x) * float(Screen::Width()) / (kDegreesPerScreenWidth * dragFactor);
}

void Marksman::Steer(Vec2 angles, float dragFactor) {
    const Vec2 turn = TurnBetween(DraggedAngles(), WithinLimits(angles));
    m_finger.SlideTowards(FingerGoal(m_finger.Position(), turn, dragFactor));
}

void Marksman::LookAt(Vec3 point) {
    LetGo();
    // While the gun is up, any touch would be a shot.
    while (HasControl() && Hero().isShootState)
        m_run.Step();

    const double end = m_run.Seconds() + kMaxLookSeconds;
    const auto isThere = [point] {
        return glm::length(TurnBetween(ViewAngles(), WithinLimits(AnglesTo(point)))) < kLookTolerance;
    };
    while (HasControl() && !isThere() && m_run.Seconds() < end) {
        if (!m_finger.IsDown())
            m_finger.Press(Finger::ScreenPoint(0.5f, 0.5f));
        else if (!IsOnScreen(m_finger.Position()))
            m_finger.Release();
        else
            Steer(AnglesTo(point), kLookFactor);
        m_run.Step();
    }
    LetGo();
}

bool Marksman::IsWithinThumbsReach(const Target& target) const {
    const Vec2 turn = TurnBetween(ViewAngles(), AnglesTo(target.Point()));
    const Vec2 from = m_finger.IsDown() ? m_finger.Position() : ThumbButton();
    return glm::length(turn) < (Hero().zidanIsDanFa ? kMaxAimedTurn : kMaxFiringTurn) &&
           IsOnScreen(FingerGoal(from, turn, AimedFactor()));
}

bool Marksman::FireAt(const Target& target) {
    if (!IsWithinThumbsReach(target))
        LookAt(target.Point());

    const auto mayPress = [] { return Hero().isShootState || Hub().gameInfo.tuozhuaiGo->takesHits; };
    while (HasControl() && !mayPress())
        m_run.Step();
    if (!HasControl() || !Hero().isCanShoot() || !target.Stands()) {
        LetGo();
        return false;
    }

    const int shotsBefore = Hero().ziDanCurrent;
    if (!m_finger.IsDown())
        m_finger.Press(ThumbButton());
    Track(target);
    LetGo();
    return SceneData::CurrentHero() && Hero().ziDanCurrent < shotsBefore;
}

Vec2 Marksman::DrawError() {
    // The sum of three even draws is close to a bell curve with a deviation of 1.
    const auto bell = [this] { return m_random.Float(-1, 1) + m_random.Float(-1, 1) + m_random.Float(-1, 1); };
    return Vec2{bell(), bell()} * m_error * float(Hero().cameraFieldOfView);
}

void Marksman::Track(const Target& target) {
    const bool isAutomatic = !Hero().zidanIsDanFa;
    const double end = m_run.Seconds() + (isAutomatic ? kMaxBurstSeconds : kMaxAimSeconds);
    double wobbleTime = m_run.Seconds();
    Vec2 error = DrawError();
    Vec3 before = target.Point();
    Vec3 velocity{0};
    float steadySeconds = 0;

    while (Step() && Hub().isDragStart && target.Stands() && m_run.Seconds() < end && IsOnScreen(m_finger.Position())) {
        const Vec3 point = target.Point();
        const bool isOnTarget = Hero().isShootState && Miss(point, error) < kOnTarget;
        steadySeconds += isOnTarget ? Time::RealDelta() : 0;
        if (!isAutomatic && isOnTarget && steadySeconds >= kSteadySeconds)
            return;
        if (isAutomatic && m_run.Seconds() > wobbleTime + kWobbleSeconds) {
            if (!target.IsInSight() || target.IsShieldedFromMuzzle())
                return;
            wobbleTime = m_run.Seconds();
            error = DrawError();
        }
        // The eye follows the drift of a target, not each nod of its head.
        velocity = Lerp(velocity, (point - before) / Time::RealDelta(), 0.2f);
        before = point;
        Steer(AnglesTo(point + velocity * kViewLag) + error, AimedFactor());
    }
}

} // namespace Playtest
