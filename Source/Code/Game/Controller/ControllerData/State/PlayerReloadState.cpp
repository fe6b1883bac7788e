/*
 * Plays the reload clip of the current pose and fills the magazine when the clip ends. Exit uses
 * isReloadState to tell a finished reload from an interrupted one, and asks again for the latter.
 */
#include "Source/Code/Game/Controller/ControllerData/State/PlayerReloadState.h"

#include "Source/Code/Game/Ui/MainUi.h"
#include "Source/ceshi.h"

void PlayerReloadState::Enter(const std::any& obj) {
    PlayerStateBase::Enter(obj);
    playerData& hero = Owner();
    hero.isReloadState = true;
    hero.isReloadStateBtn = false;

    Playback& clip = *hero.PlayerAnimator(hero.nac->CurrentPose().reload);
    clip.speed = float(hero.reloadAnimatorIdSpeed);
    clip.onEnd = {this, &PlayerReloadState::ReloadOk};
    Hub().ShowReloadUi(clip.Duration());
}

void PlayerReloadState::Exit() {
    PlayerStateBase::Exit();
    playerData& hero = Owner();
    if (hero.isReloadState) {
        hero.isReloadState = false;
        hero.isReloadStateBtn = true;
        // The ring would otherwise run on, and promise a full magazine.
        Hub().EndReloadUi();
    }
}

void PlayerReloadState::ReloadOk() {
    playerData& hero = Owner();
    hero.ziDanCurrent = hero.ziDanMax;
    // Cleared before Stand leaves this state; otherwise Exit would take the finished reload for an
    // interrupted one and ask for another.
    hero.isReloadState = false;
    Hub().UpdateZiDanCount();
    hero.Stand();
}
