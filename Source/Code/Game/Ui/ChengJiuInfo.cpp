/*
 * Shows one achievement with its progress and rewards, and handles the claim. Init takes the
 * player's totals, picks the one that the row's type counts, and derives the slider, the label and
 * the claim button from it. ShowRewards fills the slots and notes the coins that OnClickBtn later
 * pays.
 */
#include "Source/Code/Game/Ui/ChengJiuInfo.h"

#include "Engine/Scene/Fields.h"
#include "Source/Code/Game/GameConfig/GameConfig.h"
#include "Source/Code/Game/GameData/AchievementClaims.h"
#include "Source/Code/Game/GameData/Price.h"
#include "Source/Code/Game/Ui/MainUi.h"
#include "Source/ceshi.h"

#include <cmath>

void ChengJiuInfoItem::ListFields(FieldList& fields) {
    fields.Add("iconImage", iconImage).Add("count", count);
}

// Infinity and NaN are refused along with 0 and negative numbers, because Init divides by the
// target and converts it to int.
std::optional<float> ChengJiuInfo::TargetOf(const AchievementJsonData& row) {
    const std::optional<float> target = ParseFloat(row.targetCount);
    return target && std::isfinite(*target) && *target > 0 ? target : std::nullopt;
}

void ChengJiuInfo::Init(int _id, const AchievementJsonData& _achievementJsonData, int _killEnemiesCount,
                        int _headshotsEnemiesCount, int _levelId) {
    id = _id;
    achievementJsonData = &_achievementJsonData;
    killEnemiesCount = _killEnemiesCount;
    headshotsEnemiesCount = _headshotsEnemiesCount;
    levelId = _levelId;

    desText->text = Format(achievementJsonData->des, achievementJsonData->targetCount);
    if (int* total = CountedTotal()) {
        const float target = TargetOf(*achievementJsonData).value();
        // From the whole total, or a target with a fraction could never be reached.
        slider->value = std::min(float(*total) / target, 1.0f);
        // Caps the label, not the progress. With a total of 3 and a target of 2.5 the slider is
        // already at 1, and the label reads 2/2.5; dividing the cut total would give 0.8.
        if (target < float(*total))
            *total = int(target);
        sliderText->text = Concat(*total, "/", achievementJsonData->targetCount);
    }

    isCanLingQu = slider->value >= 1;
    button->Host().SetActive(isCanLingQu);
    inProgressText->Host().SetActive(!isCanLingQu);
    if (isCanLingQu)
        UIEventListener::GetPointer(button->Host())->onClick = {this, &ChengJiuInfo::OnClickBtn};
    ShowRewards();
}

// Points at this row's own copy of a total, so the cap in Init leaves the saved number alone.
// Types 1, 2 and 3 count kills, headshots and the level.
int* ChengJiuInfo::CountedTotal() {
    const std::string& type = achievementJsonData->type;
    if (type == "1")
        return &killEnemiesCount;
    if (type == "2")
        return &headshotsEnemiesCount;
    return type == "3" ? &levelId : nullptr;
}

void ChengJiuInfo::ShowRewards() {
    const std::vector<std::string> rewards = Split(achievementJsonData->reward, ',');
    for (std::size_t i = 0; i < item.size(); ++i) {
        // A slot without a reward, or with one that does not parse, is hidden.
        const std::optional<Price> reward = i < rewards.size() ? Price::Parse(rewards[i]) : std::nullopt;
        item[i]->Host().SetActive(reward.has_value());
        if (!reward)
            continue;
        item[i]->count->text = ToText(reward->amount);
        if (reward->currency == GameConfig::huoBI_jinBi) {
            item[i]->iconImage->sprite = itemType1->sprite;
            addJinBi = reward->amount;
        } else if (reward->currency == GameConfig::huoBI_jinZhuan) {
            item[i]->iconImage->sprite = itemType2->sprite;
        }
    }
}

void ChengJiuInfo::OnClickBtn(Ref<Node>, const PointerEvent&, const std::any&) {
    // Coins are added only if Claim accepts the id; the row disappears either way.
    if (AchievementClaims::Claim(id))
        Hub().AddJinBi(addJinBi);
    Host().SetActive(false);
}

void ChengJiuInfo::ListFields(FieldList& fields) {
    fields.Add("desText", desText)
        .Add("slider", slider)
        .Add("sliderText", sliderText)
        .Add("item", item)
        .Add("button", button)
        .Add("inProgressText", inProgressText)
        .Add("itemType1", itemType1)
        .Add("itemType2", itemType2);
}
