#include "Engine/Audio/AudioSource.h"

#include "Engine/Audio/Mixer.h"
#include "Engine/Scene/Fields.h"
#include "Engine/Scene/Time.h"

namespace Engine {

void AudioSource::ListFields(FieldList& fields) {
    fields.Add("clip", clip).Add("loop", loop).Add("volume", volume).Add("playOnEnable", playOnEnable);
}

void AudioSource::Play() {
    if (!clip || !IsLive())
        return;
    if (m_state != State::Paused)
        m_position = 0;
    m_state = State::Playing;
    Mixer::Start(*this, m_position);
}

void AudioSource::Pause() {
    if (!IsPlaying())
        return;
    m_state = State::Paused;
    Mixer::Stop(*this);
}

void AudioSource::OnEnable() {
    if (playOnEnable)
        Play();
}

void AudioSource::OnDisable() {
    m_state = State::Stopped;
    Mixer::Stop(*this);
}

// The source keeps its own time instead of asking the device, so that it behaves the same without one.
void AudioSource::OnFrame() {
    if (!IsPlaying())
        return;
    m_position += Time::RealDelta();
    if (clip && m_position < clip->Length())
        return;
    m_state = State::Stopped;
    if (loop)
        Play();
}

} // namespace Engine
