/*
 * Checks that the sound and vibration switches act and are saved. The sound test flips its switch
 * in an earlier process, then starts the game here and listens to what the audio device writes to
 * a file, so only the save file can carry the setting across. The vibration test stays in one run
 * and compares the game data, the save and the switch images.
 */
#include "Engine/Audio/Audio.h"
#include "Source/Code/Game/GameConfig/GameConfig.h"
#include "Source/Code/Game/Manager/AudioManager.h"
#include "Tests/Source/Code/Game/Ui/Shopping.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <thread>

using namespace Testing;

namespace {

/// Starts the game with its sound going to a file, fires a shot, and tells whether anything was heard.
bool IsHeardFromTheStart() {
    constexpr std::uintmax_t kBytesToRecord = 32768;
    const std::string recording = ScratchFolder() + "/sound.raw";
    // SDL's disk driver writes the samples to a file instead of playing them. Both variables must
    // be set before the device opens, since that is when SDL reads them.
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", recording.c_str(), 1);
    Audio::OpenDevice();
    OpenGame();
    AudioManager::instance().PlayOneAudio(GameConfig::instance().sheji);
    RunFrames(2);

    // Measured from the present size, so that the 32768 bytes waited for are written after the
    // shot was started.
    const std::uintmax_t enough = std::filesystem::file_size(recording) + kBytesToRecord;
    while (std::filesystem::file_size(recording) < enough)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    Audio::CloseDevice();
    std::ifstream file(recording, std::ios::binary);
    // Silence is written as zero bytes, so a single other byte means that something was heard.
    return std::any_of(std::istreambuf_iterator<char>(file), {}, [](char byte) { return byte != 0; });
}

struct SoundSettingTest : testing::TestWithParam<int> {};

TEST_P(SoundSettingTest, HoldsFromTheNextStart) {
    const int taps = GetParam();
    AfterEarlierRun([taps] {
        OpenGame();
        TapAndWait(*Hub().kaishiInfo->SettingBtn);
        for (int i = 0; i < taps; ++i)
            Tap(*Hub().settingPanel->shengYinKai);
    });
    // Each tap flips the switch, so no taps or two leave the sound on and one turns it off.
    EXPECT_EQ(IsHeardFromTheStart(), taps % 2 == 0);
}

INSTANTIATE_TEST_SUITE_P(Taps, SoundSettingTest, testing::Values(0, 1, 2));

TEST(SettingsTest, TheVibrationSwitchFlipsSavesAndApplies) {
    OpenGame();
    EXPECT_TRUE(GameData::instance().isZhenDong);
    SettingPanel& panel = *Hub().settingPanel;
    TapAndWait(*Hub().kaishiInfo->SettingBtn);
    Tap(*panel.zhenDongKai);
    EXPECT_FALSE(GameData::instance().isZhenDong || SaveStore::LoadFlag(EDATA::ZhenDong_System, true));
    // The sound switch is looked at too, to show that the tap changed the vibration switch alone.
    EXPECT_TRUE(IsShown(*panel.zhenDongGuan) && !IsShown(*panel.zhenDongKai) && IsShown(*panel.shengYinKai));
    Tap(*panel.closeBtn);
    EXPECT_FALSE(IsShown(panel));
}

} // namespace
