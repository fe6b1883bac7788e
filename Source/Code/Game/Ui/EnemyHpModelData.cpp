#include "Source/Code/Game/Ui/EnemyHpModelData.h"

#include "Engine/Scene/Fields.h"

namespace {

constexpr int kEnemyKind = 1;

} // namespace

void EnemyHpModelData::Init(int type) {
    hp = type == kEnemyKind ? diRenHp : youJunHp;
    for (const Ref<Image>& bar : {diRenHp, youJunHp})
        bar->Host().SetActive(bar == hp);
}

void EnemyHpModelData::ListFields(FieldList& fields) {
    fields.Add("diRenHp", diRenHp).Add("youJunHp", youJunHp);
}
