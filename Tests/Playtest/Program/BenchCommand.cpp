/*
 * Measures what the game costs: a staged battle is stepped frame by frame, with drawing timed
 * apart from the rest, and then levels are loaded against the clock. A hook on the run draws
 * inside each step and leaves its time in a local that the loop subtracts. The picture and the
 * kills are taken before the loads, which replace the battle's scene, and the memory peak after
 * them, so that it covers both.
 */
#include "Tests/Playtest/Program/Commands.h"

#include "Engine/Platform/FrameLoop.h"
#include "Engine/Platform/Offscreen.h"
#include "Engine/Render/Renderer.h"
#include "Source/Code/Frame/Json/JsonManager.h"
#include "Source/Code/Game/Controller/SceneController.h"
#include "Tests/Playtest/Program/Horde.h"

#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <set>

namespace Playtest {
namespace {

using Clock = std::chrono::steady_clock;

constexpr int kWidth = 540;
constexpr int kHeight = 960;
constexpr int kDefaultActors = 30;
constexpr int kMostActors = 200;
/// Long enough for the first of the dead to be cleared away, so the scene has reached its full weight.
constexpr int kDefaultFrames = 720;

// Set while the program's statics are initialised, so start_ms includes the start of the engine as
// well as the first step.
const Clock::time_point kLaunch = Clock::now();

double MillisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

template <class T>
T Percentile(std::vector<T> samples, std::size_t percent) {
    // Sorts its own copy, so the caller's samples keep their order.
    std::ranges::sort(samples);
    // With 720 samples, 50 percent gives index 360 and 99 percent gives 712. The min keeps 100
    // percent on the last sample. There must be at least one sample.
    return samples[std::min(samples.size() * percent / 100, samples.size() - 1)];
}

template <class Row>
double TimeLoad(GameRun& run, const Row& row) {
    const Clock::time_point start = Clock::now();
    // The type of the row tells the controller which of the two tables the id belongs to.
    SceneController::instance().LoadScene(Arguments::ToNumber(row.id), std::same_as<Row, LongLevelJsonData>);
    run.Await("the level to load", [] { return bool(SceneData::Current()); });
    return MillisecondsSince(start);
}

/// Up to its first drawn frame: of one level on each map, and of the roguelike levels, which have the most enemies.
double SlowestLoad(GameRun& run) {
    double slowest = 0;
    std::set<std::string> maps;
    // The insert fails for a map already seen, so only the first level on each map is timed.
    for (const LevelJsonData* row : JsonManager::instance().GetJsonAllList<LevelJsonData>())
        if (maps.insert(row->sceneMapPath).second)
            slowest = std::max(slowest, TimeLoad(run, *row));
    for (const LongLevelJsonData* row : JsonManager::instance().GetJsonAllList<LongLevelJsonData>())
        slowest = std::max(slowest, TimeLoad(run, *row));
    return slowest;
}

double PeakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // Linux counts ru_maxrss in kilobytes. It is the highest value in the life of the process, not
    // the present one.
    return double(usage.ru_maxrss) / 1024;
}

} // namespace

void RunBench(Arguments& arguments, std::uint64_t, Report& report) {
    const int actors = arguments.TakeOption("--actors", kDefaultActors);
    // At least one frame, since the percentiles and maxima below need a sample.
    const int frameCount = std::max(arguments.TakeOption("--frames", kDefaultFrames), 1);
    const std::optional<std::string> picture = arguments.TakeOption("--picture");
    arguments.ExpectNoMore();
    if (actors < 2 || actors > kMostActors)
        throw std::invalid_argument(Concat("--actors takes a number from 2 to ", kMostActors));
    if (!Offscreen::Open(kWidth, kHeight))
        throw std::runtime_error("There is nothing to draw on");

    GameRun run;
    double drawMs = 0;
    // Set before the first step, so that this step draws too and start_ms ends with a finished
    // picture.
    run.onFrame = [&drawMs] {
        const Clock::time_point start = Clock::now();
        FrameLoop::Draw();
        Offscreen::Finish();
        drawMs = MillisecondsSince(start);
    };
    run.Step();
    const double startMs = MillisecondsSince(kLaunch);

    // Every frame counts from before the first shot, so that what a first use costs is in the figures.
    Horde horde(run, actors);
    std::vector<double> updates, frames;
    std::vector<int> triangles, drawCalls, inView;
    for (int frame = 0; frame < frameCount; ++frame) {
        horde.Sustain();
        // With the default of 720 frames, this is frame 240.
        if (frame == frameCount / 3)
            horde.Explode();
        const Clock::time_point start = Clock::now();
        run.Step();
        frames.push_back(MillisecondsSince(start));
        // A step of 12 ms in which the hook spent 5 ms counts as an update of 7 ms.
        updates.push_back(frames.back() - drawMs);
        triangles.push_back(Renderer::Stats().triangles);
        drawCalls.push_back(Renderer::Stats().drawCalls);
        inView.push_back(horde.InView());
    }
    if (picture)
        run.SaveScreenshot(*picture);
    const int kills = SceneData::Current()->dieCount;

    report.Add("update_ms", Percentile(updates, 50));
    report.Add("update_p99_ms", Percentile(updates, 99));
    report.Add("frame_ms", Percentile(frames, 50));
    report.Add("frame_p99_ms", Percentile(frames, 99));
    report.Add("triangles", std::ranges::max(triangles));
    report.Add("draw_calls", std::ranges::max(drawCalls));
    report.Add("load_ms", SlowestLoad(run));
    report.Add("rss_mb", PeakMegabytes());
    report.Add("start_ms", startMs);
    report.Add("frame_max_ms", std::ranges::max(frames));
    report.Add("in_view", Percentile(inView, 50));
    report.Add("kills", kills);
}

} // namespace Playtest
