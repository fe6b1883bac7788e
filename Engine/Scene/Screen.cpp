/*
 * Holds the size of the drawn area, portrait until SetSize changes it, and keeps both sides at 1
 * or more.
 */
#include "Engine/Scene/Screen.h"

#include <algorithm>

namespace Engine::Screen {

namespace {
int g_width = 540;
int g_height = 960;
} // namespace

int Width() {
    return g_width;
}

int Height() {
    return g_height;
}

Vec2 Size() {
    return {g_width, g_height};
}

void SetSize(int width, int height) {
    g_width = std::max(width, 1);
    g_height = std::max(height, 1);
}

} // namespace Engine::Screen
