/*
 * Runs one command and turns its end into a line of JSON and an exit status. The general options
 * come out of the arguments first, then the command's name, and the rest is left to the command.
 * Bad arguments print the usage and no report, while another exception becomes a fault and the
 * report is still written.
 */
#include "Engine/Resources/Resources.h"
#include "Engine/Scene/Faults.h"
#include "Engine/Scene/Log.h"
#include "Tests/Playtest/GameRun.h"
#include "Tests/Playtest/Program/Commands.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>

using namespace Engine;
using namespace Playtest;

namespace {

struct Command {
    std::string_view name;
    void (*run)(Arguments&, std::uint64_t seed, Report&);
    std::string_view usage;
};

// Serves both the lookup by name and the usage text, so the two cannot drift apart.
constexpr Command kCommands[] = {
    {"level", RunLevel, "N [--idle] [--roguelike] [--equip ID_LEVEL,...] [--film DIR]"},
    {"monkey", RunMonkey, "[--minutes M] [--draw] [--digest]"},
    {"campaign", RunCampaign, "[--no-shopping]"},
    {"screens", RunScreens, "DIR [--size WxH]"},
    {"bench", RunBench, "[--actors N] [--frames N] [--picture FILE]"},
};
// Tells a mistyped command line from a run that failed.
constexpr int kUsageStatus = 2;

/// How the game's traces begin. They share the error log with real trouble, which they would bury.
constexpr std::string_view kTraces[] = {"jiangShiState", "bbb=",         "replacedStr=", "升级金币不足", "购买金币不足",
                                        "角色id=",       "进入受伤状态", "renWu",        "配置加载完成"};

// Lets through only errors that do not begin with a known trace. A trace's text further along the
// line does not hide it.
void LogTroubleOnly(Log::Level level, const std::string& line) {
    const auto begins = [&line](std::string_view trace) { return line.starts_with(trace); };
    if (level == Log::Level::Error && std::ranges::none_of(kTraces, begins))
        std::fprintf(stderr, "%s\n", line.c_str());
}

void Run(Arguments& arguments, Report& report) {
    // Taken before the command's name, which has to be the first word left: "--seed 7 level 3"
    // works as well as "level 3 --seed 7".
    const int seed = arguments.TakeOption("--seed", 1);
    if (!arguments.TakeSwitch("--verbose"))
        Log::SetSink(LogTroubleOnly);
    const std::string name = arguments.TakeWord("The command");
    const Command* command = std::ranges::find(kCommands, name, &Command::name);
    if (command == std::end(kCommands))
        throw std::invalid_argument("There is no command " + name);
    // The engine starts only once the command is known, though a command checks its own arguments
    // after this.
    GameRun::StartEngine(seed);
    command->run(arguments, seed, report);
}

} // namespace

int main(int count, char** values) {
    Arguments arguments(count, values);
    Report report;
    try {
        // std::invalid_argument is itself a std::exception, so its handler has to come first.
        Run(arguments, report);
    } catch (const std::invalid_argument& error) {
        std::fprintf(stderr, "%s\n", error.what());
        for (const Command& command : kCommands)
            std::fputs(Concat("  playtest ", command.name, ' ', command.usage, " [--seed S] [--verbose]\n").c_str(),
                       stderr);
        return kUsageStatus;
    } catch (const std::exception& error) {
        Faults::Report(error);
    }
    // Content that the game asks for and cannot load fails the run, even though the game goes on without it.
    report.Add("missing", Resources::FailedLoads());
    report.Add("faults", Faults::Count());
    // The only output here to stdout; usage and trouble go to stderr.
    std::puts(report.Line().c_str());
    const bool isWhole = Resources::FailedLoads() == 0 && Faults::Count() == 0;
    return isWhole && !report.hasFailed ? EXIT_SUCCESS : EXIT_FAILURE;
}
