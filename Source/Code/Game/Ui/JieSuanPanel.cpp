/*
 * Shows a level's results, saves them and pays the coins. ShowJieSuan goes through an advert when
 * there is a network, and ShowJieSuanUi then reads the scene's counts, adds them to the saved
 * totals and passes the rank points to SetPaiHangInfo. That method makes up the rivals, saves the
 * new rank and starts the climb. The coins wait until a button is pressed. Init must run first,
 * since the rank list depends on the row counts it measures.
 */
#include "Source/Code/Game/Ui/JieSuanPanel.h"

#include "Engine/Save/SaveStore.h"
#include "Engine/Scene/Fields.h"
#include "Engine/Ui/Layout.h"
#include "Engine/Ui/Rect.h"
#include "Source/Code/Frame/Json/JsonManager.h"
#include "Source/Code/Frame/Time/Tick.h"
#include "Source/Code/Game/Controller/ControllerData/SceneData.h"
#include "Source/Code/Game/GameData/EDATA.h"
#include "Source/Code/Game/JsonData/JsonData.h"
#include "Source/Code/Game/Manager/SdkManager.h"
#include "Source/Code/Game/Ui/MainUi.h"
#include "Source/Code/Utils/GameUtils.h"
#include "Source/Code/Utils/Saturating.h"
#include "Source/ceshi.h"

#include <algorithm>

namespace {

constexpr int kCoinsPerKill = 3;
constexpr int kCoinsPerHeadshot = 4;
constexpr int kMaxRankPoints = 15;
constexpr int kNewcomerRank = 20000;
/// Time to see the coins take off.
constexpr float kLeaveDelay = 0.5f;
/// The `nameId` of a rival for whom the table has no name.
constexpr int kNameless = -1;

void AddToSaved(std::string_view key, int amount) {
    // The sum stops at the limit of int instead of overflowing.
    SaveStore::SaveInt(key, SaturatingAdd(SaveStore::LoadInt(key, 0), amount));
}

} // namespace

void JieSuanPanel::Init(Ref<MainUi> _mainUi) {
    mainUi = _mainUi;
    for (const Ref<Node>& button : {nextBtnGo, homeBtn})
        UIEventListener::GetPointer(button)->onClick = {this, &JieSuanPanel::OnJiesuanClickBtn};
    // Whole rows only. A window of 5 rows puts 2 below the player's, and so does one of 6, where
    // (6 - 1) / 2 is cut to 2.
    xianShiCount = int(ScrollView->Get<Rect>()->Size().y) / PaiHangModelRoot::kHeight;
    xianShiJuZhong = (xianShiCount - 1) / 2;
}

void JieSuanPanel::ShowJieSuan(bool isShengLi) {
    if (ceshi::ceshicccc->isHaveWangLuo()) {
        SdkManager::GetSingleton().ShowInterstitial({this, [this, isShengLi] { ShowJieSuanUi(isShengLi); }});
        return;
    }
    ShowJieSuanUi(isShengLi);
    ReportNoNetwork();
}

void JieSuanPanel::ShowJieSuanUi(bool isShengLi) {
    rootGo->SetActive(true);
    VICTORY->SetActive(isShengLi);
    FAIL->SetActive(!isShengLi);

    const Ref<SceneData> scene = SceneData::Current();
    const int kills = scene->dieCount;
    KillCountText->text = ToText(kills);
    AddToSaved(EDATA::killEnemiesCount, kills);
    HeadshotText->text = ToText(scene->baoTouCount);
    AddToSaved(EDATA::headshotsEnemiesCount, scene->baoTouCount);

    // For example, 10 kills and 3 headshots give 30 + 12 = 42 coins, or 21 in a roguelike level.
    addJinBi = kills * kCoinsPerKill + scene->baoTouCount * kCoinsPerHeadshot;
    if (scene->IsRoguelike())
        addJinBi /= 2;
    jinbiAddText->text = Concat("+", addJinBi);
    m_isPayDue = true;

    const int rankPoints = std::min(kills, kMaxRankPoints);
    paiMingAddText->text = Concat("+", rankPoints);
    SetPaiHangInfo(rankPoints);
}

int JieSuanPanel::PlayerRow() const {
    // Counted from the end: of 20 rows with 2 below the player, the player's is row 17.
    return paiHangContent->ChildCount() - xianShiJuZhong - 1;
}

