#pragma once

#include "Source/Code/Prelude.h"

#include <any>

namespace Engine {
class CapsuleCollider;
}

/// An explosive barrel. It shares a node on the hero's layer with `cc`, which is what bullets hit; a second collider
/// under `meshRoot`, on the ragdoll layer, gives the crosshair something to rest on.
class ZhaYaoTongData final : public Component {
public:
    static constexpr float kBlastRadius = 5;

    Ref<Node> meshRoot;
    Ref<CapsuleCollider> cc;

    /// Kills every enemy within the blast.
    void BaoZha();

    void ListFields(FieldList& fields) override;

private:
    void OnLoadBaoZhaOK(const std::string& path, Ref<Object> obj, const std::any& paramter);
};
