#pragma once

#include "Source/Code/Prelude.h"

/// Runs the routines of code that is not a component itself.
class CoroutineManager final : public Component {
public:
    /// Puts the one manager on `_go`.
    static void Init(Ref<Node> _go);
    /// Throws before Init, and once the manager's node is gone.
    static CoroutineManager& instance();

    Routine StartCoroutine(Routine routine);
    /// Routines have no names: always throws.
    Routine StartCoroutine(const std::string& routine);
    void StopCoroutine(Routine routine);
    void StopAllCoroutines();

private:
    static inline Ref<CoroutineManager> _instance;
};
