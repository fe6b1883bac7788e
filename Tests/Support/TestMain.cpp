/*
 * Surrounds the one test of a process with engine start-up and a closing fault count. SetUp runs
 * before the test and TearDown after it, and ExpectFaults changes the number that TearDown
 * compares with.
 */
#include "Engine/Platform/Device.h"
#include "Engine/Platform/FrameLoop.h"
#include "Engine/Resources/Resources.h"
#include "Engine/Scene/Faults.h"
#include "Tests/Support/Support.h"

#include <cstdlib>

using namespace Engine;

namespace {

int g_expectedFaults = 0;

class EngineEnvironment final : public testing::Environment {
public:
    void SetUp() override {
        // The game's singletons live for the whole run, so a second test would find what the first one left.
        ASSERT_LE(testing::UnitTest::GetInstance()->test_to_run_count(), 1) << "Run one test at a time, or use CTest.";
        // Set before the engine starts, so that whatever looks up the data home from then on finds
        // the scratch folder.
        setenv("XDG_DATA_HOME", Testing::ScratchFolder().c_str(), 1);
        FrameLoop::Start(1);
        Resources::Mount(Device::ResourceFolder());
    }

    void TearDown() override { EXPECT_EQ(Faults::Count(), g_expectedFaults) << "The faults are in the log."; }
};

} // namespace

void Testing::ExpectFaults(int count) {
    g_expectedFaults = count;
}

int main(int argumentCount, char** arguments) {
    testing::InitGoogleTest(&argumentCount, arguments);
    // GoogleTest takes ownership of the environment and deletes it.
    testing::AddGlobalTestEnvironment(new EngineEnvironment);
    return RUN_ALL_TESTS();
}