std::vector<PaiHangInfo> JieSuanPanel::SaveRankAllInit(int paiMing, int RankJiFen) const {
    const auto names = JsonManager::instance().GetJsonAllList<NameJsonData>();
    std::vector<PaiHangInfo> rows;
    for (int i = 0; i < paiHangContent->ChildCount(); ++i) {
        // Positive over the player, 0 at the player's row, negative below. Two rows up the rank is
        // 2 smaller and the score 2 higher, less a random shortfall that makes the scores uneven.
        // The player's own row has no shortfall and no name id from the table.
        const int above = PlayerRow() - i;
        PaiHangInfo& row = rows.emplace_back();
        int shortfall = 0;
        if (above != 0) {
            row.nameId = names.empty() ? kNameless : GameUtils::GetIntFromString(Random().Pick(names)->id);
            shortfall = Random().Int(0, 2);
        }
        row.paiMing = SaturatingAdd(paiMing, -above);
        row.jiFen = std::max(0, SaturatingAdd(RankJiFen, above - shortfall));
    }
    return rows;
}

void JieSuanPanel::SetPaiHangInfo(int _rankCount) {
    const int rank = std::max(1, SaveStore::LoadInt(EDATA::RankPaiMing, kNewcomerRank));
    jieSuanRankInfoList = SaveRankAllInit(rank, SaveStore::LoadInt(EDATA::RankJiFen, 0));

    // `at` throws if the content has too few rows to place the player with xianShiJuZhong rows
    // below.
    PaiHangInfo& mine = jieSuanRankInfoList.at(PlayerRow());
    mine.addJifen = _rankCount;
    for (PaiHangInfo& rival : std::span(jieSuanRankInfoList).first(PlayerRow())) {
        // A tie counts as overtaking: 40 points plus 3 pass a rival with 43. IsRanked is asked
        // first because ranks can run out near the top; for a player at rank 2, the row two up
        // gets 0.
        if (rival.IsRanked() && SaturatingAdd(mine.jiFen, mine.addJifen) >= rival.jiFen) {
            rival.moveCount = -1;
            ++mine.moveCount;
        }
    }
    // Copied once the moves are counted, as FollowClimb reads them after the delay.
    jieSuanMyRankInfo = mine;

    const int rowCount = paiHangContent->ChildCount();
    // Starts at the list's end: with 20 rows and 5 in view, the content is shifted by 15 row
    // heights, which centres the player's row.
    paiHangContent->Get<Rect>()->SetAnchoredPosition(Vec2(0, (rowCount - xianShiCount) * PaiHangModelRoot::kHeight));
    paiHangContent->Get<Layout>()->SetEnabled(true);
    Tick::AddCallback({this, &JieSuanPanel::FollowClimb}, PaiHangModelRoot::kMoveDelay);
    for (int i = 0; i < rowCount; ++i)
        paiHangContent->Child(i)->Get<PaiHangModelRoot>()->Init(jieSuanRankInfoList[i]);

    // Saved before the animation, so leaving early loses nothing. Passing 4 rivals turns rank
    // 20000 into 19996.
    SaveStore::SaveInt(EDATA::RankPaiMing, rank - mine.moveCount);
    AddToSaved(EDATA::RankJiFen, mine.addJifen);
}

void JieSuanPanel::FollowClimb() {
    // The layout has placed the rows by now; left on, it could put them back while they move.
    paiHangContent->Get<Layout>()->SetEnabled(false);
    const float y = paiHangContent->Get<Rect>()->AnchoredPosition().y;
    const int climb = PaiHangModelRoot::kHeight * jieSuanMyRankInfo.moveCount;
    // Shifts the content by one row height for each rival passed, so the window follows the
    // player's row upwards.
    Tweens::MoveLocalY(paiHangContent, y - float(climb), PaiHangModelRoot::kMoveSeconds);
}

void JieSuanPanel::OnJiesuanClickBtn(Ref<Node> go, const PointerEvent&, const std::any&) {
    if (!m_isPayDue)
        return;
    // Only the next button needs a network. The payment stays due here, so the player can try
    // again or use the home button.
    if (go == nextBtnGo && !ceshi::ceshicccc->isHaveWangLuo()) {
        ReportNoNetwork();
        return;
    }
    // Cleared before paying, so further clicks during the leave delay cannot pay twice.
    m_isPayDue = false;
    mainUi->AddJinBi(addJinBi);
    Tick::AddCallback({mainUi, &MainUi::GoHome}, kLeaveDelay);
}

void JieSuanPanel::ReportNoNetwork() {
    mainUi->ShowNoNetworkInfo();
    Log::Error("ui没有网络面板");
}

void JieSuanPanel::ListFields(FieldList& fields) {
    fields.Add("rootGo", rootGo).Add("nextBtnGo", nextBtnGo).Add("homeBtn", homeBtn);
    fields.Add("VICTORY", VICTORY).Add("FAIL", FAIL);
    fields.Add("jinbiAddText", jinbiAddText).Add("paiMingAddText", paiMingAddText);
    fields.Add("KillCountText", KillCountText).Add("HeadshotText", HeadshotText);
    fields.Add("ScrollView", ScrollView).Add("paiHangContent", paiHangContent);
}
