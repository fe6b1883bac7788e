#pragma once

#include "Source/Code/Frame/ArrayDictionary.h"
#include "Source/Code/Prelude.h"

#include <deque>
#include <tuple>

/// Spreads many calls of a callback over several frames. Each frame works through the oldest callback's queued
/// arguments, in order, until that callback's time budget is spent; it always makes at least one call.
class QueueAction {
public:
    struct CallBackData {
        virtual ~CallBackData() = default;

        /// Runs within the budget and returns whether nothing is left.
        bool Execute();
        virtual bool HasWork() const = 0;
        virtual void CallNext() = 0;

        static inline int ID = 0;
        const int id = ID++;
        /// The budget, in real seconds.
        float duration = 0;
        bool isRemoved = false;
        // Not used.
        float startTime = 0;
    };

    /// Each queues one call, sets the callback's budget, and returns the id of the callback's record.
    template <class T>
    static int AddCallback(const Delegate<T>& fun, std::type_identity_t<T> arg1, float durtion) {
        return Enqueue(fun, durtion, arg1);
    }
    template <class T, class U>
    static int AddCallback(const Delegate<T, U>& fun, std::type_identity_t<T> arg1, std::type_identity_t<U> arg2,
                           float durtion) {
        return Enqueue(fun, durtion, arg1, arg2);
    }
    template <class T, class U, class V>
    static int AddCallback(const Delegate<T, U, V>& fun, std::type_identity_t<T> arg1, std::type_identity_t<U> arg2,
                           std::type_identity_t<V> arg3, float durtion) {
        return Enqueue(fun, durtion, arg1, arg2, arg3);
    }

    /// These drop calls that are still queued, also from inside a callback.
    template <class... Args>
    static void RemoveCallback(const Delegate<Args...>& fun) {
        if (const CallBackData* record = Find(fun))
            RemoveCallback(record->id);
    }
    static void RemoveCallback(int id);
    static void Clear();

    /// Logs how much is queued.
    static void OnTTT();

private:
    using Queue = ArrayDictionary<std::shared_ptr<CallBackData>>;

    template <class... Args>
    struct CallBackDataOf final : CallBackData {
        explicit CallBackDataOf(const Delegate<Args...>& fun) : fun(fun) {}

        const Delegate<Args...>& GetAction() const { return fun; }
        void AddInfo(const Args&... arguments) { list.emplace_back(arguments...); }
        bool HasWork() const override { return fun && !list.empty(); }
        void CallNext() override {
            auto arguments = std::move(list.front());
            list.pop_front();
            std::apply(fun, arguments);
        }

        Delegate<Args...> fun;
        std::deque<std::tuple<std::decay_t<Args>...>> list;
    };

    template <class... Args>
    static CallBackDataOf<Args...>* Find(const Delegate<Args...>& fun) {
        for (const auto& queued : CbdTree().GetList())
            if (auto* record = dynamic_cast<CallBackDataOf<Args...>*>(queued.get());
                record && record->GetAction() == fun)
                return record;
        return nullptr;
    }

    template <class... Args>
    static int Enqueue(const Delegate<Args...>& fun, float budget, const std::type_identity_t<Args>&... arguments) {
        if (!Find(fun))
            CbdTree().Add(std::make_shared<CallBackDataOf<Args...>>(fun));
        CallBackDataOf<Args...>& record = *Find(fun);
        record.AddInfo(arguments...);
        record.duration = budget;
        return record.id;
    }

    /// The records, oldest first. The first use puts Update into the frame scheduler.
    static Queue& CbdTree();
    static void Update();
};
