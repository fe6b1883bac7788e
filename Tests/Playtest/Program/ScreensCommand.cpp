/*
 * Photographs the game's screens in one fixed tour of notices, battles, a defeat, the shops and
 * the waves. Still screens are taken after a short wait. Passing moments are registered beforehand
 * as a condition with a delay, and a hook on the run checks them every frame, whoever is stepping
 * the game at the time. Pictures are numbered in the order they are taken, so a moment that never
 * comes shifts the numbers after it.
 */
#include "Tests/Playtest/Program/Commands.h"

#include "Engine/Scene/Screen.h"
#include "Engine/Ui/WorldText.h"
#include "Source/Code/Frame/Event/EventCenter.h"
#include "Source/Code/Game/Controller/ControllerData/Kinds.h"
#include "Source/Code/Game/Controller/ControllerData/SceneData.h"
#include "Source/Code/Game/Controller/ControllerData/playerData.h"
#include "Source/Code/Game/GameConfig/GameConfig.h"
#include "Source/Code/Game/GameData/GameData.h"
#include "Source/Code/Game/Ui/ChengJiuPanel.h"
#include "Source/Code/Game/Ui/KaiShiPanel.h"
#include "Source/Code/Game/Ui/MainUi.h"
#include "Source/Code/Game/Ui/RenWuPanel.h"
#include "Source/Code/Game/Ui/SettingPanel.h"
#include "Source/Code/Game/Ui/ShengJiPanel.h"
#include "Source/Code/Game/Ui/WuQiPanel.h"
#include "Source/ceshi.h"
#include "Tests/Playtest/Menus.h"
#include "Tests/Playtest/Player.h"

#include <filesystem>

namespace Playtest {
namespace {

/// Long enough for a screen to have popped in and for its red dots to show.
constexpr float kSettleSeconds = 0.8f;
/// A player with every tab open and something to spend.
constexpr int kVeteranLevel = 12;
constexpr int kVeteranCoins = 1240;

/// Plays through the game and photographs it on the way.
class Tour {
public:
    Tour(std::string folder, std::uint64_t seed) : m_folder(std::move(folder)), m_player(m_run, seed) {
        // The hook holds this object's address, so a Tour must stay where it was constructed.
        m_run.onFrame = [this] { Watch(); };
    }

    int Pictures() const { return m_pictures; }

    // The order matters: the notices need a player whose tabs are not all open yet, and Shops
    // moves the save to one who has them all.
    void Take() {
        PhotographSettled("start");
        Notices();
        Battle(1, "pistol");
        Battle(2, "rifle");
        Battle(3, "sniper");
        Defeat();
        Shops();
        Waves();
    }

private:
    /// Something to photograph some time after it first happens.
    struct Moment {
        std::string name;
        // Emptied once it has been true; from then on only the delay counts.
        std::function<bool()> happens;
        float delay = 0;
    };

    void Photograph(const std::string& name) {
        // The first picture is 01-start.png, and from the tenth on no zero is put in front.
        m_run.SaveScreenshot(Concat(m_folder, m_pictures < 9 ? "/0" : "/", m_pictures + 1, '-', name, ".png"));
        ++m_pictures;
    }

    void PhotographSettled(const std::string& name) {
        m_run.Wait(kSettleSeconds);
        Photograph(name);
    }

    // Has to be called before the game is stepped through the moment, since only frames after it
    // are watched.
    void Expect(std::string name, std::function<bool()> happens, float delay = 0) {
        m_moments.push_back({std::move(name), std::move(happens), delay});
    }

    void Watch() {
        std::erase_if(m_moments, [this](Moment& moment) {
            if (moment.happens && !moment.happens())
                return false;
            // The condition need not stay true: a hit or a reload may be over before its delay is.
            moment.happens = nullptr;
            // Counting begins in the frame where the condition is first met, so without a delay
            // the picture is taken in that same frame. The delay runs in real time, not in the
            // game's.
            moment.delay -= Time::RealDelta();
            if (moment.delay > 0)
                return false;
            Photograph(moment.name);
            return true;
        });
    }

    void Enter(int level, bool isRoguelike) {
        Menus::SkipTo(level, isRoguelike);
        m_menus.EnterLevel(isRoguelike);
        m_run.Await("the hero to take cover", Marksman::HasControl);
    }

    void Notices() {
        m_finger.Tap(Hub().wuQiMenuInfo->Host());
        m_run.Wait(0.3f);
        Photograph("tip");
        m_run.Wait(1);

        // The game always finds a network, so no touch leads to this box.
        Hub().ShowNoNetworkInfo();
        PhotographSettled("no-network");
        m_run.Wait(2);
    }

    void Results(const std::string& name, bool withPayout = false) {
        m_menus.AwaitResults();
        // Drops what the battle never showed, such as a reload that was not needed, so that it is
        // not photographed later under the wrong name.
        m_moments.clear();
        if (withPayout) {
            const auto hasCoinsInFlight = [] { return bool(Hub().feiJinBiRoot->FindChild("shuaJinbi")); };
            m_run.Wait(1.2f);
            Photograph("rank-climb");
            // Falls due during the wait below, which steps the game and with it the hook.
            Expect("coins", hasCoinsInFlight, 0.65f);
        }
        m_run.Wait(2);
        Photograph(name);
        m_menus.LeaveResults();
        m_run.Wait(kSettleSeconds);
    }

