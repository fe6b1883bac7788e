/*
 * Exercises the audio, camera, icon, language and advert managers on a bare framework, without
 * opening the game. Work that involves loading is started first and checked after a few frames, so
 * the number of frames run between a call and its check is part of the test. Several tests keep
 * one manager or component through a list of steps, where each result depends on the state left by
 * the step before.
 */
#include "Engine/Audio/AudioSource.h"
#include "Engine/Scene/Screen.h"
#include "Engine/Ui/Canvas.h"
#include "Engine/Ui/Controls.h"
#include "Source/Code/Game/JsonData/JsonData.h"
#include "Source/Code/Game/Manager/AudioManager.h"
#include "Source/Code/Game/Manager/CameraManager.h"
#include "Source/Code/Game/Manager/IconManager.h"
#include "Source/Code/Game/Manager/LanguageManager.h"
#include "Source/Code/Game/Manager/SdkManager.h"
#include "Source/Code/Utils/GameInstance.h"
#include "Tests/Source/Framework.h"

#include <algorithm>

using namespace Testing;

namespace {

constexpr auto kShot = "Audio/akmShot1";

struct ServiceTest : testing::Test {
    ServiceTest() { StartFramework(); }

    static int SoundsPlaying() {
        return int(std::ranges::count_if(GameInstance::instance().AudioContainer()->GetAllBelow<AudioSource>(),
                                         [](const Ref<AudioSource>& source) { return source->IsPlaying(); }));
    }
};

// The first shot is silent until its clip has loaded, and the unknown path never adds a sound.
// Once the container is empty again, two shots of the same clip must start at once and side by
// side.
TEST_F(ServiceTest, ShotsOverlapAndReturnToThePool) {
    AudioManager& audio = AudioManager::instance();
    audio.PlayOneAudio(kShot);
    audio.PlayOneAudio("Audio/none");
    EXPECT_EQ(SoundsPlaying(), 0);
    RunFrames(2);
    EXPECT_EQ(SoundsPlaying(), 1);

    const Ref<Node> container = GameInstance::instance().AudioContainer();
    ASSERT_TRUE(RunUntil([&] { return container->ChildCount() == 0; }));
    audio.PlayOneAudio(kShot);
    audio.PlayOneAudio(kShot);
    EXPECT_EQ(SoundsPlaying(), 2);
}

TEST_F(ServiceTest, MusicLoopsAndFollowsTheSwitches) {
    AudioManager& audio = AudioManager::instance();
    audio.PlayBgm(kShot);
    RunFor(5);
    EXPECT_EQ(SoundsPlaying(), 1);
    audio.SetAudioSwitch(false);
    audio.IsPause(true);
    // This shot is asked for while sound is off and must not be made up later: after switching on,
    // the count is 1, the music alone.
    audio.PlayOneAudio(kShot);
    RunFrames(2);
    EXPECT_EQ(SoundsPlaying(), 0);
    audio.SetAudioSwitch(true);
    EXPECT_EQ(SoundsPlaying(), 1);
}

TEST_F(ServiceTest, WorldPointsMapOntoTheCanvasFromItsCentre) {
    CameraManager& cameras = CameraManager::instance();
    // With no camera set up yet, the point's x and y come back unchanged.
    EXPECT_EQ(cameras.WorldToScreenPoint({3, 4, 5}), Vec2(3, 4));
    // This turn is requested before a camera exists and must not carry over, or the point straight
    // ahead would miss the centre below.
    cameras.SetEulerAngles({0, 90, 0}, 0);

    Screen::SetSize(300, 600);
    Node::Create("MediumCanvas")->Add<Canvas>();
    Node::Create("Main Camera")->Add<Camera>()->fieldOfView = 90;
    cameras.Init();
    EXPECT_TRUE(Near(Vec3(cameras.WorldToScreenPoint({0, 0, 10}), 0), {}));
    // At depth 10 one world unit is 75 canvas units on both axes, so -5 and 10 become -375 and
    // 750.
    EXPECT_TRUE(Near(Vec3(cameras.WorldToScreenPoint({-5, 10, 10}), 0), {-375, 750, 0}, 0.1f));
}

TEST_F(ServiceTest, AnIconThatFailsToLoadLeavesThePictureAndAWrongKindClearsIt) {
    IconManager& icons = IconManager::instance();
    const Ref<Image> image = Node::Create()->Add<Image>();
    const Ref<Node> doomed = Node::Create();
    icons.SetIcon(doomed, "Sprites/Icons/coin");
    // The node goes away while its icon may still be loading; the frames run below would expose a
    // late write to it.
    doomed->Destroy();
    // The same image is used throughout, so a path that fails to load must leave the coin in
    // place. The audio clip does load but is no sprite, and that clears the override.
    const std::pair<std::string, bool> steps[] = {
        {"Sprites/Icons/coin", true}, {"", true}, {"Sprites/none", true}, {kShot, false}};
    for (const auto& [path, isShown] : steps) {
        icons.SetIcon(image, path);
        RunFrames(2);
        EXPECT_EQ(bool(image->overrideSprite), isShown) << path;
    }
}

TEST_F(ServiceTest, TextsKeepTheirWordingUntilALanguageTableHasOneForThem) {
    const Ref<Text> text = Node::Create()->Add<Text>();
    text->text = "template";
    text->Host().Add<LanguageUi>();
    // Without a language table, Init has nothing to put in and must leave the wording alone. The
    // second Init has to reach this already existing text.
    LanguageManager::instance().Init();
    EXPECT_EQ(text->text, "template");

    setenv("LANG", "de_DE.UTF-8", 1);
    LoadTable<LanguageJsonData>(R"([{"id": "0", "ENGLISH": "Play", "GERMAN": "Spielen"}])");
    LanguageManager::instance().Init();
    EXPECT_EQ(text->text, "Spielen");
}

// The limit counts characters, not bytes: each of these takes three bytes in UTF-8. Of the eleven
// entered, five stay for Chinese and ten for Japanese.
TEST_F(ServiceTest, ChineseNamesAreLimitedToFewerCharacters) {
    const Ref<InputField> field = Node::Create()->Add<InputField>();
    const std::pair<const char*, const char*> cases[] = {{"zh_CN.UTF-8", "一二三四五"},
                                                         {"ja_JP.UTF-8", "一二三四五六七八九十"}};
    for (const auto& [language, kept] : cases) {
        setenv("LANG", language, 1);
        LanguageManager::instance().SetInputFieldCharacterLimit(field);
        field->SetValue("一二三四五六七八九十百");
        EXPECT_EQ(field->Value(), kept) << language;
    }
}

TEST_F(ServiceTest, AdvertsCompleteAtOnceInTestModeAndOtherwiseOnceWhenFlagged) {
    Journal journal;
    SdkManager& adverts = SdkManager::GetSingleton();
    adverts.ShowInterstitial(journal.Note("a"));
    adverts.ShowRewardedAd(journal.Note("b"));
    // Advert c is requested outside test mode, so it waits for the flag that is raised after the
    // first check; a and b have completed by then.
    adverts.isTest = false;
    adverts.ShowRewardedAd(journal.Note("c"));
    RunFrames(3);
    EXPECT_EQ(journal.Take(), "ab");
    adverts.isShowRewardedVideoCallBack = true;
    RunFrames(3);
    EXPECT_EQ(journal.Take(), "c");
}

} // namespace
