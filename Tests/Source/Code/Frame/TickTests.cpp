/*
 * Checks the scheduler for timed callbacks, per-frame updates and tweens, and the ordered set
 * ArrayDictionary. The callbacks write marks into a journal, so its text shows what ran and in
 * which order. Nothing runs when it is added; the tests move time on with RunFrames or RunFor and
 * then take the text. Several tests change the schedule during a pass to pin down what that pass
 * may still run.
 */
#include "Source/Code/Frame/ArrayDictionary.h"
#include "Tests/Source/Framework.h"

using namespace Testing;

namespace {

struct TickTest : testing::Test {
    Journal journal;
    TickTest() { StartFramework(); }
};

TEST_F(TickTest, TimedCallbacksRunAsOftenAsAskedOnTheirOwnClock) {
    // A repeat of 0 means without end. The last row runs at half speed on game time, so about four
    // real seconds hold two intervals of one second.
    const struct {
        float interval;
        unsigned repeat;
        bool onRealTime;
        float timeScale;
        std::size_t runsInFourSeconds;
    } cases[] = {
        {0, 1, true, 1, 1}, {1, 3, true, 1, 3},  {0.5f, 0, true, 1, 8},  {5, 1, true, 1, 0},
        {2, 1, true, 0, 1}, {2, 1, false, 0, 0}, {1, 0, false, 0.5f, 2},
    };
    for (const auto& c : cases) {
        Time::SetScale(c.timeScale);
        Tick::AddCallback(journal.Note("x"), c.interval, c.repeat, c.onRealTime);
        // 67 frames of 1/16 s are 4.1875 s, a little past the fourth second, so a run due at
        // exactly 4 s is counted. The step is exact in binary and adds no rounding.
        RunFrames(67, 1.0f / 16);
        EXPECT_EQ(journal.Take().size(), c.runsInFourSeconds) << c.interval << " s, " << c.repeat << " times";
        // Endless callbacks would otherwise run on into the next case.
        Tick::Clear();
    }
}

TEST_F(TickTest, RemovalGoesByEqualCallbackOrById) {
    const Action method{&journal, &Journal::NoteM};
    EXPECT_EQ(Tick::AddCallback(method), 0);
    EXPECT_EQ(Tick::AddCallback(method), 1);
    // A newly built but equal callback removes both entries added above.
    Tick::RemoveCallback(Action{&journal, &Journal::NoteM});
    const Action a = journal.Note("a");
    Tick::RemoveCallback(Tick::AddCallback(a));
    Tick::AddCallback(a);
    Tick::AddUpdate(method);
    Tick::AddUpdate(method);
    RunFrames();
    // The single m comes from the update, which was added twice but is kept once. Updates run
    // before timed callbacks, so it stands before the a.
    EXPECT_EQ(journal.Take(), "ma");

    Tick::RemoveUpdate({&journal, &Journal::NoteM});
    RunFrames();
    EXPECT_EQ(journal.Take(), "");
}

TEST_F(TickTest, APassWorksOnWhatWasThereAtItsStart) {
    // Clear runs in mid-pass. "due" was already due when the pass began and still runs, "late" is
    // dropped, and "new" has to wait for the next frame.
    Tick::AddCallback({&journal, [&] {
                           Tick::Clear();
                           Tick::AddCallback(journal.Note("new"));
                       }});
    Tick::AddCallback(journal.Note("due"));
    Tick::AddCallback(journal.Note("late"), 0.5f);
    RunFrames();
    EXPECT_EQ(journal.Take(), "due");
    RunFor(1);
    EXPECT_EQ(journal.Take(), "new");
}

TEST_F(TickTest, CallbacksEndWithTheirOwnerEvenInMidPass) {
    const Ref<Node> owner = Node::Create();
    const Action owned{owner, [&] { journal.text += "x"; }};
    // Runs first and destroys the owner, so the update behind it must be skipped in this same
    // pass. The endless timed callback must be gone as well, long before its 100 seconds are up.
    Tick::AddUpdate({owner, [owner] { owner->Destroy(); }});
    Tick::AddUpdate(owned);
    Tick::AddCallback(owned, 100, 0);
    RunFrames(2);
    EXPECT_EQ(journal.text, "");
    EXPECT_EQ(Tick::PendingCount(), 0);
}

TEST_F(TickTest, AFailureEndsThePassAndTheRestRunsNextFrame) {
    // The throw keeps "x" from running in this frame. It must run just once later, and the failed
    // callback must not be tried again, hence a single fault.
    Tick::AddCallback(Action::Unowned([] { throw std::runtime_error("broken"); }));
    Tick::AddCallback(journal.Note("x"));
    RunFrames();
    EXPECT_EQ(journal.Take(), "");
    RunFrames(3);
    EXPECT_EQ(journal.Take(), "x");
    ExpectFaults(1);
}

TEST_F(TickTest, TweensReportEvenStepsThenComplete) {
    const Delegate<float> note{&journal, [&](float value) { journal.text += ToText(value) + " "; }};
    EXPECT_EQ(Tick::StartTweenFloat(8, 0, 1, note, journal.Note("end")), 1);
    // Killed before a frame has run, so it reports neither a value nor its end.
    Tick::KillTweenFloat(Tick::StartTweenFloat(0, 1, 0, note, journal.Note("killed")));
    // Four frames of 0.25 s fill the one second, each taking 2 off the 8. The two frames left over
    // must add nothing.
    RunFrames(6, 0.25f);
    EXPECT_EQ(journal.Take(), "6 4 2 0 end");

    // With 3 as the last argument the same tween reports just the halfway value and the end.
    Tick::StartTweenFloat(8, 0, 1, note, nullptr, 3);
    RunFrames(6, 0.25f);
    EXPECT_EQ(journal.Take(), "4 0 ");
}

TEST_F(TickTest, TheTimeScaleCannotBeSetToZero) {
    Tick::SetTimeScale(0.25f);
    // Zero has no reciprocal. The refused call must leave the earlier scale of 0.25, and so the
    // reciprocal of 4, in place.
    EXPECT_EQ(MessageOf([] { Tick::SetTimeScale(0); }), "不能设置为0");
    EXPECT_EQ(Time::Scale(), 0.25f);
    EXPECT_EQ(Tick::reciprocalTimeScale(), 4);
}

TEST(ArrayDictionaryTest, KeepsDistinctItemsInOrderEvenWhenTheirHashesCollide) {
    struct Item {
        int value;
        explicit operator bool() const { return value != 0; }
        bool operator==(const Item&) const = default;
        // The same hash for all items forces collisions, so equality alone has to tell them apart.
        std::size_t Hash() const { return 7; }
    };
    ArrayDictionary<Item> set;
    // The 0 counts as empty and the second 3 as a duplicate, which leaves 3, 1, 2. Removing index
    // 1 then takes out the 1, and removing the absent 9 changes nothing.
    for (const int value : {3, 0, 1, 3, 2})
        set.Add({value});
    set.RemoveAt(1);
    set.Remove({9});
    EXPECT_EQ(set.ToArray(), (std::vector<Item>{{3}, {2}}));
    EXPECT_FALSE(set.ContainsKey({1}));
}

} // namespace
