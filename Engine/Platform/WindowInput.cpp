/*
 * Translates SDL events into the engine's touches and axes. Mouse and finger positions are first
 * brought to 0..1 across the window, then ToScreen turns them into pixels from the play area's
 * bottom left. That uses the sizes last given to Resize, so it has to be called when the window
 * changes.
 */
#include "Engine/Platform/WindowInput.h"

#include "Engine/Input/Input.h"

#include <algorithm>

namespace Engine {
namespace {

// Reads the state of the keys, not the single event, so letting go of D while the right arrow is
// held leaves Horizontal at 1. Opposite keys cancel to 0.
void ReadKeys() {
    const Uint8* keys = SDL_GetKeyboardState(nullptr);
    const auto held = [keys](SDL_Scancode arrow, SDL_Scancode letter) {
        return keys[arrow] || keys[letter] ? 1.f : 0.f;
    };
    Input::SetAxis("Horizontal", held(SDL_SCANCODE_RIGHT, SDL_SCANCODE_D) - held(SDL_SCANCODE_LEFT, SDL_SCANCODE_A));
    Input::SetAxis("Vertical", held(SDL_SCANCODE_UP, SDL_SCANCODE_W) - held(SDL_SCANCODE_DOWN, SDL_SCANCODE_S));
}

} // namespace

SDL_Rect PlayArea(int windowWidth, int windowHeight) {
    // A 1600 by 900 window is too wide: the width becomes 900 * 3 / 4 = 675. A 900 by 2400 one is
    // too tall: the height becomes 900 * 21 / 9 = 2100, with bars of 150.
    const int width = std::max(std::min(windowWidth, windowHeight * 3 / 4), 1);
    const int height = std::max(std::min(windowHeight, windowWidth * 21 / 9), 1);
    return {(windowWidth - width) / 2, (windowHeight - height) / 2, width, height};
}

void WindowInput::Resize(Vec2 windowSize, Vec2 pixelSize) {
    // Mouse positions are divided by this, so it is kept from reaching 0.
    m_windowSize = glm::max(windowSize, 1.f);
    m_pixelSize = pixelSize;
}

void WindowInput::Handle(const SDL_Event& event) {
    switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        // SDL can also report touches as mouse events. Those are skipped, or a touch would count
        // twice.
        if (event.button.button == SDL_BUTTON_LEFT && event.button.which != SDL_TOUCH_MOUSEID)
            Input::Push({event.type == SDL_MOUSEBUTTONDOWN ? Touch::Phase::Down : Touch::Phase::Up,
                         ToScreen(Vec2(event.button.x, event.button.y) / m_windowSize)});
        break;
    case SDL_MOUSEMOTION:
        if ((event.motion.state & SDL_BUTTON_LMASK) && event.motion.which != SDL_TOUCH_MOUSEID)
            Input::Push({Touch::Phase::Move, ToScreen(Vec2(event.motion.x, event.motion.y) / m_windowSize)});
        break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
        // A touchpad reports fingers too, but it is the mouse that they move.
        if (event.tfinger.touchId != SDL_MOUSE_TOUCHID &&
            SDL_GetTouchDeviceType(event.tfinger.touchId) <= SDL_TOUCH_DEVICE_DIRECT)
            HandleFinger(event.tfinger);
        break;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        ReadKeys();
        break;
    case SDL_WINDOWEVENT:
        // With the list emptied, later motion or release of a forgotten finger is ignored until it
        // goes down again.
        if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
            Input::CancelTouches();
            m_fingers.clear();
        }
        break;
    default:
        break;
    }
}

Vec2 WindowInput::ToScreen(Vec2 place) const {
    const SDL_Rect area = PlayArea(int(m_pixelSize.x), int(m_pixelSize.y));
    // SDL counts y from the top and the screen from the bottom. In a 1000 by 1000 window, (0.5,
    // 0.25) becomes (500, 750), and the bar of 125 at the left makes it (375, 750).
    return Vec2(place.x, 1 - place.y) * m_pixelSize - Vec2(area.x, area.y);
}

void WindowInput::HandleFinger(const SDL_TouchFingerEvent& event) {
    const Vec2 position = ToScreen({event.x, event.y});
    const auto known = std::ranges::find(m_fingers, event.fingerId, &std::pair<SDL_FingerID, int>::first);
    if (known == m_fingers.end()) {
        if (event.type == SDL_FINGERDOWN)
            Input::Push({Touch::Phase::Down, position, m_fingers.emplace_back(event.fingerId, ++m_lastFinger).second});
        return;
    }
    Input::Push({event.type == SDL_FINGERUP ? Touch::Phase::Up : Touch::Phase::Move, position, known->second});
    if (event.type == SDL_FINGERUP)
        m_fingers.erase(known);
}

} // namespace Engine
