#pragma once

#include "Engine/Render/Drawable.h"

#include <vector>

namespace Engine {

/// A ribbon along the way that its node has come, tapering and fading towards the tail.
class Trail final : public Drawable {
public:
    /// In game seconds.
    float duration = 0.1f;
    float width = 0.05f;
    Color color;
    /// 0 covers what is behind, 1 adds light to it.
    float additive = 0;

    /// Forgets the way so far; the ribbon begins anew from where the node is now.
    void Clear();

    /// For the frame loop.
    static void UpdateAll();

    void Submit(DrawList& list) const override;
    void ListFields(FieldList& fields) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    struct Point {
        Vec3 position;
        float time;
    };

    void Extend();

    /// The oldest first.
    std::vector<Point> m_points;
};

} // namespace Engine
