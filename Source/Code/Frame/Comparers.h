#pragma once

#include "Source/Code/Prelude.h"

// Orders for the records and callbacks of the frame scheduler and the batch queue. Each Compare gives a number below,
// at or above 0 as `x` comes before, with or after `y`.

/// By id, which is the order of creation.
struct CallBackDataComparer {
    static const CallBackDataComparer Default;

    template <class Record>
    int Compare(const Record& x, const Record& y) const {
        return x.id - y.id;
    }
};
inline const CallBackDataComparer CallBackDataComparer::Default;

/// By hash code.
struct ActionComparer {
    static const ActionComparer Default;

    int Compare(const Action& x, const Action& y) const {
        const int order = int(x.Hash() > y.Hash()) - int(x.Hash() < y.Hash());
        if (order != 0 && x == y)
            Log::Error("Error hashcode 重要错误.");
        return order;
    }
};
inline const ActionComparer ActionComparer::Default;
