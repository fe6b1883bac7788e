/*
 * Shows one rank row in two stages. Init fills it with the standing before the level and books
 * Move, which slides the row and writes the new rank and score. The entry is copied into info
 * because Move reads it a second later.
 */
#include "Source/Code/Game/Ui/PaiHangModelRoot.h"

#include "Engine/Scene/Fields.h"
#include "Engine/Tween/Tween.h"
#include "Engine/Ui/Rect.h"
#include "Source/Code/Frame/Json/JsonManager.h"
#include "Source/Code/Frame/Time/Tick.h"
#include "Source/Code/Game/JsonData/JsonData.h"
#include "Source/Code/Game/Manager/IconManager.h"
#include "Source/Code/Utils/Saturating.h"

void PaiHangModelRoot::Init(const PaiHangInfo& _info) {
    info = _info;
    rootGo->SetActive(info.IsRanked());
    paiMingText->text = ToText(info.paiMing);
    xingText->text = ToText(info.jiFen);

    const bool isPlayer = info.nameId == PaiHangInfo::kPlayer;
    myBg->SetActive(isPlayer);
    targetBg->SetActive(!isPlayer);
    if (isPlayer) {
        nameText->text = "YOU";
        IconManager::instance().SetIcon(guojiaImage, "Ui/UiResources/rank/Icon_Map");
    } else if (const auto* rival = JsonManager::instance().GetJson<NameJsonData>(info.nameId)) {
        nameText->text = rival->name;
        IconManager::instance().SetIcon(guojiaImage, rival->guojiaPath);
    }
    Tick::AddCallback({this, &PaiHangModelRoot::Move}, kMoveDelay);
}

void PaiHangModelRoot::Move() {
    // The height is read only now, so the row must have been placed by this time. With a moveCount
    // of 2, rank 7 becomes 5 and y grows by 200; with -1 it becomes 8 and y falls by 100.
    const float y = Host().Get<Rect>()->AnchoredPosition().y;
    Tweens::MoveLocalY(Host(), y + float(kHeight * info.moveCount), kMoveSeconds);
    paiMingText->text = ToText(info.paiMing - info.moveCount);
    xingText->text = ToText(SaturatingAdd(info.jiFen, info.addJifen));
}

void PaiHangModelRoot::ListFields(FieldList& fields) {
    fields.Add("rootGo", rootGo).Add("myBg", myBg).Add("targetBg", targetBg).Add("guojiaImage", guojiaImage);
    fields.Add("paiMingText", paiMingText).Add("nameText", nameText).Add("xingText", xingText);
}
