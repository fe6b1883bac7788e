#include "Engine/Math/Random.h"
#include "Engine/Save/SaveStore.h"
#include "Tests/Support/Support.h"

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>

using namespace Engine;
using namespace Testing;

namespace {

std::string File() {
    return ScratchFolder() + "/holdpoint/save.db";
}

} // namespace

TEST(SaveStore, KeepsValuesOfEachTypeAcrossARestart) {
    const std::string hostile = "'); DROP TABLE entries; --";
    SaveStore::Open(File());
    SaveStore::SaveInt("coins", -7);
    SaveStore::SaveFlag("sound", false);
    SaveStore::SaveText(hostile, hostile);
    SaveStore::SaveText("digits", "12");
    SaveStore::Open(File());

    EXPECT_EQ(SaveStore::LoadInt("coins", 0), -7);
    EXPECT_FALSE(SaveStore::LoadFlag("sound", true));
    EXPECT_EQ(SaveStore::LoadText(hostile), hostile);
    EXPECT_EQ(SaveStore::LoadInt("digits", 5), 5);
    EXPECT_EQ(SaveStore::LoadText("coins", "other type"), "other type");
    EXPECT_TRUE(SaveStore::LoadFlag("absent", true));
}

TEST(SaveStore, MovesEveryDamagedFileAsideAndBeginsAnew) {
    SaveStore::Open(File());
    SaveStore::SaveText("filler", std::string(20000, 'x'));
    SaveStore::Close();
    const std::function<void()> damages[] = {
        [] { std::filesystem::resize_file(File(), 9000); },
        [] { std::ofstream(File()) << "This is not a database, but it is somebody's file."; },
    };
    for (const auto& damage : damages) {
        damage();
        const LogCapture log;
        SaveStore::Open(File());
        SaveStore::SaveInt("level", 3);
        SaveStore::Open(File());
        EXPECT_EQ(SaveStore::LoadInt("level", 1), 3);
        EXPECT_EQ(log.errors.size(), 1u);
        SaveStore::Close();
    }
    EXPECT_EQ(std::filesystem::file_size(File() + ".damaged"), 9000u);
    EXPECT_TRUE(std::filesystem::exists(File() + ".damaged2"));
}

TEST(SaveStore, PlaysOnFromMemoryWhereNothingCanBeWritten) {
    std::ofstream(ScratchFolder() + "/holdpoint") << "A file where the folder should be.";
    const LogCapture log;
    SaveStore::Open(File());
    SaveStore::SaveInt("level", 3);
    RunFor(1);
    EXPECT_EQ(SaveStore::LoadInt("level", 1), 3);
    EXPECT_EQ(log.errors.size(), 1u);
}

TEST(SaveStore, AFullDiskKeepsTheLastGoodSaveAndCatchesUpLater) {
    SaveStore::Open(File());
    SaveStore::SaveInt("coins", 100);
    RunFrames();

    std::signal(SIGXFSZ, SIG_IGN);
    rlimit roomy{};
    getrlimit(RLIMIT_FSIZE, &roomy);
    const rlimit full{std::filesystem::file_size(File()), roomy.rlim_max};
    setrlimit(RLIMIT_FSIZE, &full);
    const LogCapture log;
    SaveStore::SaveInt("coins", 0);
    SaveStore::SaveText("gun", std::string(50000, 'x'));
    RunFor(20);
    setrlimit(RLIMIT_FSIZE, &roomy);
    EXPECT_EQ(log.errors.size(), 1u);

    const std::string whileFull = ScratchFolder() + "/copy";
    std::filesystem::copy(std::filesystem::path(File()).parent_path(), whileFull);
    SaveStore::Open(whileFull + "/save.db");
    EXPECT_EQ(SaveStore::LoadInt("coins", -1), 100);
    EXPECT_EQ(SaveStore::LoadText("gun"), "");
    SaveStore::Open(File());
    EXPECT_EQ(SaveStore::LoadInt("coins", -1), 0);
    EXPECT_EQ(SaveStore::LoadText("gun").size(), 50000u);
}

TEST(SaveStore, AKilledProcessLeavesAllOrNoneOfAFramesWrites) {
    const std::string file = File();
    const LogCapture log;
    for (int round = 0; round < 25; ++round) {
        int started[2];
        ASSERT_EQ(pipe(started), 0);
        const pid_t buyer = fork();
        if (buyer == 0) {
            SaveStore::Open(file);
            for (int frame = 0;; ++frame) {
                SaveStore::SaveInt("coins", SaveStore::LoadInt("coins", 0) - 10);
                if (frame == 1 && round == 0) // Once exactly between the two writes, then at any moment.
                    raise(SIGKILL);
                SaveStore::SaveInt("guns", SaveStore::LoadInt("guns", 0) + 1);
                RunFrames();
                if (frame == 1)
                    close(started[1]);
            }
        }
        close(started[1]);
        char nothing = 0;
        EXPECT_EQ(read(started[0], &nothing, 1), 0);
        close(started[0]);
        usleep(useconds_t(Random().Int(0, 5000)));
        kill(buyer, SIGKILL);
        waitpid(buyer, nullptr, 0);

        SaveStore::Open(file);
        EXPECT_GT(SaveStore::LoadInt("guns", 0), round);
        EXPECT_EQ(SaveStore::LoadInt("coins", 0), -10 * SaveStore::LoadInt("guns", 0));
        SaveStore::Close();
    }
    EXPECT_TRUE(log.errors.empty());
}
