/*
 * Mixes the playing clip with those still fading out, and turns the result into bone poses and
 * skinning matrices. Play finds or makes a Playback and moves the former one to the fading list;
 * AdvanceAll moves the clocks and marks the pose stale. Palette asks Bones, which asks
 * AnimatedBones, which samples the clips if its cached pose no longer fits. The spans point into
 * member buffers, so a later call may overwrite them.
 */
#include "Engine/Animation/Animator.h"

#include "Engine/Scene/Fields.h"
#include "Engine/Scene/Roster.h"
#include "Engine/Scene/Time.h"

#include <algorithm>
#include <utility>

namespace Engine {
namespace {

/// A fading clip that counts for less than this is dropped, which keeps the list short however fast clips change.
constexpr float kFaintestWeight = 0.01f;

Roster<Animator> g_animators;

std::span<const Bone> SkeletonOf(const Ref<Model>& model) {
    return model ? std::span<const Bone>(model->bones) : std::span<const Bone>();
}

} // namespace

void Animator::ListFields(FieldList& fields) {
    fields.Add("model", model).Add("clip", clip);
}

void Animator::OnCreate() {
    if (clip && !m_current)
        Play(clip);
}

void Animator::OnEnable() {
    g_animators.Add(*this);
}

void Animator::OnDisable() {
    g_animators.Remove(*this);
}

Ref<Playback> Animator::Play(Ref<Clip> next, float fadeSeconds) {
    Playback& playback = PlaybackOf(*next);
    if (&playback == m_current)
        return m_current;

    // An animator that is not live does not advance, so a fade would stand still; the new clip
    // takes over at once instead.
    if (m_current && fadeSeconds > 0 && IsLive()) {
        // Scaling the old weights by what the current clip leaves keeps the sum at 1: with
        // `m_fade` at 0.6, a lone weight of 1 becomes 0.4 beside the new 0.6.
        for (Fading& fading : m_fading)
            fading.weight *= 1 - m_fade;
        m_fading.push_back({m_current, m_current->time, m_current->speed, m_fade});
        std::erase_if(m_fading, [](const Fading& fading) { return fading.weight < kFaintestWeight; });
        m_fade = 0;
        m_fadeRate = 1 / fadeSeconds;
    } else {
        m_fading.clear();
        m_fade = 1;
    }
    if (m_current)
        m_current->onEnd = nullptr;

    playback.time = 0;
    playback.speed = 1;
    playback.onEnd = nullptr;
    m_current = &playback;
    m_stale = true;
    return m_current;
}

Ref<Playback> Animator::Current() const {
    return m_current;
}

Playback& Animator::PlaybackOf(const Clip& wanted) {
    for (const auto& playback : m_playbacks)
        if (playback->m_clip == wanted)
            return *playback;
    // Held by pointer, so that `m_current` and the fading list stay valid when the vector grows.
    return *m_playbacks.emplace_back(std::make_unique<Playback>(wanted, SkeletonOf(model)));
}

void Animator::AdvanceAll() {
    g_animators.ForEach([seconds = Time::Delta()](Animator& animator) { animator.Advance(seconds); });
}

void Animator::Advance(float seconds) {
    if (!m_current || seconds <= 0)
        return;
    m_stale = true;
    m_current->time += seconds * m_current->speed;
    for (Fading& fading : m_fading)
        fading.time += seconds * fading.speed;
    m_fade = std::min(1.0f, m_fade + seconds * m_fadeRate);
    if (m_fade == 1)
        m_fading.clear();

    // Taken out before the call, so that the handler can set a new onEnd without losing it.
    if (m_current->time >= m_current->Length() && m_current->onEnd)
        std::exchange(m_current->onEnd, nullptr)();
}

int Animator::FindBone(std::string_view name) const {
    const auto bones = SkeletonOf(model);
    const auto found = std::ranges::find(bones, name, &Bone::name);
    return found == bones.end() ? -1 : int(found - bones.begin());
}

Pose Animator::SampleBone(std::size_t index, const Bone& bone) const {
    if (!m_current)
        return {bone.position, bone.rotation};
    Pose pose = m_current->Sample(index, bone, m_current->time);
    float total = m_fade;
    // Each blend uses the clip's share of the total so far. With `m_fade` 0.5 and fading weights
    // 0.6 and 0.4, the shares are 0.3 / 0.8 and 0.2 / 1, which leaves the current clip its 0.5.
    for (const Fading& fading : m_fading) {
        const float weight = fading.weight * (1 - m_fade);
        total += weight;
        pose = Blend(pose, fading.playback->Sample(index, bone, fading.time), weight / total);
    }
    return pose;
}

std::span<const Pose> Animator::AnimatedBones() const {
    const auto bones = SkeletonOf(model);
    const float time = m_current ? m_current->time : 0;
    // Comparing times catches a Playback::time set from outside, which does not mark the pose
    // stale.
    if (!m_stale && time == m_sampledTime && m_animated.size() == bones.size())
        return m_animated;

    m_animated.resize(bones.size());
    for (std::size_t i = 0; i < bones.size(); ++i) {
        const Pose local = SampleBone(i, bones[i]);
        // Parents must come before their children in the bone list, as the parent's finished pose
        // is read here.
        m_animated[i] = bones[i].parent < 0 ? local : m_animated[std::size_t(bones[i].parent)] * local;
    }
    m_sampledTime = time;
    m_stale = false;
    return m_animated;
}

std::span<const Pose> Animator::Bones() const {
    const auto animated = AnimatedBones();
    if (!m_driver)
        return animated;
    // The driver changes a copy, so the cached pose stays as the clips gave it.
    m_driven.assign(animated.begin(), animated.end());
    m_driver->Drive(m_driven);
    return m_driven;
}

std::span<const Mat4> Animator::Palette() const {
    const auto bones = Bones();
    m_palette.resize(bones.size());
    for (std::size_t i = 0; i < bones.size(); ++i)
        m_palette[i] = Compose(bones[i].position, bones[i].rotation, Vec3(1)) * model->bones[i].inverseBind;
    return m_palette;
}

} // namespace Engine
