#pragma once

#include "Engine/Input/Pointers.h"
#include "Source/Code/Game/Ui/PaiHangModelRoot.h"

#include <any>
#include <vector>

class MainUi;

/// The results of a level, won or lost. Its rank list has no server: the rivals are made up around the player's saved
/// rank and score.
class JieSuanPanel final : public Component {
public:
    Ref<MainUi> mainUi;
    Ref<Node> rootGo;
    /// Both pay out and lead to the start screen.
    Ref<Node> nextBtnGo, homeBtn;
    Ref<Node> VICTORY, FAIL;
    /// Coins, rank points, kills and headshots.
    Ref<Text> jinbiAddText, paiMingAddText, KillCountText, HeadshotText;
    /// The rank list's window and its content, which lays out one PaiHangModelRoot for each row.
    Ref<Node> ScrollView, paiHangContent;

    /// The rows that the window shows, and how many of them lie below the player's.
    int xianShiCount = 0;
    int xianShiJuZhong = 0;
    /// The coins earned.
    int addJinBi = 0;
    /// From the top row down.
    std::vector<PaiHangInfo> jieSuanRankInfoList;
    PaiHangInfo jieSuanMyRankInfo;

    void Init(Ref<MainUi> _mainUi);
    /// Shows the results once the advert is over, and adds them to the saved totals and the rank.
    void ShowJieSuan(bool isShengLi);
    /// Adds the points to the saved score and lets the player's row climb.
    void SetPaiHangInfo(int _rankCount);

    void ListFields(FieldList& fields) override;

private:
    void ShowJieSuanUi(bool isShengLi);
    std::vector<PaiHangInfo> SaveRankAllInit(int paiMing, int RankJiFen) const;
    int PlayerRow() const;
    void FollowClimb();
    void OnJiesuanClickBtn(Ref<Node> go, const PointerEvent& eventData, const std::any& parameter);
    void ReportNoNetwork();

    bool m_isPayDue = false;
};
