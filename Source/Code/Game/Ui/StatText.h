#pragma once

#include "Source/Code/Prelude.h"

/// "136>148": a value and what it would become, in gold, or in red when that is less.
inline std::string StatChangeText(int current, int next) {
    return Concat(current, next < current ? "><color=#FF0000>" : "><color=#FFC451>", next, "</color>");
}
