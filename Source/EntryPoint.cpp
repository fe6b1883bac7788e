#include "Engine/Audio/Audio.h"
#include "Engine/Platform/Device.h"
#include "Engine/Platform/FrameLoop.h"
#include "Engine/Platform/Window.h"
#include "Engine/Render/DebugLines.h"
#include "Engine/Resources/Resources.h"
#include "Engine/Save/SaveStore.h"
#include "Engine/Scene/Log.h"
#include "Source/StartGame.h"
#include "Source/ceshi.h"

#include <cstdlib>
#include <random>
#include <string>

int main() {
    ceshi::showsDebugPanel = HOLDPOINT_DEBUG_PANEL;
    DebugLines::SetVisible(HOLDPOINT_DEBUG_PANEL);
    FrameLoop::Start(std::random_device()());
    Resources::Mount(Device::ResourceFolder());
    // Without its start scene the game would be an empty window; the load has said what is wrong.
    if (!LoadStartScene())
        return EXIT_FAILURE;

    // Before the window, so that a second copy on the same save shows none.
    if (const std::string save = Device::SaveFile(); !SaveStore::Open(save)) {
        Log::Error("Holdpoint is already running on ", save, ".");
        return EXIT_FAILURE;
    }

    const int status = Window::Run("Holdpoint", [] {
        Audio::OpenDevice();
        StartGame();
    });
    Audio::CloseDevice();
    SaveStore::Close();
    return status;
}
