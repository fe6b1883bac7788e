#include "Source/Code/Frame/Singleton.h"

#include <vector>

void KeepSingleton(std::unique_ptr<Object> singleton) {
    // Never freed: at exit, the scene that the singletons refer to may already be gone.
    static auto& kept = *new std::vector<std::unique_ptr<Object>>;
    kept.push_back(std::move(singleton));
}
