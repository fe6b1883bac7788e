#pragma once

#include "Engine/Scene/Object.h"

#include <vector>

namespace Engine {

/// For components of which only one counts at a time: the last to be enabled, until it is disabled again.
template <class T>
class Latest {
public:
    static void Add(T& member) { Members().emplace_back(&member); }
    static void Remove(const T& member) { std::erase(Members(), member); }
    static Ref<T> Get() { return Members().empty() ? nullptr : Members().back(); }

private:
    static std::vector<Ref<T>>& Members() {
        static std::vector<Ref<T>> members;
        return members;
    }
};

} // namespace Engine
