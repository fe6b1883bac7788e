#pragma once

#include "Engine/Ui/Image.h"
#include "Engine/Ui/Text.h"
#include "Source/Code/Prelude.h"

struct LevelJsonData;

/// One tile of the start screen's level strip.
class KaiShiLevelRoot final : public Component {
public:
    /// The background of the current level, and that of a later one.
    Ref<Image> diBg_lv, diBg_hui;
    Ref<Text> text;
    /// The border.
    Ref<Image> tishiBgBian;
    Ref<Image> icon;
    /// The icons of sniper, pistol, assault-rifle and boss levels.
    Ref<Sprite> juJiQiangSp, shouQiangSp, jiQiangSp, bossSp;
    /// Not used.
    Ref<Node> rootGo, diBg;

    /// `bo` is true for a level after the current one.
    void SetLevel(int levelId, bool bo);

    void ListFields(FieldList& fields) override;

private:
    Ref<Sprite> IconOf(const LevelJsonData& row) const;
};
