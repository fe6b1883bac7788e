#pragma once

#include "Source/Code/Game/Controller/ControllerData/BaseData.h"
#include "Source/Code/Game/GameData/GameEnum.h"

/// An enemy of any kind: what it can do with its body. Its state machine (`aiType`) decides what it does next. A dead
/// enemy ignores every order.
class JiangShiData_jinZhan final : public BaseData {
public:
    /// Where a gunman is going, where he was a frame ago, and for how many frames that has not changed.
    Vec3 aiDestination;
    Vec3 lastPos;
    int posKazhu = 0;
    /// The point that RunPath chose.
    Ref<PathPoint> pathPoint;
    Ref<Clip> playAnimationClip;
    Ref<Playback> playAnimationState;

    // Not used.
    int idelAnimationId = 0, RunAnimationId = 0, siWangAnimationId = 0, siWangBaoTouAnimationId = 0;
    int attackAnimationId = 0, attackIdleAnimationId = 0, injuredAnimationId = 0, jumpAnimationId = 0;
    int screamAnimationId = 0, paIdelAnimationId = 0, paIdelToWakeAnimationId = 0, crawlAnimationId = 0;
    int xunLuoWalkAnimationId = 0, runPahtWalkAnimationId = 0, reloadAnimationId = 0, ceShenWlakAnimationId = 0;
    Ref<BaseData> targetPlayer;
    std::string yuanChengDanDaoPath;
    float yuanChengDanDaoTime = 0;

    void Init(int _type, const jiangShiModelInfo& _info, int _id) override;
    void Stop() override;
    void Injured() override;
    void Die() override;
    void BaoZhaDie(Vec3 pos) override;
    void StartAiInit() override;
    void UpdateFun() override;
    void StartAi(bool _isQuan) override;

    /// Does not restart the clip that was last started.
    Ref<Playback> PlayerAnimator(Ref<Clip> _animationClip);
    /// Makes `targetPos` the hero, unless it is a living actor.
    void GetTargetPlayer();
    /// Turns to a point over some time, staying upright.
    Tween TurnTo(Vec3 point, float seconds);
    void TurnToHero();

    /// Returns the length of the stand clip.
    float Stand();
    /// Chases the target.
    void Move();
    /// Walks to some point of the patrol area.
    void XunLuo();
    void RunShootPos();
    /// Runs to the farthest path point.
    void RunPath();
    /// `callBack` runs at the end of the clip, if the enemy still lives.
    void Jump(Vec3 endPos, const Action& callBack);

    /// A zombie's attack. Go through `skill`, which keeps the cooldown.
    void UseSkill();
    /// The hurt reaction, which leads to an attack.
    void InjuredFun();
    void Reload();

    /// Runs `action` after some real time, if the enemy is then alive and has stayed in that state.
    void AfterIfStill(JiangShiState state, float seconds, const Action& action);

    void OnDestroy() override;

private:
    void ChooseSkin();
    void AddStateMachine();
    bool IsIn(JiangShiState state) const;
    void EnterAfter(float seconds, JiangShiState from, JiangShiState next);

    /// Ends what the body was doing; null, and nothing done, when dead.
    Ref<Playback> SetOff(Ref<Clip> clip);
    void HeadFor(Vec3 destination);
    void RunTo(Vec3 destination);
    Vec3 RandomPatrolPoint() const;
    void StopTweens();

    void ThrowAxe();
    void Strike();
    void Explode();
    void Fall();

    /// The jump under way.
    Tween m_flight;
};
