#pragma once

/// Lets templates name the components of levels, actors, guns and bullets.
void RegisterBattleComponents();
