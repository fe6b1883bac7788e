/*
 * Sets up the device for play: portrait only, at GameConfig's frame rate, without sleeping and
 * running on in the background.
 */
#include "Source/Code/Game/GameConfig/GameConfig.h"

#include "Engine/Platform/Device.h"
#include "Engine/Save/SaveStore.h"

namespace {

constexpr int kQualityLevel = 3;
constexpr std::string_view kSaveMarker = "holdpoint.save";

} // namespace

void GameConfig::Init() {
    Device::Settings& display = Device::Display();
    display.neverSleep = true;
    display.targetFrameRate = frameRate;
    display.runInBackground = true;
    display.qualityLevel = kQualityLevel;
    display.rotations = {
        .portrait = true, .portraitUpsideDown = false, .landscapeLeft = false, .landscapeRight = false};
    // The key is also the value, so writing it again changes nothing.
    SaveStore::SaveText(kSaveMarker, kSaveMarker);
}
