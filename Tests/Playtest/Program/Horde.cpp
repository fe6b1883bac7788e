/*
 * Stages a battle of constant size by rewriting a level's layout before the level is entered. The
 * constructor loads the layout, replaces its cover, stands and enemies, and goes in through the
 * menus as a player would. After that the caller tops things up between frames: health,
 * ammunition, the thumb on the screen, and a new enemy for each one that died.
 */
#include "Tests/Playtest/Program/Horde.h"

#include "Engine/Render/Camera.h"
#include "Engine/Resources/Resources.h"
#include "Source/Code/Frame/Json/JsonManager.h"
#include "Source/Code/Game/Controller/ControllerData/BaseData.h"
#include "Source/Code/Game/Controller/ControllerData/JiangShiQuan.h"
#include "Source/Code/Game/Controller/ControllerData/PlayerModel.h"
#include "Source/Code/Game/Controller/ControllerData/jiangShiModel.h"
#include "Source/Code/Game/Controller/ControllerData/playerData.h"
#include "Source/Code/Game/Ui/MainUi.h"
#include "Source/ceshi.h"
#include "Tests/Playtest/Marksman.h"
#include "Tests/Playtest/Menus.h"

#include <algorithm>

namespace Playtest {
namespace {

/// A rifle level on the street.
constexpr int kLevel = 2;
constexpr int kCrouchedPose = 2;
const Vec3 kEntry{0, 0, -3};
const Vec3 kStand{0, 0, -1};
const Vec3 kFrontRow{0.8f, 0, 16};
constexpr int kAbreast = 6;
constexpr float kSpacing = 1.1f;
/// The thumb sweeps to and fro by this share of the screen's width, at this many radians a second.
constexpr float kSweep = 0.05f;
constexpr float kSweepRate = 1.5f;

Ref<Node> Place(std::string_view path, Ref<Node> parent, Vec3 position) {
    const Ref<Node> node = Resources::Spawn(path, parent);
    node->SetLocalPosition(position);
    return node;
}

// Changes the loaded layout itself, not a copy, and keeps the named roots, emptying only what is
// below them.
void Rearrange(Node& level, int enemies) {
    const auto emptied = [&level](std::string_view name) {
        const Ref<Node> root = level.FindChild(name);
        root->DestroyChildren();
        return root;
    };
    emptied("pingMinRoot");
    Place("Props/cover_2_concrete", emptied("props"), kStand);
    const Ref<Node> stands = emptied("playerRoot");
    Place("Markers/stand", stands, kEntry);
    // The second stand shares its position with the cover, hence the crouched pose.
    Place("Markers/stand", stands, kStand)->Get<PlayerModel>()->animationId = kCrouchedPose;

    const Ref<Node> group = Place("Markers/group", emptied("jiangShiRoot"), Vec3(0));
    for (int i = 0; i < enemies; ++i) {
        const int row = i / kAbreast;
        // Rows are centred on kFrontRow and grow away from the hero. For i = 7 the row is 1 and
        // the column 1, so the offset is (1 - 2.5, 0, 1) * 1.1 = (-1.65, 0, 1.1) and the walker
        // stands at (-0.85, 0, 17.1).
        Place("Markers/walker", group, kFrontRow + Vec3(float(i % kAbreast) - (kAbreast - 1) / 2.f, 0, row) * kSpacing);
    }
}

bool IsAlive(const Ref<BaseData>& enemy) {
    return !enemy->isDie;
}

} // namespace

Horde::Horde(GameRun& run, int enemies) : m_run(run), m_thumb(run), m_enemies(enemies) {
    const LevelJsonData& level = *JsonManager::instance().GetJson<LevelJsonData>(kLevel);
    // The positions above fit this map alone, so another one would make the figures meaningless.
    if (level.sceneMapPath != "Maps/street")
        throw std::runtime_error("The benchmark's level is no longer on the street");
    // Held until the level has been entered, so that the game builds the battle from the
    // rearranged layout. Unloading it afterwards keeps the changes away from later loads.
    const Ref<Node> layout = Resources::Load<Node>(level.sceneDataPath);
    Rearrange(*layout, enemies);
    Menus::SkipTo(kLevel, false);
    Menus(run).EnterLevel(false);
    Resources::Unload(layout);
    run.Await("the hero to walk in", [] { return Marksman::HasControl() && SceneData::CurrentHero()->isIdleState; });
}

void Horde::Sustain() {
    SceneData& scene = *SceneData::Current();
    // The maximum is raised too, so that the hero counts as being at full health.
    scene.player->hp = scene.player->maxHp = 1'000'000;
    scene.player->ziDanCurrent = scene.player->ziDanMax;
    // Counts the living, since the list can still hold the dead. Each Reinforce adds one to it,
    // which is what ends the loop.
    while (std::ranges::count_if(scene.jiangShiList, IsAlive) < m_enemies)
        Reinforce(scene);

    const Vec2 button = Finger::CentreOf(Hub().gameInfo.tuozhuaiGo->Host());
    // The first call presses the button, and later ones move the thumb without lifting it, so the
    // firing is not interrupted. One sweep to and fro takes about 4.2 seconds.
    if (m_thumb.IsDown())
        m_thumb.MoveTo(button + Finger::ScreenPoint(kSweep * std::sin(float(m_run.Seconds()) * kSweepRate), 0));
    else
        m_thumb.Press(button);
}

void Horde::Reinforce(SceneData& scene) {
    JiangShiQuan& group = *scene.jiangShiQuanList.front();
    const auto markers = group.Host().GetAllBelow<jiangShiModel>();
    // Goes through the markers from last to first and round again: with 30 of them, the
    // replacements 0, 29 and 30 use the indices 29, 0 and 29.
    const Ref<jiangShiModel> marker = markers[markers.size() - 1 - std::size_t(m_replaced++) % markers.size()];
    const Ref<BaseData> enemy = scene.JiangShiModelCreateJiangShi(marker);
    group.AddJiangShi(enemy);
    // The enemy gets its kind and model data before it joins the scene's list and before its AI
    // starts.
    enemy->Init(ActorKind::kEnemy, marker->modelInfo, ceshi::ceshicccc->zidanId());
    scene.jiangShiList.push_back(enemy);
    enemy->StartAiInit();
    enemy->StartAi(true);
}

void Horde::Explode() const {
    SceneData::Current()->AddBozhaEffect(kFrontRow, 1);
}

int Horde::InView() const {
    return int(std::ranges::count_if(SceneData::Current()->jiangShiList, [](const Ref<BaseData>& enemy) {
        // Looks at a point one unit above the enemy's own position instead of at the ground.
        const Vec3 seen = Camera::Main()->ToViewport(enemy->Host().Position() + kUp);
        // A depth above 0 rules out what is behind the camera. Clamping leaves a point unchanged
        // only if it is on the screen: (1.2, 0.5) becomes (1, 0.5) and so does not count.
        return IsAlive(enemy) && seen.z > 0 && Vec2(seen) == glm::clamp(Vec2(seen), 0.f, 1.f);
    }));
}

} // namespace Playtest
