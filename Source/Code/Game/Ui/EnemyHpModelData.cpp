/*
 * Chooses one of two HP bars by the actor's kind, keeps it in `hp` and hides the other.
 */
#include "Source/Code/Game/Ui/EnemyHpModelData.h"

#include "Engine/Scene/Fields.h"
#include "Source/Code/Game/Controller/ControllerData/Kinds.h"

void EnemyHpModelData::Init(int type) {
    hp = type == ActorKind::kEnemy ? diRenHp : youJunHp;
    for (const Ref<Image>& bar : {diRenHp, youJunHp})
        bar->Host().SetActive(bar == hp);
}

void EnemyHpModelData::ListFields(FieldList& fields) {
    fields.Add("diRenHp", diRenHp).Add("youJunHp", youJunHp);
}
