/*
 * Switches off every listed node and then one random one back on; an empty list changes nothing.
 */
#include "Source/Code/Game/Common/SceneRandom.h"

#include "Engine/Scene/Fields.h"

void SceneRandom::ListFields(FieldList& fields) {
    fields.Add("list", list);
}

void SceneRandom::OnStart() {
    if (list.empty())
        return;
    for (const Ref<Node>& alternative : list)
        alternative->SetActive(false);
    Random().Pick(list)->SetActive(true);
}
