#pragma once

#include "Engine/Scene/Faults.h"
#include "Engine/Scene/Object.h"

#include <algorithm>
#include <vector>

namespace Engine {

/// The components that a service visits each frame, in the order in which they joined: typically added in OnEnable and
/// removed in OnDisable. A visit may add, remove and destroy members; those added are first visited in the next pass.
template <class T>
class Roster {
public:
    void Add(T& member) { m_members.emplace_back(&member); }

    void Remove(const T& member) {
        const auto found = std::find_if(m_members.rbegin(), m_members.rend(),
                                        [id = member.Id()](const Ref<T>& other) { return other.Id() == id; });
        if (found == m_members.rend())
            return;
        if (m_depth > 0)
            *found = nullptr;
        else
            m_members.erase(std::next(found).base());
    }

    /// What one visit throws is a fault, and the pass goes on.
    template <class Visit>
    void ForEach(Visit&& visit) {
        ++m_depth;
        for (std::size_t i = 0, count = m_members.size(); i < count; ++i)
            if (T* member = m_members[i].Get())
                Faults::Guard([&] { visit(*member); });
        if (--m_depth == 0)
            std::erase(m_members, nullptr);
    }

private:
    std::vector<Ref<T>> m_members;
    int m_depth = 0;
};

} // namespace Engine
