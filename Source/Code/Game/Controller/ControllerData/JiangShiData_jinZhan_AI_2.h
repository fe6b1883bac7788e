#pragma once

#include "Source/Code/Game/Controller/ControllerData/JiangShiData_jinZhan_AI_Base.h"

/// The mind of a gunman: he patrols until the level calls him to his spot, and there rises, fires bursts, ducks and
/// reloads.
class JiangShiData_jinZhan_AI_2 final : public JiangShiData_jinZhan_AI_Base {
public:
    // Not read.
    bool isMovePahtCube = false, StartAiIsQuan = false;
    float mov1_t1 = 0.4f, mov1_t2 = 0.4f;

    void Init(Ref<JiangShiData_jinZhan> _player) override;
    void SetJiangShiState(JiangShiState _JiangShiState) override;
    void StartAiInit() override;
    void StartAi(bool _isQuan) override;

    /// Turns to the hero.
    void LockPlayer() { jiangShi->TurnToHero(); }

private:
    const PlayerAnimationInfo& Cover() const { return jiangShi->nac->CurrentPose(); }
    bool HasAmmo() const;
    /// Returns how long the clip takes.
    float PlayBriskly(Ref<Clip> clip);

    void Rest();
    void WaitAtCover();
    void RaiseGun();
    void OpenFire();
    void FireBurst();
    void FireShot();
    void HoldAim();
    void LowerGun();
};
