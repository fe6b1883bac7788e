/*
 * Runs a level as a chain of asynchronous loads. LoadScene clears the old level, puts the new one
 * into GameData, checks that it can be played, then asks for the map unless the standing one fits.
 * The map's arrival asks for the level scene, and that scene's arrival sets up SceneData and
 * broadcasts SceneLoadComplete. These loads and the bullets all pass through LoadForLevel, which
 * stamps each request with m_teardowns; Clear raises that number, so whatever was asked for
 * earlier can no longer reach its callback.
 */
#include "Source/Code/Game/Controller/SceneController.h"

#include "Engine/Platform/Analytics.h"
#include "Source/Code/Frame/Event/EventCenter.h"
#include "Source/Code/Frame/Json/JsonManager.h"
#include "Source/Code/Frame/ResourcesLoad/ResLoad.h"
#include "Source/Code/Frame/Time/Tick.h"
#include "Source/Code/Game/Controller/ControllerData/SceneData.h"
#include "Source/Code/Game/Controller/ControllerData/zidanData.h"
#include "Source/Code/Game/GameData/GameData.h"
#include "Source/Code/Game/Manager/CameraManager.h"
#include "Source/Code/Game/Manager/InputManager.h"
#include "Source/Code/Game/Ui/MainUi.h"
#include "Source/Code/Utils/GameInstance.h"
#include "Source/Code/Utils/GameUtils.h"
#include "Source/ceshi.h"

#include <limits>

namespace {

constexpr std::string_view kPlayerIdKey = "jueseId";

/// The first two levels teach the game and are never replayed: the loop takes these rows on from them instead.
constexpr int kTeachingLevels = 2;
constexpr int kReplacementOffset = 30;
/// The roguelike row that stands in for the last one when the numbers loop.
constexpr int kRoguelikeLoopRow = 3;

template <class Row>
int RowCount() {
    return int(JsonManager::instance().GetJsonAllList<Row>().size());
}

template <class Row>
std::optional<LevelJsonData> FindLevel(int rowId) {
    // Row must be LevelJsonData or derive from it. The result is a copy of the LevelJsonData part,
    // so both tables can fill the same GameData field.
    const LevelJsonData* row = JsonManager::instance().GetJson<Row>(rowId);
    return row ? std::optional(*row) : std::nullopt;
}

Tween SlideCamera(int axis, float to, float seconds) {
    const Ref<Node> camera = CameraManager::instance().MainCameraTran();
    return Tweens::MoveLocalAlong(camera, axis, to, seconds).Eased(Ease::OutExpo);
}

void KickCamera(int axis, float distance, float outSeconds, float backSeconds) {
    // Both targets are absolute and the way back ends at 0, the rest position that ResetCamera
    // also sets, so repeated kicks do not add up to a lasting offset.
    SlideCamera(axis, distance, outSeconds).OnComplete(Action::Unowned([=] { SlideCamera(axis, 0, backSeconds); }));
}

} // namespace

void SceneController::Init() {
    EventCenter::AddListener(EGameEvent::InputOnDrag, Callback<int>{this, &SceneController::InputOnDrag});
}

int SceneController::GetXunHuanId(int id) const {
    const int rows = RowCount<LevelJsonData>();
    // Returning here also keeps the modulo below from dividing by zero.
    if (rows == 0)
        return 1;
    if (id <= rows)
        return id;
    // With 50 rows, level 53 plays row 3 and level 100 plays row 50. Level 51 comes to row 1, a
    // teaching level, and so plays row 31.
    const int row = (id - 1) % rows + 1;
    return row <= kTeachingLevels ? row + kReplacementOffset : row;
}

int SceneController::GetXunHuanRoguelikeId(int id) const {
    const int rows = RowCount<LongLevelJsonData>();
    if (rows == 0)
        return 1;
    if (id <= rows)
        return id;
    // With 8 rows, level 9 plays row 1, but level 16 plays row 3: row 8 is reached only by its own
    // number.
    return id % rows == 0 ? kRoguelikeLoopRow : id % rows;
}

