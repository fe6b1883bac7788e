#pragma once

#include "Engine/Scene/Component.h"

namespace Engine {

class DrawList;

/// The main camera passes over this layer; only a showcase in the interface draws it.
inline constexpr int kShowcaseLayer = 5;

/// A component that is seen in the world while it is live.
class Drawable : public Component {
public:
    /// Adds what there is to see of it. Drawing changes nothing that the game can read.
    virtual void Submit(DrawList& list) const = 0;
    static void SubmitWorld(DrawList& list);

    void OnEnable() override;
    void OnDisable() override;
};

} // namespace Engine
