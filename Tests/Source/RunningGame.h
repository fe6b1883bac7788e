#pragma once

#include "Source/Code/Game/Controller/ControllerData/SceneData.h"
#include "Source/Code/Game/Controller/ControllerData/playerData.h"
#include "Source/Code/Game/Ui/MainUi.h"
#include "Source/ceshi.h"
#include "Tests/Playtest/GameRun.h"
#include "Tests/Support/Support.h"

// The real game with its real content, worked by one finger. A step that does not come about throws.
namespace Testing {

/// Starts the game, on whatever the test has saved, and runs it until the start screen is open.
Playtest::GameRun& OpenGame();
/// Loads a level and runs until the hero has walked in and can be played.
void PlayLevel(int number, bool isRoguelike = false);

playerData& Hero();
/// Kills that many enemies, in the level's order, within one frame; all of them unless told otherwise.
void KillEnemies(int count = -1, bool byHeadshot = false);

/// The middle of an interface element, in screen pixels.
Vec2 PixelOf(const Node& element);
/// Each takes one frame.
void Press(Vec2 pixel);
void MoveFinger(Vec2 byPixels);
void Release();
/// Touches the screen where the element is, which reaches it only if it is shown and not covered.
void Tap(const Node& element);
void Tap(const Component& element);

bool IsShown(const Node& element);
bool IsShown(const Component& element);

} // namespace Testing
