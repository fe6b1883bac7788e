#include "Engine/Save/SaveStore.h"
#include "Engine/Scene/Routine.h"
#include "Source/Code/Frame/Time/Tick.h"
#include "Source/Code/Game/Controller/SceneController.h"
#include "Source/Code/Game/Ui/JieSuanPanel.h"
#include "Source/Code/Game/Ui/KaiShiPanel.h"
#include "Tests/Playtest/Soak/Monkey.h"
#include "Tests/Source/RunningGame.h"

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <limits>
#include <malloc.h>
#include <sys/wait.h>
#include <unistd.h>

#ifdef __SANITIZE_ADDRESS__
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

using namespace Playtest;
using namespace Testing;

namespace {

std::size_t BytesInUse() {
#ifdef __SANITIZE_ADDRESS__
    return __sanitizer_get_current_allocated_bytes();
#else
    return mallinfo2().uordblks + mallinfo2().hblkhd;
#endif
}

struct Holdings {
    std::size_t bytes = BytesInUse();
    std::size_t objects = Object::LiveCount();
    std::size_t callbacks = Tick::PendingCount() + Tweens::RunningCount() + Routine::RunningCount();
};

/// Ten loads, of each mode and gun and of several maps. Most are cut short with bodies falling and a finger on the
/// trigger, and one is played to its pay.
Holdings PlayTenLevels() {
    const std::pair<int, bool> levels[] = {{2, false},  {3, false},  {9, false}, {11, false}, {1, true},
                                           {16, false}, {25, false}, {2, true},  {44, false}};
    const Node& trigger = Hub().gameInfo.tuozhuaiGo->Host();
    for (const auto& [number, isRoguelike] : levels) {
        PlayLevel(number, isRoguelike);
        Press(PixelOf(trigger));
        KillEnemies(2, true);
        RunFrames(8, 0.1f);
        Release();
    }
    PlayLevel(1);
    KillEnemies();
    RunFrames(50, 0.1f);
    Tap(*Hub().jiesuanInfo->nextBtnGo);
    RunFrames(30, 0.1f);
    EXPECT_TRUE(IsShown(*Hub().kaishiInfo->rootGo));
    return {};
}

/// The child's side: plays on the save file until it is killed, and tells each new state before the frame commits it.
[[noreturn]] void PlayAndTell(const std::string& file, int seed, int pipeEnd) {
    Log::SetSink([](Log::Level, const std::string&) {});
    SaveStore::Open(file);
    GameRun run;
    if (seed == 1)
        Monkey::GiveHeadStart(seed);
    Progress told;
    Monkey monkey(run, seed);
    monkey.onFrame = [&] {
        if (const Progress now = Progress::Saved(); now != told) {
            dprintf(pipeEnd, "%s\n", now.Line().c_str());
            told = now;
        }
    };
    monkey.Play(std::numeric_limits<double>::infinity());
    _exit(EXIT_FAILURE);
}

bool ReadLine(int pipeEnd, std::vector<std::string>& lines) {
    std::string line;
    for (char letter = 0; read(pipeEnd, &letter, 1) == 1; line += letter) {
        if (letter == '\n') {
            lines.push_back(line);
            return true;
        }
    }
    return false;
}

} // namespace

TEST(Endurance, MemoryObjectsAndCallbacksLevelOffOverTwoHundredLoads) {
    // Lists keep the room of their busiest moment. This is less than a kilobyte for each load that is measured.
    constexpr std::size_t kSpareBytes = 64 * 1024;
    Log::SetSink([](Log::Level, const std::string&) {});
    OpenGame();
    std::vector<Holdings> rounds;
    rounds.reserve(20);
    while (rounds.size() < 20)
        rounds.push_back(PlayTenLevels());

    const auto most = [&rounds](std::size_t first, std::size_t Holdings::*what) {
        return std::ranges::max(std::span(rounds).subspan(first, 5), {}, what).*what;
    };
    EXPECT_LE(most(15, &Holdings::objects), most(5, &Holdings::objects));
    EXPECT_LE(most(15, &Holdings::callbacks), most(5, &Holdings::callbacks));
    EXPECT_LE(most(15, &Holdings::bytes), most(5, &Holdings::bytes) + kSpareBytes);
}

// The monkey's checks hold each state to be whole: no win without its level, no purchase without its price.
TEST(Endurance, AKilledGameLeavesTheSaveAsOneOfItsLastTwoFramesHadIt) {
    const std::string file = ScratchFolder() + "/save.db";
    const LogCapture log;
    for (int life = 1; life <= 6; ++life) {
        int pipeEnds[2];
        ASSERT_EQ(pipe(pipeEnds), 0);
        const pid_t game = fork();
        ASSERT_GE(game, 0);
        if (game == 0)
            PlayAndTell(file, life, pipeEnds[1]);
        close(pipeEnds[1]);

        // A commit follows each line at once, so a short delay lands in it and a long one anywhere.
        std::vector<std::string> states;
        for (int changes = Random().Int(2, 5); changes > 0; --changes)
            ReadLine(pipeEnds[0], states);
        usleep(useconds_t(Random().Int(0, life % 2 == 0 ? 2000 : 200000)));
        kill(game, SIGKILL);
        int status = 0;
        waitpid(game, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "The game broke down in life " << life;
        while (ReadLine(pipeEnds[0], states)) {
        }
        close(pipeEnds[0]);

        SaveStore::Open(file);
        const std::string saved = Progress::Saved().Line();
        SaveStore::Close();
        EXPECT_TRUE(saved == states.back() || saved == states.end()[-2]) << saved << "\nafter\n" << states.back();
    }
    EXPECT_TRUE(log.errors.empty());
}
