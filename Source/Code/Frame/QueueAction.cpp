#include "Source/Code/Frame/QueueAction.h"

#include "Source/Code/Frame/Time/Tick.h"

#include <chrono>

bool QueueAction::CallBackData::Execute() {
    // The engine's clocks stand still within a frame, so the budget needs a stopwatch of its own.
    using Stopwatch = std::chrono::steady_clock;
    const auto start = Stopwatch::now();
    while (HasWork() && !isRemoved) {
        CallNext();
        if (Stopwatch::now() - start >= std::chrono::duration<float>(duration))
            break;
    }
    return !HasWork();
}

QueueAction::Queue& QueueAction::CbdTree() {
    static Queue _cbdTree = [] {
        Tick::AddUpdate(&QueueAction::Update);
        return Queue();
    }();
    return _cbdTree;
}

void QueueAction::Update() {
    if (CbdTree().Count() == 0)
        return;
    // A copy, since the callback may take its own record out of the queue.
    const std::shared_ptr<CallBackData> cbd = CbdTree().GetList().front();
    if (cbd->Execute())
        CbdTree().Remove(cbd);
}

void QueueAction::RemoveCallback(int id) {
    for (const auto& record : CbdTree().ToArray()) {
        if (record->id == id) {
            record->isRemoved = true;
            CbdTree().Remove(record);
        }
    }
}

void QueueAction::Clear() {
    for (const auto& record : CbdTree().GetList())
        record->isRemoved = true;
    CbdTree().Clear();
}

// A record is found by its own callback, so there are always as many callbacks as records.
void QueueAction::OnTTT() {
    Log::Error(CbdTree().Count(), "   000000  ");
    Log::Error(CbdTree().Count(), "     11111111   ");
}
