/*
 * Holds the event table and the checks behind the templates of EventCenter. The templates know the
 * argument types, while the code here sees only type-erased entries and compares their signatures;
 * that comparison is what makes the static_cast in ListenersIn valid. Adding, removing and
 * broadcasting all look an event up through Find, which drops expired listeners on the way. A
 * mismatch throws before any listener list is touched by the caller.
 */
#include "Source/Code/Frame/Event/EventCenter.h"

#include "Source/Code/Frame/Event/CEvent.h"
#include "Source/Code/Frame/TypeName.h"

#include <map>

namespace {

// clang-format off
constexpr std::string_view kAddMismatch = "Attempting to add listener with inconsistent signature for event type {0}. Current listeners have type {1} and listener being added has type {2}";
constexpr std::string_view kRemoveMismatch = "Attempting to remove listener with inconsistent signature for event type {0}. Current listeners have type {1} and listener being removed has type {2}";
// clang-format on

} // namespace

struct EventCenter::Table {
    std::map<EGameEvent, std::unique_ptr<Entry>> mEventTable;
    std::vector<EGameEvent> mPermanentMessages;

    /// Null when nobody who is still alive listens.
    Entry* Find(EGameEvent eventType) {
        const auto found = mEventTable.find(eventType);
        // An entry whose listeners have all expired stays in the map although null is returned, so
        // callers that want it gone must erase it.
        return found != mEventTable.end() && found->second->Prune() ? found->second.get() : nullptr;
    }
};

// The table is built on first use, so listeners may be added even while other globals are being
// initialised.
EventCenter::Table& EventCenter::TheTable() {
    static Table table;
    return table;
}

std::unique_ptr<EventCenter::Entry>& EventCenter::OnListenerAdding(EGameEvent eventType,
                                                                   const std::type_info& signature) {
    const Entry* entry = TheTable().Find(eventType);
    if (!entry)
        TheTable().mEventTable.erase(eventType);
    else if (entry->Signature() != signature)
        throw ListenerException(
            Format(kAddMismatch, EventName(eventType), ShortTypeName(entry->Signature()), ShortTypeName(signature)));
    // For a new event this creates a null slot, which AddListener fills at once according to its
    // own argument types.
    return TheTable().mEventTable[eventType];
}

EventCenter::Entry& EventCenter::OnListenerRemoving(EGameEvent eventType, const std::type_info& signature) {
    if (!TheTable().mEventTable.contains(eventType))
        throw ListenerException(Concat("Attempting to remove listener for type \"", EventName(eventType),
                                       "\" but Messenger doesn't know about this event type."));
    Entry* entry = TheTable().Find(eventType);
    if (!entry)
        throw ListenerException(Concat("Attempting to remove listener with for event type \"", EventName(eventType),
                                       "\" but current listener is null."));
    if (entry->Signature() != signature)
        throw ListenerException(
            Format(kRemoveMismatch, EventName(eventType), ShortTypeName(entry->Signature()), ShortTypeName(signature)));
    return *entry;
}

// Runs after the handler is taken out, so that an event without listeners leaves the table and is
// free to take another signature.
void EventCenter::OnListenerRemoved(EGameEvent eventType) {
    if (!TheTable().Find(eventType))
        TheTable().mEventTable.erase(eventType);
}

// With no live listeners the result is null and the broadcaster's signature goes unchecked.
EventCenter::Entry* EventCenter::OnBroadcasting(EGameEvent eventType, const std::type_info& signature) {
    Entry* entry = TheTable().Find(eventType);
    if (entry && entry->Signature() != signature)
        throw BroadcastException(Concat("Broadcasting message \"", EventName(eventType),
                                        "\" but listeners have a different signature than the broadcaster."));
    return entry;
}

void EventCenter::SendEvent(const CEvent& evt) {
    // The argument type is deduced as plain CEvent, so listeners must be added as
    // Callback<CEvent>, not with a reference.
    Broadcast(evt.GetEventId(), evt);
}

void EventCenter::MarkAsPermanent(EGameEvent eventType) {
    TheTable().mPermanentMessages.push_back(eventType);
}

void EventCenter::Cleanup() {
    std::erase_if(TheTable().mEventTable, [](const auto& entry) {
        // Marks outlast the cleanup, and marking an event twice makes no difference.
        return std::ranges::count(TheTable().mPermanentMessages, entry.first) == 0;
    });
}

void EventCenter::PrEGameEventEventTable() {
    Log::Info("\t\t\t=== MESSENGER PrEGameEventEventTable ===");
    // Walks the map without pruning, so events whose listeners have all expired can still be
    // listed.
    for (const auto& [eventType, entry] : TheTable().mEventTable)
        Log::Info("\t\t\t", EventName(eventType), "\t\t", ShortTypeName(entry->Signature()));
    Log::Info("\n");
}
