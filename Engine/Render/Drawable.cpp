/*
 * Keeps a register of live drawables and has each one outside the showcase layer add itself to the
 * draw list.
 */
#include "Engine/Render/Drawable.h"

#include "Engine/Scene/Node.h"
#include "Engine/Scene/Roster.h"

namespace Engine {
namespace {

Roster<Drawable> g_drawables;

} // namespace

void Drawable::SubmitWorld(DrawList& list) {
    g_drawables.ForEach([&list](const Drawable& drawable) {
        if (drawable.Host().layer != kShowcaseLayer)
            drawable.Submit(list);
    });
}

// An override must call this, or SubmitWorld never reaches the component.
void Drawable::OnEnable() {
    g_drawables.Add(*this);
}

void Drawable::OnDisable() {
    g_drawables.Remove(*this);
}

} // namespace Engine
