/*
 * Loads sounds by path and plays them below the audio container, music on one lasting node and
 * other sounds on nodes that are recycled afterwards. A request passes through Load, with its
 * AudioSourceInfo travelling along, to OnLoadOK and then playAudio. Both switches must be on for
 * sound to run; they are tested at the request and again once the load has arrived.
 */
#include "Source/Code/Game/Manager/AudioManager.h"

#include "Engine/Audio/AudioSource.h"
#include "Source/Code/Frame/Coroutine/CoroutineManager.h"
#include "Source/Code/Frame/GameObjectCache/GameObjectPoolMangger.h"
#include "Source/Code/Frame/ResourcesLoad/ResLoad.h"
#include "Source/Code/Utils/GameInstance.h"
#include "Source/Code/Utils/GameUtils.h"

void AudioManager::PlayOneAudio(const std::string& path) {
    if (MayPlay())
        Load(path, {.isLoop = false, .isDestroy = true});
}

void AudioManager::PlayBgm(const std::string& path) {
    if (!MayPlay() || path == bgmPath)
        return;
    // Stored before the load ends, so that the same request made meanwhile does not load the music
    // twice.
    bgmPath = path;
    // Created once; later music replaces the clip on the same node.
    if (!bgmGo)
        bgmGo = Node::Create();
    bgmGo->name = path;
    GameUtils::SetParent(bgmGo, GameInstance::instance().AudioContainer());
    Load(path, {.go = bgmGo, .isLoop = true, .isDestroy = false});
}

void AudioManager::SetAudioSwitch(bool _isSwitch) {
    isSwitch = _isSwitch;
    IsPlayBgm(isSwitch);
}

void AudioManager::IsPause(bool Value) {
    isPauseState = Value;
    IsPlayBgm(isPauseState);
}

void AudioManager::IsPlayBgm(bool) {
    // Until the first music has loaded there is no source to switch. playAudio applies the
    // switches when it arrives.
    if (const Ref<AudioSource> source = bgmGo ? bgmGo->Get<AudioSource>() : nullptr)
        ApplySwitches(*source);
}

void AudioManager::Load(const std::string& path, const AudioSourceInfo& info) {
    ResLoad::instance().LoadAssetBundle(path, {this, &AudioManager::OnLoadOK}, info, false);
}

void AudioManager::OnLoadOK(const std::string& path, Ref<Object> obj, const std::any& paramter) {
    const auto& info = std::any_cast<const AudioSourceInfo&>(paramter);
    // A clip plays on the node in info, or on a new one if that is null. A loaded node already
    // carries its clip, hence the null clip passed for it.
    if (const Ref<Sound> clip = obj.As<Sound>())
        playAudio(path, info.go, clip, info);
    else if (const Ref<Node> pooled = obj.As<Node>())
        playAudio(path, pooled, nullptr, info);
}

void AudioManager::playAudio(const std::string& path, Ref<Node> _objGo, Ref<Sound> audioClip,
                             const AudioSourceInfo& info) {
    const Ref<Node> player = _objGo ? _objGo : Node::Create(path);
    GameUtils::SetParent(player, GameInstance::instance().AudioContainer());
    const Ref<AudioSource> source = player->GetOrAdd<AudioSource>();
    if (audioClip)
        source->clip = audioClip;
    source->loop = info.isLoop;
    // The switches may have changed during the load, so they decide here instead of a plain Play.
    ApplySwitches(*source);
    if (info.isDestroy)
        CoroutineManager::instance().StartCoroutine(AudioSourcePlayOk(path, source));
}

void AudioManager::ApplySwitches(AudioSource& source) const {
    if (MayPlay())
        source.Play();
    else
        source.Pause();
}

// Takes its arguments by value, because the coroutine outlives the references its caller holds.
Routine AudioManager::AudioSourcePlayOk(std::string path, Ref<AudioSource> audioSource) {
    if (audioSource && audioSource->clip)
        co_await GameSeconds(audioSource->clip->Length());
    // Tested again, since the source may have gone during the wait.
    if (audioSource)
        GameObjectPoolMangger::instance().Recycle(path, audioSource->Host());
}
