/*
 * Drives the sound manager frame by frame and checks it through its audio sources, its cached clip
 * count and the events the audio device records. The fixture writes a bundle file for each
 * configured sound, points the streaming root at them, and Make then builds the manager. A play
 * call first queues a bundle request; the following frame delivers it and starts a voice, so tests
 * read pending requests before running frames and start events after. Stored settings, the
 * device's event list and the streaming root are shared state, which is why the table tests run
 * the set-up again for each case.
 */
#include <string>
#include <vector>

#include "platform/core/SceneManager.h"
#include "platform/device/AudioSource.h"
#include "shell/audio/AudioConfig.h"
#include "shell/audio/SoundManager.h"
#include "tests/shell/shell_test_support.h"

namespace qm::test {
namespace {

// The fixture writes bundles just for the paths in AudioConfig::All(), whose indices stop at 72,
// so loading this one must fail.
constexpr const char* kMissing = "ABRes/Sounds/99_Missing.mp3";

// The sound manager made from its template, over streaming assets that hold a bundle for
// every sound of AudioConfig (except those a test leaves out).
class Audio : public ShellTest {
protected:
    // Also called by hand inside the table loops. Without that, a case would see the voices and
    // start events of the case before it, and checks such as "no start yet" would fail.
    void SetUp() override {
        ShellTest::SetUp();
        // Files go to the same relative path the manager later asks for, so a change in BundlePath
        // moves both sides together; the literal addresses are pinned in BundleAddresses.
        for (std::string_view path : AudioConfig::All())
            assets.Write(SoundManager::BundlePath(path), "sound data of " + std::string(path));
        StreamingAssets::SetRoot(assets.Path().string());
        DeviceServices::InstallFrameHooks();
    }
    // The frame between Init and Instance lets the manager finish starting. Settings that a test
    // wants picked up at creation must be stored before this call.
    SoundManager* Make() {
        SoundManager::Init();
        Frames(1);
        return SoundManager::Instance().Get();
    }
    static void StoreSetting(const char* key, int value) { OrsinaSDK_StorageMgr::GetInstance().SetInt(key, value, true); }
    // The clip name a bundle's sound gets: its file name without the extension.
    static std::string ClipName(std::string_view path) {
        // Goes through BundlePath because clip names follow the lower-cased bundle file, not the
        // configured path. The Click path becomes "AssetBundle/Android/abres/sounds/00_click.mp3",
        // then "00_click.mp3", then "00_click".
        std::string file = SoundManager::BundlePath(path);
        file = file.substr(file.find_last_of('/') + 1);
        return file.substr(0, file.find_last_of('.'));
    }
    // Keeps overwriting the match, so the newest start wins; null means the clip never started.
    // The pointer aims into the device's event list, so use it before running more frames or
    // clearing events.
    static const AudioEvent* LastStart(const std::string& clip) {
        const AudioEvent* found = nullptr;
        for (const auto& e : AudioDevice::Events())
            if (e.kind == AudioEvent::Kind::Start && e.clip == clip) found = &e;
        return found;
    }
    TempDir assets;
};

TEST_F(Audio, OneManagerFromItsTemplateForTheWholeRun) {
    SoundManager* m = Make();
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->gameObject().Name(), "SoundManager");
    EXPECT_TRUE(m->_musicAudioSources->Loop());
    EXPECT_FALSE(m->_sFXAudioSources->Loop());
    EXPECT_FLOAT_EQ(m->_musicAudioSources->Volume(), 0.2f);
    for (auto* s : {m->_sFXAudioSources.Get(), m->_sFXPitchedAudioSources.Get(), m->_sFXSecondaryAudioSources.Get()})
        EXPECT_FLOAT_EQ(s->Volume(), 0.8f);
    // Comparing pointers, not just names, shows that the first manager is kept and not replaced by
    // an equal one.
    SoundManager::Init();
    Frames(1);
    EXPECT_EQ(SoundManager::Instance().Get(), m) << "a second Init makes nothing";

