/*
 * Keeps reusable objects in two tables per type, one for those handed out and one for those idle.
 * An object that comes back is cleared and queued as idle but stays in the first table too, until
 * it is reused or a sweep finds that it has idled too long. GetIdleObject holds the lock while it
 * calls GetIdleCahceObject and CacheUseObject, which do not lock by themselves.
 */
#include "Source/Code/Frame/ScriptPool/ScriptPool.h"

#include "Source/Code/Frame/Time/Tick.h"

namespace {
constexpr float kDefaultIdleSeconds = 200;
constexpr float kSweepSeconds = 100;
} // namespace

bool BaseScriptPool::IsCanRecovery() {
    if (!IsIdle)
        return false;
    if (recoveryTimeMargin == 0)
        recoveryTimeMargin = kDefaultIdleSeconds;
    return WallClock::now() - idleStartTime > std::chrono::duration<float>(recoveryTimeMargin);
}

PoolData& PoolData::Instance() {
    static PoolData poolData;
    return poolData;
}

PoolData::PoolData() {
    Tick::AddUpdate({this, &PoolData::CheckScript});
}

void PoolData::CheckScript() {
    // Sweeps follow game time, idling is measured on the wall clock. If both run evenly, an object
    // parked at 150 s with the default margin survives the sweeps near 200 and 300 s and goes near
    // 400 s, after some 250 s.
    if (Time::Game() - checkTimer <= kSweepSeconds)
        return;
    checkTimer = Time::Game();
    CheckRecoveryScript();
}

void PoolData::CheckRecoveryScript() {
    const std::lock_guard lock(usingCacheLocker);
    for (auto& [type, idleObjects] : m_dPoolIdleCacheDic) {
        auto& handedOut = m_dPoolUseCacheDic[type];
        std::erase_if(idleObjects, [&handedOut](const Pooled& object) {
            const bool letGo = object->IsCanRecovery();
            // Both tables share ownership, so the object is freed only once it has left both.
            if (letGo)
                handedOut.erase(object.get());
            return letGo;
        });
    }
}

PoolData::Pooled PoolData::GetIdleCahceObject(std::type_index type) {
    std::vector<Pooled>& idleObjects = m_dPoolIdleCacheDic[type];
    if (idleObjects.empty())
        return nullptr;
    Pooled oldest = std::move(idleObjects.front());
    idleObjects.erase(idleObjects.begin());
    // It is entered again once its Init has accepted; one that refuses is kept nowhere.
    m_dPoolUseCacheDic[type].erase(oldest.get());
    return oldest;
}

void PoolData::CacheUseObject(std::type_index type, const Pooled& object) {
    m_dPoolUseCacheDic[type][object.get()] = object;
    object->IsIdle = false;
}

void PoolData::CacheIdleObject(std::type_index type, IScriptPool& object) {
    const std::lock_guard lock(usingCacheLocker);
    const auto& handedOut = m_dPoolUseCacheDic[type];
    const auto entry = handedOut.find(&object);
    if (entry == handedOut.end())
        return;
    // This copy keeps the object alive even if its Clear calls back into the pool, which the
    // recursive lock permits on the same thread.
    const Pooled pooled = entry->second;
    object.Clear();
    object.IsIdle = true;
    object.idleStartTime = IScriptPool::WallClock::now();
    m_dPoolIdleCacheDic[type].push_back(pooled);
}
