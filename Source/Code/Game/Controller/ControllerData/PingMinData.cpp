#include "Source/Code/Game/Controller/ControllerData/PingMinData.h"

#include "Engine/Physics/Collider.h"
#include "Source/Code/Game/Controller/ControllerData/SceneData.h"
#include "Source/Code/Game/Controller/ControllerData/playerData.h"

void PingMinData::Init(int _type, const jiangShiModelInfo& _info, int _id) {
    BaseData::Init(_type, _info, _id);
    Stand();
    lookPlayer();
    if (cc1)
        cc1->SetEnabled(false);
}

void PingMinData::Stand() {
    // Each at a pace of their own, so that a crowd does not tremble in step.
    if (!isDie)
        PlayerAnimator(nac->pingMin_renZhi_1)->speed = Random().Float(0.7f, 1.4f);
}

void PingMinData::lookPlayer() {
    Face(SceneData::CurrentHero()->Host().Position());
}

void PingMinData::Die() {
    BaseData::Die();
    PlayerAnimator(nac->die);
}