int SceneController::GetLevelId(int id) {
    if (RowCount<LevelJsonData>() == 0)
        return 1;
    const int row = GetXunHuanId(id);
    // The number stays unlooped while levelData holds the looped row, so the two may differ.
    GameData::instance().levelId = id;
    GameData::instance().levelData = FindLevel<LevelJsonData>(row);
    return row;
}

void SceneController::LoadScene(int id, bool isLongLevel) {
    // This comes first so that loads of an earlier LoadScene go stale before new ones are asked
    // for.
    Clear();
    Hub().ShowLoading();

    GameData& game = GameData::instance();
    const int row = GetLevelId(id);
    // Here the id is the row itself and does not loop, so a number past the table's end must go
    // through GetXunHuanRoguelikeId first. These lines replace what GetLevelId has just stored.
    if (isLongLevel) {
        game.levelId = id;
        game.levelData = FindLevel<LongLevelJsonData>(id);
    }
    // Both checks come before anything is loaded, and levelData is dereferenced below without
    // another test.
    if (!game.levelData) {
        Log::Error(isLongLevel ? "Roguelike level " : "Level ", id, " has no row in its table");
        Hub().GoHome();
        return;
    }
    if (!game.EquippedHero()) {
        Log::Error("Level ", id, " cannot be played: the equipped hero \"",
                   SaveStore::LoadText(EDATA::renWu_Use_Id_Level), "\" has no row in RenWuJsonData");
        Hub().GoHome();
        return;
    }

    Analytics::LevelStarted(ToText(id));
    IdentifyPlayer();
    InputManager::instance().m_IsCanHandleInput = true;
    Log::Error("角色id=", jueseId, "        加载官卡", id, "       ", row);

    const LevelJsonData& level = *game.levelData;
    // The map already stands, so the chain starts at its second step.
    if (sceneMapGo && level.sceneMapPath == sceneMapPath) {
        LoadSceneData(level);
        return;
    }
    if (sceneMapGo)
        sceneMapGo->Destroy();
    // The level travels inside the std::any as a copy, so the callback does not depend on GameData
    // staying unchanged.
    LoadForLevel(level.sceneMapPath, {this, &SceneController::OnLoadSceneMapOK}, level);
}

void SceneController::IdentifyPlayer() {
    jueseId = SaveStore::LoadInt(kPlayerIdKey, 0);
    // 0 stands for "no number yet", which is why the draw below starts at 1.
    if (jueseId != 0)
        return;
    jueseId = Random().Int(1, std::numeric_limits<int>::max());
    SaveStore::SaveInt(kPlayerIdKey, jueseId);
}

void SceneController::LoadForLevel(const std::string& path, const ResHelper::OnResNodeLoadOver& callback,
                                   std::any parameter) {
    // The count is captured by value when the load is asked for. If that was 4 and Clear has since
    // made it 5, the clone is unwanted. With equal counts the callback runs even for a null
    // object, so each callback checks for that itself.
    const auto onArrival = [this, callback, teardowns = m_teardowns](const std::string& loadedPath, Ref<Object> obj,
                                                                     const std::any& given) {
        if (teardowns == m_teardowns)
            callback(loadedPath, obj, given);
        else if (const Ref<Node> clone = obj.As<Node>())
            clone->Destroy();
    };
    ResLoad::instance().LoadAssetBundle(path, {this, onArrival}, std::move(parameter));
}

void SceneController::GiveUpLoad(const std::string& path) const {
    Log::Error("Level ", GameData::instance().levelId, " cannot be played: \"", path, "\" did not load");
    Hub().GoHome();
}

void SceneController::OnLoadSceneMapOK(const std::string& path, Ref<Object> obj, const std::any& paramter) {
    if (!obj) {
        GiveUpLoad(path);
        return;
    }
    sceneMapPath = path;
    sceneMapGo = obj.As<Node>();
    GameUtils::SetParent(sceneMapGo, GameInstance::instance().ScenesRoot());
    // The cast must name exactly the type that was passed to LoadForLevel, or it throws.
    LoadSceneData(std::any_cast<const LevelJsonData&>(paramter));
}

