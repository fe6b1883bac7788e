/*
 * Runs the save data through its start-up and reads the result back as text. The fixture starts
 * the framework and loads a small gun table and a one-row character table; a test then writes
 * SaveStore keys, calls qiangDataInit or a getter, and compares. Ownership is kept as
 * id_level_owned entries joined by #, and the equipped item as id_level. The achievement claims
 * are tested apart from the fixture, since they need no table.
 */
#include "Source/Code/Game/GameData/AchievementClaims.h"
#include "Source/Code/Game/GameData/GameData.h"
#include "Tests/Source/Framework.h"

using namespace Testing;

namespace {

struct GameDataTest : testing::Test {
    GameData& data = GameData::instance();

    GameDataTest() {
        StartFramework();
        LoadTable<QiangJsonData>(R"([
            {"id": "301", "type": "3", "gouMai": "1_0", "shengJi": "1_5", "shangHai": "40", "shanghaiJiaCheng": "7",
             "ziDanCount": "8", "ziDanJiaCheng": "1"},
            {"id": "101", "type": "0", "gouMai": "1_0", "shengJi": "1_5"},
            {"id": "302", "type": "3", "gouMai": "1_9", "shengJi": "1_5"},
            {"id": "3040", "type": "3", "gouMai": "1_9", "shengJi": "1_5"},
            {"id": "305", "type": "3", "gouMai": "free", "shengJi": "1_5"},
            {"id": "401", "type": "2", "gouMai": "1_9", "shengJi": "1_5"},
            {"id": "303", "type": "3", "gouMai": "2_9", "shengJi": "1_5"}])");
        LoadTable<RenWuJsonData>(R"([
            {"id": "1", "gouMai": "1_0", "shengJi": "1_5", "health": "100", "healthJiaCheng": "2000000000"}])");
    }
};

// Rows 3040 and 305 are reported once each and get no ownership entry. The first fit row of kind 3
// starts as owned and equipped, while 302 and 303 are listed at level 1 with a 0 for not owned.
TEST_F(GameDataTest, TheFirstRunOwnsAndEquipsTheFirstFitRowOfEachKind) {
    const LogCapture log;
    data.qiangDataInit();
    const std::pair<std::string_view, std::string_view> saved[] = {
        {EDATA::shouQiangAll_Level, "301_1_1#302_1_0#303_1_0"},
        {EDATA::ShouQiang_Use_Id_Level, "301_1"},
        {EDATA::juJiQiangAll_Level, "101_1_1"},
        {EDATA::jiQiangAll_Level, ""},
        {EDATA::renWu_All_Level, "1_1_1"},
    };
    for (const auto& [key, text] : saved)
        EXPECT_EQ(SaveStore::LoadText(key), text) << key;
    EXPECT_EQ(log.Count("QiangJsonData: row 3040"), 1);
    EXPECT_EQ(log.Count("QiangJsonData: row 305"), 1);
    EXPECT_EQ(log.Count("renWuQiangData=1_1_1"), 1);
}

TEST_F(GameDataTest, StatisticsGrowFromTheEquippedLevel) {
    data.qiangDataInit();
    // The level is changed after qiangDataInit with no second call, so the getters must follow the
    // saved text. At level 2 damage is 40 + 7 * 2 = 54, one level ahead 61, and ammunition 8 + 1 *
    // 2 = 10.
    SaveStore::SaveText(EDATA::ShouQiang_Use_Id_Level, "301_2");
    EXPECT_EQ(data.GetDamage("3"), 40 + 7 * 2);
    EXPECT_EQ(data.GetDamage("3", 1), 40 + 7 * 3);
    EXPECT_EQ(data.GetAmmo("3"), 10);
    // Character level 1 plus 1 gives 100 + 2 * 2000000000, which no int can hold, so the result
    // has to stop at the maximum instead of wrapping.
    EXPECT_EQ(data.GetHealth(1), std::numeric_limits<int>::max());
    EXPECT_EQ(data.GetDamage("1"), 0);
    EXPECT_EQ(data.GetDamage("2"), 0);
}

