/*
 * Offers perks and turns the picked one into numbers. ShowRoguelikeUi draws the choices and passes
 * their ids to the Hub; SetRoguelikeShuXing then works out the fraction for one id. The two share
 * roguelikeDic, which limits what is offered and scales what is applied.
 */
#include "Source/Code/Game/Controller/ControllerData/SceneData.h"

#include "Source/Code/Frame/Json/JsonManager.h"
#include "Source/Code/Game/Controller/ControllerData/Balance.h"
#include "Source/Code/Game/Controller/ControllerData/playerData.h"
#include "Source/Code/Game/GameConfig/GameConfig.h"
#include "Source/Code/Game/Ui/MainUi.h"
#include "Source/Code/Utils/GameUtils.h"
#include "Source/ceshi.h"

#include <array>

namespace {

constexpr int kMaxPicks = 3;

} // namespace

void SceneData::ShowRoguelikeUi() {
    auto available = JsonManager::instance().GetJsonAllList<RoguelikeData>();
    std::erase_if(available, [this](const RoguelikeData* perk) {
        const auto taken = roguelikeDic.find(perk->id);
        return taken != roguelikeDic.end() && taken->second >= kMaxPicks;
    });
    if (IsDecided() || available.empty())
        return;

    std::array<std::string, 3> offer;
    // Each drawn perk leaves the pool, so no perk is offered twice. With two left, the third id
    // stays empty.
    for (std::string& id : offer) {
        if (available.empty())
            break;
        const RoguelikeData* perk = Random().Pick(available);
        id = perk->id;
        std::erase(available, perk);
    }
    Hub().ShowRoguelkieXuanZe(offer[0], offer[1], offer[2]);
}

void SceneData::SetRoguelikeShuXing(const std::string& id) {
    const RoguelikeData* perk = JsonManager::instance().GetJson<RoguelikeData>(id);
    if (!perk)
        return;
    const float percent = GameUtils::GetFloatFromString(perk->typeValue);
    const float ofOnePick = percent / 100;
    // With a typeValue of 20 and a second pick, ofOnePick is 0.2 and ofAllPicks is 0.4. at()
    // throws if the pick has not been counted.
    const float ofAllPicks = percent * float(roguelikeDic.at(id)) / 100;

    if (id == GameConfig::roguelikeId_1) {
        roguelikeId_1_value = ofAllPicks;
    } else if (id == GameConfig::roguelikeId_2) {
        roguelikeId_2_value = ofAllPicks;
    } else if (id == GameConfig::roguelikeId_3) {
        roguelikeId_3_value = ofAllPicks;
    } else if (id == GameConfig::roguelikeId_4) {
        roguelikeId_4_value = ofAllPicks;
        // The share grows with the picks: at 20 percent, the third one passes 0.6 of maxHp.
        player->AddHp(Balance::Share(ofAllPicks, player->maxHp), 0);
    } else if (id == GameConfig::roguelikeId_5) {
        roguelikeId_5_value = ofAllPicks;
    } else if (id == GameConfig::roguelikeId_6) {
        roguelikeId_6_value = ofAllPicks;
    } else if (id == GameConfig::roguelikeId_7) {
        // AddHp adds to what earlier picks gave, so one pick's share is right here. The running
        // total would count earlier picks again: 0.2 and then 0.4 make 0.6 after two picks.
        roguelikeId_7_value = ofOnePick;
        player->AddHp(0, Balance::Share(ofOnePick, player->maxHpTemp));
    } else if (id == GameConfig::roguelikeId_8) {
        roguelikeId_8_value = ofOnePick;
        player->AddZiDanMaxCount(Balance::Share(ofOnePick, player->ziDanMaxTemp));
    }
}
