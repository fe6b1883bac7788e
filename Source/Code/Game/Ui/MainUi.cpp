/*
 * Switches the interface between full screens and lays overlays such as settings and upgrades on
 * top of them. OnCreate hands this hub to the panels, binds the buttons and subscribes to game
 * events; from then on clicks and events lead to the Show methods. A tab click first has to pass
 * its level gate, then marks the tab and opens its screen. The screen methods go through SwitchTo,
 * which hides the other screens, and fill their panel afterwards. Red dots follow a moment later,
 * by timer.
 */
#include "Source/Code/Game/Ui/MainUi.h"

#include "Source/Code/Frame/Event/EventCenter.h"
#include "Source/Code/Frame/Time/Tick.h"
#include "Source/Code/Game/GameData/GameData.h"
#include "Source/Code/Game/Ui/Panels.h"

namespace {

/// The saved level from which a tab opens, and what the player is told before that.
struct Gate {
    int level;
    const char* refusal;
};
constexpr Gate kWeaponsGate{3, "Unlocked, Pass Level 3"};
constexpr Gate kRoguelikeGate{5, "Unlocked, Pass Level 5"};
constexpr Gate kCharactersGate{10, "Unlocked, Pass Level 10"};

constexpr float kMenuDotsDelay = 0.25f;
constexpr float kStartDotsDelay = 0.5f;

} // namespace

// The panels get their hub before any button or event is bound, so a handler that reaches a panel
// finds it initialised.
void MainUi::OnCreate() {
    kaishiInfo->Init(this);
    wuQiPanel->Init(this);
    renWuPanel->Init(this);
    jiesuanInfo->Init(this);
    settingPanel->Init(this);
    shengJiPanel->Init(this);
    chengJiuPanel->Init(this);
    loadingPanle->Init(this);
    roguelikePanel->Init(this);
    roguelikeXuanZePanel->Init(this);
    BindButtons();
    Subscribe();
}

void MainUi::BindButtons() {
    using UIEventListener::GetPointer;
    // The tabs share one handler, which tells them apart by comparing nodes.
    for (const Ref<MenuInfo>& tab : {shouYeMenuInfo, wuQiMenuInfo, jueSeMenuInfo, roguelikeInfo})
        GetPointer(tab->Host())->onClick = {this, &MainUi::OnMenuClickBtn};
    for (Node* button : {&*gameInfo.shuaxinBtn, &gameInfo.hintBtn->Host(), &gameInfo.reloadButton->Host()})
        GetPointer(button)->onClick = {this, &MainUi::OnGameClickBtn};
    GetPointer(noNetworkInfo.CloseBtn->Host())->onClick = {this, &MainUi::OnNoNetworkClickBtn};

    Node& dragArea = gameInfo.tuozhuaiGo->Host();
    // Press and release come from the pointer listener but movement from the drag listener, all on
    // the same node. Together they drive the aiming drag.
    GetPointer(dragArea)->onDown = {this, &MainUi::OnGameDragStartBtn};
    UIEventListener::GetDrag(dragArea)->onDrag = {this, &MainUi::OnGameDragBtn};
    GetPointer(dragArea)->onUp = {this, &MainUi::OnGameDragEndBtn};
}

void MainUi::Subscribe() {
    EventCenter::AddListener(EGameEvent::JosnLoadCallback, Callback<>{this, &MainUi::JosnLoadCallback});
    // Scene_Clearance leads to the results of a win and Scene_RoundEnd, further down, to those of
    // a loss.
    EventCenter::AddListener(EGameEvent::Scene_Clearance, Callback<>{this, &MainUi::ShowJieSuanUi});
    EventCenter::AddListener(EGameEvent::SceneLoadComplete, Callback<>{this, &MainUi::SceneLoadComplete});
    EventCenter::AddListener(EGameEvent::InputOnDrag, Callback<int>{this, &MainUi::InputOnDrag});
    EventCenter::AddListener(EGameEvent::Scene_RoundEnd, Callback<>{this, &MainUi::ShowSiwang});
    EventCenter::AddListener(EGameEvent::Scene_Baotou, Callback<>{this, &MainUi::Scene_Baotou});
}

void MainUi::Init() {
    isInit = false;
}

void MainUi::HideLoading() {
    if (!GameData::instance().isInit())
        return;
    loadingGo->SetActive(false);
    isInit = false;
}

void MainUi::JosnLoadCallback() {
    GoHome();
}

void MainUi::SceneLoadComplete() {
    ShowGame();
}

void MainUi::GoHome() {
    // Going through the click handler keeps the marked tab and the open screen in step. The home
    // tab has no gate, so this cannot be refused.
    OnMenuClickBtn(shouYeMenuInfo->Host());
}

void MainUi::OnMenuClickBtn(Ref<Node> go, const PointerEvent&, const std::any&) {
    // Asking has a side effect: a closed gate shows its tip. That is why the conditions below test
    // the node first; the other way round, a click on one tab could raise the refusal of another.
    const auto passes = [this](const Gate& gate) {
        const bool isOpen = GameData::instance().SavedLevel() >= gate.level;
        if (!isOpen)
            ShowTips(gate.refusal);
        return isOpen;
    };
    if (go == shouYeMenuInfo->Host()) {
        SelectTab(shouYeMenuInfo);
        ShowKaishi(false);
    } else if (go == wuQiMenuInfo->Host() && passes(kWeaponsGate)) {
        SelectTab(wuQiMenuInfo);
        ShowWuQi();
    } else if (go == jueSeMenuInfo->Host() && passes(kCharactersGate)) {
        SelectTab(jueSeMenuInfo);
        ShowRenWu();
    } else if (go == roguelikeInfo->Host() && passes(kRoguelikeGate)) {
        SelectTab(roguelikeInfo);
        ShowRoguelkie();
    }
}

