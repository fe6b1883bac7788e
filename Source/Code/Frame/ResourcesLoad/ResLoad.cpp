/*
 * Answers a load request through its callback by one of three routes: at once with null for an
 * empty path, at once from the node pool when that knows the path, or from a coroutine that checks
 * an engine request once a frame. Only LoadAssetBundle asks the pool; texts go straight to a
 * coroutine. Unloading passes the object to the engine's resources and does not touch requests
 * still under way.
 */
#include "Source/Code/Frame/ResourcesLoad/ResLoad.h"

#include "Engine/Resources/Resources.h"
#include "Source/Code/Frame/Coroutine/CoroutineManager.h"
#include "Source/Code/Frame/GameObjectCache/GameObjectPoolMangger.h"

namespace {

using ResHelper::OnResNodeLoadOver;

void ReportFailure(const std::string& path) {
    Log::Error("加载本地资源出错", path);
}

// The arguments are taken by value because the coroutine outlives the call that started it;
// references could dangle after the first wait.
Routine LoadResource(std::string path, OnResNodeLoadOver callback, std::any parameter, bool isClone) {
    const Resources::Request request(path);
    if (!request.Result())
        Log::Error("资源加载为null", path);
    while (!request.IsDone())
        co_await NextFrame();

    Ref<Object> result = request.Result();
    if (isClone) {
        if (!result)
            ReportFailure(path);
        // A clone that nobody receives would stay in the scene for good.
        const Ref<Node> original = result.As<Node>();
        // The callback is tested after the wait, since its owner may have gone meanwhile. A loaded
        // resource that is not a node also becomes null here, so other assets need `isClone` to be
        // false.
        result = original && callback ? original->Clone() : nullptr;
    }
    callback(path, result, parameter);
}

Routine LoadText(std::string path, OnResNodeLoadOver callback, std::any parameter) {
    const Resources::Request request(path, Resources::Request::Form::Text);
    while (!request.IsDone())
        co_await NextFrame();
    if (!request.Result())
        ReportFailure(path);
    callback(path, request.Result(), parameter);
}

} // namespace

ResLoad::ResLoad() {
    Tick::AddUpdate({this, &ResLoad::Update});
}

void ResLoad::LoadAssetBundle(const std::string& path, const OnResNodeLoadOver& callback, std::any parameter,
                              bool isClone, const std::string&, bool) {
    if (path.empty()) {
        Log::Error("AssetBundle资源请求加载出错，资源路径为null");
        callback(path, nullptr, parameter);
    } else if (GameObjectListCache* pool = GameObjectPoolMangger::instance().GetGameObjectListCache(path, nullptr)) {
        // Testing before Spawn keeps a node from leaving the pool with nobody to take it.
        // `isClone` plays no part on this route.
        if (callback)
            callback(path, pool->Spawn(), parameter);
    } else {
        CoroutineManager::instance().StartCoroutine(LoadResource(path, callback, std::move(parameter), isClone));
    }
}

void ResLoad::LoadString(const std::string& path, const OnResNodeLoadOver& callback, std::any parameter, bool,
                         const std::string&, bool) {
    if (path.empty()) {
        Log::Error("LoadString资源请求加载出错，资源路径为null");
        callback(path, nullptr, parameter);
    } else {
        CoroutineManager::instance().StartCoroutine(LoadText(path, callback, std::move(parameter)));
    }
}

void ResLoad::UnLoadAssetBundle(const std::string&, const ResHelper::OnResObjectsLoadOver&, Ref<Object> obj, bool) {
    Resources::Unload(obj);
}

void ResLoad::UnLoadString(const std::string&, const ResHelper::OnResObjectsLoadOver&, Ref<Object> obj, bool) {
    Resources::Unload(obj);
}
