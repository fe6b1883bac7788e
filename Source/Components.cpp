/*
 * Registers the game's components under the text names by which templates refer to them. The
 * general ones are listed here, while the battle and interface ones are left to functions of their
 * own. LoadStartScene calls this before it reads the start template, because the names must be
 * known by then.
 */
#include "Source/Components.h"

#include "Source/Code/Frame/AnimNotify/AnimNotify.h"
#include "Source/Code/Frame/ObserverEvent/EventDispatcher.h"
#include "Source/Code/Frame/UI/BaseUIPanel.h"
#include "Source/Code/Game/Common/CameraAdaptation.h"
#include "Source/Code/Game/Common/ContactTriggerComp.h"
#include "Source/Code/Game/Common/GameEffect.h"
#include "Source/Code/Game/Common/SceneRandom.h"
#include "Source/Code/Game/Controller/BattleComponents.h"
#include "Source/Code/Game/Manager/LanguageManager.h"
#include "Source/Code/Game/Ui/UiComponents.h"
#include "Source/Code/Main/Main.h"

void RegisterGameComponents() {
    // The name is given apart from the type and carries no namespace, so renaming a class does not
    // change it.
    RegisterComponent<Pellum::AnimNotify>("AnimNotify");
    RegisterComponent<BaseUIData>("BaseUIData");
    RegisterComponent<CameraAdaptation>("CameraAdaptation");
    RegisterComponent<ContactTriggerComp>("ContactTriggerComp");
    RegisterComponent<EventDispatcherComponent>("EventDispatcherComponent");
    RegisterComponent<GameEffect>("GameEffect");
    RegisterComponent<LanguageUi>("LanguageUi");
    RegisterComponent<Main>("Main");
    RegisterComponent<SceneRandom>("SceneRandom");
    RegisterBattleComponents();
    RegisterUiComponents();
}
