#pragma once

#include "Engine/Animation/Pose.h"
#include "Engine/Resources/Clip.h"
#include "Engine/Resources/Model.h"
#include "Engine/Scene/Delegate.h"

#include <span>
#include <vector>

namespace Engine {

/// One clip on one animator. It lasts as long as the animator, so it stays safe to use after other clips have played.
class Playback final : public Object {
public:
    float speed = 1;
    /// Seconds into the clip. It counts on past the end, where a looping clip starts over and any other holds still.
    float time = 0;
    /// Called once, when `time` has reached the length, and then cleared. Starting another clip clears it too.
    Action onEnd;

    Playback(const Clip& clip, std::span<const Bone> bones);

    /// Seconds at speed 1.
    float Length() const { return m_length; }
    /// Seconds of game time at the present speed.
    float Duration() const { return m_length / speed; }

private:
    friend class Animator;

    /// The bone relative to its parent, at `clipTime`.
    Pose Sample(std::size_t boneIndex, const Bone& bone, float clipTime) const;

    Ref<const Clip> m_clip;
    float m_length;
    /// For each bone, its track in the clip, or -1.
    std::vector<int> m_tracks;
};

} // namespace Engine
