/*
 * Checks sound playback, and the loading of clips from WAV files and bundles, on simulated time.
 * Tests step the engine by fixed frames and then read the list of events kept by the audio device,
 * where starts, volume changes and stops carry the number of the voice they belong to. Engine,
 * device, bundles and the streaming root are shared by the process, so the fixture resets them
 * around each test and points the root at a temporary directory.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "platform/device/AssetBundle.h"
#include "platform/device/AudioClip.h"
#include "platform/device/AudioDevice.h"
#include "platform/device/AudioSource.h"
#include "platform/core/Behaviour.h"
#include "platform/device/DeviceServices.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/device/StreamingAssets.h"
#include "platform/core/Time.h"

namespace fs = std::filesystem;
using namespace qm;

namespace {

// Playback and loading move on in whole frames, so the time checks below allow one frame of
// difference.
constexpr double kDt = 1.0 / 60.0;

// A mono 8-bit WAV file of the given length at 8000 samples a second.
void WriteWav(const fs::path& p, double seconds) {
    // Puts the lowest byte first, as WAV requires, whatever the byte order of the machine: 8000 is
    // 0x1F40 and is written as 40 1F 00 00.
    auto u32 = [](std::string& s, std::uint32_t v) {
        for (int i = 0; i < 4; ++i) s += static_cast<char>((v >> (8 * i)) & 255);
    };
    // One byte per sample, so this is also the size of the data in bytes: 0.25 s gives 2000.
    const auto samples = static_cast<std::uint32_t>(seconds * 8000);
    std::string w = "RIFF";
    u32(w, 36 + samples);
    w += "WAVEfmt ";
    u32(w, 16);
    // The length is given because the text contains zero bytes and would otherwise end at the
    // first one. The two fields are format 1 (PCM) and one channel.
    w += std::string("\x01\x00\x01\x00", 4);
    u32(w, 8000);  // sample rate
    u32(w, 8000);  // byte rate
    w += std::string("\x01\x00\x08\x00", 4);
    // An extra chunk before the data, so a reader has to walk from chunk to chunk and cannot
    // expect the data at a fixed offset.
    w += "LIST";
    u32(w, 4);
    w += "INFO";
    w += "data";
    u32(w, samples);
    // 8-bit WAV samples are unsigned with 128 as the middle, so 0x80 is silence.
    w += std::string(samples, '\x80');
    fs::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary) << w;
}

class AudioTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::ResetAll();
        AudioDevice::Reset();
        AssetBundle::Reset();
        DeviceServices::InstallFrameHooks();
        dir_ = fs::temp_directory_path() / ("qm_audio_" + std::to_string(::getpid()));
        // The directory is only removed here. WriteWav, or the test itself, creates it before
        // writing a file.
        fs::remove_all(dir_);
        StreamingAssets::SetRoot(dir_.string());
        auto obj = GameObject::Create("SoundManager");
        source_ = obj->AddComponent<AudioSource>()->GetHandle<AudioSource>();
    }
    void TearDown() override {
        Engine::ResetAll();
        AudioDevice::Reset();
        AssetBundle::Reset();
        StreamingAssets::Reset();
        fs::remove_all(dir_);
    }
    // Frames until the source stops, at most limit seconds.
    double SecondsUntilSilent(AudioSource& s, double limit = 5) {
        // Adds up simulated time, not real time. A result at or above the limit means that the
        // source never stopped, as with a looping clip.
        double t = 0;
        while (s.IsPlaying() && t < limit) {
            Engine::Frame(kDt);
            t += kDt;
        }
        return t;
    }
    fs::path dir_;
    Handle<AudioSource> source_;
};

TEST_F(AudioTest, ClipPlaysForItsLengthLoopsUntilStoppedAndOneShotsOverlap) {
    AudioSource& s = *source_;
    s.SetClip(AudioClip::Silent("Music", 0.5));
    s.Play();
    EXPECT_TRUE(s.IsPlaying());
    EXPECT_NEAR(SecondsUntilSilent(s), 0.5, kDt + 1e-9);

    s.SetLoop(true);
    s.Play();
    // 120 frames are 2 s, four lengths of the clip. Still playing shows that it loops, and a
    // playback time under 0.5 shows that the position starts over instead of growing.
    Engine::RunFrames(120, kDt);
    EXPECT_TRUE(s.IsPlaying());
    EXPECT_LT(s.PlaybackTime(), 0.5);

    auto click = AudioClip::Silent("Click", 0.1);
    s.PlayOneShot(click, 0.5f);
    s.PlayOneShot(click);
    EXPECT_EQ(AudioDevice::CountStarts("Click"), 2);
    // The last event is the second click, at full volume; the one before it is the first click,
    // scaled to 0.5.
    EXPECT_EQ(AudioDevice::Events().back().volume, 1.0f);
    EXPECT_EQ(AudioDevice::Events()[AudioDevice::Events().size() - 2].volume, 0.5f);
    // Ten frames are about 0.17 s, longer than the 0.1 s click.
    Engine::RunFrames(10, kDt);
    EXPECT_TRUE(s.IsPlaying());  // the music goes on after the clicks end

    s.Stop();
    EXPECT_FALSE(s.IsPlaying());
    // Game time scale does not hold sounds.
    Time::SetTimeScale(0);
    s.SetLoop(false);
    s.Play();
    EXPECT_NEAR(SecondsUntilSilent(s), 0.5, kDt + 1e-9);
}

TEST_F(AudioTest, VolumeMuteAndPitchReachTheDevice) {
    AudioSource& s = *source_;
    s.SetClip(AudioClip::Silent("Music", 1.0));
    s.SetVolume(0.75f);
    s.Play();
    EXPECT_EQ(AudioDevice::Events().back().volume, 0.75f);
    const int voice = AudioDevice::Events().back().voice;

    struct Case {
        float set;
        float kept;
    };
    // Volume is held between 0 and 1, so 1.5 becomes 1 and -1 becomes 0. NaN becomes 0 as well.
    // Each change has to reach the voice already playing, not start a new one.
    for (const Case& c : {Case{0.3f, 0.3f}, Case{1.5f, 1.0f}, Case{-1.0f, 0.0f}, Case{NAN, 0.0f}}) {
        s.SetVolume(c.set);
        EXPECT_EQ(s.Volume(), c.kept);
        EXPECT_EQ(AudioDevice::Events().back().kind, AudioEvent::Kind::Volume);
        EXPECT_EQ(AudioDevice::Events().back().voice, voice);
        EXPECT_EQ(AudioDevice::Events().back().volume, c.kept);
    }
    s.SetVolume(0.6f);
    // Muting sends 0 to the device but leaves the source's own volume alone, which is how 0.6
    // comes back afterwards.
    s.SetMute(true);
    EXPECT_EQ(AudioDevice::Events().back().volume, 0.0f);
    EXPECT_EQ(s.Volume(), 0.6f);
    s.SetMute(false);
    EXPECT_EQ(AudioDevice::Events().back().volume, 0.6f);

    s.SetPitch(2.0f);
    s.Play();
    EXPECT_EQ(AudioDevice::Events().back().pitch, 2.0f);
    // At pitch 2 the clip of 1 s runs out in half the time.
    EXPECT_NEAR(SecondsUntilSilent(s), 0.5, kDt + 1e-9);
}

TEST_F(AudioTest, MissingClipsPlaySilenceAndWarnOncePerClip) {
    AudioSource& s = *source_;
    LogCapture log;
    // Load still returns a clip when there is no such sound. It is marked as missing and named
    // after the last part of the path.
    auto missing = AudioClip::Load("Sounds/NoSuchSound");
    EXPECT_TRUE(missing->IsMissing());
    EXPECT_EQ(missing->Name(), "NoSuchSound");
    s.SetClip(missing);
    s.SetLoop(true);
    s.Play();
    s.Play();
    s.PlayOneShot(AudioClip::Load("Sounds/NoSuchSound"));
    s.PlayOneShot(AudioClip::Load("Sounds/Other"));
    EXPECT_TRUE(s.IsPlaying());
    // Four plays but only two different clips. Loading the same path again does not bring a second
    // warning.
    EXPECT_EQ(log.Count(LogLevel::Warning), 2);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "AUDIO CLIP MISSING, PLAYING SILENCE: NoSuchSound"));

    // No clip at all, or an inactive source: nothing plays.
    log.Clear();
    s.Stop();
    s.SetClip(nullptr);
    s.Play();
    EXPECT_FALSE(s.IsPlaying());
    s.gameObject().SetActive(false);
    s.PlayOneShot(AudioClip::Silent("x", 1));
    EXPECT_FALSE(s.IsPlaying());
    EXPECT_EQ(log.Count(LogLevel::Warning), 2);
}

TEST_F(AudioTest, DisablingOrDestroyingStopsAndCopiesKeepOnlySettings) {
    AudioSource& s = *source_;
    s.SetClip(AudioClip::Silent("Music", 10));
    s.SetLoop(true);
    s.SetVolume(0.45f);
    s.Play();
    // The copy is made while the original plays, so its silence shows that playback is not copied.
    // The clip itself is shared by both.
    auto copy = GameObject::Instantiate(s.gameObject());
    auto* c = copy->GetComponent<AudioSource>();
    ASSERT_NE(c, nullptr);
    EXPECT_FALSE(c->IsPlaying());
    EXPECT_EQ(c->Volume(), 0.45f);
    EXPECT_TRUE(c->Loop());
    EXPECT_EQ(c->Clip(), s.Clip());

    s.SetEnabled(false);
    EXPECT_FALSE(s.IsPlaying());
    EXPECT_EQ(AudioDevice::Events().back().kind, AudioEvent::Kind::Stop);
    c->Play();
    const int voice = AudioDevice::Events().back().voice;
    Destroy(copy.Get());
    // A frame passes before the events are read, so the check does not rely on Destroy working at
    // once.
    Engine::Frame(kDt);
    EXPECT_EQ(AudioDevice::Events().back().kind, AudioEvent::Kind::Stop);
    // The original also left a stop event earlier, so the voice number is what ties this one to
    // the copy.
    EXPECT_EQ(AudioDevice::Events().back().voice, voice);
}

TEST_F(AudioTest, WavLengthIsReadFromTheFile) {
    WriteWav(dir_ / "a.wav", 0.25);
    EXPECT_DOUBLE_EQ(AudioClip::FromFile("a", (dir_ / "a.wav").string())->Length(), 0.25);
    std::ofstream(dir_ / "b.mp3", std::ios::binary) << "ID3 not a wave";
    EXPECT_EQ(AudioClip::FromFile("b", (dir_ / "b.mp3").string())->Length(), 0.0);
    std::ofstream(dir_ / "c.wav", std::ios::binary) << "RIFF\x10\x00\x00\x00WAVEfmt ";
    EXPECT_EQ(AudioClip::FromFile("c", (dir_ / "c.wav").string())->Length(), 0.0);
}

// Waits for a sound bundle in a coroutine. The request is kept in a member so that the test can
// look at it while the coroutine is suspended, and resumed turns true only after the wait is over.
class BundleWaiter : public Behaviour {
public:
    AssetBundleRequestPtr request;
    bool resumed = false;
    // The path is taken by value so that the coroutine owns it; a reference could outlive the
    // caller's temporary string.
    Routine Run(std::string clipPath) {
        request = AssetBundle::LoadSoundAsync(clipPath, 5.0);
        co_await Wait::For(request);
        resumed = true;
    }
};

TEST_F(AudioTest, SoundBundlesLoadOverFramesFromTheLowerCasedPath) {
    WriteWav(dir_ / "AssetBundle/Android/abres/sounds/click.wav", 0.2);
    EXPECT_EQ(AssetBundle::SoundBundlePath("ABRes/Sounds/Click.wav"), "AssetBundle/Android/abres/sounds/click.wav");
    auto obj = GameObject::Create("Loader");
    auto* w = obj->AddComponent<BundleWaiter>();
    w->StartCoroutine(w->Run("ABRes/Sounds/Click.wav"));
    // StartCoroutine has already run the coroutine up to its wait, so the request is set by now.
    EXPECT_FALSE(w->request->isDone);
    Engine::Frame(kDt);
    ASSERT_TRUE(w->resumed);
    ASSERT_TRUE(w->request->bundle);
    EXPECT_EQ(w->request->error, "");
    auto clip = w->request->bundle->LoadFirstAudioClip();
    ASSERT_TRUE(clip);
    EXPECT_FALSE(clip->IsMissing());
    EXPECT_EQ(clip->Name(), "click");
    EXPECT_DOUBLE_EQ(clip->Length(), 0.2);

    // Unloading keeps the clip playable unless everything is unloaded.
    w->request->bundle->Unload(false);
    EXPECT_FALSE(clip->IsMissing());
    // The bundle gives out no more clips once unloaded, although the clip taken earlier still
    // works.
    EXPECT_EQ(w->request->bundle->LoadFirstAudioClip(), nullptr);
    auto again = AssetBundle::LoadSoundAsync("abres/sounds/CLICK.wav");
    Engine::Frame(kDt);
    auto clip2 = again->bundle->LoadFirstAudioClip();
    again->bundle->Unload(true);
    // The clip object remains valid for whoever holds it, but now counts as missing.
    EXPECT_TRUE(clip2->IsMissing());
}

TEST_F(AudioTest, BundleErrorsAreResultsNotCrashes) {
    struct Case {
        std::string path;
        std::string error;
    };
    fs::create_directories(dir_ / "AssetBundle/Android/folder");
    std::ofstream(dir_ / "secret.txt") << "outside";
    // The first path is well formed but has no file, and the second is a directory, which counts
    // as missing too. The others are refused for their form: steps upwards, an absolute path and
    // an empty one.
    const Case cases[] = {
        {"AssetBundle/Android/abres/sounds/none.mp3", "missing"},
        {"AssetBundle/Android/folder", "missing"},
        {"../secret.txt", "path refused"},
        {"AssetBundle/../../secret.txt", "path refused"},
        {"/etc/passwd", "path refused"},
        {"", "path refused"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        // A new capture for each case, so that a warning from an earlier path cannot satisfy the
        // check.
        LogCapture log;
        auto r = AssetBundle::LoadAsync(c.path);
        Engine::Frame(kDt);
        // A failed request is done as well, with no bundle and the reason in error, so code
        // waiting on it is not left hanging.
        ASSERT_TRUE(r->isDone);
        EXPECT_FALSE(r->bundle);
        EXPECT_EQ(r->error, c.error);
        EXPECT_TRUE(log.Contains(LogLevel::Warning, "ASSET BUNDLE NOT LOADED"));
    }

    // Slow storage: the request gives up at its time-out.
    WriteWav(dir_ / "AssetBundle/Android/slow.wav", 0.1);
    // 1000 frames are over 16 s, so the time-out of 0.5 s has to come first.
    AssetBundle::SetLoadFrames(1000);
    auto slow = AssetBundle::LoadAsync("AssetBundle/Android/slow.wav", 0.5);
    int frames = 0;
    while (!slow->isDone && frames < 1000) {
        Engine::Frame(kDt);
        ++frames;
    }
    EXPECT_TRUE(slow->timedOut);
    EXPECT_EQ(slow->error, "time-out");
    // 0.5 s at 60 frames a second is 30 frames, give or take one at the edge.
    EXPECT_NEAR(frames, 30, 1);
    EXPECT_EQ(AssetBundle::PendingRequests(), 0);
}

}  // namespace
