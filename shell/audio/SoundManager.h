#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/core/Behaviour.h"
#include "platform/core/Handle.h"
#include "platform/tween/Tween.h"

namespace qm {

class AssetBundle;
class AudioClip;
class AudioSource;

// The game's music and sound effects. One manager exists for the whole run (made from the
// template "prefabs/SoundManager" at start-up and kept across scene loads). It owns one
// looping music source and three effect sources (normal, pitched, and quiet/match sounds),
// switches music and effects on and off from the stored settings "music" and "sfx" (1 on,
// the default; 0 off), fades the music in and out, and loads every clip on demand from its
// own bundle in the streaming assets: "AssetBundle/Android/" + the clip path in lower case.
//
// Effects are played only while effects are on, each from a fresh load of its bundle (the
// bundle is released once the clip is taken). Music loads whether or not music is on (the
// source is then muted), keeps its clip in a cache by path until ClearCache, and at most one
// music load runs: a new track stops the previous load. A missing or unreadable bundle logs
// "SoundManager.LoadFile.error = ..." and plays nothing; nothing else changes.
class SoundManager : public Cloneable<SoundManager, Behaviour> {
public:
    using ClipCallback = std::function<void(std::shared_ptr<AudioClip>)>;

    static constexpr const char* kTemplatePath = "prefabs/SoundManager";
    static constexpr const char* kObjectName = "SoundManager";
    static constexpr const char* kMusicKey = "music";
    static constexpr const char* kSfxKey = "sfx";
    static constexpr double kEffectTimeout = 5.0;
    static constexpr double kMusicTimeout = 10.0;

    static Handle<SoundManager> Instance();

    // Wired by the template.
    Handle<AudioSource> _musicAudioSources;
    Handle<AudioSource> _sFXAudioSources;
    Handle<AudioSource> _sFXPitchedAudioSources;
    Handle<AudioSource> _sFXSecondaryAudioSources;

    float MusicVolume = 0.2f;
    float SfxVolume = 0.8f;
    float pitchMin = 0.95f;
    float pitchMax = 1.05f;
    bool IsMusicAvailable = true;
    bool IsSfxAvailable = true;

    // Makes the manager from its template unless one exists (or an object of its name).
    static void Init();
    // Registers the template "prefabs/SoundManager" (an object with the four sources).
    static void RegisterTemplate();

    // Reads "music" and "sfx" and applies volumes and mutes.
    void UpdateSoundStatus();
    void SetMusicAvailability(bool state);
    void SetSfxAvailability(bool state);

    // An effect once, overlapping earlier ones: on the quiet source at volume 0.45 (low) or
    // the effects source at 0.75, pitch 1.
    void PlaySfx(std::string clip, bool low = false);
    // An effect once at a pitch and volume, on the quiet source (match) or the pitched one.
    void PlayPitchedSfx(std::string clip, float pitch, bool match, float vol);
    // A one-shot on the game's sound manager, if there is one, at `pitch` and `volume`: on the
    // plain source when both are the plain one's (1 and 0.75), else on the pitched source.
    static void PlayEffect(std::string clip, float pitch = 1, float volume = 0.75f);
    // Switches to a track: it fades in from 0 to MusicVolume over `seconds` once loaded.
    void PlayMusic(std::string music, float seconds);
    void StopMusic();
    // Out: fades to 0 over `seconds`, then stops. Otherwise restarts and fades in.
    void FadeMusic(bool Out, float seconds);
    // Destroys every cached music clip and releases the music bundles.
    void ClearCache();

    // The loaders, as timed sequences on this manager; cb receives the clip.
    Routine LoadFile(std::string path, ClipCallback cb);
    Routine LoadMusicFile(std::string path, ClipCallback cb);

    static std::string GetStreamingAssetsUrl(std::string_view baseurl);
    static std::string GetRootName();
    // The bundle of a clip path, relative to the streaming assets.
    static std::string BundlePath(std::string_view clipPath);

    int CachedClipCount() const { return static_cast<int>(_cacheAudio.size()); }
    bool IsMusicLoading() const { return static_cast<bool>(musicLoad_); }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    Routine Load(std::string path, double timeout, bool music, ClipCallback cb);
    void StartMusic(std::shared_ptr<AudioClip> clip, float seconds);
    void KillMusicFade();
    TweenPtr FadeMusicVolume(float end, float seconds);

    std::map<std::string, std::shared_ptr<AudioClip>> _cacheAudio;
    std::map<std::string, std::shared_ptr<AssetBundle>> musicBundles_;
    TweenPtr _musicTweener;
    RoutineHandle musicLoad_;
};

}  // namespace qm
