/*
 * Readies a gun by collecting its muzzle flashes, switching them off and filling the magazine,
 * then shows the flashes on request. ShowEffect has to activate a flash's node before emitting,
 * because OnCreate left it inactive.
 */
#include "Source/Code/Game/Controller/ControllerData/QiangData.h"

#include "Engine/Render/ParticleEmitter.h"
#include "Engine/Scene/Fields.h"

void QiangData::OnCreate() {
    effect = Host().GetAllBelow<ParticleGroup>();
    for (const Ref<ParticleGroup>& flash : effect)
        flash->Host().SetActive(false);
    SetZiDanCount();
    qiangKou->SetActive(false);
}

void QiangData::ShowEffect() {
    for (const Ref<ParticleGroup>& flash : effect) {
        flash->Host().SetActive(true);
        flash->Emit();
    }
}

void QiangData::SetZiDanCount() {
    // A qiangType that is neither burst nor single shot keeps this one round, and shootZiDan stays
    // as it was.
    ziDanCount = 1;
    if (qiangType == kBurst) {
        ziDanCount = Random().Int(5, 7);
        shootZiDan = Random().Int(2, 4);
    } else if (qiangType == kSingleShot) {
        ziDanCount = Random().Int(1, 4);
        shootZiDan = 1;
    }
}

void QiangData::ListFields(FieldList& fields) {
    fields.Add("qiangKou", qiangKou).Add("qiangType", qiangType);
}
