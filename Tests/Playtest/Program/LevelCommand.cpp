/*
 * Plays a single level and reports how it went. The save is moved to the level first, then
 * equipment is handed over, and only then is the level entered through the menus. The hero is
 * either played or left alone until the level is decided or patience runs out, and the outcome is
 * read before the results are left.
 */
#include "Tests/Playtest/Program/Commands.h"

#include "Source/Code/Frame/Json/JsonManager.h"
#include "Source/Code/Game/Controller/ControllerData/SceneData.h"
#include "Source/Code/Game/GameData/Inventory.h"
#include "Tests/Playtest/Menus.h"
#include "Tests/Playtest/Player.h"

#include <filesystem>

namespace Playtest {
namespace {

constexpr int kFramesPerPicture = 30;

/// Hands over and equips a gun or a hero, given as in the save: "302_4".
void Equip(const std::string& item) {
    const std::vector<std::string> parts = Split(item, '_');
    // "302_4" becomes id 302 at level 4. Text without an underscore has the same front and back,
    // so the number of parts is checked below.
    const ItemState state{Arguments::ToNumber(parts.front()), Arguments::ToNumber(parts.back()), true};
    const QiangJsonData* gun = JsonManager::instance().GetJson<QiangJsonData>(state.id);
    // An id without a row among the guns is looked up among the heroes.
    const Inventory* inventory = gun ? Inventory::Guns(gun->type) : &Inventory::Heroes();
    if (parts.size() != 2 || !inventory || !inventory->Row(state.id))
        throw std::invalid_argument("Not a gun or hero with its level: " + item);
    inventory->Store(state);
    inventory->Equip(state);
}

void Film(GameRun& run, const std::string& folder) {
    std::filesystem::create_directories(folder);
    // The hook keeps its own frame counter and a copy of the folder, as it outlives this call.
    run.onFrame = [&run, folder, frame = 0]() mutable {
        if (frame++ % kFramesPerPicture != 0)
            return;
        // The counter is already one ahead: frames 0, 30 and 60 give 10000, 10001 and 10002, and
        // without the leading 1 these are 0000, 0001 and 0002.
        const std::string number = ToText(10000 + frame / kFramesPerPicture).substr(1);
        run.SaveScreenshot(folder + "/" + number + ".png");
    };
}

} // namespace

void RunLevel(Arguments& arguments, std::uint64_t seed, Report& report) {
    const bool isIdle = arguments.TakeSwitch("--idle");
    const bool isRoguelike = arguments.TakeSwitch("--roguelike");
    const std::optional<std::string> equipment = arguments.TakeOption("--equip");
    const std::optional<std::string> filmFolder = arguments.TakeOption("--film");
    const int level = Arguments::ToNumber(arguments.TakeWord("The level number"));
    arguments.ExpectNoMore();

    Menus::SkipTo(level, isRoguelike);
    GameRun run;
    if (equipment)
        for (const std::string& item : Split(*equipment, ','))
            Equip(item);
    Menus menus(run);
    menus.EnterLevel(isRoguelike);
    // Set only now, so that the menus are not in the film.
    if (filmFolder)
        Film(run, *filmFolder);

    const double start = run.Seconds();
    // Running out of time is no error here: the outcome below then shows an undecided level.
    if (isIdle)
        std::ignore = run.WaitUntil([] { return SceneData::Current()->IsDecided(); }, Player::kPatience);
    else
        Player(run, seed).Play();

    const Outcome outcome = Outcome::OfLevel();
    report.Add("won", outcome.isWon);
    report.Add("kills", outcome.kills);
    report.Add("enemies", outcome.enemies);
    report.Add("seconds", run.Seconds() - start);
    if (isRoguelike)
        report.Add("perks", outcome.perks);
    // Logged as an error because, without --verbose, the log lets nothing else through.
    Log::Error(outcome.isDecided ? "Decided" : "Stalled", " with ", outcome.health, "% health and ", outcome.headshots,
               " headshot kills");
    if (outcome.isDecided)
        menus.LeaveResults();
    else
        LogStall();
}

} // namespace Playtest
