#pragma once

// Private to this folder.

#include "Engine/Math/Math.h"

#include <SDL.h>

#include <vector>

namespace Engine {

/// The part of a window that the game is drawn in: all of it from 3:4 to 9:21, and beyond that the middle, between
/// bars.
SDL_Rect PlayArea(int windowWidth, int windowHeight);

/// Hands a window's mouse, touches and keys to Input. The mouse, with its left button down, is one more finger.
class WindowInput {
public:
    /// `windowSize` is in the units of mouse events, and `pixelSize` what the same window measures in pixels.
    void Resize(Vec2 windowSize, Vec2 pixelSize);
    void Handle(const SDL_Event& event);

private:
    /// From 0..1 across the window, counted from its top left.
    Vec2 ToScreen(Vec2 place) const;
    void HandleFinger(const SDL_TouchFingerEvent& event);

    Vec2 m_windowSize{1};
    Vec2 m_pixelSize{1};
    /// The fingers that are down, by the system's numbers, which may be large, and by ours.
    std::vector<std::pair<SDL_FingerID, int>> m_fingers;
    int m_lastFinger = 0;
};

} // namespace Engine
