/*
 * Turns the markers of a level's template into live actors. Init works through the summon markers,
 * the hero, the civilians and the enemy groups, and starts play once they all stand. Civilians and
 * enemies are clones of templates held by ceshi, each parented to its marker and initialised from
 * the marker's modelInfo, so the marker's own Init has to come first. Enemies of the groups go
 * into jiangShiList, which decides the win; summons go into zhaoHuanJiangShiList and do not count
 * towards it.
 */
#include "Source/Code/Game/Controller/ControllerData/SceneData.h"

#include "Engine/Render/Light.h"
#include "Engine/Resources/Resources.h"
#include "Source/Code/Frame/Time/Tick.h"
#include "Source/Code/Game/Controller/ControllerData/BaseData.h"
#include "Source/Code/Game/Controller/ControllerData/JiangShiData_jinZhan_AI_Base.h"
#include "Source/Code/Game/Controller/ControllerData/JiangShiQuan.h"
#include "Source/Code/Game/Controller/ControllerData/PlayerModel.h"
#include "Source/Code/Game/Controller/ControllerData/playerData.h"
#include "Source/Code/Game/GameData/GameData.h"
#include "Source/Code/Game/Manager/CameraManager.h"
#include "Source/Code/Game/Ui/MainUi.h"
#include "Source/Code/Utils/GameUtils.h"
#include "Source/ceshi.h"

namespace {

constexpr float kSunIntensity = 1.2f;

/// The component T of each active child that has one; none for a missing or inactive parent.
template <class T>
std::vector<Ref<T>> ActiveChildren(Ref<Node> parent) {
    // The result keeps the order of ChildList, and BuildGroups relies on that: the first group
    // found is the one that begins visible.
    std::vector<Ref<T>> found;
    if (parent && parent->IsActive())
        for (const auto& child : parent->ChildList())
            if (const Ref<T> component = child->Get<T>(); component && child->IsActive())
                found.push_back(component);
    return found;
}

int NextId() {
    return ceshi::ceshicccc->zidanId();
}

// The clone hangs under its marker, so a local position of zero is the marker's own place.
Ref<BaseData> PlaceActor(const Node& actorTemplate, std::string_view namePrefix, const jiangShiModel& marker) {
    const Ref<Node> actor = actorTemplate.Clone();
    actor->name = Concat(namePrefix, NextId());
    GameUtils::SetParent(actor, marker.Host());
    return actor->Get<BaseData>();
}

// Throwers are drawn at random from jiangShi_jinZhan_List, while a kind without a case of its own
// takes the first entry of that list. An empty list makes at(0) throw.
Ref<Node> EnemyTemplate(int aiType) {
    ceshi& registry = *ceshi::ceshicccc;
    switch (aiType) {
    case EnemyKind::kExploder:
        return registry.jiangShi_jinZhan_baoZha_List.at(0);
    case EnemyKind::kThrower:
        return Random().Pick(registry.jiangShi_jinZhan_List);
    case EnemyKind::kGunman:
        return Random().Pick(registry.diRenList);
    default:
        return registry.jiangShi_jinZhan_List.at(0);
    }
}

} // namespace

void SceneData::Init(const LevelJsonData& level) {
    // Copied first, because BuildHero hands levelData to the hero and the report of a skipped
    // marker reads its path.
    levelData = level;
    Light::SetAmbientIntensity(1);
    ceshi::ceshicccc->lightGo->intensity = kSunIntensity;
    Time::SetScale(1);

    effectRoot = Host().FindChild("effectRoot");
    PrepareSummonGroups();
    Hub().gameInfo.headRoot->DestroyChildren();
    BuildHero();
    CameraManager::instance().cameraController->SetEnabled(true);
    TurnLightWithCamera();
    BuildCivilians();
    BuildGroups();
    SceneGameStart();
}

void SceneData::PrepareSummonGroups() {
    zhaoHuanRoot = Host().FindChild("zhaoHuanRoot");
    if (!zhaoHuanRoot)
        return;
    zhaoHuanRoot->SetActive(true);
    // Inactive groups are listed too, so bossPaoPath counts them when it picks a group.
    for (const Ref<Node>& group : zhaoHuanRoot->Children()) {
        for (const Ref<jiangShiModel>& marker : ActiveChildren<jiangShiModel>(group))
            marker->Init();
        zhaoHuanQuanList.push_back(group->Get<JiangShiQuan>());
    }
}

std::vector<Ref<PlayerModel>> SceneData::PrepareStandPoints(Ref<Node> playerRoot) const {
    const auto standPoints = ActiveChildren<PlayerModel>(playerRoot);
    for (const Ref<PlayerModel>& standPoint : standPoints) {
        Node& node = standPoint->Host();
        // Drops the pitch and keeps yaw and roll, so angles of (12, 90, 0) become (0, 90, 0) and
        // the stand point is level.
        node.SetLocalAngles(node.LocalAngles() * Vec3(0, 1, 1));
        standPoint->Init();
        node.name = Concat("playerModel", node.SiblingIndex());
        if (standPoint->cameraPoint)
            standPoint->cameraPoint->name = Concat("playerPoint_", node.SiblingIndex());
    }
    return standPoints;
}

