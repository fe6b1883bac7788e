#pragma once

enum class JiangShiState {
    idle,
    move,
    attack_stand_jinRu,
    attack_stand,
    attack_jinRu,
    attack,
    attack_tuiChu,
    attackIdle,
    reload,
    injured,
    siWang,
    jump,
    xunLuo,
    runPath,
};

/// The values of Node::layer.
enum class SpriteLayerEnum {
    /// Ground, walls and props.
    Default = 0,
    TransParentFX = 1,
    Ignore_Raycast = 2,
    Warter = 4,
    /// The preview models of the shops.
    UI = 5,
    Sprite = 7,
    /// Enemy bodies.
    JiangShi = 8,
    /// The body parts that shots hit.
    Ragdoll = 9,
    player = 11,
    zidan = 12,
    playerRig = 13,
    Collision = 15,
    boli = 16,
    Ball = 17,
    Line = 18,
};

/// The mask that includes exactly these layers.
template <class... Layers>
constexpr int MaskOf(Layers... layers) {
    return ((1 << int(layers)) | ...);
}
