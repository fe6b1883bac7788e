#pragma once

#include "Source/Code/Frame/Event/EGameEvent.h"
#include "Source/Code/Prelude.h"

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <typeinfo>
#include <vector>

class CEvent;

template <class... Args>
using Callback = Delegate<Args...>;

/// The global event table. All listeners of one event share one signature; they run in the order of their addition,
/// inside Broadcast. A listener whose owner is destroyed is dropped.
///
///     EventCenter::AddListener(EGameEvent::InputOnDrag, Callback<int>{this, &MainUi::InputOnDrag});
///     EventCenter::Broadcast(EGameEvent::InputOnDrag, 1);
class EventCenter {
public:
    struct ListenerException : std::logic_error {
        using std::logic_error::logic_error;
    };
    struct BroadcastException : std::logic_error {
        using std::logic_error::logic_error;
    };

    template <class... Args>
    static void AddListener(EGameEvent eventType, const Callback<Args...>& handler) {
        std::unique_ptr<Entry>& entry = OnListenerAdding(eventType, typeid(handler));
        if (!entry)
            entry = std::make_unique<EntryOf<Args...>>();
        ListenersIn<Args...>(*entry).push_back(handler);
    }

    /// Removes the last occurrence of the handler.
    template <class... Args>
    static void RemoveListener(EGameEvent eventType, const Callback<Args...>& handler) {
        auto& listeners = ListenersIn<Args...>(OnListenerRemoving(eventType, typeid(handler)));
        const auto last = std::find(listeners.rbegin(), listeners.rend(), handler);
        if (last != listeners.rend())
            listeners.erase(std::next(last).base());
        OnListenerRemoved(eventType);
    }

    /// Silent when nobody listens.
    template <class... Args>
    static void Broadcast(EGameEvent eventType, Args... args) {
        if (Entry* entry = OnBroadcasting(eventType, typeid(Callback<Args...>)))
            for (const auto& listener : std::vector(ListenersIn<Args...>(*entry)))
                listener(args...);
    }

    static void SendEvent(const CEvent& evt);
    static void MarkAsPermanent(EGameEvent eventType);
    /// Drops the listeners of every event that is not marked as permanent.
    static void Cleanup();
    static void PrEGameEventEventTable();

private:
    struct Entry {
        virtual ~Entry() = default;
        virtual const std::type_info& Signature() const = 0;
        /// Drops the expired listeners and tells whether any are left.
        virtual bool Prune() = 0;
    };

    template <class... Args>
    struct EntryOf final : Entry {
        std::vector<Callback<Args...>> listeners;

        const std::type_info& Signature() const override { return typeid(Callback<Args...>); }
        bool Prune() override {
            std::erase_if(listeners, [](const auto& listener) { return !listener; });
            return !listeners.empty();
        }
    };

    struct Table;

    template <class... Args>
    static std::vector<Callback<Args...>>& ListenersIn(Entry& entry) {
        return static_cast<EntryOf<Args...>&>(entry).listeners;
    }

    static Table& TheTable();
    static std::unique_ptr<Entry>& OnListenerAdding(EGameEvent eventType, const std::type_info& signature);
    static Entry& OnListenerRemoving(EGameEvent eventType, const std::type_info& signature);
    static void OnListenerRemoved(EGameEvent eventType);
    static Entry* OnBroadcasting(EGameEvent eventType, const std::type_info& signature);
};