    void Battle(int level, const std::string& gun) {
        // Registered before the level is entered, because the menu is hidden on the way in.
        if (level == 1)
            Expect("loading", [] { return !Hub().menuRoot->IsActive(); });
        Enter(level, false);
        PhotographSettled(gun + "-cover");
        if (Hub().gameInfo.yindao1->IsActive())
            m_finger.Drag(Finger::ScreenPoint(0.55f, 0.6f), Finger::ScreenPoint(0.45f, 0.6f));
        // All of these are registered before Play, which runs the whole battle and returns only
        // afterwards.
        Expect(gun + "-aim", [] { return Hero().isShootState; });
        Expect(
            gun + "-hit", [] { return DamageNumber::ShownCount() > 0; }, 0.1f);
        Expect(
            gun + "-reload", [] { return Hero().isReloadState; }, 0.5f);
        Expect(
            gun + "-walk", [] { return Hero().IsOnTheMove(); }, 1.5f);
        // The delay must end before the results are up, as Results then clears the moments still
        // open.
        Expect(
            gun + "-finish", [] { return SceneData::Current()->isTongguan; }, 2.7f);
        m_player.Play();
        Results(gun + "-results", level == 1);
    }

    void Defeat() {
        Enter(1, false);
        // Nothing in play raises the banner, and level 1 has nobody who shoots.
        EventCenter::Broadcast(EGameEvent::Scene_Baotou);
        PhotographSettled("headshot-banner");
        m_run.Wait(1);
        // Passes the hero's present health, so the effect is shown without a shot.
        Hub().SetPlayerRed(Hero().hp, Hero().maxHp, HitKind::kRanged);
        Photograph("shot-at");
        // Below half: 49 of 100 meets it, 50 of 100 does not.
        Expect(
            "under-attack", [] { return Hero().hp * 2 < Hero().maxHp; }, 0.1f);
        // Nobody plays this level: the hero is left standing until the enemies have killed him.
        m_run.Await(
            "the hero's death", [] { return Hero().isDie; }, Player::kPatience);
        Results("defeat");
    }

    // Closes the panel again, so that the next opener can be reached.
    void Overlay(const std::string& name, const Button& opener, const Button& closer) {
        m_finger.Tap(opener.Host());
        PhotographSettled(name);
        m_finger.Tap(closer.Host());
    }

    void Tab(const std::string& name, const MenuInfo& tab) {
        m_finger.Tap(tab.Host());
        PhotographSettled(name);
    }

    /// Buys the second item, and looks at the last and dearest.
    void Browse(const std::string& name, const ShopPanel& shop) {
        // The shop must already be on screen and list at least two items.
        m_finger.Tap(shop.wuQiItemInfoList.at(1)->Host());
        m_finger.Tap(shop.buyButton->Host());
        PhotographSettled(name + "-bought");
        m_finger.Tap(shop.wuQiItemInfoList.back()->Host());
        PhotographSettled(name + "-locked");
    }

    void Shops() {
        // Only moves the save; no level is entered, and the taps below stay in the menus.
        Menus::SkipTo(kVeteranLevel, false);
        GameData::instance().SetHuoBi(GameConfig::huoBI_jinBi, kVeteranCoins);
        const MainUi& hub = Hub();
        Tab("home", *hub.shouYeMenuInfo);
        Overlay("settings", *hub.kaishiInfo->SettingBtn, *hub.settingPanel->closeBtn);
        Overlay("upgrade", *hub.kaishiInfo->ShengJiBtn, *hub.shengJiPanel->closeBtn);
        Overlay("achievements", *hub.kaishiInfo->chengJiuBtn, *hub.chengJiuPanel->closeBtn);
        Tab("weapons", *hub.wuQiMenuInfo);
        m_finger.Tap(*hub.wuQiPanel->shouQiangMenu);
        PhotographSettled("pistols");
        // Browse works on whatever list the panel shows, so the sniper list is opened first.
        m_finger.Tap(*hub.wuQiPanel->juJiQiangMenu);
        Browse("snipers", *hub.wuQiPanel);
        Tab("heroes", *hub.jueSeMenuInfo);
        Browse("heroes", *hub.renWuPanel);
        Tab("waves", *hub.roguelikeInfo);
    }

    void Waves() {
        Enter(1, true);
        Expect("waves-battle", [] { return SceneData::Current()->dieCount > 5 && DamageNumber::ShownCount() > 1; });
        Expect("perks", Player::IsPerkOnOffer, kSettleSeconds);
        // Plays on until both moments have been photographed or the level is decided, whichever
        // comes first. A moment that never came is dropped without an error.
        while (!m_moments.empty() && !m_player.Play(1).isDecided) {
        }
    }

    std::string m_folder;
    int m_pictures = 0;
    std::vector<Moment> m_moments;
    // The hook uses the members above, so they are declared first and outlive the run. The finger,
    // menus and player below are constructed with it.
    GameRun m_run;
    Finger m_finger{m_run};
    Menus m_menus{m_run};
    Player m_player;
};

} // namespace

void RunScreens(Arguments& arguments, std::uint64_t seed, Report& report) {
    const std::vector<std::string> size = Split(arguments.TakeOption("--size").value_or("540x960"), 'x');
    const std::string folder = arguments.TakeWord("The folder");
    arguments.ExpectNoMore();
    // For "540x960" the front is 540 and the back 960. A lone "540" would pass as both, which is
    // why the number of parts is checked too.
    const int width = Arguments::ToNumber(size.front());
    const int height = Arguments::ToNumber(size.back());
    if (size.size() != 2 || width <= 0 || height <= 0)
        throw std::invalid_argument("A size is written like 540x960");

    std::filesystem::create_directories(folder);
    // Set before the tour is constructed, since the game's run is one of its members.
    Screen::SetSize(width, height);
    Tour tour(folder, seed);
    tour.Take();
    report.Add("pictures", tour.Pictures());
}

} // namespace Playtest
