/*
 * Hides the direct children of a stand point, leaving the point's own node active, and lists its
 * fields.
 */
#include "Source/Code/Game/Controller/ControllerData/PlayerModel.h"

#include "Engine/Scene/Fields.h"

void PlayerModel::Init() {
    for (const Ref<Node>& child : Host().Children())
        child->SetActive(false);
}

void PlayerModel::ListFields(FieldList& fields) {
    fields.Add("animationId", animationId).Add("cameraPoint", cameraPoint);
    fields.Add("hideGo", hideGo).Add("isQiangDiRen", isQiangDiRen);
}
