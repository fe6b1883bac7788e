/*
 * Runs sound sources against game time with no audio device, and feeds the loader damaged files. A
 * source must finish, pause and loop by the clock alone, and a failed load must give null and one
 * log line.
 */
#include "Engine/Audio/Audio.h"
#include "Engine/Audio/AudioSource.h"
#include "Engine/Platform/Device.h"
#include "Engine/Resources/Resources.h"
#include "Tests/Support/Support.h"

#include <fstream>

using namespace Engine;
using namespace Testing;

TEST(Audio, WithoutADeviceSourcesStillKeepTheirTime) {
    setenv("SDL_AUDIODRIVER", "none-such", 1);
    const LogCapture log;
    Audio::OpenDevice();
    EXPECT_EQ(log.errors.size(), 1u);

    const Ref<AudioSource> source = Node::Create()->Add<AudioSource>();
    source->clip = Resources::Load<Sound>("Audio/akmShot1");
    const float length = source->clip->Length();
    source->Play();
    // Two runs of 0.6 lengths add up to 1.2, so the sound ends only if the pause kept its place.
    RunFor(length * 0.6f);
    source->Pause();
    RunFor(length);
    source->Play();
    EXPECT_TRUE(source->IsPlaying());
    RunFor(length * 0.6f);
    EXPECT_FALSE(source->IsPlaying());

    source->Play();
    source->loop = true;
    RunFor(length * 2.5f);
    EXPECT_TRUE(source->IsPlaying());
}

TEST(Audio, ABrokenSoundIsOneLineAndNull) {
    std::ifstream file(Device::ResourceFolder() + "/Audio/akmShot1.wav", std::ios::binary);
    const std::string whole(std::istreambuf_iterator<char>(file), {});
    // An empty file, text that is no sound, and a real file cut in half fail at different depths
    // of reading.
    for (const std::string& bytes : {std::string(), std::string("RIFF noise"), whole.substr(0, whole.size() / 2)}) {
        AddResource("Audio/broken.wav", bytes);
        const LogCapture log;
        EXPECT_FALSE(Resources::TryLoad("Audio/broken"));
        EXPECT_EQ(log.Count("Audio/broken"), 1);
    }
}