void SceneData::BuildHero() {
    const Ref<Node> playerRoot = Host().FindChild("playerRoot");
    const auto standPoints = PrepareStandPoints(playerRoot);
    const RenWuJsonData* equipped = GameData::instance().EquippedHero();
    // The exception leaves Init halfway: no civilians or groups are built and play does not start.
    if (!equipped)
        throw std::runtime_error("No hero is equipped");
    const Ref<Node> hero = Resources::Spawn(equipped->path);
    GameUtils::SetParent(hero, playerRoot);
    player = hero->Get<playerData>();
    player->Init(ActorKind::kHero, levelData, standPoints);
}

void SceneData::BuildCivilians() {
    for (const Ref<jiangShiModel>& marker : ActiveChildren<jiangShiModel>(Host().FindChild("pingMinRoot"))) {
        marker->Init();
        const Ref<BaseData> civilian = PlaceActor(*Random().Pick(ceshi::ceshicccc->pingMinList), "pingMin_", *marker);
        civilian->Init(ActorKind::kCivilian, marker->modelInfo, NextId());
        pingMinList.push_back(civilian);
    }
}

void SceneData::BuildGroups() {
    const Ref<Node> root = Host().FindChild("jiangShiRoot");
    for (const Ref<JiangShiQuan>& group : ActiveChildren<JiangShiQuan>(root)) {
        // Read before the group is pushed, so it is false for the first active group and true for
        // those after it.
        const bool comesLater = !jiangShiQuanList.empty();
        // These two numbers include inactive groups, but jiangShiQuanList does not. If the first
        // of three children is inactive, the second has index 0 in the list although its sibling
        // index counts the one before it.
        group->Init(group->Host().SiblingIndex(), root->ChildCount());
        jiangShiQuanList.push_back(group);

        for (const Ref<jiangShiModel>& marker : ActiveChildren<jiangShiModel>(group->Host())) {
            const Ref<BaseData> enemy = JiangShiModelCreateJiangShi(marker);
            // A skipped marker joins no list, so it cannot hold up the win, which needs every
            // entry of jiangShiList dead.
            if (!enemy)
                continue;
            group->AddJiangShi(enemy);
            enemy->Init(ActorKind::kEnemy, marker->modelInfo, NextId());
            if (comesLater) {
                enemy->Host().SetActive(false);
                // Puts the enemy back on its marker, whatever Init did to its position.
                enemy->Host().SetLocalPosition(Vec3(0));
                delayJiangShiList.push_back(enemy);
            }
            jiangShiList.push_back(enemy);
        }
    }
}

// Places the enemy and marks its kind, but leaves its Init to the caller. At most one of the three
// kind flags is true; a kind that is none of them leaves all three false.
Ref<BaseData> SceneData::JiangShiModelCreateJiangShi(Ref<jiangShiModel> model) {
    model->Init();
    if (const std::string defect = model->modelInfo.Defect(); !defect.empty()) {
        Log::Error(levelData.sceneDataPath, ": marker \"", model->Host().name, "\" is skipped: ", defect);
        return nullptr;
    }
    const int aiType = model->modelInfo.aiType;
    const Ref<BaseData> enemy = PlaceActor(*EnemyTemplate(aiType), "jiangshi_", *model);
    enemy->isBaoZha = aiType == EnemyKind::kExploder;
    enemy->isYuanCheng = aiType == EnemyKind::kThrower;
    enemy->isQiang = aiType == EnemyKind::kGunman;
    enemy->isBoos = false;
    return enemy;
}

void SceneData::SetZhaoHuanDiRen() {
    const Ref<JiangShiQuan> group = zhaoHuanQuanList.at(bossPaoPath);
    auto markers = ActiveChildren<jiangShiModel>(group->Host());
    // The upper bound is exclusive. Each marker serves once per call, so 4 wanted with 3 markers
    // gives at most 3 enemies, and a skipped marker still uses up a turn. The list is a local
    // copy, so the next call starts with all markers again.
    for (int wanted = Random().Int(2, 5); wanted > 0 && !markers.empty(); --wanted) {
        const Ref<jiangShiModel> marker = Random().Pick(markers);
        std::erase(markers, marker);
        Summon(marker, group->isAttack);
    }
}

void SceneData::Summon(Ref<jiangShiModel> marker, bool attacksAtOnce) {
    const Ref<BaseData> enemy = JiangShiModelCreateJiangShi(marker);
    if (!enemy)
        return;
    enemy->Init(ActorKind::kEnemy, marker->modelInfo, NextId());
    // Hidden but already listed and counted; it shows up half a second to two seconds later.
    enemy->Host().SetActive(false);
    zhaoHuanJiangShiList.push_back(enemy);
    ++zhaoHuanCount;

    const auto wake = [enemy, attacksAtOnce] {
        enemy->Host().SetActive(true);
        enemy->StartAiInit();
        enemy->StartAi(true);
        if (attacksAtOnce) {
            enemy->isJinRuAttack = true;
            enemy->aiType->SetJiangShiState(JiangShiState::runPath);
        }
    };
    Tick::AddCallback({enemy, wake}, Random().Float(0.5f, 2));
}
