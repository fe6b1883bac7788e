#pragma once

#include "Source/Code/Game/Controller/ControllerData/JiangShiData_jinZhan_AI_Base.h"

/// The mind of a zombie: an entrance by its kind, then chasing and hitting, throwing, or jumping to and fro.
class JiangShiData_jinZhan_AI_1 final : public JiangShiData_jinZhan_AI_Base {
public:
    void Init(Ref<JiangShiData_jinZhan> _player) override;
    void SetJiangShiState(JiangShiState _JiangShiState) override;
    void StartAiInit() override;
    void StartAi(bool _isQuan) override;

    /// Ticks once a second while the enemy lives, to no effect.
    void StartMoveDelay();

private:
    int Kind() const { return jiangShi->modelInfo.aiType; }
    bool HasWayToCrawl() const;
    void Crawl();
    void GetUpAndFight();
    void GetUp(const Action& then);
    void Leap();
    void OnLeapt();
    void Idle() { SetJiangShiState(JiangShiState::idle); }

    float DistanceToTarget() const;
    bool CanStrike() const;
    void Decide();
    void Chase();
    void JumpToOrFro();
    void OnLanded();
};
