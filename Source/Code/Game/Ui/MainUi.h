#pragma once

#include "Source/Code/Frame/UiEvents/UIEventListener.h"
#include "Source/Code/Game/Ui/MainUiGameInfo.h"
#include "Source/Code/Game/Ui/MainUiRecords.h"
#include "Source/Code/Game/Ui/MenuInfo.h"

#include <string>

class ChengJiuPanel;
class JieSuanPanel;
class KaiShiPanel;
class LoadingPanle;
class RenWuPanel;
class RoguelikePanel;
class RoguelikeXuanZePanel;
class SettingPanel;
class ShengJiPanel;
class WuQiPanel;

/// The hub of the interface, and the only way into it from the game. It switches the screens (MainUi.cpp), keeps the
/// battle HUD's counters current (MainUiHud.cpp), flashes its markers (MainUiMarkers.cpp), turns touches on it into
/// aiming and firing (MainUiAiming.cpp), and shows coins, tips and the no-network box (MainUiNotices.cpp).
class MainUi final : public Component {
public:
    Ref<KaiShiPanel> kaishiInfo;
    Ref<WuQiPanel> wuQiPanel;
    Ref<RenWuPanel> renWuPanel;
    Ref<RoguelikePanel> roguelikePanel;
    Ref<LoadingPanle> loadingPanle;
    MainUiGameInfo gameInfo;
    Ref<JieSuanPanel> jiesuanInfo;
    MainUiSiwangInfo siwangInfo;

    /// Overlays, which open on top of a screen.
    Ref<SettingPanel> settingPanel;
    Ref<ShengJiPanel> shengJiPanel;
    Ref<ChengJiuPanel> chengJiuPanel;
    Ref<RoguelikeXuanZePanel> roguelikeXuanZePanel;
    MainUiNoNetworkInfo noNetworkInfo;

    /// The bottom menu and its tabs: home, weapons, characters, roguelike.
    Ref<Node> menuRoot;
    Ref<MenuInfo> shouYeMenuInfo, wuQiMenuInfo, jueSeMenuInfo, roguelikeInfo;

    /// The coin bar.
    Ref<Node> jinBiRoot;
    Ref<Text> jinbiText;
    /// The parent and the template of flying coins, and their goal, which shares that parent and bumps at each arrival.
    Ref<Node> feiJinBiRoot, feiJinBiModel;
    Ref<TweenPlayer> feiJinBiMoveTarget;

    /// The template and the parent of floating tips.
    Ref<Node> TipsGo, RootGo;

    /// The kill meter: kills towards the next perk, kills that it takes, kills that the first takes, perks so far.
    int energyCurrent = 0;
    int energyMax = 0;
    int energyJiChu = 10;
    int energyLevel = 0;

    /// Both are set from an accepted press until its release.
    bool isShoot = false;
    bool isDragStart = false;
    /// The wait between a release and lowering the gun.
    Tween OnGameDragEndBtn_delay;

    // Not used in play.
    Ref<Node> loadingGo, uiTexiao;
    Ref<Image> SceneLoadingGo;
    MainUiPifuInfo pifuInfo;
    bool isInit = true;
    bool isAotuGame = false;
    float hpImageAmount = 0;
    Tween cameraDisTween;

    void Init();
    void HideLoading();

    /// Switches to the tab `go`, if the player has come far enough for it.
    void OnMenuClickBtn(Ref<Node> go, const PointerEvent& eventData = {}, const std::any& parameter = {});
    /// Acts as a click on the home tab.
    void GoHome();
    /// With `startsLevel` it goes straight on into the saved level.
    void ShowKaishi(bool startsLevel);
    void ShowWuQi();
    void ShowRenWu();
    void ShowRoguelkie();
    void ShowLoading();
    /// Opens the HUD and resets it for the level just built.
    void ShowGame();
    /// The results of a level won, and of one lost.
    void ShowJieSuanUi();
    void ShowSiwang();

    void ShowSetting();
    void ShowShengJi(bool isShowPlayerBtn);
    void ShowChengJiu();
    /// Pauses the game for a choice of perks. An empty id is a card fewer.
    void ShowRoguelkieXuanZe(const std::string& id1, const std::string& id2, const std::string& id3);
    void ShowMenu(bool isShow);
    /// Refreshes the start screen's red dots, a moment later.
    void ResetHongDian();

    void UpdateJinbiText();
    /// Pays at once; the counter catches up when the first flying coin reaches it.
    void AddJinBi(int addJinBi);
    void ShowTips(const std::string& str);
    /// Shows the box and checks every second whether the network is back.
    void ShowNoNetworkInfo();

    /// The ammunition, zombie and enemy counters.
    void UpdateZiDanCount();
    void SetJiangShiCount();
    void SetDiRenCountText();
    /// `showXueUi` is the HitKind to show.
    void SetPlayerRed(int hp, int maxHp, int showXueUi);
    /// Brings the kill meter up to date, by one level at most; a full meter offers a perk.
    void SetEnergy();
    void ShowReloadUi(float ttt);
    /// Puts the crosshair back in place of the reload ring.
    void EndReloadUi();
    void ShowKulou();
    void ShowTime(int _time);
    /// Starts or rewinds the crosshair's firing animation.
    void ZhunXingShoot(bool _isShoot);
    /// Flashes the hit marker.
    void jiZhongZhunXingTween();
    /// Destroys the per-actor widgets.
    void Clear();

    /// The press, move and release of an aiming drag. A call that does not fit the drag's state is ignored.
    void OnGameDragStartBtn(Ref<Node> go = nullptr, const PointerEvent& eventData = {}, const std::any& parameter = {});
    void OnGameDragBtn(Ref<Node> go, const PointerEvent& eventData, const std::any& parameter);
    void OnGameDragEndBtn(Ref<Node> go = nullptr, const PointerEvent& eventData = {}, const std::any& parameter = {});
    /// Forgets the press under way and any pending aim-out, without a shot.
    void CancelDrag();
    /// Shows or hides the drag area and the reload button.
    void SetTuozhuaiGoShow(bool isShow);

    void ListFields(FieldList& fields) override;
    void OnCreate() override;
    void OnFrame() override;

private:
    void BindButtons();
    void Subscribe();
    void JosnLoadCallback();
    void SceneLoadComplete();
    void InputOnDrag(int) {}
    void SelectTab(Ref<MenuInfo> selected);
    /// Shows `root` in place of whichever screen is open.
    void SwitchTo(Ref<Node> root);
    void CloseOverlays();
    void ShowResults(bool isWon);

    void Scene_ShuaJinbi(Vec3 pos);
    void ScheduleNetworkCheck();
    void NetworkCheckLoadAd();
    void OnNoNetworkClickBtn(Ref<Node> go, const PointerEvent& eventData, const std::any& parameter);

    void ResetHints();
    void ResetKillMeter();
    void ShowHurt(int kind);
    void Scene_Baotou();

    void OnGameClickBtn(Ref<Node> go, const PointerEvent& eventData, const std::any& parameter);
    void AimOut();
    void OnDragEndFun();
    void ShowHintBtn();

    /// Scatters coins and blood, which must not use up the numbers that decide play.
    RandomStream m_scatter;
    /// The kill meter's run to its end, after which a perk is offered.
    Tween m_meterFilling;
};
