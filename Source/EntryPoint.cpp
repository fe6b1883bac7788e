#include "Engine/Audio/Audio.h"
#include "Engine/Platform/Device.h"
#include "Engine/Platform/FrameLoop.h"
#include "Engine/Platform/Window.h"
#include "Engine/Resources/Resources.h"
#include "Engine/Save/SaveStore.h"
#include "Source/StartGame.h"

#include <cstdlib>
#include <random>

int main() {
    FrameLoop::Start(std::random_device()());
    Resources::Mount(Device::ResourceFolder());
    // Without its start scene the game would be an empty window; the load has said what is wrong.
    if (!LoadStartScene())
        return EXIT_FAILURE;

    const int status = Window::Run("Holdpoint", [] {
        SaveStore::Open(Device::SaveFile());
        Audio::OpenDevice();
        StartGame();
    });
    Audio::CloseDevice();
    SaveStore::Close();
    return status;
}
