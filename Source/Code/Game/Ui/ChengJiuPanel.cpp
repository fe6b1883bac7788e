/*
 * Builds the list of unclaimed achievements from the table, the saved totals and the saved claims.
 * Init wires the close button and hides the template; ShowChengJiu then clones that template for
 * each row it lists and reports whether one can be claimed. Closing the panel calls back into
 * MainUi.
 */
#include "Source/Code/Game/Ui/ChengJiuPanel.h"

#include "Engine/Ui/Rect.h"
#include "Source/Code/Frame/Json/JsonManager.h"
#include "Source/Code/Game/GameData/AchievementClaims.h"
#include "Source/Code/Game/GameData/GameData.h"
#include "Source/Code/Game/Ui/ChengJiuInfo.h"
#include "Source/Code/Game/Ui/MainUi.h"
#include "Source/Code/Utils/GameUtils.h"

void ChengJiuPanel::Init(Ref<MainUi> _mainUi) {
    mainUi = _mainUi;
    ScrollRectModel->SetActive(false);
    UIEventListener::GetPointer(closeBtn->Host())->onClick = {this, &ChengJiuPanel::OnChengJiuClickBtn};
}

bool ChengJiuPanel::ShowChengJiu() {
    ScrollRectContentRoot->DestroyChildren();
    const auto rows = JsonManager::instance().GetJsonAllList<AchievementJsonData>();
    if (rows.empty())
        return false;

    // Claims go by position in the table, which is why a row's Init gets the index i and not the
    // table's own id.
    const std::vector<bool> claimed = AchievementClaims::Load(int(rows.size()));
    const int kills = SaveStore::LoadInt(EDATA::killEnemiesCount, 0);
    const int headshots = SaveStore::LoadInt(EDATA::headshotsEnemiesCount, 0);
    // Until a level is won there is no saved number, and no level counts as reached.
    const int level = SaveStore::LoadInt(EDATA::Level, 0);

    int complete = 0;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (claimed[i])
            continue;
        // Checked before cloning, because ChengJiuInfo::Init takes the target's value without a
        // test of its own.
        if (!ChengJiuInfo::TargetOf(*rows[i])) {
            Log::Error("AchievementJsonData: row ", rows[i]->id, " is not listed: its target is no number above 0");
            continue;
        }
        const Ref<Node> go = ScrollRectModel->Clone();
        GameUtils::SetParent(go, ScrollRectContentRoot);
        const Ref<ChengJiuInfo> info = go->Get<ChengJiuInfo>();
        info->Init(int(i), *rows[i], kills, headshots, level);
        if (info->isCanLingQu)
            go->SetSiblingIndex(complete++);
    }
    ScrollRectContentRoot->Get<Rect>()->SetAnchoredPosition({});
    return complete > 0;
}

void ChengJiuPanel::OnChengJiuClickBtn(Ref<Node> go, const PointerEvent&, const std::any&) {
    if (go != closeBtn->Host())
        return;
    Host().SetActive(false);
    mainUi->ResetHongDian();
}

void ChengJiuPanel::ListFields(FieldList& fields) {
    fields.Add("rootGo", rootGo)
        .Add("closeBtn", closeBtn)
        .Add("ScrollRectContentRoot", ScrollRectContentRoot)
        .Add("ScrollRectModel", ScrollRectModel);
}
