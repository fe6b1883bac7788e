#pragma once

#include "Source/Code/Frame/Event/EGameEvent.h"

#include <any>
#include <map>
#include <string>

/// An event with named parameters, which travels as the single argument of a broadcast.
class CEvent {
public:
    CEvent() = default;
    explicit CEvent(EGameEvent id) : eventId(id) {}

    EGameEvent GetEventId() const { return eventId; }
    void AddParam(const std::string& name, std::any value) { paramList[name] = std::move(value); }
    /// Empty when there is no such parameter.
    std::any GetParam(const std::string& name) const { return HasParam(name) ? paramList.at(name) : std::any(); }
    bool HasParam(const std::string& name) const { return paramList.contains(name); }
    int GetParamCount() const { return int(paramList.size()); }
    std::map<std::string, std::any>& GetParamList() { return paramList; }

private:
    EGameEvent eventId = EGameEvent::GameEvent_None;
    std::map<std::string, std::any> paramList;
};
