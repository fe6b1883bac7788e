#pragma once

#include "Engine/Ui/Image.h"
#include "Engine/Ui/Text.h"
#include "Source/Code/Prelude.h"

/// One entry of the rank list, before the level's points are counted.
struct PaiHangInfo {
    /// The `nameId` of the player's own entry.
    static constexpr int kPlayer = 0;

    /// The rank; the list may reach above the first, and such an entry is neither shown nor overtaken.
    int paiMing = 0;
    /// A row of the name table.
    int nameId = kPlayer;
    /// The score.
    int jiFen = 0;
    /// The places that it climbs, or -1 when it is overtaken.
    int moveCount = 0;
    /// The points that it gains.
    int addJifen = 0;

    bool IsRanked() const { return paiMing >= 1; }
};

/// One row of the rank list.
class PaiHangModelRoot final : public Component {
public:
    static constexpr int kHeight = 100;
    /// The rows rest this long, and then move to their new places.
    static constexpr float kMoveDelay = 1;
    static constexpr float kMoveSeconds = 0.5f;

    /// All that is seen of the row.
    Ref<Node> rootGo;
    /// The background of the player's row, and that of the others.
    Ref<Node> myBg, targetBg;
    /// Rank, name and score.
    Ref<Text> paiMingText, nameText, xingText;
    /// The flag.
    Ref<Image> guojiaImage;
    PaiHangInfo info;

    void Init(const PaiHangInfo& _info);

    void ListFields(FieldList& fields) override;

private:
    void Move();
};
