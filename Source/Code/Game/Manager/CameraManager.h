#pragma once

#include "Engine/Render/Camera.h"
#include "Engine/Render/CameraRig.h"
#include "Source/Code/Frame/Singleton.h"

/// The start scene's camera objects. Every operation puts up with the ones it needs being absent.
class CameraManager final : public Singleton<CameraManager> {
public:
    Ref<CameraRig> cameraController;
    /// The rig's distance at start-up.
    float MaxDistance = 0;
    Ref<RigInputSource> inputSource;
    Ref<Node> target;

    /// Finds "Main Camera", "Camera Rig" and "Input Source", unless the camera is known already.
    void Init();

    Ref<Camera> MainCamera() const { return m_mainCamera; }
    void SetMainCamera(Ref<Camera> camera) { m_mainCamera = camera; }
    Ref<Node> MainCameraTran() const { return m_mainCameraTran; }
    void SetMainCameraTran(Ref<Node> node) { m_mainCameraTran = node; }
    Vec3 MainCameraPos() const;
    bool IsMainCameraExist() const { return bool(m_mainCamera); }
    void OnSetMainCameraEnable(bool enable);

    Ref<CameraRig> GetCameraController() const { return cameraController; }
    /// Makes the rig follow the node.
    void SetTarget(Ref<Node> tar);
    /// Turns the rig to these world angles over `time` seconds, or at once for 0.
    void SetEulerAngles(Vec3 angles, float time);
    /// The rig follows its anchor and needs no parent.
    void SetParent(Ref<Node> /*tra*/, bool /*isZero*/) {}

    void SetIsInputEnabled(bool bo);
    void InputYaw(float deltaYaw);
    void InputPitch(float deltaPitch);

    Ray ScreenPointToRay(Vec2 pos) const;
    /// Where a world point lies on the medium canvas, in its units from its centre.
    Vec2 WorldToScreenPoint(Vec3 pos) const;
    Vec3 WorldToViewportPoint(Vec3 pos) const;

private:
    Ref<Camera> m_mainCamera;
    Ref<Node> m_mainCameraTran;
};
