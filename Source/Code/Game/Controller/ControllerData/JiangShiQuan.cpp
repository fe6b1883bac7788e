/*
 * Keeps the roster of one enemy group and ties each added member back to it through
 * SetJiangShiQuan. The optional area marker is hidden on creation.
 */
#include "Source/Code/Game/Controller/ControllerData/JiangShiQuan.h"

#include "Engine/Scene/Fields.h"
#include "Source/Code/Game/Controller/ControllerData/BaseData.h"

void JiangShiQuan::OnCreate() {
    if (Cylinder)
        Cylinder->SetActive(false);
}

void JiangShiQuan::Init(int _quanId, int _maxQuanId) {
    quanId = _quanId;
    maxQuanId = _maxQuanId;
}

void JiangShiQuan::AddJiangShi(Ref<BaseData> baseData) {
    baseDataList.push_back(baseData);
    baseData->SetJiangShiQuan(this);
    // Set on adding and not on removal: three added and one removed leaves a list of 2 and a count
    // of 3.
    baseDataCount = int(baseDataList.size());
}

void JiangShiQuan::RemoveJiangShi(Ref<BaseData> baseData) {
    std::erase(baseDataList, baseData);
}

void JiangShiQuan::ListFields(FieldList& fields) {
    fields.Add("isAttack", isAttack).Add("Cylinder", Cylinder);
}
