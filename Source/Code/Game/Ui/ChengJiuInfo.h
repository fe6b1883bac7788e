#pragma once

#include "Engine/Ui/Controls.h"
#include "Source/Code/Frame/UiEvents/UIEventListener.h"
#include "Source/Code/Game/JsonData/JsonData.h"

/// One reward of an achievement.
class ChengJiuInfoItem final : public Component {
public:
    Ref<Image> iconImage;
    Ref<Text> count;

    void ListFields(FieldList& fields) override;
};

/// One row of the achievement list.
class ChengJiuInfo final : public Component {
public:
    Ref<Text> desText;
    Ref<Slider> slider;
    Ref<Text> sliderText;
    /// The reward slots.
    std::vector<Ref<ChengJiuInfoItem>> item;
    /// The claim button, and what shows in its place until the achievement is complete.
    Ref<Button> button;
    Ref<Text> inProgressText;
    /// They hold the pictures of a coin and of a gold brick.
    Ref<Image> itemType1;
    Ref<Image> itemType2;

    /// The achievement's position in the table.
    int id = 0;
    const AchievementJsonData* achievementJsonData = nullptr;
    /// The player's totals; the one that counts stops at the target.
    int killEnemiesCount = 0;
    int headshotsEnemiesCount = 0;
    int levelId = 0;
    bool isCanLingQu = false;

    /// Nothing unless the row's target is a number above 0.
    static std::optional<float> TargetOf(const AchievementJsonData& row);

    /// The row must have a target.
    void Init(int _id, const AchievementJsonData& _achievementJsonData, int _killEnemiesCount,
              int _headshotsEnemiesCount, int _levelId);

    void ListFields(FieldList& fields) override;

private:
    /// Null for an unknown type.
    int* CountedTotal();
    void ShowRewards();
    void OnClickBtn(Ref<Node> go, const PointerEvent& eventData, const std::any& parameter);

    int addJinBi = 0;
};
