#pragma once

#include "Engine/Tween/TweenPlayer.h"
#include "Engine/Ui/Controls.h"
#include "Engine/Ui/Image.h"
#include "Engine/Ui/Text.h"
#include "Source/Code/Prelude.h"

#include <vector>

/// The parts of the battle HUD.
struct MainUiGameInfo {
    Ref<Node> rootGo;
    Ref<Text> levelText;
    Ref<Text> timeText;
    /// Gives the level up.
    Ref<Node> shuaxinBtn;
    Ref<Button> hintBtn;
    /// The first level's hints: looking around, and holding to aim.
    Ref<Node> yindao1, yindao2;

    /// The far crosshair and the scope, and their images for cross-fading.
    Ref<Node> yuanZhunxing, jinZhunxing;
    std::vector<Ref<Image>> yuanZhunxingList, jinZhunxingList;
    Ref<ScrollBar> jingTouScrollbar;
    /// The crosshair's animation during automatic fire.
    std::vector<Ref<TweenPlayer>> zhunxingTweenList;
    /// The hit marker; each tween sits on an image.
    std::vector<Ref<TweenPlayer>> jiZhongTweenList;
    /// The headshot banner, and the skull of a headshot kill.
    Ref<Image> baotou, kulouModel;

    /// The drag area: the thumb button that aims and fires.
    Ref<Image> tuozhuaiGo;
    Ref<Button> reloadButton;
    Ref<Text> ziDanCountText;
    Ref<Node> reloadRoot;
    Ref<Image> reloadImage;

    Ref<Image> hpImage;
    Ref<Text> hpText;
    Ref<Image> redImage;
    /// The overlays for a melee hit and for a ranged one.
    Ref<Image> xue_jinZhan, xue_yuanCheng;

    Ref<Text> jiangShiCountText, diRenCountText;
    /// The enemy counter's decoration in a normal and in a roguelike level.
    Ref<Node> xiaoGuanQia, roguelikeGuanQia;
    /// The kill meter.
    Ref<Node> energyRoot;
    Ref<Image> energyImage;
    Ref<Text> energyText;

    /// The parent and the template of each kind of per-actor widget: head icon, HP bar, hint arrow, radar dot.
    Ref<Node> headRoot, headModel;
    Ref<Node> enemyHpRoot, enemyHpModel;
    Ref<Node> tiShiPosRoot, tiShiPosModel;
    Ref<Node> leidaDirenRoot, leidaDirenModel;
    /// The hero's own radar marker.
    Ref<Node> leidaZiji;

    // Not used.
    Ref<Text> countText, jinbiText, jingTouScrollbarText;
    Ref<TweenPlayer> jinbiTween;
    Ref<Node> jinbiGo, jinbiModel, paiMingGo4, kulouRoot, leidaRoot, hpRoot;
    std::vector<Ref<TweenPlayer>> taList;
    std::vector<Ref<Text>> paiMingTextList;

    void ListFields(FieldList& fields);
};
