/*
 * Copies a fixed set of save keys into two maps, one of numbers and one of texts, so that two
 * states of the save can be compared or printed. Saved fills a copy from the store, and Line turns
 * a copy into text.
 */
#include "Tests/Playtest/Soak/Progress.h"

#include "Engine/Save/SaveStore.h"
#include "Engine/Scene/Strings.h"
#include "Source/Code/Game/GameData/EDATA.h"

using namespace Engine;

namespace Playtest {

Progress Progress::Saved() {
    using namespace EDATA;
    constexpr int kNewcomerRank = 20000;

    // The maps keep views of the key names, not copies, so the names must outlive the Progress.
    Progress progress;
    for (const std::string_view key : {Jinbi, killEnemiesCount, headshotsEnemiesCount, RankJiFen, yindao1, yindao2})
        progress.numbers[key] = SaveStore::LoadInt(key, 0);
    for (const std::string_view key : {Level, RoguelikeLevel, RoguelikeLevel_layer, JueSe_Level, ShouQiang_Level,
                                       JuJiQiang_Level, JiQiang_Level, ShengYin_System, ZhenDong_System})
        progress.numbers[key] = SaveStore::LoadInt(key, 1);
    progress.numbers[RankPaiMing] = SaveStore::LoadInt(RankPaiMing, kNewcomerRank);
    for (const std::string_view key :
         {JuJiQiang_Use_Id_Level, JiQiang_Use_Id_Level, ShouQiang_Use_Id_Level, renWu_Use_Id_Level, juJiQiangAll_Level,
          jiQiangAll_Level, shouQiangAll_Level, renWu_All_Level, chengJiuLingQu})
        progress.texts[key] = SaveStore::LoadText(key);
    return progress;
}

// Both maps are sorted by key, so equal copies give the same line.
std::string Progress::Line() const {
    std::string line;
    for (const auto& [key, number] : numbers)
        line += Concat(key, '=', number, ' ');
    for (const auto& [key, text] : texts)
        line += Concat(key, '=', text, ' ');
    return line;
}

} // namespace Playtest
