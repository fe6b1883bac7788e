#pragma once

#include <algorithm>
#include <unordered_set>
#include <vector>

/// A set that keeps the order of insertion. T is a delegate or a pointer: anything that can be null.
template <class T>
class ArrayDictionary {
public:
    int Count() const { return int(ts.size()); }
    /// A copy, to walk while the set may change.
    std::vector<T> ToArray() const { return ts; }
    const std::vector<T>& GetList() const { return ts; }
    bool ContainsKey(const T& t) const { return t && dic.contains(t); }

    /// Ignores null, and an item that is already there.
    void Add(const T& t) {
        if (t && dic.insert(t).second)
            ts.push_back(t);
    }

    void Remove(const T& t) {
        if (dic.erase(t) > 0)
            ts.erase(std::find(ts.begin(), ts.end(), t));
    }

    void RemoveAt(int i) {
        dic.erase(ts.at(std::size_t(i)));
        ts.erase(ts.begin() + i);
    }

    template <class Test>
    void RemoveIf(Test test) {
        for (int i = Count() - 1; i >= 0; --i)
            if (test(ts[std::size_t(i)]))
                RemoveAt(i);
    }

    void Clear() {
        dic.clear();
        ts.clear();
    }

private:
    struct HashCode {
        std::size_t operator()(const T& t) const {
            if constexpr (requires { t.Hash(); })
                return t.Hash();
            else
                return std::hash<T>()(t);
        }
    };

    std::vector<T> ts;
    std::unordered_set<T, HashCode> dic;
};
