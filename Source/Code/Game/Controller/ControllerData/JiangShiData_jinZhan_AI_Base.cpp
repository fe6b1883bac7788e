/*
 * Keeps the bookkeeping that enemy state machines share when they change state. SetDelayState
 * drops any pending change, then reaches the virtual SetJiangShiState at once or when the tween on
 * myValue completes. BeginState refuses a dead or stopped enemy before it touches the state or the
 * tween, so a refusal leaves a pending change running.
 */
#include "Source/Code/Game/Controller/ControllerData/JiangShiData_jinZhan_AI_Base.h"

bool JiangShiData_jinZhan_AI_Base::IsCanInjuredState() const {
    using enum JiangShiState;
    switch (jiangShiState) {
    case attack_stand:
    case attack_jinRu:
    case attack_tuiChu:
    case reload:
    case injured:
        return false;
    default:
        return true;
    }
}

void JiangShiData_jinZhan_AI_Base::SetDelayState(JiangShiState _JiangShiState, float ttt) {
    myValue = 0;
    tween.Kill();
    const auto change = [this, _JiangShiState] { SetJiangShiState(_JiangShiState); };
    if (ttt == 0)
        change();
    else
        tween = Tweens::To(Ref(this), &JiangShiData_jinZhan_AI_Base::myValue, 100, ttt).OnComplete({this, change});
}

bool JiangShiData_jinZhan_AI_Base::BeginState(JiangShiState state) {
    if (jiangShi->isDie)
        return false;
    if (jiangShi->isStop) {
        jiangShi->Stand();
        return false;
    }
    // Entering the state that is already current does not raise the count.
    if (jiangShiState != state)
        ++m_stateChanges;
    jiangShiState = state;
    jiangShi->GetTargetPlayer();
    tween.Kill();
    return true;
}

void JiangShiData_jinZhan_AI_Base::FaceAnyWay() {
    constexpr int kStep = 10;
    // The draw is in steps of ten degrees, so 7 gives a yaw of 70.
    Host().SetLocalAngles({0, kStep * Random().Int(0, 360 / kStep), 0});
}