    // The next scene builds nothing, so a manager found after the load can't have come from the
    // scene itself.
    SceneManager::Register(1, "Next", [](Scene&) {});
    SceneManager::LoadScene(1);
    Frames(2);
    EXPECT_EQ(SoundManager::Instance().Get(), m) << "the manager survives scene loads";
}

TEST_F(Audio, StoredSettingsMuteMusicAndSkipEffects) {
    struct Case {
        int music, sfx;
    };
    // All four combinations run, which shows that each switch acts on its own sources and leaves
    // the other alone.
    for (Case c : {Case{1, 1}, Case{0, 1}, Case{1, 0}, Case{0, 0}}) {
        SCOPED_TRACE("music " + std::to_string(c.music) + " sfx " + std::to_string(c.sfx));
        SetUp();
        // Both keys are written before Make because the manager reads them while it is being made.
        StoreSetting(SoundManager::kMusicKey, c.music);
        StoreSetting(SoundManager::kSfxKey, c.sfx);
        SoundManager* m = Make();
        EXPECT_EQ(m->IsMusicAvailable, c.music == 1);
        EXPECT_EQ(m->IsSfxAvailable, c.sfx == 1);
        EXPECT_EQ(m->_musicAudioSources->Mute(), c.music == 0);
        EXPECT_EQ(m->_sFXSecondaryAudioSources->Mute(), c.sfx == 0);

        m->PlaySfx(AudioConfig::Click);
        m->PlayPitchedSfx(AudioConfig::TileMatch, 1.2f, true, 0.3f);
        // One request for each of the two effect calls. This has to be read before PlayMusic,
        // which would add a request of its own.
        EXPECT_EQ(AssetBundle::PendingRequests(), c.sfx == 1 ? 2 : 0) << "effects that are off load nothing";
        m->PlayMusic(AudioConfig::MarketSong, 0.75f);
        // 60 frames are one second, enough for the load and the whole 0.75 s fade.
        Frames(60);
        // The setting doubles as the expected count: one Click was asked for, so 1 means one start
        // and 0 means none.
        EXPECT_EQ(AudioDevice::CountStarts(ClipName(AudioConfig::Click)), c.sfx);
        // Music loads and plays either way; off means muted.
        ASSERT_TRUE(m->_musicAudioSources->IsPlaying());
        const AudioEvent* start = LastStart(ClipName(AudioConfig::MarketSong));
        ASSERT_NE(start, nullptr);
        EXPECT_TRUE(start->loop);
    }
}

TEST_F(Audio, SwitchingMusicOnResumesTheTrackThatPlaysMuted) {
    SoundManager* m = Make();
    m->SetMusicAvailability(false);
    // The default passed here is 1, so reading 0 proves that the switch was stored and not merely
    // missing.
    EXPECT_EQ(OrsinaSDK_StorageMgr::GetInstance().GetInt(SoundManager::kMusicKey, 1, true), 0);
    m->PlayMusic(AudioConfig::BattleSong, 0.75f);
    Frames(60);
    AudioSource* music = m->_musicAudioSources.Get();
    EXPECT_TRUE(music->Mute());
    EXPECT_EQ(AudioDevice::CountStarts(ClipName(AudioConfig::BattleSong)), 1);
    // Emptied so that the later count covers just what switching on does; a restart of the track
    // would show up as a new start.
    AudioDevice::ClearEvents();
    m->SetMusicAvailability(true);
    EXPECT_FALSE(music->Mute());
    EXPECT_TRUE(music->IsPlaying());
    EXPECT_EQ(AudioDevice::CountStarts(ClipName(AudioConfig::BattleSong)), 0) << "the same voice goes on";
    ASSERT_FALSE(AudioDevice::Events().empty());
    // Unmuting reaches the device as a volume change on the running voice, back to the music level
    // of 0.2.
    EXPECT_EQ(AudioDevice::Events().back().kind, AudioEvent::Kind::Volume);
    EXPECT_FLOAT_EQ(AudioDevice::Events().back().volume, 0.2f);

    m->SetSfxAvailability(false);
    EXPECT_EQ(OrsinaSDK_StorageMgr::GetInstance().GetInt(SoundManager::kSfxKey, 1, true), 0);
    EXPECT_TRUE(m->_sFXAudioSources->Mute());
}

TEST_F(Audio, EffectsPlayOnTheirSourceAtTheirVolumeAndPitch) {
    // For plain effects the volume column is the manager's own level, 0.75 or 0.45 for quiet ones.
    // For pitched effects, pitch and volume are passed in and must arrive unchanged.
    struct Case {
        const char* what;
        bool pitched;
        bool lowOrMatch;
        float pitch, volume;
        int source;  // 0 effects, 1 pitched, 2 quiet
    };
    const std::vector<Case> cases = {
        {"effect", false, false, 1.0f, 0.75f, 0},
        {"quiet effect", false, true, 1.0f, 0.45f, 2},
        {"pitched effect", true, false, 1.3f, 0.6f, 1},
        {"match sound", true, true, 0.9f, 0.25f, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        SoundManager* m = Make();
        // The order matches the source numbers in the table, since the loop below compares the
        // index with c.source.
        AudioSource* sources[] = {m->_sFXAudioSources.Get(), m->_sFXPitchedAudioSources.Get(),
                                  m->_sFXSecondaryAudioSources.Get()};
        if (c.pitched) m->PlayPitchedSfx(AudioConfig::Coin, c.pitch, c.lowOrMatch, c.volume);
        else m->PlaySfx(AudioConfig::Coin, c.lowOrMatch);
        EXPECT_EQ(AudioDevice::CountStarts(ClipName(AudioConfig::Coin)), 0) << "the bundle loads over a frame";
        Frames(1);
        const AudioEvent* start = LastStart(ClipName(AudioConfig::Coin));
        ASSERT_NE(start, nullptr);
        EXPECT_FLOAT_EQ(start->volume, c.volume);
        EXPECT_FLOAT_EQ(start->pitch, c.pitch);
        EXPECT_FALSE(start->loop);
        // Exactly one source may be playing. A sound sent to the wrong source fails twice: once
        // where it plays and once where it should.
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(sources[i]->IsPlaying(), i == c.source) << i;
            EXPECT_EQ(sources[i]->Clip(), nullptr) << "the source's own clip is cleared";
        }
    }
}

TEST_F(Audio, EffectsLoadTheirBundleForEveryPlayAndOverlap) {
    SoundManager* m = Make();
    // Two plays in the same frame must give two requests and two voices; neither merges with nor
    // cuts off the other.
    m->PlaySfx(AudioConfig::Click);
    m->PlaySfx(AudioConfig::Click);
    EXPECT_EQ(AssetBundle::PendingRequests(), 2);
    Frames(1);
    EXPECT_EQ(AudioDevice::CountStarts(ClipName(AudioConfig::Click)), 2);
    EXPECT_EQ(m->CachedClipCount(), 0) << "effects are not kept";
    m->PlaySfx(AudioConfig::Click);
    EXPECT_EQ(AssetBundle::PendingRequests(), 1);
}

TEST_F(Audio, MusicFadesInFromSilenceOverTheGivenTime) {
    SoundManager* m = Make();
    AudioSource* music = m->_musicAudioSources.Get();
    m->PlayMusic(AudioConfig::MarketSong, 0.75f);
    // This frame delivers the bundle and starts the voice. It counts towards the totals of 22 and
    // 46 below.
    Frames(1);
    ASSERT_TRUE(music->IsPlaying());
    const AudioEvent* start = LastStart(ClipName(AudioConfig::MarketSong));
    ASSERT_NE(start, nullptr) << "the clip path with capitals is read from its lower-case bundle";
    EXPECT_EQ(m->CachedClipCount(), 1);
    Frames(21);  // 22 frames of 1/60 s: past half of the fade
    EXPECT_GT(music->Volume(), 0.05f);
    EXPECT_LT(music->Volume(), 0.2f);
    // The 0.75 s fade takes 45 frames, so 46 leaves one to spare and the volume must have reached
    // its full level exactly.
    Frames(24);  // 46 frames: 0.7667 s
    EXPECT_FLOAT_EQ(music->Volume(), 0.2f);
}

TEST_F(Audio, ANewTrackCancelsTheLoadAndTheFadeBeforeIt) {
    SoundManager* m = Make();
    AudioSource* music = m->_musicAudioSources.Get();
    m->PlayMusic(AudioConfig::BattleSong, 0.75f);
    // Called before any frame has run, so the first track's request is still pending when the
    // second call replaces it.
    m->PlayMusic(AudioConfig::BossSong, 0.75f);
    Frames(5);
    EXPECT_EQ(AudioDevice::CountStarts(ClipName(AudioConfig::BattleSong)), 0) << "the first load was stopped";
    EXPECT_EQ(AudioDevice::CountStarts(ClipName(AudioConfig::BossSong)), 1);
    // Lets the 0.75 s fade-in finish, so that the fade-out below starts from the full 0.2.
    Frames(60);

    // A level ends: the music fades out over 5 s; a new track before the end fades in from 0.
    m->FadeMusic(true, 5);
    // One second of a five-second fade, so the volume must lie strictly between silence and full.
    Frames(60);
    EXPECT_LT(music->Volume(), 0.2f);
    EXPECT_GT(music->Volume(), 0.0f);
    m->PlayMusic(AudioConfig::ChestMusic, 1);
    Frames(1);
    EXPECT_LT(music->Volume(), 0.02f) << "from 0 again";
    // Six seconds outlast both the one-second fade-in and the four seconds the old fade-out had
    // left. If that fade were still alive, it would have stopped the new track by now.
    Frames(360);
    EXPECT_TRUE(music->IsPlaying()) << "the killed fade-out never stops the new track";
    EXPECT_FLOAT_EQ(music->Volume(), 0.2f);
    EXPECT_EQ(AudioDevice::CountStarts(ClipName(AudioConfig::ChestMusic)), 1);
}

TEST_F(Audio, FadeOutStopsAndFadeInRestarts) {
    SoundManager* m = Make();
    AudioSource* music = m->_musicAudioSources.Get();
    m->PlayMusic(AudioConfig::MarketSong, 0.75f);
    Frames(60);
    m->FadeMusic(true, 0.5f);  // an advert starts
    // Half a second is 30 frames: after 29 the track must still play, and after 31 it must have
    // stopped. The stop comes from the end of the fade, not from the call.
    Frames(29);
    EXPECT_TRUE(music->IsPlaying());
    Frames(2);
    EXPECT_FALSE(music->IsPlaying());
    EXPECT_FLOAT_EQ(music->Volume(), 0.0f);
    m->FadeMusic(false, 1);  // and ends
    // Fading in restarts the track at once and from silence, with no PlayMusic call and no frame
    // in between.
    EXPECT_TRUE(music->IsPlaying());
    EXPECT_FLOAT_EQ(music->Volume(), 0.0f);
    Frames(61);
    EXPECT_FLOAT_EQ(music->Volume(), 0.2f);
    m->StopMusic();
    EXPECT_FALSE(music->IsPlaying());
}

TEST_F(Audio, MusicClipsAreCachedUntilTheCacheIsCleared) {
    SoundManager* m = Make();
    m->PlayMusic(AudioConfig::ArenaSong, 0.75f);
    Frames(2);
    m->PlayMusic(AudioConfig::ArenaSong, 0.75f);
    // With the clip in the cache there is no request to wait for, so the second start is counted
    // without running a frame.
    EXPECT_EQ(AssetBundle::PendingRequests(), 0) << "the cached clip plays at once";
    EXPECT_EQ(AudioDevice::CountStarts(ClipName(AudioConfig::ArenaSong)), 2);
    m->ClearCache();  // a scene unload
    EXPECT_EQ(m->CachedClipCount(), 0);
    m->PlayMusic(AudioConfig::ArenaSong, 0.75f);
    EXPECT_EQ(AssetBundle::PendingRequests(), 1) << "loaded again from its bundle";
    Frames(1);
    EXPECT_EQ(AudioDevice::CountStarts(ClipName(AudioConfig::ArenaSong)), 3);
}

TEST_F(Audio, AMissingBundleLogsAndPlaysNothingWhileTheRestGoesOn) {
    SoundManager* m = Make();
    AudioSource* music = m->_musicAudioSources.Get();
    // A playing track comes first, so the test can tell a failed effect, which leaves it alone,
    // from a failed music load, which stops it.
    m->PlayMusic(AudioConfig::MarketSong, 0.75f);
    Frames(2);
    AudioDevice::ClearEvents();
    LogCapture log;
    m->PlaySfx(kMissing);
    Frames(2);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "SoundManager.LoadFile.error = missing"));
    EXPECT_TRUE(music->IsPlaying()) << "a missing effect leaves the music alone";
    // Checks only for starts, since other kinds of event may still come from the music that goes
    // on.
    for (const auto& e : AudioDevice::Events()) EXPECT_NE(e.kind, AudioEvent::Kind::Start);

    m->PlaySfx(AudioConfig::Click);
    Frames(1);
    EXPECT_EQ(AudioDevice::CountStarts(ClipName(AudioConfig::Click)), 1) << "later sounds still play";

    log.Clear();
    m->PlayMusic(kMissing, 0.75f);
    Frames(2);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "SoundManager.LoadFile.error = missing"));
    EXPECT_FALSE(music->IsPlaying()) << "a failed music load leaves the music stopped";
    // Still just the first track: a failed load adds no cache entry. That cached clip is also why
    // the next PlayMusic plays without a frame.
    EXPECT_EQ(m->CachedClipCount(), 1);
    m->PlayMusic(AudioConfig::MarketSong, 0.75f);
    EXPECT_TRUE(music->IsPlaying());
}

