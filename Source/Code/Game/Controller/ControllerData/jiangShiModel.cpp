/*
 * Prepares a spawn marker and judges whether its settings can make an enemy. Init has to run
 * before Defect or PathPosition, because it fills the path list that both read.
 */
#include "Source/Code/Game/Controller/ControllerData/jiangShiModel.h"

#include "Engine/Scene/Fields.h"
#include "Source/Code/Game/Controller/ControllerData/PathPoint.h"

namespace {

std::size_t PathPointsNeeded(int aiType) {
    switch (aiType) {
    case EnemyKind::kCrawler:
    case EnemyKind::kThrower:
    case EnemyKind::kLeaper:
        return 2;
    case EnemyKind::kJumper:
        return 1;
    default:
        return 0;
    }
}

} // namespace

Vec3 jiangShiModelInfo::PathPosition(std::size_t index) const {
    // An index past the end throws instead of reading beyond the list.
    return pathPointsList.at(index)->Host().Position();
}

std::string jiangShiModelInfo::Defect() const {
    // A gunman is judged by his two nodes alone; path points are not looked at.
    if (aiType == EnemyKind::kGunman)
        return shootPos && fanWeiQuan ? "" : "a gunman needs a shootPos and a fanWeiQuan";
    if (!EnemyKind::IsZombie(aiType))
        return Concat("there is no aiType ", aiType);
    if (pathPointsList.size() < PathPointsNeeded(aiType))
        return Concat("aiType ", aiType, " needs path points, at least ", PathPointsNeeded(aiType));
    return {};
}

void jiangShiModelInfo::ListFields(FieldList& fields) {
    fields.Add("aiType", aiType).Add("animationId", animationId);
    fields.Add("chuShengPos", chuShengPos).Add("shootPos", shootPos).Add("fanWeiQuan", fanWeiQuan);
}

void jiangShiModel::Init() {
    for (const Ref<Node>& mark : {modelInfo.chuShengPos, modelInfo.shootPos, modelInfo.fanWeiQuan})
        if (mark)
            mark->SetActive(false);

    if (const Ref<Node> path = Host().FindChild("pathPointRoot"); path && path->IsActive()) {
        for (int i = 0; i < path->ChildCount(); ++i) {
            const Ref<PathPoint> point = path->Child(i)->Get<PathPoint>();
            if (!point)
                continue;
            // The label is the child's index, not the list's. With child 1 inactive, the points
            // labelled 0 and 2 land at list positions 0 and 1.
            point->SetText(i);
            if (point->Host().IsActive())
                modelInfo.pathPointsList_0.push_back(point);
        }
        ++modelInfo.pathCount;
    }
    modelInfo.pathPointsList = modelInfo.pathPointsList_0;

    // Has to follow the collecting, since it also hides pathPointRoot, and a hidden root yields no
    // points.
    for (const Ref<Node>& child : Host().Children())
        child->SetActive(false);
}

void jiangShiModel::ListFields(FieldList& fields) {
    fields.Add("modelInfo", modelInfo);
}
