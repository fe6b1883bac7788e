/*
 * Spawns a canvas from a snippet of JSON and plays touches on it, so that a test can check where
 * elements lie and how they respond. Build has to come first, since Find and Covers search below
 * the canvas that it spawns. The touch helpers push events into the engine's input and then run
 * the game, so a test can look at the outcome straight after the call.
 */
#pragma once

#include "Engine/Input/Input.h"
#include "Engine/Resources/Resources.h"
#include "Engine/Scene/Screen.h"
#include "Engine/Ui/Ui.h"
#include "Tests/Support/Support.h"

namespace Testing {

/// A canvas with the given children on a screen of 750 by 1000, where a unit is a pixel.
class Stage : public testing::Test {
protected:
    Stage() { Engine::Screen::SetSize(750, 1000); }

    void Build(const std::string& children) {
        AddResource("Stage.json", R"({"Canvas": {}, "children": [)" + children + "]}");
        canvas = Engine::Resources::Spawn("Stage");
        RunFrames();
    }

    Engine::Ref<Engine::Node> Find(std::string_view name) const { return canvas->FindDescendant(name); }

    testing::AssertionResult Covers(std::string_view name, Engine::Box expected) const {
        const Engine::Box box = Engine::Ui::ScreenBox(*Find(name));
        const testing::AssertionResult min = Near({box.min, 0}, {expected.min, 0}, 0.01f);
        return min ? Near({box.max, 0}, {expected.max, 0}, 0.01f) : min;
    }

    /// Each takes a frame.
    static void Down(Engine::Vec2 pixel, int finger = 0) { Feed({Engine::Touch::Phase::Down, pixel, finger}); }
    static void Move(Engine::Vec2 pixel, int finger = 0) { Feed({Engine::Touch::Phase::Move, pixel, finger}); }
    static void Up(Engine::Vec2 pixel, int finger = 0) { Feed({Engine::Touch::Phase::Up, pixel, finger}); }
    // Down is pushed without running a frame, so press and release are both waiting when the next
    // one starts.
    static void Tap(Engine::Vec2 pixel, int finger = 0) {
        Engine::Input::Push({Engine::Touch::Phase::Down, pixel, finger});
        Up(pixel, finger);
    }

    Engine::Ref<Engine::Node> canvas;

private:
    static void Feed(const Engine::Touch& touch) {
        Engine::Input::Push(touch);
        RunFrames();
    }
};

} // namespace Testing
