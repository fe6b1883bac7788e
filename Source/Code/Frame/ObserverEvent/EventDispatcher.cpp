#include "Source/Code/Frame/ObserverEvent/EventDispatcher.h"

#include <algorithm>

template <class Edit>
void XEventListeners::Replace(Edit edit) {
    std::shared_ptr<const List> seen = m_list.load();
    std::shared_ptr<List> edited;
    do {
        edited = std::make_shared<List>(*seen);
        edit(*edited);
    } while (!m_list.compare_exchange_weak(seen, edited));
}

void XEventListeners::Add(const Listener& listener) {
    Replace([&listener](List& list) { list.push_back(listener); });
}

void XEventListeners::Remove(const Listener& listener) {
    Replace([&listener](List& list) {
        const auto last = std::find(list.rbegin(), list.rend(), listener);
        if (last != list.rend())
            list.erase(std::next(last).base());
    });
}

void XEventListeners::Dispatch(Object& sender, const std::string& eventName, const std::any& data) const {
    const std::shared_ptr<const List> listeners = m_list.load();
    if (listeners->empty())
        return;
    XEventArgs arguments(eventName, data);
    for (const Listener& listener : *listeners)
        listener(sender, arguments);
}
