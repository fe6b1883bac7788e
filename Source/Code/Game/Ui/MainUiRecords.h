#pragma once

#include "Engine/Ui/Controls.h"
#include "Engine/Ui/Text.h"
#include "Source/Code/Prelude.h"

#include <vector>

/// The box that asks for a network connection.
struct MainUiNoNetworkInfo {
    Ref<Node> rootGo;
    Ref<Button> CloseBtn;

    void ListFields(FieldList& fields);
};

/// The death screen, which is only ever hidden: the results screen shows a defeat.
struct MainUiSiwangInfo {
    Ref<Node> rootGo, diGo, chongxinKaishi;
    Ref<Text> text;

    void ListFields(FieldList& fields);
};

// The records below are not used.

struct MainUiKaishiInfo {
    Ref<Node> rootGo, startBtn, pifuBtn, shezhiBtn;
    Ref<Text> zuanshiText, xingxingText;
};

struct MainUiJiesuanInfo {
    Ref<Node> rootGo, btnGo, fanhuiBtn, chongxinKaishiBtn;
    Ref<Text> paiMingText;
};

struct MainUiPifuInfo {
    Ref<Node> rootGo, modelGo, modelParentGo, listModelHighlightGo, model3dRoot;
    std::vector<Ref<Node>> listModelGo;
    Ref<Node> fanhuiBtn, jinbiGoumaiBtn, guanggaoGoumaiBtn;
    Ref<Text> jinbiGoumaiText;
};
