#pragma once

#include "Engine/Animation/Playback.h"
#include "Engine/Scene/Component.h"

#include <memory>
#include <span>
#include <string_view>
#include <vector>

namespace Engine {

/// Something other than clips that has a say in a skeleton's pose.
class PoseDriver {
public:
    /// Changes the pose that the clips give, which is in the animator's space.
    virtual void Drive(std::span<Pose> pose) const = 0;

protected:
    ~PoseDriver() = default;
};

/// Plays clips on a model's skeleton. A frame only moves the clocks on; the pose is worked out when it is asked for.
///
///     "Animator": { "model": "Figures/zombie", "clip": "Clips/stand" }
class Animator final : public Component {
public:
    static constexpr float kDefaultFade = 0.25f;

    /// Gives the skeleton.
    Ref<Model> model;
    /// Optional: plays from the start, unless something else was played first.
    Ref<Clip> clip;

    /// Starts the clip from its beginning at speed 1, fading the others out over `fadeSeconds` of game time. The clip
    /// that is already playing just goes on. Works on an inactive node too, where the clocks stand still.
    Ref<Playback> Play(Ref<Clip> next, float fadeSeconds = kDefaultFade);
    /// The clip last started; null before the first.
    Ref<Playback> Current() const;

    /// -1 when there is no such bone.
    int FindBone(std::string_view name) const;
    /// Every bone in the space of the animator's node, as it is seen.
    std::span<const Pose> Bones() const;
    /// The same as the clips alone would have it.
    std::span<const Pose> AnimatedBones() const;
    /// For each bone, the matrix that takes a vertex of the model to its posed place in the animator's space.
    std::span<const Mat4> Palette() const;

    void SetDriver(Ref<const PoseDriver> driver) { m_driver = driver; }

    /// For the frame loop: moves the clocks on and sends the end notifications.
    static void AdvanceAll();

    void ListFields(FieldList& fields) override;
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    /// A clip that is fading out. It has a clock of its own, so that its playback can start afresh meanwhile.
    struct Fading {
        const Playback* playback;
        float time;
        float speed;
        float weight;
    };

    Playback& PlaybackOf(const Clip& wanted);
    void Advance(float seconds);
    Pose SampleBone(std::size_t index, const Bone& bone) const;

    std::vector<std::unique_ptr<Playback>> m_playbacks;
    Playback* m_current = nullptr;
    /// The weights of the fading clips sum to 1; together they get what `m_fade` leaves.
    std::vector<Fading> m_fading;
    float m_fade = 1;
    float m_fadeRate = 0;
    Ref<const PoseDriver> m_driver;

    mutable std::vector<Pose> m_animated;
    mutable std::vector<Pose> m_driven;
    mutable std::vector<Mat4> m_palette;
    mutable float m_sampledTime = 0;
    mutable bool m_stale = true;
};

} // namespace Engine
