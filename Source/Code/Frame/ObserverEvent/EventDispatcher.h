#pragma once

#include "Source/Code/Prelude.h"

#include <any>
#include <atomic>
#include <vector>

struct XEventArgs {
    XEventArgs(std::string p_name, std::any p_data) : name(std::move(p_name)), data(std::move(p_data)) {}

    std::string name;
    std::any data;
};

/// The listeners of one dispatcher. The list is only ever replaced as a whole, so it may change during a dispatch and
/// from other threads.
class XEventListeners {
public:
    using Listener = Delegate<Object& /*sender*/, XEventArgs&>;

    void Add(const Listener& listener);
    /// Takes out the last occurrence.
    void Remove(const Listener& listener);
    void Dispatch(Object& sender, const std::string& eventName, const std::any& data) const;

private:
    using List = std::vector<Listener>;

    template <class Edit>
    void Replace(Edit edit);

    std::atomic<std::shared_ptr<const List>> m_list{std::make_shared<const List>()};
};

/// Gives a Base events that are named by text. Every listener hears every event.
template <class Base>
class EventDispatcher : public Base {
public:
    using OnXEventDelegate = XEventListeners::Listener;

    XEventListeners eventListener;

    void dispatchEvent(const std::string& eventName, const std::any& data = {}) {
        eventListener.Dispatch(*this, eventName, data);
    }
};

class EventDispatcherComponent : public EventDispatcher<Component> {};

class TEventDispatcher : public EventDispatcher<Object> {
public:
    static constexpr const char* EVENTTYPE_COMPLETE = "EVENTTYPE_COMPLETE";
};
