#pragma once

// What nearly every file of the game needs from the engine, under its unqualified names.
#include "Engine/Math/Random.h"
#include "Engine/Scene/Delegate.h"
#include "Engine/Scene/Log.h"
#include "Engine/Scene/Node.h"
#include "Engine/Scene/Time.h"

using namespace Engine;
