#pragma once

#include "Source/Code/Frame/ScriptPool/BaseScriptPool.h"
#include "Source/Code/Prelude.h"

#include <map>
#include <memory>
#include <mutex>
#include <typeindex>

/// The tables of all script pools, and the sweep that lets long-idle objects go.
class PoolData final : public Object {
public:
    using Pooled = std::shared_ptr<IScriptPool>;

    static PoolData& Instance();

    void CheckRecoveryScript();

private:
    template <class T>
    friend class ScriptPool;

    PoolData();

    void CheckScript();
    /// Takes the oldest idle object out of the pool; null when there is none.
    Pooled GetIdleCahceObject(std::type_index type);
    void CacheUseObject(std::type_index type, const Pooled& object);
    void CacheIdleObject(std::type_index type, IScriptPool& object);

    float checkTimer = 0;
    /// Everything that the pool has handed out and not let go, by its address.
    std::map<std::type_index, std::map<const IScriptPool*, Pooled>> m_dPoolUseCacheDic;
    /// Oldest first.
    std::map<std::type_index, std::vector<Pooled>> m_dPoolIdleCacheDic;
    std::recursive_mutex usingCacheLocker;
};

/// Reuses plain objects of type T. `type` names the table, for a T that is pooled under another type's name.
template <class T>
class ScriptPool {
public:
    /// An initialised object, or null when its Init refuses.
    static std::shared_ptr<T> GetIdleObject(const IScriptPool::Arguments& objs = {}) {
        return GetIdleObject(typeid(T), objs);
    }

    static std::shared_ptr<T> GetIdleObject(std::type_index type, const IScriptPool::Arguments& objs) {
        PoolData& pool = PoolData::Instance();
        const std::lock_guard lock(pool.usingCacheLocker);
        // An idle object of another class, parked under a shared name, is dropped.
        std::shared_ptr<T> object = std::dynamic_pointer_cast<T>(pool.GetIdleCahceObject(type));
        if (!object)
            object = CreateNewObject();
        if (!static_cast<IScriptPool&>(*object).Init(objs))
            return nullptr;
        pool.CacheUseObject(type, object);
        return object;
    }

    /// Ignores null, an idle object, and one that the pool did not hand out.
    static void RecoveryObject(T* t) { RecoveryObject(typeid(T), t); }

    static void RecoveryObject(std::type_index type, T* t) {
        if (t && !t->IsIdle)
            PoolData::Instance().CacheIdleObject(type, *t);
    }

    static void Clear() {
        PoolData::Instance().m_dPoolIdleCacheDic.erase(typeid(T));
        PoolData::Instance().m_dPoolUseCacheDic.erase(typeid(T));
    }

    /// Empties the pools of every type.
    static void ClearAll() {
        PoolData::Instance().m_dPoolIdleCacheDic.clear();
        PoolData::Instance().m_dPoolUseCacheDic.clear();
    }

private:
    static std::shared_ptr<T> CreateNewObject() { return std::make_shared<T>(); }
};
