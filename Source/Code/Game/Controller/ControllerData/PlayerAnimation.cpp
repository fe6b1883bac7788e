/*
 * Starts a figure's clips with a common fade, selects its cover pose and slides the model sideways
 * in step with those clips. SetPlayerAnimationInfo points at one of five pose sets, and
 * CurrentPose, StepOut and StepBack then read from that set. Init has to run before Play, since it
 * fetches the Animator from the same node.
 */
#include "Source/Code/Game/Controller/ControllerData/PlayerAnimation.h"

#include "Engine/Scene/Fields.h"
#include "Source/Code/Game/Controller/ControllerData/playerData.h"
#include "Source/Code/Game/GameConfig/GameConfig.h"

namespace {

constexpr float kFadeSeconds = 0.2f;
constexpr float kSniperYawOffset = 15;

// Both fractions scale with the clip: for a clip of 2 seconds, takes 0.5 and waits 0.25, the slide
// starts after 0.5 seconds and lasts 1 second.
void Sidestep(Node& model, float toX, float clipSeconds, float takes, float waits) {
    Tweens::MoveLocalX(model, toX, clipSeconds * takes).Delayed(clipSeconds * waits);
}

} // namespace

void PlayerAnimation::Init(Ref<playerData> hero, Ref<BaseData> actor) {
    player = hero;
    baseData = actor;
    nac = Host().Get<Animator>();
    // The right-hand standing pose holds until an id in range selects another.
    currentPlayerAnimationInfo = &beiShen_R;
}

Ref<Playback> PlayerAnimation::Play(Ref<Clip> clip) {
    return nac->Play(clip, kFadeSeconds);
}

void PlayerAnimation::SetPlayerAnimationInfo(int id) {
    // The order must match the CoverPose values, because the id is used as the index: 2 selects
    // dunXia_C, the crouched centre pose.
    PlayerAnimationInfo* const poses[] = {&beiShen_L, &beiShen_R, &dunXia_C, &dunXia_L, &dunXia_R};
    if (id >= 0 && id < std::ssize(poses))
        currentPlayerAnimationInfo = poses[id];

    // This writes into the selected pose set itself, so the borrowed aim clip and the yaw remain
    // there after another pose is chosen. It also runs for an id out of range, and then changes
    // the pose that was already current. Repeating it does no harm, as the same values are written
    // again.
    if (player && player->levelData.qiangType == GameConfig::qiangType_juJiQiang) {
        currentPlayerAnimationInfo->shootStand = beiShen_R.shootStand;
        currentPlayerAnimationInfo->shootStand_offsetEulerAngles.y = kSniperYawOffset;
    }
}

void PlayerAnimation::StepOut(float seconds) {
    const PlayerAnimationInfo& pose = CurrentPose();
    Sidestep(Host(), pose.shootStand_offsetPos.x, seconds, pose.shootStand_time_start, pose.shootStand_delay__start);
}

void PlayerAnimation::StepBack(float seconds) {
    const PlayerAnimationInfo& pose = CurrentPose();
    // Local x of 0 is the resting place behind cover, so the way back needs no stored start
    // position.
    Sidestep(Host(), 0, seconds, pose.shootStand_time_end, pose.shootStand_delay__end);
}

// The caller owns lastClip and lastState, and both are updated together. A clip started directly
// through Play does not change them, so a request for the remembered clip then returns the old
// playback without restarting it.
Ref<Playback> PlayUnlessCurrent(PlayerAnimation& animation, Ref<Clip> clip, Ref<Clip>& lastClip,
                                Ref<Playback>& lastState) {
    if (clip != lastClip) {
        lastState = animation.Play(clip);
        lastClip = clip;
    }
    return lastState;
}

void PlayerAnimationInfo::ListFields(FieldList& fields) {
    fields.Add("move_stand", move_stand).Add("stand", stand).Add("reload", reload);
    fields.Add("stand_shoot", stand_shoot).Add("shootStand", shootStand).Add("shoot_stand", shoot_stand);
    fields.Add("shoot_ak", shoot_ak).Add("shoot_shouQiang", shoot_shouQiang).Add("shoot_juJiQiang", shoot_juJiQiang);
    fields.Add("shootStand_offsetPos", shootStand_offsetPos);
    fields.Add("shootStand_offsetEulerAngles", shootStand_offsetEulerAngles);
    fields.Add("shootStand_time_start", shootStand_time_start).Add("shootStand_delay__start", shootStand_delay__start);
    fields.Add("shootStand_time_end", shootStand_time_end).Add("shootStand_delay__end", shootStand_delay__end);
}

void PlayerAnimation::ListFields(FieldList& fields) {
    fields.Add("stand", stand).Add("stand_idle_1", stand_idle_1).Add("stand_idle_2", stand_idle_2);
    fields.Add("walk", walk).Add("move", move).Add("move_2", move_2);
    fields.Add("shouShang", shouShang).Add("jump", jump).Add("die", die);
    fields.Add("paIdelAnimationId", paIdelAnimationId).Add("paIdelToWakeAnimationId", paIdelToWakeAnimationId);
    fields.Add("crawlAnimationId", crawlAnimationId).Add("screamAnimationId", screamAnimationId);
    fields.Add("pingMin_renZhi_1", pingMin_renZhi_1).Add("ui_stand", ui_stand);
    fields.Add("beiShen_L", beiShen_L).Add("beiShen_R", beiShen_R);
    fields.Add("dunXia_C", dunXia_C).Add("dunXia_L", dunXia_L).Add("dunXia_R", dunXia_R);
}
