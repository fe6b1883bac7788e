/*
 * Follows achievements from the table and the saved counters to the list on screen, and from a
 * claim back into the save. The fixture supplies five rows and two counters before the game opens;
 * the tests then open the list through its button and tap the rows' claim buttons. A row's place
 * in the table is also its place in the saved claims text, so rows left out of the list still take
 * up a field there.
 */
#include "Source/Code/Game/Ui/ChengJiuInfo.h"
#include "Tests/Source/Code/Game/Ui/Shopping.h"

using namespace Testing;

namespace {

struct AchievementTest : testing::Test {
    AchievementTest() {
        // Rows c and d have targets that can't be used, 0 and a word. They lie in the middle so
        // that their fields in the claims text are tested too.
        AddResource("Config/AchievementJsonData.json", R"([
            {"id": "a", "type": "3", "targetCount": "2", "des": "Reach {0}", "reward": "1_5"},
            {"id": "b", "type": "1", "targetCount": "50", "des": "Kill {0}", "reward": "2_9,1_70"},
            {"id": "c", "type": "1", "targetCount": "0", "reward": "1_5"},
            {"id": "d", "type": "1", "targetCount": "many", "reward": "1_5"},
            {"id": "e", "type": "2", "targetCount": "4", "des": "Hit {0}", "reward": "2_3"}])");
        SaveStore::SaveInt(EDATA::killEnemiesCount, 73);
        SaveStore::SaveInt(EDATA::headshotsEnemiesCount, 4);
    }

    static std::vector<Ref<ChengJiuInfo>> OpenList() {
        TapAndWait(*Hub().kaishiInfo->chengJiuBtn);
        return Hub().chengJiuPanel->ScrollRectContentRoot->GetAllBelow<ChengJiuInfo>();
    }

    // An exclamation mark stands for a visible claim button, a full stop for a hidden one.
    static std::string Summary(const std::vector<Ref<ChengJiuInfo>>& rows) {
        std::string text;
        for (const Ref<ChengJiuInfo>& row : rows)
            text += Concat(row->desText->text, " ", row->sliderText->text, IsShown(*row->button) ? "! " : ". ");
        return text;
    }
};

TEST_F(AchievementTest, CompleteRowsComeFirstAndUnfitOnesAreLeftOut) {
    const LogCapture log;
    OpenGame();
    // The 73 saved kills are shown as 50/50, capped at the target.
    EXPECT_EQ(Summary(OpenList()), "Kill 50 50/50! Hit 4 4/4! Reach 2 0/2. ");
    EXPECT_GT(log.Count("AchievementJsonData: row c"), 0);
    EXPECT_GT(log.Count("AchievementJsonData: row d"), 0);
}

TEST_F(AchievementTest, AClaimPaysItsCoinsOnceAndNoGoldBricks) {
    SaveStore::SaveText(EDATA::chengJiuLingQu, "1_");
    OpenGame();
    const auto rows = OpenList();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_TRUE(IsShown(*Hub().kaishiInfo->chengJiuHongDian));
    // Fetched before the tap, so that a second click can be sent to the same button after the
    // claim has been made.
    const Ref<UIEventPointer> claim = rows[0]->button->Host().Get<UIEventPointer>();
    Tap(*rows[0]->button);
    claim->OnPointerClick({});
    Tap(*rows[1]->button);

    EXPECT_EQ(Coins(), 70);
    EXPECT_EQ(SaveStore::LoadInt(EDATA::JinZhuan, 0), 0);
    // Row a was claimed beforehand, b and e were claimed here, and c and d keep their zeros. Row e
    // counts as claimed although its reward of kind 2 pays nothing.
    EXPECT_EQ(SaveStore::LoadText(EDATA::chengJiuLingQu), "1_1_0_0_1_");
    TapAndWait(*Hub().chengJiuPanel->closeBtn);
    EXPECT_FALSE(IsShown(*Hub().kaishiInfo->chengJiuHongDian));
    EXPECT_TRUE(OpenList().empty());
}

} // namespace
