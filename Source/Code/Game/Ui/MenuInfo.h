#pragma once

#include "Engine/Ui/Image.h"
#include "Source/Code/Prelude.h"

/// A tab of the bottom menu; its own node is the button.
class MenuInfo final : public Component {
public:
    /// The selected look and the normal one.
    Ref<Image> icon1, icon2;
    Ref<Image> red;
    /// Not used.
    int type = 0;

    void SetSelected(bool isSelected);

    void ListFields(FieldList& fields) override;
};
