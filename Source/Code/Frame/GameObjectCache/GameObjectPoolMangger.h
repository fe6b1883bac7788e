#pragma once

#include "Source/Code/Frame/GameObjectCache/GameObjectListCache.h"
#include "Source/Code/Frame/Singleton.h"

#include <unordered_map>

/// Keeps used nodes under the resource path they were loaded from (letter case counts), for ResLoad to hand out again.
class GameObjectPoolMangger final : public Singleton<GameObjectPoolMangger> {
public:
    /// Hides and parks the node. The first one parked under a path becomes that path's template.
    void Recycle(const std::string& _key, Ref<Node> _go);

    /// The pool of a path; `_go`, which may be null, becomes its template if it has none. Null without a template.
    GameObjectListCache* GetGameObjectListCache(const std::string& _key, Ref<Node> _go);

    /// Null where GetGameObjectListCache is.
    Ref<Node> Spawn(const std::string& _key, Ref<Node> _go);
    template <class T>
    Ref<Node> Spawn(const std::string& _key, Ref<Node> _go, Ref<T>& component) {
        const Ref<Node> go = Spawn(_key, _go);
        component = go ? go->Get<T>() : nullptr;
        return go;
    }

    void SetMaxSize(unsigned _size);
    void SetDestroyDelay(unsigned _destroyDelay);

private:
    std::unordered_map<std::string, GameObjectListCache> gameObjectListCache;
};
