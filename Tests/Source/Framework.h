#pragma once

#include "Source/Code/Frame/Coroutine/CoroutineManager.h"
#include "Source/Code/Frame/Json/JsonManager.h"
#include "Source/Code/Frame/Time/Tick.h"
#include "Tests/Support/Support.h"

#include <utility>

namespace Testing {

/// Runs Tick and the routine host, as Main does, without starting the game.
inline void StartFramework() {
    struct Ticker final : Component {
        void OnFrame() override { Tick::Update(); }
    };
    const Ref<Node> host = Node::Create("framework");
    host->Add<Ticker>();
    CoroutineManager::Init(host);
}

/// Loads `json` as the table of Row.
template <class Row>
void LoadTable(const std::string& json) {
    AddResource("Config/" + FullTypeName(typeid(Row)) + ".json", json);
    JsonManager::instance().AddJson<Row>();
    RunFrames(2);
}

/// The message of what the call throws; empty when it does not.
inline std::string MessageOf(const std::function<void()>& call) {
    try {
        call();
    } catch (const std::exception& error) {
        return error.what();
    }
    return {};
}

/// Hands out callbacks that note their calls in one text.
struct Journal : Object {
    std::string text;

    Action Note(const std::string& mark) {
        return {this, [this, mark] { text += mark; }};
    }
    void NoteM() { text += "m"; }
    std::string Take() { return std::exchange(text, {}); }
};

} // namespace Testing
