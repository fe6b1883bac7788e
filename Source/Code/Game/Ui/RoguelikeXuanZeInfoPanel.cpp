/*
 * Fills one perk card from an id: the row gives name, text and icon, and the current SceneData
 * tells how often the perk was taken. ResetXing can also run alone, to light the new star after a
 * pick. It needs a current scene.
 */
#include "Source/Code/Game/Ui/RoguelikeXuanZeInfoPanel.h"

#include "Engine/Scene/Fields.h"
#include "Source/Code/Frame/Json/JsonManager.h"
#include "Source/Code/Game/Controller/ControllerData/SceneData.h"
#include "Source/Code/Game/JsonData/JsonData.h"
#include "Source/Code/Game/Manager/IconManager.h"
#include "Source/Code/Utils/GameUtils.h"

void RoguelikeXuanZeInfoPanel::Init(const std::string& _id) {
    id = _id;
    roguelikeData = id.empty() ? nullptr : JsonManager::instance().GetJson<RoguelikeData>(id);
    // An id without a row hides the card too, just like an empty one.
    Host().SetActive(roguelikeData != nullptr);
    if (!roguelikeData)
        return;

    const int taken = ResetXing();
    nameText->text = roguelikeData->name_i18;
    // With a typeValue of 10 and two earlier picks, the text gives 10 * (2 + 1) = 30.
    desText->text = Format(roguelikeData->des_i18, GameUtils::GetIntFromString(roguelikeData->typeValue) * (taken + 1));
    IconManager::instance().SetIcon(iconImage, roguelikeData->iconPath);
}

int RoguelikeXuanZeInfoPanel::ResetXing() {
    const auto& counts = SceneData::Current()->roguelikeDic;
    const int taken = counts.contains(id) ? counts.at(id) : 0;
    int index = 0;
    // Two picks light the stars at index 0 and 1; more picks than stars light them all.
    for (const Ref<Node>& star : xingGoList)
        star->SetActive(index++ < taken);
    return taken;
}

void RoguelikeXuanZeInfoPanel::ListFields(FieldList& fields) {
    fields.Add("btn", btn).Add("iconImage", iconImage).Add("nameText", nameText).Add("desText", desText);
    fields.Add("xingGoList", xingGoList);
}
