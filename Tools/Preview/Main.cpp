/*
 * Renders items to one PNG sheet, either as still views or as strips that follow a clip or an
 * effect through time. Run builds a stage first, because the missing views, the picture size and
 * the orbit distances are worked out from it. Stills are then taken of that same stage, while each
 * strip row builds its own, so that time starts at zero. The camera, the sun and any added floor
 * stand outside the stage and outlast it. Bad arguments and failures end up in main, which turns
 * them into a message and exit code 1.
 */
#include "Engine/Animation/Animator.h"
#include "Engine/Platform/Device.h"
#include "Engine/Platform/FrameLoop.h"
#include "Engine/Platform/Offscreen.h"
#include "Engine/Render/Atmosphere.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/Fragments.h"
#include "Engine/Render/Light.h"
#include "Engine/Render/Renderer.h"
#include "Engine/Resources/Resources.h"
#include "Engine/Scene/Log.h"
#include "Source/Components.h"
#include "Tools/Preview/Stage.h"

#include <algorithm>
#include <cstdio>

namespace Preview {
namespace {

constexpr float kOrbitFieldOfView = 24;
constexpr float kOrbitMargin = 1.15f;
constexpr int kQualityLevel = 3;
constexpr float kSunPitch = 48;
constexpr float kLongestStep = 1.0f / 60;
constexpr std::size_t kSheetColumns = 4;

// Splits the time into equal steps of at most a 60th of a second: 0.04 s becomes three steps of
// 0.0133 s. Zero seconds still runs one update, which Run and TakeStrip use to bring a new stage
// up to date before it is measured or drawn.
void Advance(float seconds) {
    const int steps = std::max(int(std::ceil(seconds / kLongestStep)), 1);
    for (int i = 0; i < steps; ++i) {
        FrameLoop::Update(seconds / float(steps));
        FrameLoop::Finish();
    }
}

/// Fills in what the command line left open.
void Complete(Options& options, const Node& stage) {
    if (options.fromStandPoints)
        std::ranges::copy(StandPointShots(stage), std::back_inserter(options.shots));
    if (options.shots.empty() && options.IsStrip())
        options.shots = {{.yaw = 235, .pitch = 10}};
    if (options.shots.empty())
        options.shots = {{.yaw = 205, .pitch = 12}, {.yaw = 270}, {.yaw = 25, .pitch = 20}, {.yaw = 130, .pitch = 45}};
    if (options.width == 0) {
        // Only camera and stand point views have a position by now, and these get the tall format.
        // Settle gives every orbit a position too, so it must run later; it also needs the size
        // chosen here.
        const Vec2 size = options.IsStrip() ? Vec2(240, 280) : options.shots[0].position ? Vec2(540, 960) : Vec2(480);
        options.width = int(size.x);
        options.height = int(size.y);
    }
}

/// Moves an orbit back until all of the box is in view.
void Settle(Shot& shot, const Bounds& box, const Options& options) {
    if (shot.position)
        return;
    const Quat facing = FromEuler({shot.pitch, shot.yaw, 0});
    // Half the box's extent along one of the camera's axes, however the camera is turned.
    const auto reach = [&](Vec3 axis) { return glm::dot(glm::abs(facing * axis), box.Size() / 2.f); };
    // The field of view is vertical, so the sideways reach is converted to the height it calls
    // for: in a 240 by 280 picture, a reach of 2 to the side counts as 2.33.
    const float halfHeight = std::max(reach(kUp), reach(kRight) * float(options.height) / float(options.width));
    // A half height of 1 at zoom 1 gives 1.15 / tan(12°), about 5.4; zoom 2 halves that.
    const float distance = halfHeight * kOrbitMargin / options.zoom / std::tan(glm::radians(kOrbitFieldOfView) / 2);
    shot.position = box.Center() - facing * kForward * (distance + reach(kForward) / 2);
    shot.fieldOfView = kOrbitFieldOfView;
}

// The shot must have a position, so orbits have to go through Settle first. The sun turns with the
// camera, which lights every view from the same side.
Picture Take(const Shot& shot) {
    Camera& camera = *Camera::Main();
    camera.Host().SetPosition(*shot.position);
    camera.Host().SetAngles({shot.pitch, shot.yaw, 0});
    camera.fieldOfView = shot.fieldOfView;
    Light::Sun()->Host().SetAngles({kSunPitch, shot.yaw, 0});
    FrameLoop::Draw();
    return Offscreen::Capture();
}

/// One row: a fresh stage, seen at even times from the start to the end of the clip or of the given seconds.
void TakeStrip(const Options& options, const Shot& shot, const std::string& clipPath, std::vector<Picture>& pictures) {
    const Ref<Node> stage = BuildStage(options);
    float seconds = options.seconds;
    if (const Ref<Clip> clip = clipPath.empty() ? nullptr : Resources::Load<Clip>(clipPath))
        for (const Ref<Animator>& figure : stage->GetAllBelow<Animator>()) {
            const float length = figure->Play(clip, 0)->Length();
            // Given seconds win over the clip's length. Without a clip or a figure to play it,
            // `seconds` keeps the value from the options.
            seconds = options.seconds > 0 ? options.seconds : length;
        }
    for (int frame = 0; frame < options.frames; ++frame) {
        // The first picture shows time zero, so 8 frames over 1.4 s lie 0.2 s apart and the last
        // falls on the end. With a single frame the division is never reached.
        Advance(frame == 0 ? 0 : seconds / float(options.frames - 1));
        pictures.push_back(Take(shot));
    }
    stage->Destroy();
    Fragments::HideAll();
}

// Needs at least one picture, and all of one size. Rows are rounded up, so 5 pictures in 4 columns
// make 2 rows, and the cells left over stay zero.
Picture Sheet(const std::vector<Picture>& pictures, std::size_t columns) {
    const std::size_t rowBytes = pictures[0].pixels.size() / std::size_t(pictures[0].height);
    const std::size_t rows = (pictures.size() + columns - 1) / columns;
    Picture sheet{pictures[0].width * int(columns), pictures[0].height * int(rows)};
    sheet.pixels.resize(pictures[0].pixels.size() * columns * rows);
    // Copies line by line, since a line of the sheet runs through `columns` pictures. Picture 5 of
    // 4 columns, 480 high, starts (1 * 480 + 0) * 4 + 1 = 1921 picture lines into the sheet.
    for (std::size_t i = 0; i < pictures.size(); ++i)
        for (std::size_t y = 0, height = std::size_t(pictures[i].height); y < height; ++y)
            std::copy_n(&pictures[i].pixels[y * rowBytes], rowBytes,
                        &sheet.pixels[((i / columns * height + y) * columns + i % columns) * rowBytes]);
    return sheet;
}

bool Run(Options options) {
    FrameLoop::Start(1);
    Device::Display().qualityLevel = kQualityLevel;
    RegisterGameComponents();
    Resources::Mount(Device::ResourceFolder());
    Node::Create("Camera")->Add<Camera>();
    Node::Create("Sun")->Add<Light>();

    const Ref<Node> stage = BuildStage(options);
    Advance(0);
    Complete(options, *stage);
    Bounds box = BoundsOf(*stage);
    if (stage->GetAllBelow<Atmosphere>().empty())
        AddFloor(box.min.y < -0.05f ? box.min.y : 0);
    // What moves needs room to move in.
    if (options.IsStrip() || box.IsEmpty()) {
        // Only the first moment has been measured, so the box is made to take in a space 1.2 wide,
        // 2 high and 1.6 deep.
        box.Add({-0.6f, 0, -0.8f});
        box.Add({0.6f, 2, 0.8f});
    }
    for (Shot& shot : options.shots)
        Settle(shot, box, options);
    if (!Offscreen::Open(options.width, options.height))
        return false;

    std::vector<Picture> pictures;
    if (!options.IsStrip()) {
        for (const Shot& shot : options.shots) {
            pictures.push_back(Take(shot));
            std::printf("%d triangles, %d draw calls\n", Renderer::Stats().triangles, Renderer::Stats().drawCalls);
        }
        return Sheet(pictures, std::min(pictures.size(), kSheetColumns)).SavePng(options.output);
    }
    stage->Destroy();
    Fragments::HideAll();
    // A strip asked for by seconds alone has no clip; one empty path makes the loop run once, and
    // TakeStrip then plays nothing.
    options.clips.resize(std::max<std::size_t>(options.clips.size(), 1));
    for (const std::string& clip : options.clips)
        for (const Shot& shot : options.shots)
            TakeStrip(options, shot, clip, pictures);
    return Sheet(pictures, std::size_t(options.frames)).SavePng(options.output);
}

} // namespace
} // namespace Preview

int main(int count, char** arguments) {
    try {
        return Preview::Run(Preview::ParseOptions(std::vector<std::string>(arguments + 1, arguments + count))) ? 0 : 1;
    } catch (const std::invalid_argument& error) {
        Engine::Log::Error(error.what(), "\n", Preview::kUsage);
    } catch (const std::exception& error) {
        Engine::Log::Error(error.what());
    }
    return 1;
}
