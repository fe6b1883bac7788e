/*
 * Gives code without a component of its own a place to run routines, by way of one shared
 * component that Init must create before instance() is called.
 */
#include "Source/Code/Frame/Coroutine/CoroutineManager.h"

#include <stdexcept>

void CoroutineManager::Init(Ref<Node> _go) {
    if (!_go)
        throw std::invalid_argument("初始化携程管理器需要GameObject参数不为空!");
    // A second Init redirects instance() to the new component and does not remove the earlier one.
    _instance = _go->Add<CoroutineManager>();
}

CoroutineManager& CoroutineManager::instance() {
    if (!_instance)
        throw std::logic_error("需要初始化或者卸载早了!");
    return *_instance;
}

Routine CoroutineManager::StartCoroutine(Routine routine) {
    return StartRoutine(std::move(routine));
}

Routine CoroutineManager::StartCoroutine(const std::string&) {
    throw std::logic_error("还未实现");
}

void CoroutineManager::StopCoroutine(Routine routine) {
    routine.Stop();
}

void CoroutineManager::StopAllCoroutines() {
    StopRoutines();
}
