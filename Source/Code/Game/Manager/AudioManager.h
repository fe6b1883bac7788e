#pragma once

#include "Source/Code/Frame/Singleton.h"

#include <any>

namespace Engine {
class AudioSource;
class Sound;
} // namespace Engine

/// Travels with the load of a sound.
struct AudioSourceInfo {
    /// The node that is to play it; null for a pooled or new one.
    Ref<Node> go;
    bool isLoop = false;
    /// Whether the node goes back to the pool when the sound is over.
    bool isDestroy = false;
};

/// Plays sounds by resource path. The player's sound setting does not pass through here: it is the listener's volume.
class AudioManager final : public Singleton<AudioManager> {
public:
    void Init() {}

    /// Sounds overlap: each plays on a pooled node of its own.
    void PlayOneAudio(const std::string& path);
    /// Loops music; asking for what is already playing does not restart it.
    void PlayBgm(const std::string& path);

    void SetAudioSwitch(bool _isSwitch);
    bool GetAudioSwitch() const { return isSwitch; }
    /// True lets sound play, false pauses it.
    void IsPause(bool Value);
    /// Plays or pauses the music as the two switches say, whatever the argument.
    void IsPlayBgm(bool isPlay);

private:
    bool MayPlay() const { return isSwitch && isPauseState; }
    void Load(const std::string& path, const AudioSourceInfo& info);
    void OnLoadOK(const std::string& path, Ref<Object> obj, const std::any& paramter);
    void playAudio(const std::string& path, Ref<Node> _objGo, Ref<Sound> audioClip, const AudioSourceInfo& info);
    void ApplySwitches(AudioSource& source) const;
    static Routine AudioSourcePlayOk(std::string path, Ref<AudioSource> audioSource);

    Ref<Node> bgmGo;
    bool isSwitch = true;
    bool isPauseState = true;
    std::string bgmPath;
};
