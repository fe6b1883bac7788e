#include "Source/Code/Frame/GameObjectCache/GameObjectListCache.h"

#include "Source/Code/Utils/GameInstance.h"

using ParkedNodes = ObjectCache<GameObjectCacheInfo>;

void GameObjectCacheInfo::Destroy() {
    if (gameObject)
        gameObject->Destroy();
    gameObject = nullptr;
}

// The separator keeps "shot1" number 1 apart from "shot" number 11.
GameObjectListCache::GameObjectListCache(Ref<Node> go)
    : key(Concat(go->name, '#', GameObjectCacheAutoID::AutoID())), prefab(go) {}

Ref<Node> GameObjectListCache::Spawn() {
    while (const auto parked = ParkedNodes::Get(key))
        if (parked->gameObject)
            return parked->gameObject;
    return prefab->Clone();
}

void GameObjectListCache::Recycle(Ref<Node> go) {
    if (!go || ParkedNodes::Any([go](const GameObjectCacheInfo& parked) { return parked.gameObject == go; }))
        return;
    go->SetParent(GameInstance::instance().HideRootContainer());
    go->SetActive(false);
    ParkedNodes::Recycle(std::make_unique<GameObjectCacheInfo>(key, go));
}
