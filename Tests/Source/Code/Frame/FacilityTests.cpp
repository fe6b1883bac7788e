/*
 * Tests the helpers that the game's code is built on: object pools, timers, queued callbacks,
 * event dispatch, comparers and the panel manager. Waiting is simulated: a test steps frames of a
 * chosen length, calls Tick::Update or sets an idle time back. The order of calls is mostly
 * checked by letting callbacks append to a string. The panel tests share a fixture that supplies a
 * template and a canvas.
 */
#include "Engine/Resources/Resources.h"
#include "Engine/Scene/Scene.h"
#include "Source/Code/Frame/AnimNotify/AnimNotify.h"
#include "Source/Code/Frame/Comparers.h"
#include "Source/Code/Frame/Coroutine/CoroutineManager.h"
#include "Source/Code/Frame/ObserverEvent/EventDispatcher.h"
#include "Source/Code/Frame/QueueAction.h"
#include "Source/Code/Frame/ResourcesLoad/ResLoadInfo.h"
#include "Source/Code/Frame/ScriptPool/ScriptPool.h"
#include "Source/Code/Frame/Time/SafeTimer.h"
#include "Source/Code/Frame/Time/Tick.h"
#include "Source/Code/Game/Manager/UIPanelManager.h"
#include "Source/Code/Utils/GameUtils.h"
#include "Source/Components.h"
#include "Tests/Support/Support.h"

using namespace Testing;
using Fralk::UI::Window::UIPanelManager;
using Pellum::SafeTimer;

TEST(ScriptPool, ReusesWhatItHandedOutAndFreesWhatStaysIdle) {
    auto timer = ScriptPool<SafeTimer>::GetIdleObject();
    timer->Start(5);
    // Neither an object that the pool did not hand out nor a second return of the same one may add
    // to the idle list. The next request must therefore get the timer, and the one after it
    // something else.
    SafeTimer stranger;
    stranger.RecoveryScriptPool();
    timer->RecoveryScriptPool();
    timer->RecoveryScriptPool();
    EXPECT_FALSE(timer->IsRunning());
    EXPECT_EQ(GameUtils::OnGetIdleObject<SafeTimer>(), timer);
    // Only a weak reference is kept, so at the end of the test it shows that the pool itself holds
    // on to an object in use.
    const std::weak_ptr inUse = ScriptPool<SafeTimer>::GetIdleObject();
    EXPECT_NE(inUse.lock(), timer);

    timer->RecoveryScriptPool();
    timer->idleStartTime -= std::chrono::seconds(150);
    // An idle time of 150 s is too short. Had this check dropped the timer, it would be gone as
    // soon as the test lets go of it, and the first expectation on `idle` would fail.
    PoolData::Instance().CheckRecoveryScript();
    timer->idleStartTime -= std::chrono::seconds(51);
    const std::weak_ptr idle = std::exchange(timer, nullptr);
    // The timer has now been set back by 201 s, but it is freed only when the periodic check comes
    // round. The 990 frames make 99 s and the next 20 bring it to 101 s, so the check must fall
    // between the two.
    RunFrames(990, 0.1f);
    Tick::Update();
    EXPECT_FALSE(idle.expired());
    RunFrames(20, 0.1f);
    Tick::Update();
    EXPECT_TRUE(idle.expired());
    EXPECT_FALSE(inUse.expired());
}

TEST(ScriptPool, AnIdleObjectOfAnotherClassUnderTheSameNameIsNotHandedOut) {
    struct Shared {};
    // Files a timer under the key of Shared, which the request for a ResLoadInfo below uses too.
    // That request must make a new record, since the idle object is of the wrong class.
    auto timer = ScriptPool<SafeTimer>::GetIdleObject(typeid(Shared), {});
    ScriptPool<SafeTimer>::RecoveryObject(typeid(Shared), timer.get());
    ASSERT_TRUE(timer->IsIdle);

    const std::weak_ptr parked = timer;
    // With this reference gone only the pool can keep the timer alive, so its expiry shows that
    // the misfit was discarded and not just passed over.
    timer = nullptr;
    EXPECT_TRUE(
        ScriptPool<ResLoadInfo>::GetIdleObject(typeid(Shared), {std::string("path"), {}, 0, std::any(), false}));
    EXPECT_TRUE(parked.expired()) << "The timer was taken off the idle list.";
}

TEST(ScriptPool, ALoadRecordTakesItsRequestFromTheArguments) {
    std::string heard;
    const auto callback = ResHelper::OnResNodeLoadOver::Unowned(
        [&heard](const std::string& path, Ref<Object>, const std::any& parameter) {
            heard = Concat(path, std::any_cast<int>(parameter));
        });
    // Four arguments are one too few for a ResLoadInfo, which gives a null result. The other
    // record type throws, because the arguments do not hold the types it casts them to. The 7
    // comes back later as the callback's parameter.
    IScriptPool::Arguments arguments{std::string("path"), callback, 7, std::any()};
    EXPECT_FALSE(ScriptPool<ResLoadInfo>::GetIdleObject(arguments));
    EXPECT_THROW(ScriptPool<ResObjectLoadInfo>::GetIdleObject(arguments), std::bad_any_cast);

    arguments.emplace_back(false);
    const auto record = ScriptPool<ResLoadInfo>::GetIdleObject(arguments);
    record->CallBack();
    EXPECT_EQ(heard, "path7");
    EXPECT_TRUE(record->IsCallBack(callback));
}

