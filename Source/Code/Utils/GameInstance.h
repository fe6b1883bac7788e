#pragma once

#include "Source/Code/Frame/Singleton.h"

namespace Engine {
class Camera;
}
class Main;

/// The fixed places of the scene: the roots that the game puts things under, and the start scene's canvases.
class GameInstance final : public Singleton<GameInstance> {
public:
    /// Makes, names and places the roots, and finds the canvases.
    void Init(Ref<::Main> tempMain);
    /// Names the node, moves it under `parentTar` if there is one, and resets its local transform.
    void SetNewGo(Ref<Node> go, std::string name, Ref<Node> parentTar);

    Ref<::Main> Main() const { return _main; }
    void SetMain(Ref<::Main> main);
    Ref<Node> MainObj() const { return _mainObj; }
    void SetMainObj(Ref<Node> go) { _mainObj = go; }

    /// Each makes an empty node when it has none.
    Ref<Node> ScenesRoot();
    Ref<Node> CharacterContainer();
    Ref<Node> ScenesContainer();
    Ref<Node> EffectContainer();
    Ref<Node> AudioContainer();
    /// Always inactive, so whatever is put under it is hidden and still.
    Ref<Node> HideRootContainer();

    void SetScenesRoot(Ref<Node> go) { _scenesRoot = go; }
    void SetCharacterContainer(Ref<Node> go) { _characterContainer = go; }
    void SetScenesContainer(Ref<Node> go) { _scenesContainer = go; }
    void SetEffectContainer(Ref<Node> go) { _effectContainer = go; }
    void SetAudioContainer(Ref<Node> go) { _audioContainer = go; }
    void SetHideRootContainer(Ref<Node> go);

    /// A node is its own transform: these are the stored nodes, and make nothing.
    Ref<Node> MainTransform() const { return _mainObj; }
    Ref<Node> HideRootContainerTransform() const { return _hideRootContainer; }
    Ref<Node> AudioContainerTransform() const { return _audioContainer; }

    /// Null, with a line in the log, when the start scene has no such canvas.
    Ref<Node> CanvasBottomTransform();
    Ref<Node> CanvasMediumTransform();
    Ref<Node> CanvasTopTransform();
    /// The camera on "UiCamera", or null.
    Ref<Camera> GUICamera();

private:
    Ref<::Main> _main;
    Ref<Node> _mainObj;
    Ref<Node> _guiCameraObject;
    Ref<Camera> _guiCamera;
    Ref<Node> _canvasBottomTransform;
    Ref<Node> _canvasMediumTransform;
    Ref<Node> _canvasTopTransform;
    Ref<Node> _scenesRoot;
    Ref<Node> _characterContainer;
    Ref<Node> _scenesContainer;
    Ref<Node> _effectContainer;
    Ref<Node> _hideRootContainer;
    Ref<Node> _audioContainer;
};
