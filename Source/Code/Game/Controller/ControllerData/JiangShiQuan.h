#pragma once

#include "Source/Code/Prelude.h"

#include <vector>

class BaseData;

/// A group of enemies who come on together. Its children are their markers.
class JiangShiQuan final : public Component {
public:
    /// Set by content: whether waking the group sends the gunmen to their spots, and an optional marker of its area.
    bool isAttack = false;
    Ref<Node> Cylinder;

    /// The group's place among its siblings, and their number.
    int quanId = 0;
    int maxQuanId = 0;
    /// The living members, and how many there were.
    std::vector<Ref<BaseData>> baseDataList;
    int baseDataCount = 0;

    void Init(int _quanId, int _maxQuanId);
    void AddJiangShi(Ref<BaseData> baseData);
    void RemoveJiangShi(Ref<BaseData> baseData);
    void CheckDie() {}

    void ListFields(FieldList& fields) override;
    void OnCreate() override;
};
