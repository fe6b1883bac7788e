#include "Source/Code/Frame/UiEvents/UIEventListener.h"
#include "Source/Code/Game/Ui/RoguelikeXuanZePanel.h"
#include "Tests/Playtest/Player.h"
#include "Tests/Playtest/Soak/Monkey.h"
#include "Tests/Source/RunningGame.h"

using namespace Playtest;
using namespace Testing;

// Neither the mischief nor a calm player can close a perk choice whose cards do nothing, so the wait for it is the
// game's failure and not the monkey's.
TEST(Monkey, NamesAStateThatThePlayerWaitsForInVain) {
    GameRun& run = OpenGame();
    PlayLevel(1, true);
    const RoguelikeXuanZePanel& offer = *Hub().roguelikeXuanZePanel;
    for (const Ref<RoguelikeXuanZeInfoPanel>& card : {offer.info1, offer.info2, offer.info3})
        UIEventListener::GetPointer(card->btn->Host())->onClick = nullptr;
    KillEnemies(10);
    ASSERT_TRUE(RunUntil(Player::IsPerkOnOffer));

    const LogCapture log;
    Monkey monkey(run, 1);
    monkey.Play(60);
    EXPECT_GT(monkey.Found().Violations(), 0);
    EXPECT_EQ(log.Count("Broken in frame"), 1);
    EXPECT_EQ(log.Count(": what the player waits for comes: the perk choice to close"), 1);
}
