/*
 * Handles the coin counter with its flying coins, the rising tips and the box for a missing
 * network. AddJinBi stores the new total at once, while the counter's text follows as each coin
 * lands. The box starts a check that repeats through Tick until there is a connection, and then
 * loads the ads and reports it with a tip.
 */
#include "Source/Code/Game/Ui/MainUi.h"

#include "Engine/Ui/Rect.h"
#include "Source/Code/Frame/Time/Tick.h"
#include "Source/Code/Game/GameConfig/GameConfig.h"
#include "Source/Code/Game/GameData/GameData.h"
#include "Source/Code/Game/Manager/SdkManager.h"
#include "Source/Code/Utils/GameUtils.h"
#include "Source/Code/Utils/Saturating.h"
#include "Source/ceshi.h"

namespace {

constexpr int kCoinsPerFlight = 5;
/// How far from the middle of the screen a flying coin may appear.
constexpr int kCoinScatter = 300;
constexpr float kCoinGrowSeconds = 0.3f;
constexpr float kCoinRestSeconds = 0.2f;
constexpr float kShortestFlight = 0.3f;
constexpr float kLongestFlight = 0.6f;

constexpr float kTipRise = 100;
constexpr float kTipSeconds = 1;

constexpr float kNetworkCheckInterval = 1;

} // namespace

void MainUi::UpdateJinbiText() {
    jinbiText->text = ToText(GameData::instance().GetHuoBi(GameConfig::huoBI_jinBi));
}

void MainUi::AddJinBi(int addJinBi) {
    GameData& data = GameData::instance();
    data.SetHuoBi(GameConfig::huoBI_jinBi, SaturatingAdd(data.GetHuoBi(GameConfig::huoBI_jinBi), addJinBi));
    // The division rounds down: 23 coins send 4 flights, and fewer than 5 send none.
    for (int i = 0; i < addJinBi / kCoinsPerFlight; ++i) {
        const int x = m_scatter.Int(-kCoinScatter, kCoinScatter);
        const int y = m_scatter.Int(-kCoinScatter, kCoinScatter);
        Scene_ShuaJinbi(Vec3(x, y, 0));
    }
}

void MainUi::Scene_ShuaJinbi(Vec3 pos) {
    const Ref<Node> coin = feiJinBiModel->Clone();
    GameUtils::SetParent(coin, feiJinBiRoot);
    coin->Get<Rect>()->SetAnchoredPosition(pos);
    coin->name = "shuaJinbi";
    coin->SetLocalScale(Vec3(0));

    const auto arrive = [this, coin] {
        UpdateJinbiText();
        feiJinBiMoveTarget->Restart();
        coin->Destroy();
    };
    const auto fly = [this, coin, arrive] {
        const float seconds = m_scatter.Float(kShortestFlight, kLongestFlight);
        // The target's local position becomes the coin's own, so both nodes need the same local
        // space. Growth, rest and flight together take 0.8 to 1.1 seconds.
        Tweens::MoveLocal(coin, feiJinBiMoveTarget->Host().LocalPosition(), seconds)
            .Delayed(kCoinRestSeconds)
            .OnComplete({this, arrive});
    };
    Tweens::Scale(coin, Vec3(1), kCoinGrowSeconds).OnComplete({this, fly});
}

// Each tip is a clone of its own, so several can be on screen at once, and each is destroyed when
// its rise ends.
void MainUi::ShowTips(const std::string& str) {
    const Ref<Node> tip = TipsGo->Clone();
    GameUtils::SetParent(tip, RootGo);
    tip->Get<Text>()->text = str;
    Tweens::MoveLocalY(tip, kTipRise, kTipSeconds).OnComplete({tip, &Node::Destroy});
}

void MainUi::ShowNoNetworkInfo() {
    noNetworkInfo.rootGo->SetActive(true);
    ScheduleNetworkCheck();
}

void MainUi::ScheduleNetworkCheck() {
    const Action check{this, &MainUi::NetworkCheckLoadAd};
    // Removing first keeps a single check pending, however often the box is shown.
    Tick::RemoveCallback(check);
    Tick::AddCallback(check, kNetworkCheckInterval);
}

void MainUi::NetworkCheckLoadAd() {
    if (!ceshi::ceshicccc->isHaveWangLuo()) {
        ScheduleNetworkCheck();
        return;
    }
    noNetworkInfo.rootGo->SetActive(false);
    SdkManager& ads = SdkManager::GetSingleton();
    ads.LoadInterstitial();
    ads.LoadBanner();
    ads.LoadRewardedAd();
    ShowTips("network connection successful.");
}

// Hides the box only. The check goes on, so a later connection still loads the ads and shows the
// tip.
void MainUi::OnNoNetworkClickBtn(Ref<Node> go, const PointerEvent&, const std::any&) {
    if (go == noNetworkInfo.CloseBtn->Host())
        noNetworkInfo.rootGo->SetActive(false);
}
