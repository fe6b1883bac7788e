/*
 * Gives tests frame stepping, scratch files, log capture and a vector comparison. RunFor and
 * RunUntil advance the engine through RunFrames, one Update and one Finish a frame. AddResource
 * writes below ScratchFolder and then mounts that store.
 */
#include "Tests/Support/Support.h"

#include "Engine/Platform/FrameLoop.h"
#include "Engine/Resources/Resources.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>

using namespace Engine;

namespace Testing {

void RunFrames(int count, float realSeconds) {
    for (int frame = 0; frame < count; ++frame) {
        FrameLoop::Update(realSeconds);
        FrameLoop::Finish();
    }
}

void RunFor(float realSeconds) {
    // Rounding keeps a quotient just under a whole number from losing a frame: 0.1 seconds gives
    // 6.
    RunFrames(int(std::lround(realSeconds / kFrame)));
}

bool RunUntil(const std::function<bool()>& condition, float realSeconds) {
    // The condition is tested before each frame and once more after the last. A time shorter than
    // a frame, such as 0.01, leaves 0 frames, so it is tested once and nothing runs.
    for (int framesLeft = int(realSeconds / kFrame); !condition(); --framesLeft) {
        if (framesLeft == 0)
            return false;
        RunFrames();
    }
    return true;
}

const std::string& ScratchFolder() {
    static const struct Folder {
        Folder() {
            if (!mkdtemp(path.data()))
                throw std::runtime_error("cannot create " + path);
        }
        ~Folder() {
            std::error_code ignored;
            std::filesystem::remove_all(path, ignored);
        }
        // mkdtemp replaces the X's in place, so path ends up holding the real name.
        std::string path = std::filesystem::temp_directory_path() / "holdpoint-test-XXXXXX";
    } folder;
    return folder.path;
}

void AddResource(const std::string& fileName, const std::string& bytes) {
    const std::string store = ScratchFolder() + "/Resources";
    const std::filesystem::path file = store + "/" + fileName;
    std::filesystem::create_directories(file.parent_path());
    // The temporary stream closes at the end of this statement, so the bytes are written before
    // the store is mounted.
    std::ofstream(file, std::ios::binary) << bytes;
    Resources::Mount(store);
}

LogCapture::LogCapture()
    : m_previous(Log::SetSink([this](Log::Level level, const std::string& line) {
          lines.push_back(line);
          if (level == Log::Level::Error)
              errors.push_back(line);
      })) {}

LogCapture::~LogCapture() {
    // The old sink goes back first; otherwise repeating the errors would append to the list being
    // walked.
    Log::SetSink(m_previous);
    if (testing::Test::HasFailure())
        for (const std::string& line : errors)
            Log::Error(line);
}

int LogCapture::Count(std::string_view text) const {
    return int(std::ranges::count_if(lines, [text](const auto& line) { return line.find(text) != line.npos; }));
}

testing::AssertionResult Near(Vec3 actual, Vec3 expected, float tolerance) {
    if (glm::distance(actual, expected) <= tolerance)
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << ToText(actual) << " is not within " << tolerance << " of "
                                       << ToText(expected);
}

} // namespace Testing
