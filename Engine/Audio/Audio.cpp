/*
 * Plays sounds through SDL_mixer on a fixed set of voices, where the index of a voice is also its
 * mixer channel. Each voice remembers the ids of its source and its sound, so that Stop and Forget
 * can find the channels to halt. The open flag guards the mixer calls, so sources can run without
 * a device.
 */
#include "Engine/Audio/Audio.h"

#include "Engine/Audio/Mixer.h"
#include "Engine/Resources/Resources.h"
#include "Engine/Scene/Log.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <array>

namespace Engine {

namespace {

constexpr int kVoiceCount = 24;
// At 44100 samples a second, this is about 12 ms of sound.
constexpr int kBufferSamples = 512;

struct Voice {
    ObjectId source;
    ObjectId sound;
    /// Points into the sound's own samples.
    Mix_Chunk chunk{};
};

std::array<Voice, kVoiceCount> g_voices;
bool g_isOpen = false;
float g_listenerVolume = 1;

// Out of range volumes are clamped, and fractions are cut off: 0.5 of 128 gives 64.
int ToMixerVolume(float volume) {
    return int(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME);
}

void Halt(ObjectId Voice::*what, ObjectId id) {
    for (int channel = 0; g_isOpen && channel < kVoiceCount; ++channel)
        if (g_voices[std::size_t(channel)].*what == id)
            Mix_HaltChannel(channel);
}

} // namespace

// The clip must be set, which AudioSource::Play checks. The volume is read here, so a later change
// is heard from the next start on.
void Mixer::Start(const AudioSource& source, float seconds) {
    Stop(source);
    std::vector<std::int16_t>& samples = source.clip->samples;
    const auto first = std::size_t(seconds * Sound::kSampleRate);
    if (!g_isOpen || first >= samples.size())
        return;
    const int idle = Mix_GroupAvailable(-1);
    const int channel = idle >= 0 ? idle : std::max(Mix_GroupOldest(-1), 0);
    // The mixer reads the chunk on its own thread, so the channel must be silent before its voice
    // is overwritten.
    Mix_HaltChannel(channel);

    Voice& voice = g_voices[std::size_t(channel)];
    voice = {source.Id(), source.clip.Id()};
    voice.chunk.abuf = reinterpret_cast<Uint8*>(&samples[first]);
    // Counted in bytes, not samples.
    voice.chunk.alen = Uint32((samples.size() - first) * sizeof samples[0]);
    voice.chunk.volume = Uint8(ToMixerVolume(source.volume));
    // Plays through once; AudioSource does the looping by starting again.
    Mix_PlayChannel(channel, &voice.chunk, 0);
}

void Mixer::Stop(const AudioSource& source) {
    Halt(&Voice::source, source.Id());
}

void Mixer::Forget(const Sound& sound) {
    Halt(&Voice::sound, sound.Id());
}

void Audio::Register() {
    RegisterComponent<AudioSource>("AudioSource");
    Resources::RegisterImporter(".wav", Sound::ImportWav);
}

void Audio::OpenDevice() {
    // No format changes are allowed, so SDL converts from ours to whatever the device wants.
    g_isOpen = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 &&
               Mix_OpenAudioDevice(Sound::kSampleRate, AUDIO_S16SYS, 1, kBufferSamples, nullptr, 0) == 0;
    if (!g_isOpen) {
        Log::Error("No sound device (", SDL_GetError(), "); playing silently.");
        return;
    }
    Mix_AllocateChannels(kVoiceCount);
    // The volume may have been set before there were any channels to take it.
    SetListenerVolume(g_listenerVolume);
}

void Audio::CloseDevice() {
    if (g_isOpen)
        Mix_CloseAudio();
    // From here on, sources and sounds that go away no longer touch the mixer.
    g_isOpen = false;
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void Audio::SetListenerVolume(float volume) {
    g_listenerVolume = volume;
    if (g_isOpen)
        Mix_Volume(-1, ToMixerVolume(volume));
}

} // namespace Engine
