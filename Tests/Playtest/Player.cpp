/*
 * Plays a level as a loop of decisions: take a perk if one is on offer, act if the hero can shoot,
 * or else let a frame pass. Acting means to choose a target and then reload, fire or look towards
 * an enemy. The scene is read directly, but the game is changed only through the finger and the
 * marksman.
 */
#include "Tests/Playtest/Player.h"

#include "Source/Code/Game/Controller/ControllerData/BaseData.h"
#include "Source/Code/Game/Controller/ControllerData/SceneData.h"
#include "Source/Code/Game/Controller/ControllerData/playerData.h"
#include "Source/Code/Game/Ui/MainUi.h"
#include "Source/Code/Game/Ui/RoguelikeXuanZePanel.h"
#include "Source/ceshi.h"

#include <algorithm>
#include <array>
#include <utility>

namespace Playtest {
namespace {

constexpr float kReadingSeconds = 1;
/// Perk ids, the most wanted first: damage while healthy, and otherwise healing.
constexpr std::string_view kPerksWhenHealthy = "51762834";
constexpr std::string_view kPerksWhenHurt = "47651283";

} // namespace

Outcome Outcome::OfLevel() {
    const SceneData& scene = *SceneData::Current();
    // Health is multiplied as a 64-bit number, so large hit points cannot overflow, and rounds
    // down: 1 of 300 gives 0.
    Outcome outcome{.isDecided = scene.IsDecided(),
                    .isWon = scene.isTongguan,
                    .kills = scene.dieCount,
                    .enemies = int(scene.jiangShiList.size()),
                    .headshots = scene.baoTouCount,
                    .health = int(100LL * std::max(Hero().hp, 0) / Hero().maxHp)};
    for (const auto& [id, picks] : scene.roguelikeDic)
        outcome.perks += picks;
    return outcome;
}

void LogStall() {
    Log::Error("The hero is at ", Hero().Host().Position());
    for (const Ref<BaseData>& enemy : SceneData::Current()->jiangShiList)
        if (!enemy->isDie && enemy->Host().IsActiveInHierarchy())
            Log::Error("An enemy of kind ", enemy->modelInfo.aiType, " is at ", enemy->Host().Position());
}

Outcome Player::Play(float realSeconds) {
    const double end = m_run.Seconds() + realSeconds;
    // Another finger may give the level up meanwhile.
    const auto isOpen = [] {
        const Ref<SceneData> level = SceneData::Current();
        return level && !level->IsDecided();
    };
    // The time is checked between actions, so one that has begun may run past the end.
    while (isOpen() && m_run.Seconds() < end) {
        if (IsPerkOnOffer())
            PickPerk();
        else if (Marksman::HasControl() && Hero().isCanShoot())
            Act();
        else
            m_run.Step();
    }
    return SceneData::Current() ? Outcome::OfLevel() : Outcome{};
}

void Player::Act() {
    // Whatever the last shot did, or whoever has just appeared, takes this long to sink in.
    m_run.Wait(kReactionSeconds);
    if (!Marksman::HasControl())
        return;

    // The exchange clears the field, so a shielded part counts against one choice only and may be
    // picked again after that.
    const std::optional<Target> target = ChooseTarget(std::exchange(m_shielded, nullptr));
    if (ShouldReload(target)) {
        Reload();
    } else if (target) {
        m_marksman.FireAt(*target);
        if (target->Stands() && target->IsShieldedFromMuzzle())
            m_shielded = target->part;
    } else if (const Ref<BaseData> enemy = NearestEnemy()) {
        m_marksman.LookAt(enemy->Host().Position() + kUp);
    }
}

bool Player::ShouldReload(const std::optional<Target>& target) const {
    const playerData& hero = Hero();
    if (!target)
        return hero.ziDanCurrent < hero.ziDanMax;
    // A zombie that is left wounded hits back, so do not start on one with too little to finish it.
    const bool fallsShort = target->enemy && hero.ziDanCurrent * hero.attack * 2 < target->enemy->hp;
    // With 4 rounds of 30 and an attack of 10, the estimate is 80, too little for 100 hit points,
    // and the magazine is under half full, so reload. With 4 of 8 the hero fires on.
    return fallsShort && hero.ziDanCurrent * 2 < hero.ziDanMax;
}

void Player::Reload() {
    const Node& button = Hub().gameInfo.reloadButton->Host();
    // Tapping the element unasked would wait for it and throw in the end; this way Play simply
    // comes round again.
    if (Finger::CanReach(button))
        m_finger.Tap(button);
}

bool Player::IsPerkOnOffer() {
    return Hub().roguelikeXuanZePanel->rootGo->IsActiveInHierarchy();
}

void Player::PickPerk() {
    m_run.Wait(kReadingSeconds);
    if (!IsPerkOnOffer())
        return;
    const RoguelikeXuanZePanel& offer = *Hub().roguelikeXuanZePanel;
    // Hurt means below half: 49 of 100 is, 50 is not.
    const std::string_view wishes = Hero().hp * 2 < Hero().maxHp ? kPerksWhenHurt : kPerksWhenHealthy;
    const auto rank = [wishes](const Ref<RoguelikeXuanZeInfoPanel>& card) {
        // The rank is the id's place in the wishes, so "7" is 2 when healthy and 1 when hurt. An
        // unknown id gives npos and comes last. An empty one needs its own case, because find
        // would return 0 and make it the favourite.
        return card->id.empty() ? wishes.npos : wishes.find(card->id);
    };
    const std::array cards{offer.info1, offer.info2, offer.info3};
    const Ref<RoguelikeXuanZeInfoPanel> best = *std::ranges::min_element(cards, {}, rank);
    m_finger.Tap(Finger::CentreOf(best->btn->Host()));
    m_run.Await("the perk choice to close", [] { return Time::Scale() > 0; });
}

} // namespace Playtest
