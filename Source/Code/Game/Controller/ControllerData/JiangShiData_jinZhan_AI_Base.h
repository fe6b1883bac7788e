#pragma once

#include "Source/Code/Game/Controller/ControllerData/JiangShiData_jinZhan.h"

/// What the two enemy state machines share. A change of state cancels the delayed change that is pending.
class JiangShiData_jinZhan_AI_Base : public Component {
public:
    Ref<JiangShiData_jinZhan> jiangShi;
    JiangShiState jiangShiState = JiangShiState::idle;
    /// Whether a jumper's next jump goes away from the hero.
    bool isPlayerPos = false;
    /// Whether a gunman has reached his shooting spot.
    bool isGongJiDian = false;
    /// The pending delayed change, and its progress from 0 to 100.
    Tween tween;
    int myValue = 0;

    // Not read.
    bool isCanInjured = true;

    virtual void Init(Ref<JiangShiData_jinZhan> _jiangShi) { jiangShi = _jiangShi; }
    virtual void SetJiangShiState(JiangShiState) {}
    /// Takes the pose to enter in.
    virtual void StartAiInit() {}
    /// Enters the fight.
    virtual void StartAi(bool /*_isQuan*/) {}

    JiangShiState GetJiangShiState() const { return jiangShiState; }
    /// Tells one stay in a state from the next.
    int StateChanges() const { return m_stateChanges; }
    /// Whether a bullet interrupts the current state.
    bool IsCanInjuredState() const;
    /// Changes state after `ttt` seconds of game time; at once for 0.
    void SetDelayState(JiangShiState _JiangShiState, float ttt);

protected:
    /// Makes `state` current, unless the enemy is dead or stopped.
    bool BeginState(JiangShiState state);
    void FaceAnyWay();

private:
    int m_stateChanges = 0;
};
