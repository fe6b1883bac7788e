/*
 * Pins down how EventCenter treats its listeners: the order of calls, removal, mismatched
 * signatures, changes made in the middle of a broadcast, and events that carry named parameters.
 * Listeners leave a trace in a journal or a variable, which is compared at the end.
 */
#include "Source/Code/Frame/Event/CEvent.h"
#include "Source/Code/Frame/Event/EventCenter.h"
#include "Tests/Source/Framework.h"

using namespace Testing;
using enum EGameEvent;

namespace {

TEST(EventCenterTest, ListenersRunInOrderAndRemovalTakesTheLast) {
    Journal journal;
    const Action a = journal.Note("a");
    for (const Action& listener : {a, journal.Note("b"), a})
        EventCenter::AddListener(Scene_Clearance, listener);
    EventCenter::Broadcast(Scene_Clearance);
    EventCenter::Broadcast(MainUI_Show_Loading);
    EventCenter::RemoveListener(Scene_Clearance, a);
    EventCenter::Broadcast(Scene_Clearance);
    // The first broadcast gives "aba", and the loading event, which has no listeners, adds
    // nothing. The second gives "ab", since removal took the later of the two entries of a; taking
    // the earlier one would give "ba".
    EXPECT_EQ(journal.text, "abaab");
}

TEST(EventCenterTest, MisuseThrowsAndNamesTheEvent) {
    const Callback<int> ofInt = Callback<int>::Unowned([](int) {});
    const Callback<bool> ofBool = Callback<bool>::Unowned([](bool) {});
    // The first listener fixes the signature of the event. One of another type can then be neither
    // added nor removed, and a broadcast without the int is refused.
    EventCenter::AddListener(InputOnDrag, ofInt);
    EXPECT_THROW(EventCenter::AddListener(InputOnDrag, ofBool), EventCenter::ListenerException);
    EXPECT_THROW(EventCenter::RemoveListener(InputOnDrag, ofBool), EventCenter::ListenerException);
    EXPECT_EQ(MessageOf([] { EventCenter::Broadcast(InputOnDrag); }),
              "Broadcasting message \"InputOnDrag\" but listeners have a different signature than the broadcaster.");

    // Removing the only listener also forgets the event, so the second removal is refused because
    // the event is unknown.
    EventCenter::RemoveListener(InputOnDrag, ofInt);
    EXPECT_EQ(
        MessageOf([&] { EventCenter::RemoveListener(InputOnDrag, ofInt); }),
        "Attempting to remove listener for type \"InputOnDrag\" but Messenger doesn't know about this event type.");
}

TEST(EventCenterTest, AListenerMayCleanUpOrDestroyTheOthers) {
    Journal journal;
    const Ref<Node> doomed = Node::Create();
    EventCenter::MarkAsPermanent(JosnLoadCallback);
    EventCenter::AddListener(JosnLoadCallback, journal.Note("kept"));
    // This runs first and changes the list while it is being called. The broadcast under way still
    // reaches "once " but skips the listener whose owner is destroyed. The second Scene_RoundEnd
    // finds nobody after the cleanup, while the permanent event keeps its listener.
    EventCenter::AddListener(Scene_RoundEnd, Action::Unowned([doomed] {
                                 EventCenter::Cleanup();
                                 doomed->Destroy();
                             }));
    EventCenter::AddListener(Scene_RoundEnd, Action{doomed, [&] { journal.text += "doomed"; }});
    EventCenter::AddListener(Scene_RoundEnd, journal.Note("once "));
    for (const EGameEvent event : {Scene_RoundEnd, Scene_RoundEnd, JosnLoadCallback})
        EventCenter::Broadcast(event);
    EXPECT_EQ(journal.text, "once kept");
}

TEST(EventCenterTest, AnEventRecordCarriesItsParameters) {
    int score = 0;
    EventCenter::AddListener(SDK_REPORT_SCORE, Callback<CEvent>::Unowned([&](const CEvent& event) {
                                 score = std::any_cast<int>(event.GetParam("score"));
                             }));
    CEvent event(SDK_REPORT_SCORE);
    event.AddParam("score", 1);
    // A name that is added again replaces its value, so the listener must read 12.
    event.AddParam("score", 12);
    EventCenter::SendEvent(event);
    EXPECT_EQ(score, 12);
}

} // namespace
