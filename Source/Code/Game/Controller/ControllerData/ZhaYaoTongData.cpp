/*
 * Sets off a barrel: it vanishes, an explosion effect is requested, and the enemies around it die.
 * The deaths do not wait for the effect, which appears once its load calls back.
 */
#include "Source/Code/Game/Controller/ControllerData/ZhaYaoTongData.h"

#include "Engine/Physics/Collider.h"
#include "Engine/Scene/Fields.h"
#include "Source/Code/Game/Controller/ControllerData/BaseData.h"
#include "Source/Code/Game/Controller/ControllerData/SceneData.h"
#include "Source/Code/Game/Controller/SceneController.h"
#include "Source/Code/Game/GameConfig/GameConfig.h"

void ZhaYaoTongData::BaoZha() {
    cc->SetEnabled(false);
    meshRoot->SetActive(false);
    SceneController::instance().LoadForLevel(GameConfig::instance().baoZhaPath,
                                             {this, &ZhaYaoTongData::OnLoadBaoZhaOK});

    const Vec3 position = Host().Position();
    // Distance is measured between node positions, not collider surfaces, and the limit is
    // exclusive: an enemy at 4.9 dies, one at exactly 5 does not.
    for (const Ref<BaseData>& enemy : SceneData::Current()->jiangShiList)
        if (glm::distance(enemy->Host().Position(), position) < kBlastRadius)
            enemy->BaoZhaDie(position);
}

void ZhaYaoTongData::OnLoadBaoZhaOK(const std::string&, Ref<Object> obj, const std::any&) {
    if (const Ref<Node> explosion = obj.As<Node>())
        SceneData::Current()->PlaceEffect(explosion, Host().Position());
}

void ZhaYaoTongData::ListFields(FieldList& fields) {
    fields.Add("meshRoot", meshRoot).Add("cc", cc);
}
