#pragma once

#include "Engine/Ui/Controls.h"
#include "Engine/Ui/Image.h"
#include "Engine/Ui/Text.h"
#include "Source/Code/Prelude.h"

#include <string>
#include <vector>

struct RoguelikeData;

/// One card of the perk choice.
class RoguelikeXuanZeInfoPanel final : public Component {
public:
    /// The perk on offer.
    std::string id;
    const RoguelikeData* roguelikeData = nullptr;

    Ref<Button> btn;
    Ref<Image> iconImage;
    Ref<Text> nameText, desText;
    /// A star for each time that the perk has been taken in this level.
    std::vector<Ref<Node>> xingGoList;

    /// The description gives the perk's total after this pick. An empty id hides the card.
    void Init(const std::string& _id);
    /// Returns how often the perk has been taken.
    int ResetXing();

    void ListFields(FieldList& fields) override;
};
