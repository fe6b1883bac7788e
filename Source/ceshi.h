#pragma once

#include "Source/Code/Prelude.h"

#include <vector>

namespace Engine {
class DamageNumber;
class Light;
class Material;
class Sprite;
} // namespace Engine
class JiangShiData_jinZhan;
class MainUi;

/// The registry of what the start scene sets up for the whole game: the interface hub, templates and materials.
class ceshi final : public Component {
public:
    /// The one registry, from its creation on.
    static inline Ref<ceshi> ceshicccc;
    /// Off unless the game is built with HOLDPOINT_DEBUG_PANEL.
    static inline bool showsDebugPanel = false;

    Ref<MainUi> mainUi;
    Ref<Light> lightGo;
    /// Sits on the camera; a hit turns it towards itself to place the damage number.
    Ref<Node> qiangRoot;
    /// The drag button at rest and pressed.
    Ref<Sprite> tuozhuaiSp1, tuozhuaiSp2;

    /// Templates of melee zombies, exploding zombies, gunmen and civilians.
    std::vector<Ref<Node>> jiangShi_jinZhan_List, jiangShi_jinZhan_baoZha_List, diRenList, pingMinList;
    /// The skins of zombies and of gunmen.
    std::vector<Ref<Material>> jiangShiMaterialList, diRenMaterialList;

    /// Templates of blood, of an exploding zombie's blast and of the arrow over the hero.
    Ref<Node> xue, jiangShi_jinZhan_baoZha_effect, zhuitiGo;
    /// The numbers of a normal and of a critical hit.
    Ref<DamageNumber> shangHaiDn, shangHaiDn_baoJi;

    /// A test scene and a test hero, hidden at start-up.
    Ref<Node> scene1, player1;
    /// The depth and the length of the slow-motion dip.
    float slowScale = 0.2f;
    float duration = 0.5f;

    // Not used.
    Ref<Node> g1, g2, zidan, sceneMap1, aaaa, gggg;
    std::vector<Ref<Node>> playerList, jiangShiJinZhanbossList, jingChaList;
    Ref<JiangShiData_jinZhan> jiangShiCeShi;
    int ceshilayeri = 0;
    int dongwuDongzuoI = 0;
    int dongZuoId = 0;

    /// A new number at every call: 0, 1, 2, ... for the whole run. It numbers bullets and actors.
    int zidanId() { return _zidanId++; }
    /// Whether there is a network.
    bool isHaveWangLuo() const { return true; }

    /// Slows the game down to `slowScale` and back, over `duration`.
    void PlaySlowMotion();

    void ListFields(FieldList& fields) override;
    void OnCreate() override;
    void OnFrame() override;

private:
    int _zidanId = 0;
};

/// The game's only way into the interface.
inline MainUi& Hub() {
    return *ceshi::ceshicccc->mainUi;
}
