#pragma once

#include "Engine/Scene/Component.h"

#include <memory>

namespace Engine {

class Surface;

/// Gives agents a surface to walk on. Put one on a level's root: before its first frame it surveys the layer-0
/// colliders of the whole scene, at every height, around the nodes below it.
///
///     "WalkableArea": { "margin": 6 }
class WalkableArea final : public Component {
public:
    /// How far the surface reaches beyond the outermost nodes, in metres.
    float margin = 6;

    /// The surface of the area that became live last; null when there is none, or nothing in it can be walked on.
    static std::shared_ptr<Surface> CurrentSurface();

    void ListFields(FieldList& fields) override;
    void OnEnable() override;
    void OnDisable() override;
    void OnStart() override;

private:
    void Survey();

    std::shared_ptr<Surface> m_surface;
    bool m_surveyed = false;
};

} // namespace Engine
