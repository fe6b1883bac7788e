/*
 * Enlarges the camera's orthographic size at start when the visible width falls short of devWidth.
 */
#include "Source/Code/Game/Common/CameraAdaptation.h"

#include "Engine/Render/Camera.h"
#include "Engine/Scene/Fields.h"
#include "Engine/Scene/Screen.h"

void CameraAdaptation::ResetCamera() {
    const float screenHeight = float(Screen::Height());
    Log::Info("screenHeight = ", screenHeight);
    const float aspect = float(Screen::Width()) / screenHeight;
    // The size is half the visible height. On a 1080 by 2400 screen the aspect is 0.45, so a size
    // of 8 shows 16 * 0.45 = 7.2 of 9 units and grows to 9 / 0.9 = 10.
    if (orthographicSize * 2 * aspect >= devWidth)
        return;
    orthographicSize = devWidth / (aspect * 2);
    Log::Info("new orthographicSize = ", orthographicSize);
    Host().Get<Camera>()->orthographicSize = orthographicSize;
}

void CameraAdaptation::ListFields(FieldList& fields) {
    fields.Add("devHeight", devHeight).Add("devWidth", devWidth);
}

void CameraAdaptation::OnStart() {
    orthographicSize = Host().Get<Camera>()->orthographicSize;
    ResetCamera();
}