void MainUi::SelectTab(Ref<MenuInfo> selected) {
    // Sets every tab, not just the new one, so the previous selection needs no remembering.
    for (const Ref<MenuInfo>& tab : {shouYeMenuInfo, wuQiMenuInfo, jueSeMenuInfo, roguelikeInfo})
        tab->SetSelected(tab == selected);
}

// A root outside the list, such as the loading screen's, matches no entry and so hides all of the
// listed screens. Callers fill the new screen after this call, when its root is already active.
void MainUi::SwitchTo(Ref<Node> root) {
    for (const Ref<Node>& screen : {kaishiInfo->rootGo, wuQiPanel->rootGo, renWuPanel->rootGo, gameInfo.rootGo,
                                    jiesuanInfo->rootGo, siwangInfo.rootGo, Ref(roguelikePanel->Host())})
        screen->SetActive(screen == root);
    // A perk choice belongs to the battle under way, so no switch of screens may leave it open.
    roguelikeXuanZePanel->Host().SetActive(false);
    // The coin bar is hidden in battle alone. The upgrade and achievement overlays turn it on for
    // themselves.
    jinBiRoot->SetActive(root != gameInfo.rootGo);
    // Every other screen closes the loading screen, so a load ends simply by opening what comes
    // next.
    if (root == loadingPanle->Host())
        loadingPanle->ShowLoading();
    else
        loadingPanle->Close();
}

void MainUi::CloseOverlays() {
    for (const Ref<Node>& overlay : {settingPanel->rootGo, shengJiPanel->rootGo, chengJiuPanel->rootGo})
        overlay->SetActive(false);
}

void MainUi::ShowKaishi(bool startsLevel) {
    ShowMenu(true);
    SwitchTo(kaishiInfo->rootGo);
    CloseOverlays();
    noNetworkInfo.rootGo->SetActive(false);
    ResetHongDian();
    UpdateJinbiText();
    kaishiInfo->ShowKaiShi();
    // Acts as a press of the play button, and comes last so that the start screen is complete
    // before the level start takes over.
    if (startsLevel)
        kaishiInfo->OnKaishiClickBtn(kaishiInfo->playBtn->Host());
}

void MainUi::ShowWuQi() {
    ShowMenu(true);
    SwitchTo(wuQiPanel->rootGo);
    wuQiPanel->ShowWuQi();
}

void MainUi::ShowRenWu() {
    ShowMenu(true);
    SwitchTo(renWuPanel->rootGo);
    renWuPanel->SetMenu();
}

void MainUi::ShowRoguelkie() {
    SwitchTo(roguelikePanel->Host());
    roguelikePanel->ShowRoguelike();
}

void MainUi::ShowLoading() {
    ShowMenu(false);
    SwitchTo(loadingPanle->Host());
}

void MainUi::ShowJieSuanUi() {
    ShowResults(true);
}

void MainUi::ShowSiwang() {
    ShowResults(false);
}

// Both outcomes share the jiesuanInfo screen, which is told which one to show.
void MainUi::ShowResults(bool isWon) {
    // The level may have ended during a perk choice.
    Time::SetScale(1);
    ShowMenu(false);
    SwitchTo(jiesuanInfo->rootGo);
    jiesuanInfo->ShowJieSuan(isWon);
}

void MainUi::ShowSetting() {
    settingPanel->rootGo->SetActive(true);
    settingPanel->ShowSetting();
}

void MainUi::ShowShengJi(bool isShowPlayerBtn) {
    shengJiPanel->rootGo->SetActive(true);
    shengJiPanel->ShowShengJi(isShowPlayerBtn);
    // Needed when the overlay opens over the battle, where SwitchTo has hidden the coin bar.
    jinBiRoot->SetActive(true);
}

void MainUi::ShowChengJiu() {
    chengJiuPanel->rootGo->SetActive(true);
    chengJiuPanel->ShowChengJiu();
    jinBiRoot->SetActive(true);
}

void MainUi::ShowRoguelkieXuanZe(const std::string& id1, const std::string& id2, const std::string& id3) {
    roguelikeXuanZePanel->Host().SetActive(true);
    roguelikeXuanZePanel->ShowRoguelkieXuanZe(id1, id2, id3);
}

void MainUi::ShowMenu(bool isShow) {
    menuRoot->SetActive(isShow);
    if (!isShow)
        return;
    const auto refreshDots = [this] {
        wuQiPanel->ShowRed();
        renWuPanel->ShowRed();
    };
    // Hiding the menu again does not withdraw a refresh that is already queued.
    Tick::AddCallback({this, refreshDots}, kMenuDotsDelay);
}

// The upgrade dot comes from a plain query, but the achievement dot is the return value of
// ShowChengJiu, the same call that opening the overlay makes. It therefore runs here even while
// that overlay is closed.
void MainUi::ResetHongDian() {
    const auto refreshDots = [this] {
        kaishiInfo->ShengJiHongDian->SetActive(shengJiPanel->GetIsShowShengJi());
        kaishiInfo->chengJiuHongDian->SetActive(chengJiuPanel->ShowChengJiu());
    };
    // A level teardown drops pending timers, so one that comes after this call would leave the
    // dots stale.
    Tick::AddCallback({this, refreshDots}, kStartDotsDelay);
}
