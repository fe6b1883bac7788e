#pragma once

#include <string>

/// What the game asks of the phone or computer that it runs on.
namespace Engine::Device {

struct Rotations {
    bool portrait = true;
    bool portraitUpsideDown = true;
    bool landscapeLeft = true;
    bool landscapeRight = true;
};

/// The window reads these every frame.
struct Settings {
    bool neverSleep = false;
    int targetFrameRate = 30;
    /// Whether frames go on while the window has no focus.
    bool runInBackground = false;
    /// From 2 up, edges are smoothed.
    int qualityLevel = 0;
    /// The ways in which the device may be held.
    Rotations rotations;
};
Settings& Display();

enum class Language { Other, Chinese, ChineseSimplified, English, German, Spanish, French, Portuguese, Russian };
Language SystemLanguage();

enum class Haptic { MediumImpact };
/// Does nothing where there is nothing to shake.
void Vibrate(Haptic preset);

/// The resource store that belongs to this executable.
std::string ResourceFolder();
/// The player's save file; empty where the system has no place for one.
std::string SaveFile();

} // namespace Engine::Device
