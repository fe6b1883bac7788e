#include "Engine/Save/SaveStore.h"
#include "Engine/Scene/Routine.h"
#include "Source/Code/Frame/Time/Tick.h"
#include "Source/Code/Game/Controller/SceneController.h"
#include "Source/Code/Game/Ui/JieSuanPanel.h"
#include "Source/Code/Game/Ui/KaiShiPanel.h"
#include "Tests/Playtest/Soak/Monkey.h"
#include "Tests/Source/RunningGame.h"

#include <algorithm>
#include <array>
#include <climits>
#include <csignal>
#include <cstdio>
#include <limits>
#include <malloc.h>
#include <poll.h>
#include <sys/inotify.h>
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
    Progress told;
    const auto tell = [&] {
        if (const Progress now = Progress::Saved(); now != told) {
            dprintf(pipeEnd, "%s\n", now.Line().c_str());
            told = now;
        }
    };
    tell();
    Monkey::GiveHeadStart(seed);
    Monkey monkey(run, seed);
    monkey.onFrame = tell;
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

/// Returns once that has happened to a file in the folder so many times, or the game has ended by itself.
void AwaitFileEvents(const std::string& folder, std::uint32_t kind, int count, int pipeEnd) {
    const int watch = inotify_init();
    inotify_add_watch(watch, folder.c_str(), kind);
    pollfd sources[] = {{watch, POLLIN}, {pipeEnd, 0}};
    std::array<char, sizeof(inotify_event) + NAME_MAX + 1> events;
    while (count-- > 0 && poll(sources, 2, -1) > 0 && sources[1].revents == 0)
        EXPECT_GT(read(watch, events.data(), events.size()), 0);
    // Closing a watch takes milliseconds, which would let the moment pass; the process ends soon enough.
}

} // namespace

TEST(Endurance, MemoryObjectsAndCallbacksLevelOffOverTwoHundredLoads) {
    // Pools and lists keep the size of their busiest moment, and a rare picture is loaded late. What is compared lies a
    // hundred loads apart.
    constexpr std::size_t kSpareObjects = 8;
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
    EXPECT_LE(most(15, &Holdings::objects), most(5, &Holdings::objects) + kSpareObjects);
    EXPECT_LE(most(15, &Holdings::callbacks), most(5, &Holdings::callbacks));
    EXPECT_LE(most(15, &Holdings::bytes), most(5, &Holdings::bytes) + kSpareBytes);
}

// The monkey's checks hold each state to be whole: no win without its level, no purchase without its price.
TEST(Endurance, AKilledGameLeavesTheSaveAsOneOfItsLastTwoFramesHadIt) {
    const std::string file = ScratchFolder() + "/save.db";
    const LogCapture log;
    for (int life = 0; life < 9; ++life) {
        int pipeEnds[2];
        ASSERT_EQ(pipe(pipeEnds), 0);
        const pid_t game = fork();
        ASSERT_GE(game, 0);
        if (game == 0)
            PlayAndTell(file, life, pipeEnds[1]);
        close(pipeEnds[1]);

        // In turn: just after a commit, which ends by deleting its journal; in the middle of one; at any moment.
        std::vector<std::string> states;
        ReadLine(pipeEnds[0], states);
        AwaitFileEvents(ScratchFolder(), life % 3 == 1 ? IN_MODIFY : IN_DELETE, Random().Int(1, 4), pipeEnds[0]);
        if (life % 3 == 2)
            usleep(useconds_t(Random().Int(0, 300000)));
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
        const bool isOneBehind = states.size() > 1 && saved == states.end()[-2];
        EXPECT_TRUE(saved == states.back() || isOneBehind) << saved << "\nafter\n" << states.back();
    }
    EXPECT_TRUE(log.errors.empty());
}
