#pragma once

#include <string_view>

/// The keys of the save store.
namespace EDATA {

/// The next normal level to play; 1 when absent.
inline constexpr std::string_view Level = "Level";
/// The balances of coins and of gold bricks; go through GameData::GetHuoBi and SetHuoBi.
inline constexpr std::string_view Jinbi = "Jinbi";
inline constexpr std::string_view JinZhuan = "JinZhuan";
/// The current roguelike level and the best wave reached in it; 1 when absent.
inline constexpr std::string_view RoguelikeLevel = "RoguelikeLevel";
inline constexpr std::string_view RoguelikeLevel_layer = "RoguelikeLevel_layer";
/// Totals over all levels.
inline constexpr std::string_view killEnemiesCount = "killEnemiesCount";
inline constexpr std::string_view headshotsEnemiesCount = "headshotsEnemiesCount";
/// One cell for each achievement: "0_" unclaimed, "1_" claimed.
inline constexpr std::string_view chengJiuLingQu = "chengJiuLingQu";
/// The player's place in the rank list (20000 when absent) and score.
inline constexpr std::string_view RankPaiMing = "RankPaiMing";
inline constexpr std::string_view RankJiFen = "RankJiFen";
/// Sound and vibration; on when absent.
inline constexpr std::string_view ShengYin_System = "ShengYin_System";
inline constexpr std::string_view ZhenDong_System = "ZhenDong_System";
/// The upgrade panel's own levels; 1 when absent.
inline constexpr std::string_view JueSe_Level = "JueSe_Level";
inline constexpr std::string_view ShouQiang_Level = "ShouQiang_Level";
inline constexpr std::string_view JuJiQiang_Level = "JuJiQiang_Level";
inline constexpr std::string_view JiQiang_Level = "JiQiang_Level";
/// The equipped and ownership texts; go through Inventory.
inline constexpr std::string_view JuJiQiang_Use_Id_Level = "JuJiQiang_Use_Id_Level";
inline constexpr std::string_view JiQiang_Use_Id_Level = "JiQiang_Use_Id_Level";
inline constexpr std::string_view ShouQiang_Use_Id_Level = "ShouQiang_Use_Id_Level";
inline constexpr std::string_view juJiQiangAll_Level = "juJiQiangAll_Level";
inline constexpr std::string_view jiQiangAll_Level = "jiQiangAll_Level";
inline constexpr std::string_view shouQiangAll_Level = "shouQiangAll_Level";
inline constexpr std::string_view renWu_Use_Id_Level = "renWu_Use_Id_Level";
inline constexpr std::string_view renWu_All_Level = "renWu_All_Level";
/// Whether each of the two hints has been followed.
inline constexpr std::string_view yindao1 = "yindao1";
inline constexpr std::string_view yindao2 = "yindao2";

} // namespace EDATA
