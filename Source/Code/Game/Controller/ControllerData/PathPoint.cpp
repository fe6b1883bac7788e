/*
 * Prepares a path point for play by hiding its label, mesh and cube, while keeping references to
 * the label and cube.
 */
#include "Source/Code/Game/Controller/ControllerData/PathPoint.h"

#include "Engine/Render/MeshRenderer.h"
#include "Engine/Scene/Fields.h"
#include "Engine/Ui/WorldText.h"

void PathPoint::Init(int _id) {
    id = _id;
    text = FindLabel();
    if (text)
        text->Host().SetActive(false);

    if (const Ref<MeshRenderer> mesh = Host().Get<MeshRenderer>()) {
        if (type == 1) {
            // The tint goes on a copy, so other meshes that share the material keep their colour.
            // The point owns that copy, and the mesh gets a plain pointer to it.
            m = mesh->material ? mesh->material->Copy() : std::make_unique<Material>();
            m->color = Color::Hex(0x00FF00);
            mesh->material = m.get();
        }
        mesh->SetEnabled(false);
    }

    // On a repeated Init the cube is already inactive, so this test fails and the reference from
    // the first run stays.
    if (const Ref<Node> found = Host().FindChild("Cube"); found && found->IsActive()) {
        cube = found;
        cube->SetActive(false);
    }
}

void PathPoint::SetText(int shunXuId) {
    if (!text)
        text = FindLabel();
    if (text)
        text->text = ToText(shunXuId);
}

Ref<WorldLabel> PathPoint::FindLabel() const {
    const Ref<Node> first = Host().Child(0);
    return first ? first->Get<WorldLabel>() : nullptr;
}

void PathPoint::ListFields(FieldList& fields) {
    fields.Add("type", type).Add("isZero", isZero);
}
