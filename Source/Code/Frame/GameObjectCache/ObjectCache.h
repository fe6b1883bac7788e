#pragma once

#include "Source/Code/Frame/Time/Tick.h"

#include <algorithm>
#include <list>
#include <memory>

/// Something that can be parked in an ObjectCache.
class ICache {
public:
    virtual ~ICache() = default;

    /// A strong entry never expires by age.
    virtual bool isStrong() const = 0;
    /// Which pool it belongs to.
    virtual const std::string& key() const = 0;
    /// Destroys what the entry holds.
    virtual void Destroy() = 0;
};

/// The one list of parked entries of a type, oldest first, limited in number and in age.
template <std::derived_from<ICache> T>
class ObjectCache {
public:
    /// Applied at the next park.
    static inline unsigned maxSize = 200;
    /// In seconds of game time; applied at the next sweep.
    static inline float destroyDelay = 30;

    static int GetSize() { return int(Entries().size()); }
    static bool Has(const std::string& key) { return Find(key) != Entries().end(); }

    template <class Test>
    static bool Any(Test test) {
        return std::ranges::any_of(Entries(), [&](const ObjectData& node) { return test(*node.data); });
    }

    /// Takes out the oldest entry with this key; null when there is none.
    static std::unique_ptr<T> Get(const std::string& key) {
        const auto node = Find(key);
        return node == Entries().end() ? nullptr : Unlink(node);
    }

    static void Recycle(std::unique_ptr<T> t) {
        Entries().push_back({std::move(t), Time::Game()});
        while (Entries().size() > maxSize)
            Remove(Entries().begin());
    }

    static void Clear(bool isClearStrong) {
        for (auto node = Entries().begin(); node != Entries().end();) {
            const auto current = node++;
            if (isClearStrong || !current->data->isStrong())
                Remove(current);
        }
    }

private:
    struct ObjectData {
        std::unique_ptr<T> data;
        float time;
    };
    using List = std::list<ObjectData>;
    using Position = typename List::iterator;

    static constexpr int kFramesPerSweep = 30;

    static List& Entries() {
        static List llist = [] {
            Tick::AddUpdate(&Update);
            return List();
        }();
        return llist;
    }

    static Position Find(const std::string& key) {
        return std::ranges::find_if(Entries(), [&](const ObjectData& node) { return node.data->key() == key; });
    }

    static std::unique_ptr<T> Unlink(Position node) {
        std::unique_ptr<T> entry = std::move(node->data);
        Entries().erase(node);
        return entry;
    }

    static void Remove(Position node) { Unlink(node)->Destroy(); }

    static void Update() {
        _tempCount = (_tempCount + 1) % kFramesPerSweep;
        if (_tempCount != 0)
            return;
        for (auto node = Entries().begin(); node != Entries().end() && Time::Game() - node->time > destroyDelay;) {
            const auto current = node++;
            if (!current->data->isStrong())
                Remove(current);
        }
    }

    static inline int _tempCount = 0;
};
