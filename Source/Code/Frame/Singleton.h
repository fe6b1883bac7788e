#pragma once

#include "Source/Code/Frame/TypeName.h"
#include "Source/Code/Prelude.h"

#include <memory>
#include <stdexcept>

/// Holds on to a singleton for the rest of the run, so that none is torn down while another still uses it.
void KeepSingleton(std::unique_ptr<Object> singleton);

/// The base of a plain class T that has one instance, made on first use.
template <class T>
class Singleton : public Object {
public:
    static T& instance() {
        if (!_instance)
            KeepSingleton(std::make_unique<T>());
        return static_cast<T&>(*_instance);
    }

    /// Forgets the instance; the next read makes a new one.
    virtual void Dispose() { _instance = nullptr; }

protected:
    Singleton() {
        if (_instance)
            throw std::logic_error(FullTypeName(typeid(T)) + "单例！");
        _instance = this;
    }

private:
    static inline Ref<Singleton> _instance;
};

/// The base of a component T that has one instance, made on first use on a node of its own.
template <class T>
class ComponentSingleton : public Component {
public:
    static T& GetSingleton() {
        if (!instance) {
            const Ref<Node> node = Node::Create(ShortTypeName(typeid(T)));
            instance = node->Add<T>();
            node->isPersistent = true;
        }
        return *instance;
    }

private:
    static inline Ref<T> instance;
};
