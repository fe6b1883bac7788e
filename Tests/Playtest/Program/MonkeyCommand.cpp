/*
 * Lets a seeded monkey play for a given time and reports what it reached and which rules were
 * broken. A frame hook draws or digests only a sample of the frames, as both are optional.
 * Violations fail the program even if no fault was counted.
 */
#include "Tests/Playtest/Program/Commands.h"

#include "Tests/Playtest/Soak/Digest.h"
#include "Tests/Playtest/Soak/Monkey.h"

namespace Playtest {
namespace {

constexpr int kFramesPerSample = 20;
/// One seed in so many starts as a new player.
constexpr int kNewcomerEvery = 4;

} // namespace

void RunMonkey(Arguments& arguments, std::uint64_t seed, Report& report) {
    const bool draws = arguments.TakeSwitch("--draw");
    const bool digests = arguments.TakeSwitch("--digest");
    const std::optional<float> minutes = ParseFloat(arguments.TakeOption("--minutes").value_or("1"));
    arguments.ExpectNoMore();
    // Written as a negation so that text that is no number, which leaves the optional empty, is
    // refused as well.
    if (!(minutes > 0))
        throw std::invalid_argument("--minutes needs a number above 0");

    GameRun run;
    // Seeds 1, 5, 9 and so on start without it, among them the default seed 1.
    if (seed % kNewcomerEvery != 1)
        Monkey::GiveHeadStart(seed);
    Monkey monkey(run, seed);
    Digest digest;
    monkey.onFrame = [&] {
        if (Time::Frame() % kFramesPerSample != 0)
            return;
        if (draws)
            run.Draw();
        if (digests)
            digest.Sample();
    };
    monkey.Play(*minutes * 60);

    const Findings& found = monkey.Found();
    Log::Error("Reached: ", found.Tally());
    if (digests)
        Log::Error("Digest: ", digest.Value());
    report.Add("minutes", monkey.GameSeconds() / 60);
    report.Add("levels_decided", found.CountOf("wins") + found.CountOf("losses"));
    report.Add("violations", found.Violations());
    report.hasFailed = found.Violations() > 0;
}

} // namespace Playtest
