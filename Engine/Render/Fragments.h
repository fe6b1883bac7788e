#pragma once

#include "Engine/Scene/Component.h"

#include <vector>

namespace Engine {

class DrawList;

/// Throws solid pieces from its node on the first frame after it is enabled. They belong to the pool from then on, and
/// outlive the node. A pair of numbers is a range to draw from.
class FragmentBurst final : public Component {
public:
    int count = 12;
    Vec2 speed{3, 8};
    Vec2 size{0.08f, 0.2f};
    std::vector<Color> colors;

    void ListFields(FieldList& fields) override;
    void OnEnable() override;
    void OnFrame() override;

private:
    bool m_due = false;
};

/// The pool of debris: pieces fly, bounce, lie a moment and shrink away. When it is full the oldest make room.
namespace Fragments {

void HideAll();
int Count();

/// For the frame loop and the renderer.
void Update();
void Submit(DrawList& list);

} // namespace Fragments

} // namespace Engine
