/*
 * Sets a timer at each enabling that recycles the node under its path.
 */
#include "Source/Code/Game/Common/GameEffect.h"

#include "Engine/Scene/Fields.h"
#include "Source/Code/Frame/GameObjectCache/GameObjectPoolMangger.h"

void GameEffect::RecycleCallback() {
    if (!path.empty())
        GameObjectPoolMangger::instance().Recycle(path, Host());
}

void GameEffect::ListFields(FieldList& fields) {
    fields.Add("path", path).Add("durationTime", durationTime);
}

void GameEffect::OnEnable() {
    const Action recycle{this, &GameEffect::RecycleCallback};
    // Restarts the time when shown again early: enabled at 0 and 0.6 with a duration of 1, it
    // recycles at 1.6, not at 1.
    Tick::RemoveCallback(recycle);
    Tick::AddCallback(recycle, durationTime);
}
