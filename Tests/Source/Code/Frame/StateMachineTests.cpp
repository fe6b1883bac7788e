/*
 * Checks the order of exits and entries in state machines, both plain ones and ones nested as a
 * state or run as a component. The machines print each change to standard output, and TraceOf
 * captures that text so that whole sequences can be compared. The small states count their ticks
 * or change state while being entered. AddStates registers the states and names the initial one,
 * which Initialize or Start then enters.
 */
#include "Source/Code/Frame/FSM/Base/BHState.h"
#include "Source/Code/Frame/FSM/Base/MonoFSM.h"
#include "Tests/Source/Framework.h"

using namespace DorvFSM;
using namespace Testing;

namespace {

struct Idle : BState {
    int frames = 0;
    int manualTicks = 0;
    void Execute() override { ++frames; }
    void ManualExecute() override { ++manualTicks; }
};
struct Dozing : Idle {};
struct Stranger : BState {};
// Leaves again from inside its own entry, so one change is nested in another.
struct Passing : BState {
    void Enter(const std::any& obj) override {
        BState::Enter(obj);
        Machine()->ChangeState<Dozing>();
    }
};

// Both a state of Plain and a machine with states of its own.
struct Resting : BHState {
    void AddStates() override {
        AddState<Idle>();
        AddState<Dozing>();
        SetInitialState<Idle>();
    }
};

struct Plain : BFSM {
    void AddStates() override {
        AddState<Idle>();
        AddState<Dozing>();
        AddState<Passing>();
        AddState<Resting>();
        SetInitialState<Idle>();
    }
};

struct Driven : MonoFSM {
    void AddStates() override {
        AddState<Idle>();
        SetInitialState<Idle>();
        // One manual tick for each second of game time.
        SetUpdateFrequency(1);
    }
};

std::string TraceOf(const std::function<void()>& call) {
    testing::internal::CaptureStdout();
    call();
    return testing::internal::GetCapturedStdout();
}

TEST(StateMachineTest, ChangesExitThenEnterAndAChangeFromAnEntryWins) {
    Plain machine;
    EXPECT_EQ(TraceOf([&] { machine.Initialize(); }), "Plain:Enter(Idle)\n");
    EXPECT_EQ(TraceOf([&] { machine.ChangeState<Idle>(); }), "Plain:Exit(Idle)\nPlain:Enter(Idle)\n");
    // The change made inside Passing's entry must survive the end of the outer change: Dozing is
    // current and Passing is the previous state.
    machine.ChangeState<Passing>();
    EXPECT_TRUE(machine.IsCurrentState<Dozing>());
    EXPECT_FALSE(machine.IsCurrentState<Idle>());
    EXPECT_TRUE(machine.IsPreviousState<Passing>());

    // Removing the current state does not leave it. Its exit still runs at the next change.
    machine.RemoveState<Dozing>();
    EXPECT_EQ(TraceOf([&] { machine.ChangeState<Idle>(); }), "Plain:Exit(Dozing)\nPlain:Enter(Idle)\n");
}

TEST(StateMachineTest, MisuseThrowsAndLeavesTheCurrentState) {
    Plain machine;
    machine.Initialize();
    // The lookup has to fail before the current state is left, which is why Idle is still current
    // afterwards.
    EXPECT_TRUE(MessageOf([&] {
                    machine.ChangeState<Stranger>();
                }).starts_with("\nStranger could not be found in the state machine"));
    EXPECT_TRUE(machine.IsCurrentState<Idle>());
    EXPECT_EQ(MessageOf([] { BFSM().Initialize(); }),
              "\nBFSMInitial state not specified.\tSpecify the initial state inside the AddStates()!!!\n");
}

TEST(StateMachineTest, SubStatesRestartAtEveryEntry) {
    Plain machine;
    machine.Initialize();
    machine.ChangeState<Resting>();
    Resting& resting = *machine.GetState<Resting>();
    resting.ChangeState<Dozing>();
    // One tick of the outer machine reaches the current inner state, so Dozing counts one frame.
    machine.OnExecute();
    EXPECT_EQ(resting.GetState<Dozing>()->frames, 1);
    EXPECT_EQ(resting.GetState<Dozing>()->GetSuperMachine<Plain>(), &machine);
    // The inner state is left before the outer one, and on the way back the outer one is entered
    // first. The inner machine then begins at Idle again, not at Dozing where it was left.
    EXPECT_EQ(TraceOf([&] { machine.GoToPreviousState(); }),
              "Resting:Exit(Dozing)\nPlain:Exit(Resting)\nPlain:Enter(Idle)\n");
    EXPECT_EQ(TraceOf([&] { machine.GoToPreviousState(); }),
              "Plain:Exit(Idle)\nPlain:Enter(Resting)\nResting:Enter(Idle)\n");
}

TEST(StateMachineTest, AComponentMachineStartsOnceAndTicksManuallyOnGameTime) {
    const Ref<Driven> machine = Node::Create()->Add<Driven>();
    const auto start = [&] {
        // Start is called by hand before any frame runs, and still the trace may hold just one
        // entry.
        machine->Start();
        RunFor(2.5f);
    };
    EXPECT_EQ(TraceOf(start), "Driven:Enter(Idle)\n");
    const Idle& idle = *machine->GetState<Idle>();
    // In 2.5 seconds the ticks fall due at 1 and 2 seconds.
    EXPECT_EQ(idle.manualTicks, 2);

    Time::SetScale(0);
    const int frames = idle.frames;
    // With game time stopped, Execute still runs in each frame while the manual ticks stand still.
    RunFrames(200);
    EXPECT_EQ(idle.frames, frames + 200);
    EXPECT_EQ(idle.manualTicks, 2);

    // No frame runs here. The restart adds one tick by itself, and a second start while already
    // running must add none.
    machine->StopManualExecute();
    machine->StartManualExecute();
    machine->StartManualExecute();
    EXPECT_EQ(idle.manualTicks, 3);
}

} // namespace
