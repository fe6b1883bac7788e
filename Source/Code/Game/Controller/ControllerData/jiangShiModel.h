#pragma once

#include "Source/Code/Game/Controller/ControllerData/Kinds.h"
#include "Source/Code/Prelude.h"

#include <vector>

class PathPoint;

/// The settings of a spawn marker.
struct jiangShiModelInfo {
    int aiType = EnemyKind::kRunner;
    /// The actor's CoverPose.
    int animationId = 0;
    /// A marker for the designer; optional.
    Ref<Node> chuShengPos;
    /// A gunman's shooting spot, and his patrol area, whose scale is its width and depth.
    Ref<Node> shootPos, fanWeiQuan;

    /// The active children of the marker's "pathPointRoot", once the marker is prepared. The two lists are alike.
    std::vector<Ref<PathPoint>> pathPointsList, pathPointsList_0;
    int pathCount = 0;

    Vec3 PathPosition(std::size_t index) const;
    /// What keeps an enemy from being made by these settings; empty when nothing does.
    std::string Defect() const;

    void ListFields(FieldList& fields);
};

/// Where an enemy or a civilian is placed.
///
///     "jiangShiModel": {"modelInfo": {"aiType": 100, "animationId": 2, "shootPos": "#spot", "fanWeiQuan": "#area"}}
class jiangShiModel final : public Component {
public:
    jiangShiModelInfo modelInfo;

    /// Collects the path points and hides all that is only there for the designer.
    void Init();

    void ListFields(FieldList& fields) override;
};
