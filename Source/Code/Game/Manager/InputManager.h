#pragma once

#include "Engine/Input/Gestures.h"
#include "Engine/Tween/Tween.h"
#include "Source/Code/Frame/Singleton.h"

/// Turns the movement of a finger into aim, and zooms the view. Touches come by two roads: gestures, from anywhere on
/// the screen, and the HUD's drag area, which calls OnDragStart() and OnDragFun itself.
class InputManager final : public Singleton<InputManager> {
public:
    /// The far field of view.
    static constexpr float cameraYuan = 60;
    /// How long the view takes to go back to it.
    static constexpr float kZoomOutSeconds = 0.2f;
    /// A drag turns the view this much less through a scope.
    static constexpr float kScopeFactor = 0.25f;

    /// Off while the hero walks and while the finish camera runs; both roads obey it.
    bool m_IsCanHandleInput = true;
    /// Whether a gesture is under way.
    bool isDrag = false;
    Vec2 lastPosition;
    /// The rig's angles at the origin of the drag, and what has been dragged since, whatever the limits.
    Vec3 cameraDragStartEulerAngles;
    Vec3 DragEulerAngles;
    Tween cameraFieldOfViewTween;

    void Init();
    /// Back to the far view at once.
    void Clear();

    void OnHandleInput(bool bo) { m_IsCanHandleInput = bo; }
    bool GetHandleInput() const { return m_IsCanHandleInput; }
    float GetAxis(const std::string& name) const;

    void OnDragStart(const Gesture* gesture);
    void OnDrag(const Gesture* gesture);
    void OnDragEnd(const Gesture* gesture);

    /// Makes the rig's present angles the origin of the drag.
    void OnDragStart();
    /// Turns the rig by a movement in screen pixels.
    void OnDragFun(Vec2 pos);

    /// Zooms out (`isYuan`) or in to the field of view `dis`, cross-fading the crosshairs of a gun with a scope.
    void SetCamera(bool isYuan, float dis, float _time);
    void ZoomOut() { SetCamera(true, cameraYuan, kZoomOutSeconds); }
    /// Whether the last zoom, finished or not, was inwards.
    bool IsZoomedIn() const { return m_isZoomedIn; }

private:
    bool Accepts(const Gesture* gesture) const;
    void CheckLookHint() const;
    void OnSimpleTap(const Gesture*) {}
    void Update() {}

    bool m_isZoomedIn = false;
};
