/*
 * Brings the hero to rest and at once passes on to whatever is due. A walk goes before a reload;
 * the reload gets its turn when the hero is next idle.
 */
#include "Source/Code/Game/Controller/ControllerData/State/PlayerIdleState.h"

#include "Source/Code/Game/Controller/ControllerData/SceneData.h"
#include "Source/Code/Game/Controller/ControllerData/State/PlayerMoveAnimationState.h"
#include "Source/Code/Game/Controller/ControllerData/State/PlayerMoveState.h"
#include "Source/Code/Game/Controller/ControllerData/State/PlayerReloadState.h"
#include "Source/Code/Game/Ui/MainUi.h"
#include "Source/ceshi.h"

void PlayerIdleState::Enter(const std::any& obj) {
    PlayerStateBase::Enter(obj);
    playerData& hero = Owner();
    if (hero.isDie)
        return;
    // Set before any change of state below, since Exit clears it again.
    hero.isIdleState = true;
    hero.PlayerAnimator(hero.nac->CurrentPose().stand);

    // PlayerMoveState sets isMoveState back to 0, so one request gives one walk. Once the level is
    // decided, the request is ignored.
    if (hero.isMoveState == 1 && !SceneData::Current()->IsDecided())
        SetOff();
    else if (hero.isReloadStateBtn || hero.ziDanCurrent == 0)
        CheckReload();
}

void PlayerIdleState::Exit() {
    PlayerStateBase::Exit();
    Owner().isIdleState = false;
}

void PlayerIdleState::SetOff() {
    if (!Owner().isShootState) {
        SuperFSM().ChangeState<PlayerMoveState>();
        return;
    }
    // The gun comes down first. That leads back here, with the walk still due.
    Hub().CancelDrag();
    SuperFSM().ChangeState<PlayerMoveAnimationState>(false);
}

// May be called from outside Enter, so it checks for a dead hero itself.
void PlayerIdleState::CheckReload() {
    const playerData& hero = Owner();
    if (!hero.isDie && hero.ziDanCurrent != hero.ziDanMax && !hero.isReloadState)
        SuperFSM().ChangeState<PlayerReloadState>();
}
