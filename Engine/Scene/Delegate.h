#pragma once

#include "Engine/Scene/Object.h"

#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>

namespace Engine {

/// A callback that belongs to an owner and never runs once that owner is destroyed.
///
///     Action a{this, &Hero::Reload};      equals every other delegate with the same target and method
///     Action b{this, [this] { ... }};     equals only its own copies
///     Action c{&FreeFunction};
template <class... Args>
class Delegate {
public:
    Delegate() = default;
    Delegate(std::nullptr_t) {}

    template <class T, class Method>
    requires std::is_member_function_pointer_v<Method> Delegate(T* target, Method method)
        : Delegate(target->Id(), [target, method](Args... args) { (target->*method)(std::forward<Args>(args)...); }) {
        SetKey(method);
    }

    template <class T, class Method>
    requires std::is_member_function_pointer_v<Method> Delegate(const Ref<T>& target, Method method)
        : Delegate(&*target, method) {}

    /// The lambda may capture its owner as `this`; any other scene object it must capture as a Ref.
    template <class Lambda>
    requires(!std::is_member_function_pointer_v<Lambda>) Delegate(Ref<const Object> owner, Lambda lambda)
        : Delegate(owner->Id(), std::move(lambda)) {}

    Delegate(void (*function)(Args...)) {
        if (!function)
            return;
        *this = Unowned(function);
        SetKey(function);
    }

    /// A callback that nothing expires. What it captures must outlive it, or be a Ref.
    template <class Lambda>
    static Delegate Unowned(Lambda lambda) {
        return Delegate(ObjectId(), std::move(lambda));
    }

    /// Whether a call would do anything: it is set and its owner lives.
    explicit operator bool() const { return m_call && (m_owner == ObjectId() || m_owner.IsAlive()); }

    /// Does nothing when the delegate is null or has expired.
    void operator()(Args... args) const {
        if (!*this)
            return;
        const auto call = m_call; // The callback may overwrite the delegate that it was called through.
        (*call)(std::forward<Args>(args)...);
    }

    friend bool operator==(const Delegate& a, const Delegate& b) {
        return a.m_owner == b.m_owner && a.m_key == b.m_key;
    }

    /// Equal delegates have equal hashes.
    std::size_t Hash() const { return (m_key[0] * 31 + m_key[1]) * 31 + m_owner.slot; }

private:
    using Call = std::function<void(Args...)>;

    template <class Lambda>
    Delegate(ObjectId owner, Lambda lambda) : m_call(std::make_shared<Call>(std::move(lambda))), m_owner(owner) {
        SetKey(m_call.get());
    }

    template <class Identity>
    void SetKey(Identity identity) {
        static_assert(sizeof identity <= sizeof m_key);
        m_key = {};
        std::memcpy(m_key.data(), &identity, sizeof identity);
    }

    std::shared_ptr<const Call> m_call;
    ObjectId m_owner;
    std::array<std::uintptr_t, 2> m_key{};
};

using Action = Delegate<>;

} // namespace Engine