void SceneController::LoadSceneData(const LevelJsonData& levelData) {
    LoadForLevel(levelData.sceneDataPath, {this, &SceneController::OnLoadSceneOK}, levelData);
}

void SceneController::OnLoadSceneOK(const std::string& path, Ref<Object> obj, const std::any& paramter) {
    // Effects and timers started during the load go too. This has to precede the assignment of
    // sceneGO, or Clear would destroy the new scene. LoadForLevel has already compared the counts,
    // so raising them here does not reject this arrival.
    Clear();
    if (!obj) {
        GiveUpLoad(path);
        return;
    }
    sceneGO = obj.As<Node>();
    sceneGO->SetParent(GameInstance::instance().ScenesRoot());
    sceneGO->SetActive(true);
    sceneData = sceneGO->Get<SceneData>();
    sceneData->Init(std::any_cast<const LevelJsonData&>(paramter));
    // Sent last, so that listeners find sceneData set and initialised.
    EventCenter::Broadcast(EGameEvent::SceneLoadComplete);
}

void SceneController::Clear() {
    ++m_teardowns;
    GameInstance::instance().EffectContainer()->DestroyChildren();
    Hub().CancelDrag();
    ResetCamera();
    Time::SetScale(1);
    Tick::Clear();
    // The level's data is cleared while its node still stands; the node is destroyed after that.
    if (sceneData)
        sceneData->Clear();
    if (sceneGO)
        sceneGO->Destroy();
    sceneData = nullptr;
    // Not while there is a hero: a sniper's scope would fade out anew, over the first frames of the next level.
    InputManager::instance().ZoomOut();
}

void SceneController::ResetCamera() const {
    InputManager::instance().Clear();
    const CameraManager& cameras = CameraManager::instance();
    const Ref<Node> camera = cameras.MainCameraTran();
    // Tweens may run on the camera or on its node, so both are stopped, and before the pose is
    // reset: a running tween would move the node away again.
    Tweens::Kill(cameras.MainCamera());
    Tweens::Kill(camera);
    // A recoil that was cut short would otherwise stay in the camera for the next level.
    camera->SetLocalPosition(Vec3(0));
    camera->SetLocalAngles(Vec3(0));
    if (cameras.cameraController)
        Tweens::Kill(cameras.cameraController->Host());
}

void SceneController::CrateZidan(Vec3 startPos, Vec3 targetPos, ZiDanInfo info) {
    info.startPos = startPos;
    info.targetPos = targetPos;
    LoadForLevel(info.zidanPath, {this, &SceneController::OnLoadZidanOK}, info);
}

void SceneController::OnLoadZidanOK(const std::string&, Ref<Object> obj, const std::any& paramter) {
    const Ref<Node> bullet = obj.As<Node>();
    // A bullet that did not load only loses the shot; the level goes on.
    if (!bullet)
        return;
    const auto& info = std::any_cast<const ZiDanInfo&>(paramter);
    bullet->name = Concat("zidan", ceshi::ceshicccc->zidanId());
    // The position has to be set before LookAt, which takes its direction from it.
    sceneData->PlaceEffect(bullet, info.startPos);
    bullet->LookAt(info.targetPos);
    bullet->Get<zidanData>()->Init(info);
}

void SceneController::CameraZhendong() const {
    constexpr int kUpward = 1;
    // Up by 0.3 in 0.2 seconds and back in 0.3, half a second in all.
    KickCamera(kUpward, 0.3f, 0.2f, 0.3f);
}

void SceneController::CameraZhendongZ() const {
    constexpr int kAhead = 2;
    // A push of 0.1 that is over after 0.1 seconds, a fifth of the time of the other kick.
    KickCamera(kAhead, 0.1f, 0.05f, 0.05f);
}
