#pragma once

#include "Engine/Animation/Animator.h"
#include "Engine/Tween/Tween.h"
#include "Source/Code/Prelude.h"

#include <vector>

class BaseData;
class playerData;

/// The clips and offsets of one way of standing at cover.
struct PlayerAnimationInfo {
    /// Moving with the back to cover, and resting at it.
    Ref<Clip> move_stand, stand;
    /// Stepping out into the aim, holding it, and stepping back.
    Ref<Clip> stand_shoot, shootStand, shoot_stand;
    /// Automatic fire, and a single shot of any gun, which is also a zombie's attack.
    Ref<Clip> shoot_ak, shoot_shouQiang;
    Ref<Clip> reload;
    /// Where the body stands and how it is turned while aiming.
    Vec3 shootStand_offsetPos;
    Vec3 shootStand_offsetEulerAngles;
    /// A gunman's sideways steps out and back: how long they take and wait, in fractions of their clips.
    float shootStand_time_start = 0, shootStand_delay__start = 0;
    float shootStand_time_end = 0, shootStand_delay__end = 0;

    /// A gunman's pose that gives neither fraction has no step.
    bool StepsOut() const { return shootStand_time_start > 0 || shootStand_delay__start > 0; }
    bool StepsBack() const { return shootStand_time_end > 0 || shootStand_delay__end > 0; }

    // Not played.
    Ref<Clip> shoot_juJiQiang;

    void ListFields(FieldList& fields);
};

/// The clips of a figure, beside its Animator.
class PlayerAnimation final : public Component {
public:
    /// The owner: the hero or an actor.
    Ref<playerData> player;
    Ref<BaseData> baseData;
    Ref<Animator> nac;

    /// Standing, patrolling, chasing (and the hero's walk), and a gunman's run.
    Ref<Clip> stand, walk, move, move_2;
    /// Being hurt, jumping and dying.
    Ref<Clip> shouShang, jump, die;
    /// A zombie lying, getting up, crawling and screaming.
    Ref<Clip> paIdelAnimationId, paIdelToWakeAnimationId, crawlAnimationId, screamAnimationId;
    /// A civilian cowering, and a hero on show in the shop.
    Ref<Clip> pingMin_renZhi_1, ui_stand;

    /// By CoverPose: back to cover left and right, crouched centre, left and right.
    PlayerAnimationInfo beiShen_L, beiShen_R, dunXia_C, dunXia_L, dunXia_R;
    /// One of the five.
    PlayerAnimationInfo* currentPlayerAnimationInfo = &beiShen_R;

    // Not used.
    Ref<Clip> stand_idle_1, stand_idle_2;
    std::vector<Ref<Clip>> animationList;
    Ref<Object> baseLayer, actionLayer, actionMask;
    float _ActionFadeOutDuration = Animator::kDefaultFade;

    void Init(Ref<playerData> hero, Ref<BaseData> actor);
    Ref<Playback> Play(Ref<Clip> clip);
    /// An id that is no CoverPose keeps the current set.
    void SetPlayerAnimationInfo(int id);
    const PlayerAnimationInfo& CurrentPose() const { return *currentPlayerAnimationInfo; }

    /// Slide the model out of cover and back, in time with a clip that lasts `seconds`; at once for a pose that gives
    /// neither fraction.
    void StepOut(float seconds);
    void StepBack(float seconds);

    void ListFields(FieldList& fields) override;
};

/// Plays a clip unless it is the one that was last started, whose `lastState` then goes on as it is.
Ref<Playback> PlayUnlessCurrent(PlayerAnimation& animation, Ref<Clip> clip, Ref<Clip>& lastClip,
                                Ref<Playback>& lastState);
