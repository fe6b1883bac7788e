#include "Engine/Render/Drawable.h"

#include "Engine/Scene/Node.h"
#include "Engine/Scene/Roster.h"

namespace Engine {
namespace {

Roster<Drawable> drawables;

} // namespace

void Drawable::SubmitWorld(DrawList& list) {
    drawables.ForEach([&list](const Drawable& drawable) {
        if (drawable.Host().layer != kShowcaseLayer)
            drawable.Submit(list);
    });
}

void Drawable::OnEnable() {
    drawables.Add(*this);
}

void Drawable::OnDisable() {
    drawables.Remove(*this);
}

} // namespace Engine
