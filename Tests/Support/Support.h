#pragma once

#include "Engine/Scene/Log.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// Every test is a process of its own (run them through CTest), with the engine started, the real resource store
// mounted and an empty save in memory.
namespace Testing {

inline constexpr float kFrame = 1.0f / 60;

void RunFrames(int count = 1, float realSeconds = kFrame);
void RunFor(float realSeconds);
/// Runs frames until the condition holds; false if it does not within the time.
[[nodiscard]] bool RunUntil(const std::function<bool()>& condition, float realSeconds = 10);

/// A test fails unless it ends with exactly this many faults; none, unless it says otherwise.
void ExpectFaults(int count);

/// An empty folder that is removed when the test ends.
const std::string& ScratchFolder();
/// Puts a file into the resource store, over any real one: `AddResource("Config/Table.json", "[]")`.
void AddResource(const std::string& fileName, const std::string& bytes);

/// Collects the log for as long as it lives.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    /// The number of lines that contain the text.
    int Count(std::string_view text) const;

    std::vector<std::string> lines;
    std::vector<std::string> errors;

private:
    Engine::Log::Sink m_previous;
};

testing::AssertionResult Near(Engine::Vec3 actual, Engine::Vec3 expected, float tolerance = 1e-3f);

} // namespace Testing