TEST_F(Audio, BundleAddresses) {
    EXPECT_EQ(SoundManager::GetRootName(), "Android");
    EXPECT_EQ(SoundManager::BundlePath(AudioConfig::Click), "AssetBundle/Android/abres/sounds/00_click.mp3");
    // The configured path is lower-cased and its spaces kept, while the leading
    // "AssetBundle/Android" keeps its capitals.
    EXPECT_EQ(SoundManager::BundlePath(AudioConfig::EnemySpit), "AssetBundle/Android/abres/sounds/29_enemy spit-spit01.mp3");
    EXPECT_EQ(SoundManager::GetStreamingAssetsUrl("AssetBundle/Android/x"),
              assets.Path().string() + "/AssetBundle/Android/x");
}

TEST_F(Audio, SoundPathsCarryTheirIndex) {
    const auto& all = AudioConfig::All();
    ASSERT_EQ(all.size(), 73u);
    for (std::size_t i = 0; i < all.size(); ++i) {
        // Pads the index to two digits: 6 gives "ABRes/Sounds/06_" and 41 gives
        // "ABRes/Sounds/41_". An entry inserted or moved without renumbering fails here.
        const std::string prefix = "ABRes/Sounds/" + std::string(i < 10 ? "0" : "") + std::to_string(i) + "_";
        EXPECT_EQ(all[i].substr(0, prefix.size()), prefix) << all[i];
        EXPECT_EQ(all[i].substr(all[i].size() - 4), ".mp3") << all[i];
    }
    // Constant names needn't resemble the file names, so a few are pinned to their full paths.
    EXPECT_EQ(std::string_view(AudioConfig::Fuse), "ABRes/Sounds/06_Clock.mp3");
    EXPECT_EQ(std::string_view(AudioConfig::VictoryJingle), "ABRes/Sounds/16_Vorlix-VictoryScreenJingle01-1.mp3");
    EXPECT_EQ(std::string_view(AudioConfig::TickHigh), "ABRes/Sounds/61_Click_Small_01.mp3");
    EXPECT_EQ(std::string_view(AudioConfig::DarkBossSong), "ABRes/Sounds/72_DarkBossSong.mp3");
    EXPECT_EQ(all[41], AudioConfig::MarketSong);
}

}  // namespace
}  // namespace qm::test
