#pragma once

#include "Source/Code/Prelude.h"

/// Shows one of several alternatives, chosen when it starts.
class SceneRandom final : public Component {
public:
    std::vector<Ref<Node>> list;

    void ListFields(FieldList& fields) override;
    void OnStart() override;
};
