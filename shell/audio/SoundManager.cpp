/*
 * Plays effects and music by loading a clip's bundle in a coroutine and handing the clip to one of
 * four audio sources. Init makes the manager, Awake publishes it in the shared slot and Start
 * applies the stored switches. Effects and music share the routine Load, which passes the clip to
 * a callback: effects play it at once, while PlayMusic goes on to StartMusic and its fade. One
 * tween at a time drives the music volume, so a new fade kills the one before. Callbacks hold
 * handles because the manager or a source may be gone when they run.
 */
#include "shell/audio/SoundManager.h"

#include <algorithm>
#include <cctype>
#include <utility>

#include "framework/storage/OrsinaSDK_StorageMgr.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Templates.h"
#include "platform/device/AssetBundle.h"
#include "platform/device/AudioClip.h"
#include "platform/device/AudioSource.h"
#include "platform/device/StreamingAssets.h"
#include "platform/tween/Tweens.h"

namespace qm {

namespace {
Handle<SoundManager>& InstanceSlot() {
    static Handle<SoundManager> instance;
    return instance;
}

std::string Lower(std::string_view text) {
    std::string out(text);
    // tolower accepts only unsigned char values or EOF, so a plain char that may be negative is
    // converted first.
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}
}  // namespace

Handle<SoundManager> SoundManager::Instance() { return InstanceSlot(); }

void SoundManager::RegisterTemplate() {
    Templates::Register(kTemplatePath, [](GameObject& root) {
        auto* music = root.AddComponent<AudioSource>();
        auto* sfx = root.AddComponent<AudioSource>();
        auto* pitched = root.AddComponent<AudioSource>();
        auto* secondary = root.AddComponent<AudioSource>();
        auto* manager = root.AddComponent<SoundManager>();
        manager->_musicAudioSources = music->GetHandle<AudioSource>();
        manager->_sFXAudioSources = sfx->GetHandle<AudioSource>();
        manager->_sFXPitchedAudioSources = pitched->GetHandle<AudioSource>();
        manager->_sFXSecondaryAudioSources = secondary->GetHandle<AudioSource>();
    });
}

void SoundManager::Init() {
    // The slot is filled in Awake; the search by name also covers an object called kObjectName
    // that has not filled it.
    if (!InstanceSlot().IsNull() || GameObject::Find(kObjectName)) return;
    if (!Templates::Exists(kTemplatePath)) RegisterTemplate();
    if (GameObject* o = Templates::Instantiate(kTemplatePath).Get()) o->SetName(kObjectName);
}

void SoundManager::Awake() {
    InstanceSlot() = GetHandle<SoundManager>();
    SceneManager::DontDestroyOnLoad(&gameObject());
    Log::Info("SoundManager started");
    if (AudioSource* music = _musicAudioSources.Get()) music->SetLoop(true);
    else Log::Warning("SoundManager: no music source");
}

void SoundManager::Start() { UpdateSoundStatus(); }

void SoundManager::OnDestroy() {
    KillMusicFade();
    // A manager destroyed after another took the slot leaves the newer entry in place.
    if (InstanceSlot().Get() == this) InstanceSlot().Reset();
}

void SoundManager::UpdateSoundStatus() {
    auto& storage = OrsinaSDK_StorageMgr::GetInstance();
    // A missing key reads as 1, on; a stored value other than 1, such as 0 or 2, counts as off.
    IsMusicAvailable = storage.GetInt(kMusicKey, 1, true) == 1;
    IsSfxAvailable = storage.GetInt(kSfxKey, 1, true) == 1;
    if (AudioSource* music = _musicAudioSources.Get()) {
        music->SetVolume(MusicVolume);
        music->SetMute(!IsMusicAvailable);
    }
    for (const Handle<AudioSource>* h : {&_sFXAudioSources, &_sFXPitchedAudioSources, &_sFXSecondaryAudioSources}) {
        if (AudioSource* s = h->Get()) {
            s->SetVolume(SfxVolume);
            s->SetMute(!IsSfxAvailable);
        }
    }
}

void SoundManager::SetMusicAvailability(bool state) {
    // Stores first, because UpdateSoundStatus reads the flags back from storage and mutes by them.
    OrsinaSDK_StorageMgr::GetInstance().SetInt(kMusicKey, state ? 1 : 0, true);
    UpdateSoundStatus();
}

void SoundManager::SetSfxAvailability(bool state) {
    OrsinaSDK_StorageMgr::GetInstance().SetInt(kSfxKey, state ? 1 : 0, true);
    UpdateSoundStatus();
}

void SoundManager::PlaySfx(std::string clip, bool low) {
    // Checked before the load, so with effects off no bundle is opened. An effect already loading
    // when they are switched off still reaches its source, which is muted by then.
    if (!IsSfxAvailable) return;
    Handle<SoundManager> self = GetHandle<SoundManager>();
    StartCoroutine(LoadFile(std::move(clip), [self, low](std::shared_ptr<AudioClip> c) {
        SoundManager* m = self.Get();
        AudioSource* source = m ? (low ? m->_sFXSecondaryAudioSources : m->_sFXAudioSources).Get() : nullptr;
        if (!source) return;
        // Low effects share the quiet source with match sounds, whose pitch would otherwise carry
        // over.
        source->SetPitch(1);
        source->SetVolume(low ? 0.45f : 0.75f);
        source->SetClip(nullptr);
        source->PlayOneShot(std::move(c));
    }));
}

void SoundManager::PlayPitchedSfx(std::string clip, float pitch, bool match, float vol) {
    if (!IsSfxAvailable) return;
    Handle<SoundManager> self = GetHandle<SoundManager>();
    StartCoroutine(LoadFile(std::move(clip), [self, pitch, match, vol](std::shared_ptr<AudioClip> c) {
        SoundManager* m = self.Get();
        AudioSource* source = m ? (match ? m->_sFXSecondaryAudioSources : m->_sFXPitchedAudioSources).Get() : nullptr;
        if (!source) return;
        source->SetPitch(pitch);
        source->SetVolume(vol);
        source->SetClip(nullptr);
        source->PlayOneShot(std::move(c));
    }));
}

void SoundManager::PlayEffect(std::string clip, float pitch, float volume) {
    SoundManager* s = Instance().Get();
    if (!s) return;
    // The exact float comparison works because the defaults are these same literals; pitch 1 with
    // volume 0.5 takes the pitched path.
    if (pitch == 1 && volume == 0.75f) s->PlaySfx(std::move(clip));
    else s->PlayPitchedSfx(std::move(clip), pitch, false, volume);
}

void SoundManager::PlayMusic(std::string music, float seconds) {
    AudioSource* source = _musicAudioSources.Get();
    if (!source) {
        Log::Warning("SoundManager: no music source for " + music);
        return;
    }
    // The old track stops before the new one is loaded, so there is silence meanwhile, and it
    // lasts if the load fails.
    if (source->IsPlaying()) {
        source->Stop();
        source->SetClip(nullptr);
    }
    KillMusicFade();
    // Without this, a slower, older load could finish last and replace the track asked for later.
    if (musicLoad_) StopCoroutine(musicLoad_);
    Handle<SoundManager> self = GetHandle<SoundManager>();
    musicLoad_ = StartCoroutine(LoadMusicFile(std::move(music), [self, seconds](std::shared_ptr<AudioClip> c) {
        if (SoundManager* m = self.Get()) m->StartMusic(std::move(c), seconds);
    }));
}

void SoundManager::StartMusic(std::shared_ptr<AudioClip> clip, float seconds) {
    AudioSource* source = _musicAudioSources.Get();
    if (!source) return;
    if (source->IsPlaying()) source->Stop();
    source->SetClip(std::move(clip));
    source->Play();
    // FadeMusic may have started a fade while the clip was loading; left alive, it would fight the
    // fade-in over the volume.
    KillMusicFade();
    source->SetVolume(0);
    Handle<AudioSource> music = _musicAudioSources;
    _musicTweener = FadeMusicVolume(MusicVolume, seconds);
    _musicTweener->OnComplete([music] {
        if (AudioSource* s = music.Get(); s && !s->IsPlaying()) s->Play();
    });
}

void SoundManager::StopMusic() {
    if (AudioSource* source = _musicAudioSources.Get(); source && source->IsPlaying()) source->Stop();
}

void SoundManager::FadeMusic(bool Out, float seconds) {
    KillMusicFade();
    AudioSource* source = _musicAudioSources.Get();
    if (!source) return;
    Handle<AudioSource> music = _musicAudioSources;
    if (Out) {
        _musicTweener = FadeMusicVolume(0, seconds);
        _musicTweener->OnComplete([music] {
            // The clip stays on the source, so a later fade-in can play it again.
            if (AudioSource* s = music.Get(); s && s->IsPlaying()) s->Stop();
        });
        return;
    }
    // Silent before Play, so the track is not heard at its old volume ahead of the fade-in.
    source->SetVolume(0);
    // A source without a clip has nothing to play.
    if (!source->IsPlaying() && source->Clip()) source->Play();
    _musicTweener = FadeMusicVolume(MusicVolume, seconds);
}

TweenPtr SoundManager::FadeMusicVolume(float end, float seconds) {
    Handle<AudioSource> music = _musicAudioSources;
    // Once the source is gone, the getter gives 0 and the setter does nothing.
    return Tweens::To([music] { return music.Get() ? music->Volume() : 0.0f; },
                      [music](float v) {
                          if (AudioSource* s = music.Get()) s->SetVolume(v);
                      },
                      end, seconds)
        ->SetTarget(&gameObject(), TweenPart::Audio);
}

void SoundManager::KillMusicFade() {
    if (_musicTweener) _musicTweener->Kill();
    _musicTweener.reset();
}

void SoundManager::ClearCache() {
    // Clips and their bundles are dropped together, so the next PlayMusic of a path loads it anew.
    for (auto& [path, clip] : _cacheAudio)
        if (clip) clip->Unload();
    _cacheAudio.clear();
    for (auto& [path, bundle] : musicBundles_)
        if (bundle) bundle->Unload(true);
    musicBundles_.clear();
}

Routine SoundManager::LoadFile(std::string path, ClipCallback cb) { return Load(std::move(path), kEffectTimeout, false, std::move(cb)); }

Routine SoundManager::LoadMusicFile(std::string path, ClipCallback cb) {
    return Load(std::move(path), kMusicTimeout, true, std::move(cb));
}

// The music flag decides whether the result is kept, not whether the cache is searched: an effect
// whose path was already played as music reuses that clip.
Routine SoundManager::Load(std::string path, double timeout, bool music, ClipCallback cb) {
    // A cached clip that is null or reports itself missing does not count, and its bundle is
    // requested again.
    if (auto it = _cacheAudio.find(path); it != _cacheAudio.end() && it->second && !it->second->IsMissing()) {
        if (cb) cb(it->second);
        co_return;
    }
    AssetBundleRequestPtr request = AssetBundle::LoadAsync(BundlePath(path), timeout);
    co_await Wait::For(request);
    // On failure the callback is not called; the log warning is the only sign.
    if (!request->bundle) {
        Log::Warning("SoundManager.LoadFile.error = " + request->error);
        co_return;
    }
    std::shared_ptr<AssetBundle> bundle = request->bundle;
    request.reset();
    std::shared_ptr<AudioClip> clip = bundle->LoadFirstAudioClip();
    if (!clip) {
        Log::Warning("SoundManager.LoadFile.error = clips.Length == 0");
        bundle->Unload(false);
        co_return;
    }
    if (music) {
        _cacheAudio.try_emplace(path, clip);
        // The bundle stays loaded beside its cached clip until ClearCache.
        musicBundles_[path] = bundle;
        if (cb) cb(clip);
    } else {
        // The clip is handed to its source first and the bundle released after.
        if (cb) cb(clip);
        bundle->Unload(false);
    }
}

std::string SoundManager::GetStreamingAssetsUrl(std::string_view baseurl) {
    return StreamingAssets::Root() + "/" + std::string(baseurl);
}

std::string SoundManager::GetRootName() { return "Android"; }

std::string SoundManager::BundlePath(std::string_view clipPath) {
    // Lower-cases the clip path but not the prefix: "ABRes/Sounds/05_Coin.mp3" gives
    // "AssetBundle/Android/abres/sounds/05_coin.mp3".
    return "AssetBundle/" + GetRootName() + "/" + Lower(clipPath);
}

}  // namespace qm
