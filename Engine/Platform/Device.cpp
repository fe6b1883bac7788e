/*
 * Answers the game's questions about the machine through SDL and holds the display settings that
 * the window loop reads. Strings and locale lists that SDL allocates are owned for the length of
 * one call and copied out before they are freed. The settings and the rumble device live in
 * function statics and last for the rest of the run.
 */
#include "Engine/Platform/Device.h"

#include "Engine/Scene/Strings.h"

#include <SDL.h>

#include <array>
#include <memory>

namespace Engine::Device {

namespace {

template <class T>
using SdlOwned = std::unique_ptr<T, decltype(&SDL_free)>;

SDL_Haptic* OpenRumble() {
    if (SDL_InitSubSystem(SDL_INIT_HAPTIC) != 0)
        return nullptr;
    // The first device that opens and accepts rumble wins; one that opens but cannot rumble is
    // closed before the next is tried.
    for (int index = 0; index < SDL_NumHaptics(); ++index) {
        SDL_Haptic* device = SDL_HapticOpen(index);
        if (device && SDL_HapticRumbleInit(device) == 0)
            return device;
        if (device)
            SDL_HapticClose(device);
    }
    return nullptr;
}

} // namespace

Settings& Display() {
    static Settings settings;
    return settings;
}

Language SystemLanguage() {
    constexpr std::array<std::pair<std::string_view, Language>, 7> kCodes{{
        {"zh", Language::Chinese},
        {"en", Language::English},
        {"de", Language::German},
        {"es", Language::Spanish},
        {"fr", Language::French},
        {"pt", Language::Portuguese},
        {"ru", Language::Russian},
    }};
    const SdlOwned<SDL_Locale> locale(SDL_GetPreferredLocales(), SDL_free);
    if (!locale || !locale->language)
        return Language::Other;
    const std::string_view country = locale->country ? locale->country : "";
    // Only the first preferred locale is looked at. "zh" with "CN" gives ChineseSimplified, "zh"
    // with another country or none gives Chinese, and an unlisted code such as "it" ends as Other.
    for (const auto& [code, language] : kCodes)
        if (code == locale->language)
            return language == Language::Chinese && country == "CN" ? Language::ChineseSimplified : language;
    return Language::Other;
}

void Vibrate(Haptic preset) {
    // Only a game in a window is held in someone's hands.
    if (!SDL_WasInit(SDL_INIT_VIDEO))
        return;
    // Opened on the first call that gets past the video check. A null result is kept too, so later
    // calls do not search again.
    static SDL_Haptic* const device = OpenRumble();
    if (device && preset == Haptic::MediumImpact)
        SDL_HapticRumblePlay(device, 0.6f, 40);
}

std::string ResourceFolder() {
    const SdlOwned<char> executableFolder(SDL_GetBasePath(), SDL_free);
    return Concat(executableFolder ? executableFolder.get() : "", "../Resources");
}

std::string SaveFile() {
    const SdlOwned<char> folder(SDL_GetPrefPath("", "holdpoint"), SDL_free);
    return folder ? Concat(folder.get(), "save.db") : "";
}

} // namespace Engine::Device
