/*
 * Plays both level tables from the first level on, as one player whose save, coins and purchases
 * carry over, and prints a table row for each level. Each try enters the level, plays it, leaves
 * by the way that fits how it ended, and collects rewards; shopping follows. The save decides
 * whether the campaign moves on, and the menus, shopper and player all act on the same run.
 */
#include "Tests/Playtest/Program/Commands.h"

#include "Source/Code/Frame/Json/JsonManager.h"
#include "Source/Code/Game/GameData/GameData.h"
#include "Tests/Playtest/Menus.h"
#include "Tests/Playtest/Player.h"
#include "Tests/Playtest/Shopper.h"

#include <algorithm>
#include <cstdio>

namespace Playtest {
namespace {

/// A player gives up on a level after so many tries, and with it on those that follow.
constexpr int kMaxTries = 10;

/// One line of the table: all that happened on the way through a level.
struct Passage {
    int tries = 0;
    /// Of the last try.
    Outcome outcome;
    // Of the last try as well: it is overwritten, while the tries, earnings and texts add up over
    // the level.
    double seconds = 0;
    /// From results and achievements.
    int earned = 0;
    std::string purchases;
    std::string setbacks;
};

// The table goes to stderr, because stdout carries the report's line of JSON.
void PrintHeading() {
    std::fputs("level     tries  seconds  health  earned  coins  purchases (setbacks)\n", stderr);
}

void Print(const std::string& level, const Passage& passage) {
    std::fprintf(stderr, "%-9s %5d %8.0f %6d%% %7d %6d %s%s\n", level.c_str(), passage.tries, passage.seconds,
                 passage.outcome.health, passage.earned, Shopper::Coins(), passage.purchases.c_str(),
                 passage.setbacks.c_str());
}

// Gives text such as " (died at 12/30)". A decided loss with health left must have another cause
// than the hero's death, and an undecided level counts as stalled whatever the health.
std::string Setback(const Outcome& outcome) {
    const char* loss = outcome.health > 0 ? "lost a civilian" : "died";
    return Concat(" (", outcome.isDecided ? loss : "stalled", " at ", outcome.kills, '/', outcome.enemies, ')');
}

class Campaign {
public:
    int mostTries = 0;
    int purchases = 0;
    int stalls = 0;

    Campaign(std::uint64_t seed, bool goesShopping) : m_player(m_run, seed), m_goesShopping(goesShopping) {}

    /// Plays the levels of one table in order, and returns how many the save says were won.
    template <class Row>
    int PlayTable() {
        const bool isRoguelike = std::is_same_v<Row, LongLevelJsonData>;
        // The save names the level to play next, so one less than that is the number won.
        const auto saved = [=] { return SaveStore::LoadInt(isRoguelike ? EDATA::RoguelikeLevel : EDATA::Level, 1); };
        const int count = int(JsonManager::instance().GetJsonAllList<Row>().size());
        // Moves on only if the save did. After ten failed tries at level 5 the save still says 5,
        // so the loop stops at 6 and the result is 4.
        for (int level = 1; level <= count && level == saved(); ++level) {
            Passage passage;
            while (!passage.outcome.isWon && passage.tries < kMaxTries) {
                Try(isRoguelike, passage);
                // Also runs after a win, so that the coins are spent before the next level.
                Shop(passage);
            }
            mostTries = std::max(mostTries, passage.tries);
            Print(Concat(isRoguelike ? "waves " : "level ", level), passage);
        }
        return saved() - 1;
    }

private:
    void Try(bool isRoguelike, Passage& passage) {
        // Counted before the level and again before any shopping, so that spending never lowers
        // the earnings.
        const int coins = Shopper::Coins();
        m_menus.EnterLevel(isRoguelike);
        const double start = m_run.Seconds();
        passage.outcome = m_player.Play();
        passage.seconds = m_run.Seconds() - start;
        ++passage.tries;
        if (!passage.outcome.isWon)
            passage.setbacks += Setback(passage.outcome);

        // Results appear only for a decided level; a stalled one has to be left from within.
        if (passage.outcome.isDecided) {
            m_menus.LeaveResults();
        } else {
            ++stalls;
            LogStall();
            m_menus.LeaveLevel();
        }
        // Must come before the coins are compared, or the rewards would be missing from the
        // earnings.
        m_shopper.ClaimAchievements();
        passage.earned += Shopper::Coins() - coins;
    }

    void Shop(Passage& passage) {
        if (!m_goesShopping)
            return;
        for (const ItemState item : m_shopper.Spend()) {
            ++purchases;
            // Item 302 at level 4 is added as " 302_4".
            passage.purchases += Concat(' ', item.id, '_', item.level);
        }
    }

    // Declared first, because the members below are constructed with it and must be destroyed
    // before it.
    GameRun m_run;
    Menus m_menus{m_run};
    Shopper m_shopper{m_run};
    Player m_player;
    bool m_goesShopping;
};

} // namespace

void RunCampaign(Arguments& arguments, std::uint64_t seed, Report& report) {
    const bool goesShopping = !arguments.TakeSwitch("--no-shopping");
    arguments.ExpectNoMore();

    Campaign campaign(seed, goesShopping);
    PrintHeading();
    // Both tables run on the same campaign, so the figures for tries, purchases and stalls cover
    // the two together.
    report.Add("levels_won", campaign.PlayTable<LevelJsonData>());
    report.Add("roguelike_won", campaign.PlayTable<LongLevelJsonData>());
    report.Add("most_tries", campaign.mostTries);
    report.Add("purchases", campaign.purchases);
    report.Add("stalls", campaign.stalls);
}

} // namespace Playtest
