#pragma once

#include "Engine/Render/Material.h"
#include "Source/Code/Prelude.h"

#include <memory>

namespace Engine {
class WorldLabel;
}

/// A point that an enemy crawls or jumps to. Its mesh, its label (the first child) and its "Cube" are for the designer,
/// and all optional.
class PathPoint final : public Component {
public:
    /// The actor that uses the point.
    int id = 0;
    /// 1 tints the point green, with the material `m`.
    int type = 0;
    std::unique_ptr<Material> m;
    Ref<WorldLabel> text;
    Ref<Node> cube;

    // Not used.
    bool isZero = false;

    void Init(int _id);
    /// Labels the point with its place in the path.
    void SetText(int shunXuId);

    void ListFields(FieldList& fields) override;
    void OnCreate() override { Init(0); }

private:
    Ref<WorldLabel> FindLabel() const;
};
