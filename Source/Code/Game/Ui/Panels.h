#pragma once

// Every panel that the hub holds.
#include "Source/Code/Game/Ui/ChengJiuPanel.h"
#include "Source/Code/Game/Ui/JieSuanPanel.h"
#include "Source/Code/Game/Ui/KaiShiPanel.h"
#include "Source/Code/Game/Ui/LoadingPanle.h"
#include "Source/Code/Game/Ui/RenWuPanel.h"
#include "Source/Code/Game/Ui/RoguelikePanel.h"
#include "Source/Code/Game/Ui/RoguelikeXuanZePanel.h"
#include "Source/Code/Game/Ui/SettingPanel.h"
#include "Source/Code/Game/Ui/ShengJiPanel.h"
#include "Source/Code/Game/Ui/WuQiPanel.h"
