#pragma once

#include "Engine/Scene/Node.h"

#include <cstdint>

namespace Playtest {

/// A number that stands for every state that a run has been sampled in. Equal runs have equal digests.
class Digest {
public:
    /// Takes in the clocks, the random stream, the save, everyone's health, and the name, place and text of every
    /// active node.
    void Sample();

    std::uint32_t Value() const { return m_value; }

private:
    void AddBytes(std::string_view bytes);
    template <class Plain>
    void Add(const Plain& value) {
        AddBytes({reinterpret_cast<const char*>(&value), sizeof value});
    }
    void AddTree(const Engine::Node& node);

    /// FNV-1a.
    std::uint32_t m_value = 2166136261;
};

} // namespace Playtest
