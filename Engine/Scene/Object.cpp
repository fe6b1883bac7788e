#include "Engine/Scene/Object.h"

#include <vector>

namespace Engine {

namespace {

/// Slot 0 is never handed out and never at generation 0, so a default ObjectId is dead without a special case.
constexpr std::uint32_t kFirstGeneration = 1;

struct Slots {
    std::vector<std::uint32_t> generations{kFirstGeneration};
    std::vector<std::uint32_t> free;
};

/// Never freed: static objects retire while the program exits, in no particular order.
Slots& TheSlots() {
    static Slots& slots = *new Slots;
    return slots;
}

} // namespace

constinit const std::uint32_t* ObjectId::generations = &kFirstGeneration;

Object::Object() {
    Slots& slots = TheSlots();
    if (slots.free.empty()) {
        slots.free.push_back(std::uint32_t(slots.generations.size()));
        slots.generations.push_back(kFirstGeneration);
        ObjectId::generations = slots.generations.data();
    }
    m_id = {slots.free.back(), slots.generations[slots.free.back()]};
    slots.free.pop_back();
}

Object::~Object() {
    Retire();
}

void Object::Retire() {
    if (!IsAlive())
        return;
    ++TheSlots().generations[m_id.slot];
    TheSlots().free.push_back(m_id.slot);
}

std::size_t Object::LiveCount() {
    return TheSlots().generations.size() - 1 - TheSlots().free.size();
}

void ThrowNullRef() {
    throw std::logic_error("a null or destroyed object was used");
}

} // namespace Engine