// Unknown id 399 is kept but can't be equipped. A broken entry is dropped and the missing table
// rows are filled in, so 30x gives way to 302_1_0; a row that is merely absent is not added. An
// equipped text that disagrees with ownership, such as 302_10 against 302_2_1, falls back to the
// first owned gun the table knows. If ownership is junk, a valid 302_6 restores that gun at level
// 6.
TEST_F(GameDataTest, ALaterStartRepairsOnlyWhatIsDamaged) {
    const struct {
        const char *ownership, *equipped, *ownershipAfter, *equippedAfter;
    } cases[] = {
        {"301_4_1#302_2_1", "302_2", "301_4_1#302_2_1", "302_2"},
        {"399_4_1#301_1_1", "301_1", "399_4_1#301_1_1", "301_1"},
        {"301_4_1#302_2_1", "junk", "301_4_1#302_2_1", "301_4"},
        {"399_4_1#301_1_0#302_2_1", "399_4", "399_4_1#301_1_0#302_2_1", "302_2"},
        {"301_4_1#302_2_1", "101_1", "301_4_1#302_2_1", "301_4"},
        {"301_4_1#302_2_1", "302_10", "301_4_1#302_2_1", "301_4"},
        {"301_4_1#30x#303_7_1#399_2_1", "303_7", "301_4_1#302_1_0#303_7_1#399_2_1", "303_7"},
        {"301_4_1#301_0_1#302_2_2#301_9_1", "301_4", "301_4_1#302_1_0#303_1_0", "301_4"},
        {"junk", "302_6", "301_1_1#302_6_1#303_1_0", "302_6"},
        {"###", "_", "301_1_1#302_1_0#303_1_0", "301_1"},
        {"301_1_0#302_1_0", "", "301_1_1#302_1_0", "301_1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(Concat(c.ownership, " with ", c.equipped));
        SaveStore::SaveText(EDATA::shouQiangAll_Level, c.ownership);
        SaveStore::SaveText(EDATA::ShouQiang_Use_Id_Level, c.equipped);
        const LogCapture log;
        data.qiangDataInit();
        EXPECT_EQ(SaveStore::LoadText(EDATA::shouQiangAll_Level), c.ownershipAfter);
        EXPECT_EQ(SaveStore::LoadText(EDATA::ShouQiang_Use_Id_Level), c.equippedAfter);
        // A repair must be logged exactly when one of the two texts changed, so an intact save
        // stays silent.
        EXPECT_EQ(log.Count("Repairing") > 0,
                  Concat(c.ownership, c.equipped) != Concat(c.ownershipAfter, c.equippedAfter));
    }
}

TEST_F(GameDataTest, EachCurrencyHasItsOwnBalanceAndUnknownOnesHaveNone) {
    data.SetHuoBi("1", 30);
    data.SetHuoBi("2", 4);
    data.SetHuoBi("5", 99);
    EXPECT_EQ(SaveStore::LoadInt("Jinbi", 0), 30);
    EXPECT_EQ(SaveStore::LoadInt("JinZhuan", 0), 4);
    EXPECT_EQ(data.GetHuoBi("5"), 0);
}

// Unreadable fields become 0 and short text is padded, so junk_1__ turns into 0_1_0_. Text longer
// than the table is not cut, which keeps the fourth claim in 0_0_0_1_.
TEST(AchievementClaimsTest, TheTextIsBroughtToTheTablesLengthAndKeepsItsClaims) {
    const std::pair<const char*, const char*> cases[] = {
        {"", "0_0_0_"}, {"0_1_", "0_1_0_"}, {"1", "1_0_0_"}, {"junk_1__", "0_1_0_"}, {"0_0_0_1_", "0_0_0_1_"}};
    for (const auto& [before, after] : cases) {
        SaveStore::SaveText(EDATA::chengJiuLingQu, before);
        AchievementClaims::Load(3);
        EXPECT_EQ(SaveStore::LoadText(EDATA::chengJiuLingQu), after) << before;
    }
}

} // namespace