TEST(SafeTimer, CountsDownOnRealTime) {
    // Scaled time stands still at 0, so whatever progress the timer makes comes from real time.
    Time::SetScale(0);
    SafeTimer timer;
    // Starts with 4 of the 10 seconds already gone, hence 0.4. Five more leave a tenth, and the
    // sixth completes it.
    timer.Start(10, 4);
    EXPECT_FLOAT_EQ(timer.Percent(), 0.4f);
    RunFrames(5, 1);
    EXPECT_FALSE(timer.IsOK());
    EXPECT_FLOAT_EQ(timer.SurplusTimePercentage(), 0.1f);
    RunFrames(1, 1);
    EXPECT_TRUE(timer.IsOK());
    timer.Stop();
    EXPECT_FALSE(timer.IsOK());
    // A stopped timer reports -1 and is not OK, unlike one that has run out. A length of 0 is OK
    // at once.
    EXPECT_EQ(timer.SurplusTime(), -1);
    timer.Init(0.0f);
    EXPECT_TRUE(timer.IsOK());
}

TEST(QueueAction, WorksThroughOneCallbackAtATimeWithinItsBudget) {
    std::string calls;
    const auto first = Delegate<int>::Unowned([&](int number) { calls += ToText(number); });
    const auto second = Delegate<char, int>::Unowned([&](char letter, int number) { calls += Concat(letter, number); });
    // The last argument is the budget: with 0 a turn ends after one call, while 3600 leaves room
    // for all that is queued.
    const int id = QueueAction::AddCallback(first, 1, 0);
    QueueAction::AddCallback(second, 'a', 1, 3600);
    QueueAction::AddCallback(second, 'b', 2, 3600);
    EXPECT_EQ(QueueAction::AddCallback(first, 2, 0), id);
    for (int frame = 0; frame < 4; ++frame) {
        Tick::Update();
        calls += '|';
    }
    // The second request for `first` joins its existing record, which is why the id is the same
    // and the 2 comes before the letters. Each of the first two updates makes one call, the third
    // works off both calls of `second`, and the fourth finds nothing.
    EXPECT_EQ(calls, "1|2|a1b2||");
}

TEST(QueueAction, ACallbackMayDropItsOwnRecord) {
    for (const bool byClearing : {false, true}) {
        std::string calls;
        Delegate<int> callback;
        callback = Delegate<int>::Unowned([&](int number) {
            calls += ToText(number);
            if (number != 1)
                return;
            // The record is dropped while its own callback runs, and the queued 2 goes with it.
            // The 3 is added afterwards to a fresh record, which must survive, so the result is
            // "13" either way.
            byClearing ? QueueAction::Clear() : QueueAction::RemoveCallback(callback);
            QueueAction::AddCallback(callback, 3, 3600);
        });
        QueueAction::AddCallback(callback, 1, 3600);
        QueueAction::AddCallback(callback, 2, 3600);
        Tick::Update();
        Tick::Update();
        EXPECT_EQ(calls, "13");
    }
}

TEST(EventDispatcher, CallsInOrderAndRemovesTheLastOccurrence) {
    std::string heard;
    const auto listener = [&heard](const char* who) {
        return TEventDispatcher::OnXEventDelegate::Unowned(
            [&heard, who](Object&, XEventArgs& event) { heard += Concat(who, event.name); });
    };
    TEventDispatcher dispatcher;
    const auto a = listener("a");
    for (const auto& each : {a, listener("b"), a})
        dispatcher.eventListener.Add(each);
    dispatcher.dispatchEvent("1");
    dispatcher.eventListener.Remove(a);
    dispatcher.dispatchEvent("2");
    // The first event gives "a1b1a1". The second gives "a2b2", as the later entry of a was
    // removed; without the earlier one it would be "b2a2".
    EXPECT_EQ(heard, "a1b1a1a2b2");
}

TEST(Facilities, TheirComponentsLoadFromATemplate) {
    RegisterGameComponents();
    AddResource("Figure.json", R"({"AnimNotify": {}, "BaseUIData": {}, "EventDispatcherComponent": {}})");
    const Ref<Node> figure = Resources::Spawn("Figure");
    ASSERT_TRUE(figure);

    std::string heard;
    const Ref<Pellum::AnimNotify> notify = figure->Get<Pellum::AnimNotify>();
    notify->OnPlayEffect = {figure, [&heard](const std::string& effect) { heard += effect; }};
    notify->SetAnimActionCallBack({figure, [&heard](int id) { heard += ToText(id); }});
    // OnEndEffect reports to the OnPlayEffect listener. The action callback hears the 2 of
    // OnStepSound but not the 1 of OnStartSound.
    notify->OnEndEffect("dust");
    notify->OnStartSound(1);
    notify->OnStepSound(2);
    EXPECT_EQ(heard, "dust2");
}

