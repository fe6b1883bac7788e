#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <stdexcept>

namespace Engine {

/// Names one object for as long as it lives. A slot is reused, but never with the same generation.
struct ObjectId {
    std::uint32_t slot = 0;
    std::uint32_t generation = 0;

    bool IsAlive() const { return generations[slot] == generation; }
    friend bool operator==(ObjectId, ObjectId) = default;

private:
    friend class Object;
    static const std::uint32_t* generations;
};

/// Anything that a Ref can point at or that can own a delegate or a tween: nodes, components, assets, and plain classes
/// that derive from this for the purpose.
class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    ObjectId Id() const { return m_id; }
    bool IsAlive() const { return m_id.IsAlive(); }

    static std::size_t LiveCount();

protected:
    /// Makes every Ref to this object null, ahead of its memory being freed.
    void Retire();

private:
    ObjectId m_id;
};

[[noreturn]] void ThrowNullRef();

/// A handle that reads as null once its object is destroyed. Using a null one throws. T may be incomplete where a Ref
/// is only declared, copied or tested.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : m_object(object), m_id(object ? object->Id() : ObjectId()) {}
    template <std::derived_from<T> U>
    Ref(U& object) : Ref(&object) {}
    template <class U>
    requires std::convertible_to<U*, T*> Ref(const Ref<U>& other) : m_object(other.Get()), m_id(other.Id()) {}
    /// For an interface that is not itself an Object: `id` is that of the object that implements it.
    Ref(T* part, ObjectId id) : m_object(part), m_id(part ? id : ObjectId()) {}

    T* Get() const { return m_id.IsAlive() ? m_object : nullptr; }
    ObjectId Id() const { return m_id; }
    explicit operator bool() const { return m_id.IsAlive(); }

    T* operator->() const { return &**this; }
    T& operator*() const {
        if (!m_id.IsAlive())
            ThrowNullRef();
        return *m_object;
    }

    /// The same object as a U, or null when it is not one.
    template <class U>
    Ref<U> As() const {
        return {dynamic_cast<U*>(Get()), m_id};
    }

    template <class U>
    bool operator==(const Ref<U>& other) const {
        return m_id == other.Id() || (!*this && !other);
    }
    bool operator==(const Object& object) const { return m_id == object.Id(); }
    bool operator==(std::nullptr_t) const { return !*this; }

private:
    T* m_object = nullptr;
    ObjectId m_id;
};

template <class T>
Ref(T*) -> Ref<T>;
template <std::derived_from<Object> T>
Ref(T&) -> Ref<T>;

} // namespace Engine
