/*
 * Runs the save store against a real file and checks what is found after a restart, damage, a full
 * disk or a sudden kill. Calling Open again on the same path plays the restart, and frames are run
 * where writes have to be committed first. Tests with a second process use pipes without sending a
 * byte: one side closes its end, and the other sees read return 0.
 */
#include "Engine/Math/Random.h"
#include "Engine/Save/SaveStore.h"
#include "Tests/Support/Support.h"

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

using namespace Engine;
using namespace Testing;

namespace {

std::string File() {
    return ScratchFolder() + "/holdpoint/save.db";
}

std::string Bytes(const std::string& file) {
    std::ifstream stream(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(stream), {}};
}

struct Holder {
    pid_t process;
    /// Closing it lets the holder close the store and exit.
    int release;
};

/// Another process that opens the save, commits the coins and keeps the file open.
Holder HoldInAnotherProcess(int coins) {
    // Both pipes signal by end of file: read returns 0 once every copy of the write end is closed,
    // so each process has to close the ends it does not use or a read would wait forever.
    int committed[2];
    int release[2];
    EXPECT_EQ(pipe(committed), 0);
    EXPECT_EQ(pipe(release), 0);
    const pid_t process = fork();
    if (process == 0) {
        close(committed[0]);
        close(release[1]);
        const bool isOpen = SaveStore::Open(File());
        SaveStore::SaveInt("coins", coins);
        RunFrames();
        close(committed[1]);
        char nothing = 0;
        const bool isReleased = read(release[0], &nothing, 1) == 0;
        SaveStore::Close();
        // _Exit skips the exit handlers and static destructors that the child has copied from the
        // test runner.
        std::_Exit(isOpen && isReleased ? EXIT_SUCCESS : EXIT_FAILURE);
    }
    close(committed[1]);
    close(release[0]);
    char nothing = 0;
    // A child that dies early also ends this wait, so whether its Open worked shows only in the
    // exit status.
    EXPECT_EQ(read(committed[0], &nothing, 1), 0);
    close(committed[0]);
    return {process, release[1]};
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
    // A value of another type counts as absent: the text 12 is not read as a number, so the
    // fallback 5 comes back.
    EXPECT_EQ(SaveStore::LoadInt("digits", 5), 5);
    EXPECT_EQ(SaveStore::LoadText("coins", "other type"), "other type");
    EXPECT_TRUE(SaveStore::LoadFlag("absent", true));
}

TEST(SaveStore, MovesEveryDamagedFileAsideAndBeginsAnew) {
    SaveStore::Open(File());
    // The filler takes the file past 9000 bytes, so the resize below cuts it off instead of
    // padding it.
    SaveStore::SaveText("filler", std::string(20000, 'x'));
    SaveStore::Close();
    const std::function<void()> damages[] = {
        [] { std::filesystem::resize_file(File(), 9000); },
        [] { std::ofstream(File()) << "This is not a database, but it is somebody's file."; },
    };
    // The second damage hits the file begun anew in the first round, so two files are set aside
    // and need different names.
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

TEST(SaveStore, SavesOnWhereNoLockCanBeTaken) {
    // A folder in the lock file's place keeps it from being opened for writing, yet Open has to
    // succeed without an error.
    std::filesystem::create_directories(File() + ".lock");
    const LogCapture log;
    EXPECT_TRUE(SaveStore::Open(File()));
    SaveStore::SaveInt("level", 3);
    SaveStore::Open(File());
    EXPECT_EQ(SaveStore::LoadInt("level", 1), 3);
    EXPECT_TRUE(log.errors.empty());
}

TEST(SaveStore, AFullDiskKeepsTheLastGoodSaveAndCatchesUpLater) {
    SaveStore::Open(File());
    SaveStore::SaveInt("coins", 100);
    RunFrames();

    // Growing a file past the limit raises SIGXFSZ, which would end the test process; when it is
    // ignored, the write just fails with an error.
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit roomy{};
    getrlimit(RLIMIT_FSIZE, &roomy);
    // Only the soft limit drops to the present file size. The hard limit stays, so the old soft
    // limit can be set back afterwards.
    const rlimit full{std::filesystem::file_size(File()), roomy.rlim_max};
    setrlimit(RLIMIT_FSIZE, &full);
    const LogCapture log;
    SaveStore::SaveInt("coins", 0);
    // Too big for the present file, so the commit has to grow it. The coins belong to the same
    // frame and must fail along with the text.
    SaveStore::SaveText("gun", std::string(50000, 'x'));
    RunFor(20);
    setrlimit(RLIMIT_FSIZE, &roomy);
    EXPECT_EQ(log.errors.size(), 1u);

    const std::string whileFull = ScratchFolder() + "/copy";
    // Copies the whole folder, with whatever lies beside the database, before another frame can
    // run: this is what a restart on the full disk would find.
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
                // Each frame takes 10 coins and adds one gun, so whole frames leave coins at -10
                // times guns. The rounds share one file, so the counts carry on.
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
        // Until this wait returns, the dead buyer keeps its process id, so the kill above cannot
        // hit another process, even in round 0.
        waitpid(buyer, nullptr, 0);

        SaveStore::Open(file);
        // Round 0 has one whole purchase, its second being cut in half; each later round runs two
        // full frames before the kill.
        EXPECT_GT(SaveStore::LoadInt("guns", 0), round);
        EXPECT_EQ(SaveStore::LoadInt("coins", 0), -10 * SaveStore::LoadInt("guns", 0));
        SaveStore::Close();
    }
    EXPECT_TRUE(log.errors.empty());
}

TEST(SaveStore, ASecondProcessIsRefusedAndWritesNothing) {
    const Holder holder = HoldInAnotherProcess(40);
    const std::string held = Bytes(File());
    EXPECT_FALSE(SaveStore::Open(File()));
    SaveStore::SaveInt("coins", 7);
    SaveStore::SaveInt("level", 2);
    RunFrames();
    SaveStore::Close();
    EXPECT_TRUE(Bytes(File()) == held);

    close(holder.release);
    int status = 0;
    waitpid(holder.process, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == EXIT_SUCCESS);
    EXPECT_TRUE(SaveStore::Open(File()));
    // What the refused process saved must not surface later, so 40 stands and level falls back to
    // 1.
    EXPECT_EQ(SaveStore::LoadInt("coins", 0), 40);
    EXPECT_EQ(SaveStore::LoadInt("level", 1), 1);
}

TEST(SaveStore, AHolderKilledOutrightBlocksNoLaterOpen) {
    const Holder holder = HoldInAnotherProcess(40);
    EXPECT_FALSE(SaveStore::Open(File()));
    kill(holder.process, SIGKILL);
    waitpid(holder.process, nullptr, 0);
    close(holder.release);

    const LogCapture log;
    EXPECT_TRUE(SaveStore::Open(File()));
    EXPECT_EQ(SaveStore::LoadInt("coins", 0), 40);
    SaveStore::SaveInt("coins", 41);
    SaveStore::Open(File());
    EXPECT_EQ(SaveStore::LoadInt("coins", 0), 41);
    EXPECT_TRUE(log.errors.empty());
}
