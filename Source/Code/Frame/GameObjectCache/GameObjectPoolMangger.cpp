#include "Source/Code/Frame/GameObjectCache/GameObjectPoolMangger.h"

void GameObjectPoolMangger::Recycle(const std::string& _key, Ref<Node> _go) {
    if (GameObjectListCache* pool = GetGameObjectListCache(_key, _go))
        pool->Recycle(_go);
}

GameObjectListCache* GameObjectPoolMangger::GetGameObjectListCache(const std::string& _key, Ref<Node> _go) {
    const auto found = gameObjectListCache.find(_key);
    if (found == gameObjectListCache.end())
        return _go ? &gameObjectListCache.try_emplace(_key, _go).first->second : nullptr;

    GameObjectListCache& pool = found->second;
    if (!pool.GetPrefab())
        pool.SetPrefab(_go);
    if (pool.GetPrefab())
        return &pool;
    gameObjectListCache.erase(found);
    return nullptr;
}

Ref<Node> GameObjectPoolMangger::Spawn(const std::string& _key, Ref<Node> _go) {
    GameObjectListCache* pool = GetGameObjectListCache(_key, _go);
    return pool ? pool->Spawn() : nullptr;
}

void GameObjectPoolMangger::SetMaxSize(unsigned _size) {
    ObjectCache<GameObjectCacheInfo>::maxSize = _size;
}

void GameObjectPoolMangger::SetDestroyDelay(unsigned _destroyDelay) {
    ObjectCache<GameObjectCacheInfo>::destroyDelay = float(_destroyDelay);
}
