#pragma once

#include "Engine/Audio/Sound.h"
#include "Engine/Scene/Component.h"

namespace Engine {

/// Plays one sound at a time, at its own pace whatever the time scale. It falls silent when its node is hidden.
class AudioSource final : public Component {
public:
    Ref<Sound> clip;
    /// May be changed while the sound plays.
    bool loop = false;
    float volume = 1;
    bool playOnEnable = false;

    /// Goes on after a pause, and otherwise starts from the beginning.
    void Play();
    void Pause();
    bool IsPlaying() const { return m_state == State::Playing; }

    void ListFields(FieldList& fields) override;
    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;

private:
    enum class State { Stopped, Playing, Paused };

    State m_state = State::Stopped;
    float m_position = 0;
};

} // namespace Engine
