/*
 * Creates or finds the scene's shared nodes on first use and keeps them for later calls. Init
 * calls the accessors once in a row, so the roots are named and placed, and the canvases looked
 * up, at the start.
 */
#include "Source/Code/Utils/GameInstance.h"

#include "Engine/Render/Camera.h"
#include "Engine/Scene/Scene.h"
#include "Source/Code/Main/Main.h"

namespace {

Ref<Node> EnsureNode(Ref<Node>& stored) {
    if (!stored)
        stored = Node::Create();
    return stored;
}

// Only a successful search is kept. A missing canvas is searched for and logged again on the next
// call, so one that becomes active later is still found.
Ref<Node> FindCanvas(Ref<Node>& cached, std::string_view name) {
    if (!cached)
        cached = Scene::FindActive(name);
    if (!cached)
        Log::Error("未找到 ", name);
    return cached;
}

} // namespace

void GameInstance::Init(Ref<::Main> tempMain) {
    SetMain(tempMain);
    SetNewGo(ScenesRoot(), "ScenesRoot", nullptr);
    SetNewGo(CharacterContainer(), "CharacterGo", ScenesRoot());
    SetNewGo(EffectContainer(), "EffectContainer", ScenesRoot());
    SetNewGo(ScenesContainer(), "ScenesContainer", ScenesRoot());
    SetNewGo(HideRootContainer(), "HideRootContainer", nullptr);
    SetNewGo(AudioContainer(), "AudioContainer", ScenesRoot());
    // Called for their effect alone: they fill the cache and log a missing canvas early.
    CanvasBottomTransform();
    CanvasMediumTransform();
    CanvasTopTransform();
}

void GameInstance::SetNewGo(Ref<Node> go, std::string name, Ref<Node> parentTar) {
    go->name = std::move(name);
    // The parent is set first, so that the reset below is relative to the new parent.
    if (parentTar)
        go->SetParent(parentTar);
    go->SetLocalPosition({});
    go->SetLocalScale(Vec3(1));
    go->SetLocalAngles({});
}

void GameInstance::SetMain(Ref<::Main> main) {
    if (main == _main)
        return;
    _main = main;
    SetMainObj(main ? &main->Host() : nullptr);
}

Ref<Node> GameInstance::ScenesRoot() {
    return EnsureNode(_scenesRoot);
}

Ref<Node> GameInstance::CharacterContainer() {
    return EnsureNode(_characterContainer);
}

Ref<Node> GameInstance::ScenesContainer() {
    return EnsureNode(_scenesContainer);
}

Ref<Node> GameInstance::EffectContainer() {
    return EnsureNode(_effectContainer);
}

Ref<Node> GameInstance::AudioContainer() {
    return EnsureNode(_audioContainer);
}

Ref<Node> GameInstance::HideRootContainer() {
    if (!_hideRootContainer)
        SetHideRootContainer(Node::Create());
    return _hideRootContainer;
}

// The node must not be null, as it is deactivated at once.
void GameInstance::SetHideRootContainer(Ref<Node> go) {
    _hideRootContainer = go;
    go->SetActive(false);
}

Ref<Node> GameInstance::CanvasBottomTransform() {
    return FindCanvas(_canvasBottomTransform, "BottomCanvas");
}

Ref<Node> GameInstance::CanvasMediumTransform() {
    return FindCanvas(_canvasMediumTransform, "MediumCanvas");
}

Ref<Node> GameInstance::CanvasTopTransform() {
    return FindCanvas(_canvasTopTransform, "TopCanvas");
}

// The node and its camera are kept separately, so a node found without a camera is asked again
// next time.
Ref<Camera> GameInstance::GUICamera() {
    if (!_guiCameraObject)
        _guiCameraObject = Scene::FindActive("UiCamera");
    if (!_guiCamera && _guiCameraObject)
        _guiCamera = _guiCameraObject->Get<Camera>();
    return _guiCamera;
}
