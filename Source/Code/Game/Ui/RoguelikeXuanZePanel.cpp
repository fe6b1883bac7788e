/*
 * Runs the perk choice from the stopped clock to the resumed one. ShowRoguelkieXuanZe fills the
 * cards and halts time, a click counts and applies the perk, and Close lets time run again half a
 * second later. If the level is decided meanwhile, the choice closes without a tip.
 */
#include "Source/Code/Game/Ui/RoguelikeXuanZePanel.h"

#include "Engine/Scene/Fields.h"
#include "Source/Code/Frame/Time/Tick.h"
#include "Source/Code/Game/Controller/ControllerData/SceneData.h"
#include "Source/Code/Game/Ui/MainUi.h"

namespace {

/// Time to see the new star.
constexpr float kCloseDelay = 0.5f;

/// A blow may end the level while the choice is open. Then nothing is left to strengthen, and a tip or a further
/// choice would lie over the results.
bool IsOver() {
    const Ref<SceneData> scene = SceneData::Current();
    return !scene || scene->IsDecided();
}

} // namespace

void RoguelikeXuanZePanel::Init(Ref<MainUi> _mainUi) {
    mainUi = _mainUi;
    for (const Ref<RoguelikeXuanZeInfoPanel>& card : {info1, info2, info3})
        UIEventListener::GetPointer(card->btn->Host(), card)->onClick = {
            this, &RoguelikeXuanZePanel::OnRoguelikeXuanZeClickBtn};
}

// Does not activate rootGo, which Close deactivates, so the caller has to see to that.
void RoguelikeXuanZePanel::ShowRoguelkieXuanZe(const std::string& id1, const std::string& id2, const std::string& id3) {
    info1->Init(id1);
    info2->Init(id2);
    info3->Init(id3);
    // The last pick left the cover on, and Close does not remove it.
    touMingDangBan->SetActive(false);
    Time::SetScale(0);
}

void RoguelikeXuanZePanel::OnRoguelikeXuanZeClickBtn(Ref<Node>, const PointerEvent&, const std::any& parameter) {
    const auto card = std::any_cast<Ref<RoguelikeXuanZeInfoPanel>>(parameter);
    if (IsOver()) {
        Close();
        return;
    }
    const Ref<SceneData> scene = SceneData::Current();
    ++scene->roguelikeDic[card->id];
    scene->SetRoguelikeShuXing(card->id);
    tipsStr = card->desText->text;
    // Must follow the increment above, or the new star would stay dark.
    card->ResetXing();
    touMingDangBan->SetActive(true);
    // Time still stands at scale 0 here, so this delay must not be counted in scaled time.
    Tick::AddCallback({this, &RoguelikeXuanZePanel::Close}, kCloseDelay);
}

void RoguelikeXuanZePanel::Close() {
    Time::SetScale(1);
    rootGo->SetActive(false);
    if (IsOver())
        return;
    mainUi->ShowTips(tipsStr);
    // Comes after the panel is hidden, since a further choice opened from here would otherwise be
    // hidden at once.
    mainUi->SetEnergy();
}

void RoguelikeXuanZePanel::ListFields(FieldList& fields) {
    fields.Add("rootGo", rootGo).Add("info1", info1).Add("info2", info2).Add("info3", info3);
    fields.Add("touMingDangBan", touMingDangBan);
}
