/*
 * Plays the game at random for a span of game time, mixing wild input with a real player, until
 * time runs out or a rule is broken. The constructor hooks into the run, so every frame is audited
 * and watched whichever move is under way. Play picks a move from the menus or the battle, and
 * LetPlay decides whether a player's failed wait is the fault of the pranks or of the game.
 */
#include "Tests/Playtest/Soak/Monkey.h"

#include "Source/Code/Game/Controller/ControllerData/BaseData.h"
#include "Source/Code/Game/Controller/ControllerData/SceneData.h"
#include "Source/Code/Game/Controller/ControllerData/playerData.h"
#include "Source/Code/Game/GameConfig/GameConfig.h"
#include "Source/Code/Game/GameData/GameData.h"
#include "Source/Code/Game/GameData/Inventory.h"
#include "Source/Code/Game/Ui/KaiShiPanel.h"
#include "Source/Code/Game/Ui/MainUi.h"
#include "Source/Code/Game/Ui/RoguelikePanel.h"
#include "Source/ceshi.h"
#include "Tests/Playtest/Player.h"

#include <limits>

namespace Playtest {
namespace {

/// Past the ends of both level tables, where the numbers loop.
constexpr int kFurthestLevel = 60;
constexpr int kFurthestRoguelikeLevel = 8;
constexpr int kMostCoins = 8000;

/// Pranks a second.
constexpr float kFrantic = 12;
constexpr float kRestless = 4;
constexpr float kPestering = 1;

/// Long enough for the gun to come up and fire.
constexpr float kPressSeconds = 0.7f;
/// A hero who stands and is not paused has reloaded and fired within this time.
constexpr float kFiringPatience = 8;
/// A battle in which nobody is hurt for this long has stalled.
constexpr float kBattlePatience = 90;

// A decided level no longer counts as battle, so its results are handled by InMenus.
bool IsInBattle() {
    const Ref<SceneData> level = SceneData::Current();
    return level && !level->IsDecided();
}

/// Changes whenever anyone is hurt.
std::int64_t HealthOfAll() {
    std::int64_t health = SceneData::CurrentHero()->hp;
    for (const Ref<BaseData>& enemy : SceneData::Current()->jiangShiList)
        health += enemy->hp;
    return health;
}

void LogBattle() {
    const SceneData& level = *SceneData::Current();
    const playerData& hero = *level.player;
    Log::Error(level.levelData.sceneDataPath, ", group ", level.JiangShiQuanId, ": the hero is at ",
               hero.Host().Position(), " in ", hero.zhuangTai, " with ", hero.ziDanCurrent, " shots");
    for (const Ref<BaseData>& enemy : level.jiangShiList)
        if (!enemy->isDie && enemy->Host().IsActive())
            Log::Error("An enemy of kind ", enemy->modelInfo.aiType, " is at ", enemy->Host().Position());
}

} // namespace

// Belongs before a Monkey is built: the auditor starts from the save as it then stands, and would
// report these jumps as changes without a cause.
void Monkey::GiveHeadStart(std::uint64_t seed) {
    RandomStream random(seed);
    SaveStore::SaveInt(EDATA::Level, random.Int(1, kFurthestLevel + 1));
    SaveStore::SaveInt(EDATA::RoguelikeLevel, random.Int(1, kFurthestRoguelikeLevel + 1));
    SaveStore::SaveInt(EDATA::Jinbi, random.Int(0, kMostCoins));
    for (const Inventory* inventory :
         {Inventory::Guns(GameConfig::qiangType_juJiQiang), Inventory::Guns(GameConfig::qiangType_jiQiang),
          Inventory::Guns(GameConfig::qiangType_shouQiang), &Inventory::Heroes()}) {
        const std::vector<ItemState> items = inventory->Entries();
        const ItemState item{random.Pick(items).id, random.Int(1, GameConfig::maxQiangLevel + 1), true};
        // Stored as owned first, then equipped at the same level, which is the agreement that the
        // auditor demands.
        inventory->Store(item);
        inventory->Equip(item);
    }
}

// NextSeed draws from m_random, so that member must be declared before m_mischief. The callbacks
// hold `this`, so the Monkey must stay in place for as long as the run may call them.
Monkey::Monkey(GameRun& run, std::uint64_t seed) : m_run(run), m_random(seed), m_mischief(run, NextSeed(), m_findings) {
    run.frameTime = [this] { return m_mischief.NextFrameTime(); };
    run.onFrame = [this] {
        m_gameSeconds += Time::Delta();
        m_auditor.Check();
        m_watchdog.Check();
        if (onFrame)
            onFrame();
        // Comes last, so the checks above see the frame before new pranks touch it.
        m_mischief.Act();
    };
}

std::uint64_t Monkey::NextSeed() {
    return m_random.Int(0, std::numeric_limits<int>::max());
}

void Monkey::Play(double gameSeconds) {
    m_end = m_gameSeconds + gameSeconds;
    // A game that is broken may never give any game time again.
    while (HasTime() && m_findings.Violations() == 0) {
        if (IsInBattle())
            InBattle();
        else
            InMenus();
    }
    // LogBattle reads the current level without a test, so it is called only in battle.
    if (m_findings.Violations() > 0 && IsInBattle())
        LogBattle();
}

void Monkey::InMenus() {
    const MainUi& hub = Hub();
    if (Finger::CanReach(hub.kaishiInfo->playBtn->Host()) && Chance(0.1f))
        GiveUpWhileLoading();
    else
        RunWild(Chance(0.5f) ? kFrantic : kRestless, 1);
}

void Monkey::InBattle() {
    // A draw of 50 plays while pestered, 75 only proves that the hero can fire, and 90 does that
    // and then plays to the end.
    const int move = m_random.Int(0, 100);
    if (move < 4) {
        // Long enough for the enemies to win.
        RunWild(kPestering, 90);
    } else if (move < 15) {
        RunWild(kFrantic, 4);
    } else if (move < 30) {
        RunWild(kRestless, 8);
    } else if (move < 70) {
        PlayPestered();
    } else {
        CalmDown();
        ProveHeroCanFire();
        if (move >= 85)
            PlayToTheEnd();
    }
}

void Monkey::RunWild(float rate, float mostSeconds) {
    m_mischief.rate = rate;
    // The wait also ends once the playing time is used up; which of the two ended it makes no
    // difference.
    std::ignore = m_run.WaitUntil([this] { return !HasTime(); }, m_random.Float(0, mostSeconds));
}

void Monkey::LetPlay(const std::function<void()>& move) {
    // Runs at most twice. A wait that fails under pranks is forgiven and tried again in calm,
    // where a second failure breaks the rule.
    for (bool isCalm = m_mischief.rate == 0;; isCalm = true) {
        try {
            move();
            return;
        } catch (const WaitedInVain& wait) {
            // The move was broken off midway and may have left a touch down, which must not carry
            // over into the next try.
            Input::CancelTouches();
            m_findings.Require(!isCalm, Concat("what the player waits for comes: ", wait.awaited));
            // A level that has been left or decided meanwhile has nothing more to wait for.
            if (isCalm || !IsInBattle())
                return;
            m_findings.Count("waits tried again");
            CalmDown();
        }
    }
}

void Monkey::PlayPestered() {
    m_mischief.rate = Chance(0.3f) ? kRestless : kPestering;
    // Seed and length are drawn once, in the capture, so a second try starts a new Player with the
    // same ones.
    LetPlay([this, seed = NextSeed(), seconds = m_random.Float(2, 20)] { Player(m_run, seed).Play(seconds); });
}

void Monkey::GiveUpWhileLoading() {
    m_findings.Count("refreshes while loading");
    const Vec2 giveUp = Finger::CentreOf(*Hub().gameInfo.shuaxinBtn);
    m_finger.Press(Finger::CentreOf(Hub().kaishiInfo->playBtn->Host()));
    // Each frame gets a whole tap at the button's place, without asking whether it can be reached
    // yet, so that one may land during loading.
    for (int frames = m_random.Int(2, 12); frames > 0; --frames) {
        m_finger.Press(giveUp);
        m_finger.Release();
        m_run.Step();
    }
}

void Monkey::CalmDown() {
    m_mischief.Stop();
    // Lets a frame pass with the fingers lifted before the next move begins.
    m_run.Step();
}

void Monkey::ProveHeroCanFire() {
    // Each press without a shot costs 0.7 of the 8 seconds, so the twelfth in a row breaks the
    // rule (8 - 8.4 < 0). Picking a perk costs nothing, and a hero on the move gets the full time
    // back.
    for (double patience = kFiringPatience; IsInBattle() && m_findings.Violations() == 0;) {
        if (Player::IsPerkOnOffer()) {
            LetPlay([this, seed = NextSeed()] { Player(m_run, seed).PickPerk(); });
            continue;
        }
        const Ref<playerData> hero = SceneData::CurrentHero();
        const int shots = hero->ziDanCurrent;
        m_finger.Press(Finger::CentreOf(Hub().gameInfo.tuozhuaiGo->Host()));
        m_run.Wait(kPressSeconds);
        m_finger.Release();
        m_run.Step();
        // Only a falling count proves a shot; a reload raises it and merely costs patience.
        if (hero->ziDanCurrent < shots || m_findings.Violations() > 0)
            return;
        patience = hero->IsOnTheMove() ? kFiringPatience : patience - kPressSeconds;
        m_findings.Require(patience > 0, "the hero can still fire");
    }
}

void Monkey::PlayToTheEnd() {
    Player player(m_run, NextSeed());
    for (double lastHurt = m_run.Seconds(); IsInBattle() && HasTime() && m_findings.Violations() == 0;) {
        const std::int64_t health = HealthOfAll();
        // Played in slices of one second, so that health is compared often enough to notice a
        // stall.
        LetPlay([&player] { player.Play(1); });
        if (HealthOfAll() != health)
            lastHurt = m_run.Seconds();
        m_findings.Require(m_run.Seconds() < lastHurt + kBattlePatience, "a battle can still be finished");
    }
}

} // namespace Playtest
