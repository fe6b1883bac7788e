#pragma once

/// Lets templates name the game's components.
void RegisterGameComponents();
