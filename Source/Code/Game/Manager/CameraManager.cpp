/*
 * Finds the scene's camera, rig and input source once and forwards calls to them. Init fills the
 * references that the other methods test before use; where one is absent, setters skip it and
 * conversions return a fallback value. Screen conversions go through the camera, while turning and
 * following go through the rig.
 */
#include "Source/Code/Game/Manager/CameraManager.h"

#include "Engine/Scene/Scene.h"
#include "Engine/Scene/Screen.h"
#include "Engine/Tween/Tween.h"
#include "Engine/Ui/Rect.h"
#include "Source/Code/Utils/GameInstance.h"

void CameraManager::Init() {
    // Once the camera is known, another call leaves MaxDistance at the value read first.
    if (m_mainCamera)
        return;
    if (const Ref<Node> camera = Scene::FindActive("Main Camera")) {
        m_mainCamera = camera->Get<Camera>();
        m_mainCameraTran = camera;
    }
    if (const Ref<Node> rig = Scene::FindActive("Camera Rig"))
        cameraController = rig->Get<CameraRig>();
    // Tested apart from the node, which may exist without a CameraRig on it.
    if (cameraController)
        MaxDistance = cameraController->motor.maxDistance;
    if (const Ref<Node> source = Scene::FindActive("Input Source"))
        inputSource = source->Get<RigInputSource>();
}

Vec3 CameraManager::MainCameraPos() const {
    return m_mainCameraTran ? m_mainCameraTran->Position() : Vec3();
}

void CameraManager::OnSetMainCameraEnable(bool enable) {
    if (m_mainCamera)
        m_mainCamera->SetEnabled(enable);
}

void CameraManager::SetTarget(Ref<Node> tar) {
    // Kept even without a rig, so target still tells what was asked for.
    target = tar;
    if (cameraController)
        cameraController->anchor = tar;
}

void CameraManager::SetEulerAngles(Vec3 angles, float time) {
    if (!cameraController)
        return;
    if (time == 0)
        cameraController->Host().SetAngles(angles);
    else
        Tweens::Rotate(cameraController->Host(), angles, time);
}

void CameraManager::SetIsInputEnabled(bool bo) {
    if (inputSource)
        inputSource->SetEnabled(bo);
}

void CameraManager::InputYaw(float deltaYaw) {
    if (inputSource)
        inputSource->viewX = deltaYaw;
}

void CameraManager::InputPitch(float deltaPitch) {
    if (inputSource)
        inputSource->viewY = deltaPitch;
}

Ray CameraManager::ScreenPointToRay(Vec2 pos) const {
    return m_mainCamera ? m_mainCamera->ScreenRay(pos) : Ray();
}

Vec2 CameraManager::WorldToScreenPoint(Vec3 pos) const {
    // Null without a camera too, so the one test below covers both cases.
    const Ref<Node> canvas = m_mainCamera ? GameInstance::instance().CanvasMediumTransform() : nullptr;
    if (!canvas)
        return {pos.x, pos.y};
    const Vec2 centre(Screen::Width() / 2, Screen::Height() / 2);
    // Pixels from the screen's centre are scaled by canvas size over screen size. On a 1000 x 2000
    // screen with a 750 x 1500 canvas, pixel (750, 1000) lies 250 right of the centre and becomes
    // (187.5, 0).
    const Vec2 fromCentre = Vec2(m_mainCamera->ToScreen(pos)) - centre;
    return Rect::FrameOf(*canvas).Size() * fromCentre / Screen::Size();
}

Vec3 CameraManager::WorldToViewportPoint(Vec3 pos) const {
    return m_mainCamera ? m_mainCamera->ToViewport(pos) : pos;
}
