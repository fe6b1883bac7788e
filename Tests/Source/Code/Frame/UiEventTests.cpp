/*
 * Checks the listeners that pass pointer, toggle and drag events of a node on to handlers. A
 * listener is fetched through UIEventListener together with a parameter, gets its handlers, and is
 * then driven by calling its event methods directly. Handlers write into the journal, so the text
 * shows which ran, in what order and with which parameter.
 */
#include "Engine/Ui/Controls.h"
#include "Engine/Ui/ScrollView.h"
#include "Source/Code/Frame/UiEvents/UIEventListener.h"
#include "Tests/Source/Framework.h"

using namespace Testing;

namespace {

struct UiEventTest : testing::Test {
    Journal journal;
    Ref<Node> node = Node::Create();

    // Builds a handler that writes its mark and the bound number, such as "click2 ", and checks
    // that the event names the fixture's node.
    UIEventListener::VoidDelegate1 Note(const std::string& mark) {
        return {&journal, [this, mark](Ref<Node> go, const PointerEvent&, const std::any& parameter) {
                    EXPECT_EQ(go, node);
                    journal.text += Concat(mark, std::any_cast<int>(parameter), " ");
                }};
    }
};

TEST_F(UiEventTest, BindingAgainReplacesTheParameterAndKeepsTheHandlers) {
    UIEventListener::GetPointer(node, 1)->onClick = Note("click");
    // Fetches the same listener again: the parameter is now 2, while the handler set on the line
    // above still runs.
    UIEventListener::GetPointer(node, 2)->OnPointerClick({});
    EXPECT_EQ(journal.text, "click2 ");
    EXPECT_FALSE(UIEventListener::GetPointer(Ref<Node>()));
}

TEST_F(UiEventTest, ALongHoldIsNoClickWhileThereIsALongPressHandler) {
    // The parameter is 0 and a hold counts as long after one second.
    const Ref<UIEventPointer> pointer = UIEventListener::GetLongPointer(node, 0, 1);
    pointer->onClick = Note("click");
    pointer->onUp = Note("up");
    const auto hold = [&](float seconds) {
        pointer->OnPointerDown({});
        RunFor(seconds);
        // The click is sent after each hold, however long, so it is the listener that decides
        // whether to pass it on.
        pointer->OnPointerClick({});
        pointer->OnPointerExit({});
        return journal.Take();
    };
    EXPECT_EQ(hold(1.2f), "click0 ");
    // From here on the length matters: 0.4 s still clicks, 1.2 s does not. The up event is
    // reported in both cases, though it was not before this handler was set.
    pointer->onLongPreseeEvent = Note("long");
    EXPECT_EQ(hold(0.4f), "click0 up0 ");
    EXPECT_EQ(hold(1.2f), "up0 ");
}

TEST_F(UiEventTest, TogglesAndTypedClicksReachTheirHandlers) {
    const Ref<Toggle> toggle = node->Add<Toggle>();
    UIEventListener::GetPointer(toggle)->onToggleValueChanged = {
        &journal, [&](Ref<Toggle>, bool isOn, const std::any&) { journal.text += isOn ? "on " : "off "; }};
    toggle->SetOn(true);

    // The typed listener hands over the parameter as a string, so its handler needs no cast.
    const auto typed = UIEventListener::GetPointerT(node, std::string("value"));
    typed->onClick = {&journal, [&](Ref<Node>, const PointerEvent&, const std::string& t) { journal.text += t; }};
    typed->OnPointerClick({});
    EXPECT_EQ(journal.text, "on value");
}

TEST_F(UiEventTest, ADragMovesItsListOnceAndBeforeTheHandlerRuns) {
    const Ref<ScrollView> list = node->Add<ScrollView>();
    list->content = Node::Create("content", node)->Add<Rect>();
    const Ref<UIEventDrag> onItem = UIEventListener::GetDrag(Node::Create("item", list->content->Host()));
    // Links the item to the list around it, so that dragging the item scrolls the list.
    onItem->sr = list;
    const auto height = [&] { return list->content->Host().LocalPosition().y; };
    float seen = 0;
    // Notes the height while the handler runs. A value above zero proves that the list had moved
    // by then.
    onItem->onDrag = {&journal, [&](Ref<Node>, const PointerEvent&, const std::any&) { seen = height(); }};
    PointerEvent upwards;
    upwards.delta = {0, 20};
    onItem->OnBeginDrag(upwards);
    onItem->OnDrag(upwards);
    EXPECT_GT(seen, 0);

    const Ref<UIEventDrag> onList = UIEventListener::GetDrag(list, 1);
    onList->onDrag = Note("drag");
    // Called directly, without the engine's own drag handling, so any movement seen here would
    // come from the listener.
    onList->OnDrag(upwards);
    EXPECT_EQ(journal.text, "drag1 ");
    EXPECT_EQ(height(), seen) << "the engine itself moves a list on the dragged node";
}

} // namespace
