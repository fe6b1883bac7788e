#pragma once

#include "Source/Code/Frame/GameObjectCache/ObjectCache.h"

/// One parked node.
class GameObjectCacheInfo final : public ICache {
public:
    Ref<Node> gameObject;

    GameObjectCacheInfo(std::string key, Ref<Node> go) : gameObject(go), _key(std::move(key)) {}

    bool isStrong() const override { return false; }
    const std::string& key() const override { return _key; }
    void Destroy() override;

private:
    std::string _key;
};

/// Sets apart the pools whose templates share a name.
class GameObjectCacheAutoID {
public:
    static int AutoID() { return ++_autoID; }

private:
    static inline int _autoID = 0;
};

/// The pool of one template, which is an ordinary node that is parked and used like its copies.
class GameObjectListCache {
public:
    explicit GameObjectListCache(Ref<Node> go);

    void SetPrefab(Ref<Node> go) { prefab = go; }
    Ref<Node> GetPrefab() const { return prefab; }

    /// The node parked longest, still hidden; or else a clone of the template in whatever state that is now.
    Ref<Node> Spawn();
    template <class T>
    Ref<Node> Spawn(Ref<T>& component) {
        const Ref<Node> go = Spawn();
        component = go->Get<T>();
        return go;
    }
    /// Does nothing for a node that is gone or already parked.
    void Recycle(Ref<Node> go);

private:
    std::string key;
    Ref<Node> prefab;
};