TEST(Comparers, OrderRecordsByIdAndCallbacksByHash) {
    struct Record {
        int id;
    };
    // The result is the difference of the ids, 1 - 4, and not just its sign.
    EXPECT_EQ(CallBackDataComparer::Default.Compare(Record{1}, Record{4}), -3);
    const ActionComparer& comparer = ActionComparer::Default;
    EXPECT_EQ(comparer.Compare(&Tick::Clear, &Tick::Clear), 0);
    // Which callback comes first depends on their hashes, so the test asks only that the order is
    // not 0 and is reversed when the two are swapped.
    const int order = comparer.Compare(&Tick::Clear, &Tick::Update);
    EXPECT_NE(order, 0) << "Two callbacks are told apart.";
    EXPECT_EQ(comparer.Compare(&Tick::Update, &Tick::Clear), -order);
}

namespace {

// The flag makes two separate types, each with its own `latest`, through which a test reaches the
// panel that the manager made. A struct derived from Small shares the one of Small.
template <bool IsFullScreen>
struct TestPanel : BaseUIPanel {
    static inline Ref<BaseUIPanel> latest;

    TestPanel() {
        Path = "Sheet";
        SetFullScreen(IsFullScreen);
        latest = this;
    }
};
using Small = TestPanel<false>;
using Full = TestPanel<true>;

class Panels : public testing::Test {
protected:
    void SetUp() override {
        // The panels name "Sheet" as their path, so this template must be in the store before one
        // is opened.
        AddResource("Config/Ui/Sheet.json", R"({"Rect": {}})");
        CoroutineManager::Init(Node::Create());
    }

    UIPanelManager& manager = UIPanelManager::instance();
    // Opened panels become children of this node, so its child count tells how many are there.
    const Ref<Node> canvas = Node::Create("MediumCanvas");
};

} // namespace

TEST_F(Panels, AFullScreenPanelKeepsTheOthersHiddenUntilItCloses) {
    int received = 0;
    const auto callback =
        BaseUIPanel::Callback::Unowned([&](const std::any& given) { received = std::any_cast<int>(given); });
    manager.Open<Full>();
    manager.Open<Small>(callback, 1, 2);
    RunFrames();
    // The first opening ends by reporting 2. The later one, of a panel that is already there,
    // reports 1 without a frame having run.
    EXPECT_EQ(received, 2);
    EXPECT_EQ(canvas->ChildCount(), 2);
    EXPECT_TRUE(Small::latest->IsVisible);

    // Once hidden, Small must stay so even when it is opened again, because Full is still open.
    // Closing Full is what shows it.
    manager.Visible<Small>(false);
    manager.Open<Small>(callback, 1, 2);
    EXPECT_EQ(received, 1);
    EXPECT_FALSE(Small::latest->IsVisible);
    manager.Close<Full>();
    EXPECT_TRUE(Small::latest->IsVisible);
    EXPECT_EQ(canvas->ChildCount(), 1);
}

TEST_F(Panels, ATemplateThatArrivesAfterTheCloseIsNotKept) {
    manager.Open<Small>();
    manager.Close<Small>();
    // This panel is opened without the manager, to show that a panel itself turns down a template
    // that arrives too late. No frame runs between opening and closing, so neither template has
    // arrived by then.
    Full unmanaged;
    unmanaged.Open();
    unmanaged.Close();
    RunFrames(2);
    EXPECT_FALSE(Scene::FindActive("Sheet"));
    EXPECT_EQ(canvas->ChildCount(), 0);
}

TEST_F(Panels, APanelMayBeClosedFromItsOwnOpeningCallback) {
    // Static because a member function of a local struct cannot use the automatic variables around
    // it. Any call of Visible sets it, even one that hides.
    static bool shownAfterClose = false;
    struct Fleeting : Small {
        void Visible(bool) override { shownAfterClose = true; }
    };
    // The panel is closed from inside its own opening, which must then go no further: the panel is
    // not shown and its node does not stay on the canvas.
    manager.Open<Fleeting>(BaseUIPanel::Callback::Unowned([&](const std::any&) { manager.Close<Fleeting>(); }));
    RunFrames(2);
    EXPECT_FALSE(manager.IsOpen<Fleeting>());
    EXPECT_FALSE(shownAfterClose);
    EXPECT_EQ(canvas->ChildCount(), 0);
}

TEST_F(Panels, ClosingByTypeLeavesTheOthersHiddenAndSiblingsCanBeReordered) {
    manager.Open<Full>();
    manager.Open<Small>();
    RunFrames();
    manager.setWindowTop<Full>();
    // The last child is the top window and child 0 the bottom one.
    EXPECT_EQ(canvas->Child(1), Full::latest->getGo());
    manager.setWindowBottom<Full>();
    EXPECT_EQ(canvas->Child(0), Full::latest->getGo());
    // Closing by type id differs from Close<Full>(), after which Small was visible again in the
    // first panel test. Here it is not.
    manager.Close(typeid(Full));
    EXPECT_FALSE(Small::latest->IsVisible);
}
