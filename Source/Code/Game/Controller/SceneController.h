#pragma once

#include "Engine/Tween/Tween.h"
#include "Source/Code/Frame/ResourcesLoad/ResHelper.h"
#include "Source/Code/Frame/Singleton.h"
#include "Source/Code/Game/Controller/ControllerData/ZiDanInfo.h"
#include "Source/Code/Game/JsonData/JsonData.h"

class SceneData;

/// Takes a level from its number to a running battle, and tears it down again.
class SceneController final : public Singleton<SceneController> {
public:
    /// The level; null between levels.
    Ref<Node> sceneGO;
    Ref<SceneData> sceneData;
    /// The map, which stays for as long as levels name the same one.
    std::string sceneMapPath;
    Ref<Node> sceneMapGo;
    /// The player's random number, for the log.
    int jueseId = 0;

    // Not used.
    Ref<Node> SceneBg;
    Tween cameraPpvTween;

    void Init();

    /// The table row that a level number plays; numbers past the end of a table loop.
    int GetXunHuanId(int id) const;
    int GetXunHuanRoguelikeId(int id) const;
    /// Makes `id` the current level of GameData and returns its row.
    int GetLevelId(int id);

    /// Loads a normal level by its number or a roguelike one by its row, in place of any level or load under way.
    void LoadScene(int id, bool isLongLevel);
    /// Ends the level, with its timers, tweens and pending loads. The map stays.
    void Clear();

    /// Asks for a clone that belongs to the present level. If that is torn down first, the clone is destroyed on
    /// arrival and the callback does not run.
    void LoadForLevel(const std::string& path, const ResHelper::OnResNodeLoadOver& callback, std::any parameter = {});

    void CrateZidan(Vec3 startPos, Vec3 targetPos, ZiDanInfo info);

    /// The recoil of a single shot and of automatic fire.
    void CameraZhendong() const;
    void CameraZhendongZ() const;

private:
    void InputOnDrag(int) {}
    void ResetCamera() const;
    void IdentifyPlayer();
    /// A level whose map or scene did not load: back to the start screen, from which Play tries again.
    void GiveUpLoad(const std::string& path) const;

    void LoadSceneData(const LevelJsonData& levelData);
    void OnLoadSceneMapOK(const std::string& path, Ref<Object> obj, const std::any& paramter);
    void OnLoadSceneOK(const std::string& path, Ref<Object> obj, const std::any& paramter);
    void OnLoadZidanOK(const std::string& path, Ref<Object> obj, const std::any& paramter);

    int m_teardowns = 0;
};
