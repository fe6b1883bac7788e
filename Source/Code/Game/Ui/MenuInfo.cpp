/*
 * Switches a menu tab between its two icons, of which one is active after each call.
 */
#include "Source/Code/Game/Ui/MenuInfo.h"

#include "Engine/Scene/Fields.h"

void MenuInfo::SetSelected(bool isSelected) {
    icon1->Host().SetActive(isSelected);
    icon2->Host().SetActive(!isSelected);
}

void MenuInfo::ListFields(FieldList& fields) {
    fields.Add("icon1", icon1).Add("icon2", icon2).Add("red", red);
}
