#pragma once

/// Lets templates name the hub, its screens and the HUD's widgets.
void RegisterUiComponents();
