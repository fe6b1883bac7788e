/*
 * Converts WAV bytes into 16-bit mono samples at one fixed rate, and silences a sound before its
 * samples go. The import loads the file with SDL, runs it through an audio stream and copies out
 * the result; failures are thrown as ContentError.
 */
#include "Engine/Audio/Sound.h"

#include "Engine/Audio/Mixer.h"
#include "Engine/Scene/Strings.h"

#include <SDL.h>

namespace Engine {

// Voices point straight into `samples`, which is freed after this body has run, so they must be
// halted here.
Sound::~Sound() {
    Mixer::Forget(*this);
}

std::unique_ptr<Asset> Sound::ImportWav(const std::string& bytes) {
    const auto unreadable = [] { return ContentError(Concat("expected a WAV file (", SDL_GetError(), ")")); };

    // Left to itself, SDL reads a file that was cut off as a shorter sound.
    SDL_SetHint(SDL_HINT_WAVE_TRUNCATION, "strict");
    SDL_AudioSpec format{};
    Uint8* data = nullptr;
    Uint32 size = 0;
    if (!SDL_LoadWAV_RW(SDL_RWFromConstMem(bytes.data(), int(bytes.size())), SDL_TRUE, &format, &data, &size))
        throw unreadable();
    const std::unique_ptr<Uint8, decltype(&SDL_FreeWAV)> original(data, SDL_FreeWAV);

    const std::unique_ptr<SDL_AudioStream, decltype(&SDL_FreeAudioStream)> converter(
        SDL_NewAudioStream(format.format, format.channels, format.freq, AUDIO_S16SYS, 1, kSampleRate),
        SDL_FreeAudioStream);
    // The flush makes the stream give up the tail that it holds back for resampling; without it
    // the end would be missing.
    if (!converter || SDL_AudioStreamPut(converter.get(), data, int(size)) != 0 ||
        SDL_AudioStreamFlush(converter.get()) != 0)
        throw unreadable();

    auto sound = std::make_unique<Sound>();
    const int convertedSize = SDL_AudioStreamAvailable(converter.get());
    if (convertedSize == 0)
        throw ContentError("expected a sound with at least one sample");
    // The stream counts in bytes: 88200 of them are 44100 samples, or one second.
    sound->samples.resize(std::size_t(convertedSize) / sizeof(std::int16_t));
    SDL_AudioStreamGet(converter.get(), sound->samples.data(), convertedSize);
    return sound;
}

} // namespace Engine
