/*
 * Numbers voices, records what is asked of them and, while the SDL mixer is open, plays their
 * files on mixer channels. One static state holds the event list, the voice counter, the loaded
 * chunks and the map from voice to channel. Start() fills that map, and Stop() and SetVolume()
 * look voices up in it. A voice without a channel is still valid: its calls are recorded and make
 * no sound.
 */
#include "platform/device/AudioDevice.h"

#include <algorithm>
#include <map>
#include <set>

#include "platform/device/AudioClip.h"
#include "platform/core/Log.h"

#ifdef QM_HAVE_SDL_MIXER
#include <SDL.h>

#include "platform/device/MixerLibrary.h"
#endif

namespace qm {

namespace {
constexpr std::size_t kMaxEvents = 1000;

struct DeviceState {
    std::deque<AudioEvent> events;
    std::set<std::string> missingWarned;
    int nextVoice = 0;
    bool mixer = false;
#ifdef QM_HAVE_SDL_MIXER
    std::map<std::string, Mix_Chunk*> chunks;  // by file
    std::map<int, int> channels;               // voice -> mixer channel
#endif
};
DeviceState& S() {
    static DeviceState s;
    return s;
}

void Note(AudioEvent e) {
    auto& ev = S().events;
    ev.push_back(std::move(e));
    // Drops the oldest event past the limit, so a long run does not grow the list without bound.
    if (ev.size() > kMaxEvents) ev.pop_front();
}

// Maps 0..1 to the mixer's 0..128, rounded to nearest: 0.7 gives 89.6 + 0.5, cut to 90. Values
// outside the range are clamped first, so a one-shot scaled above 1 stops at full volume.
int Volume128(float v) { return static_cast<int>(std::clamp(v, 0.0f, 1.0f) * 128.0f + 0.5f); }
}  // namespace

bool AudioDevice::OpenMixer() {
#ifdef QM_HAVE_SDL_MIXER
    auto& s = S();
    // A second call keeps the open mixer with its chunks and channels.
    if (s.mixer) return true;
    const MixerLibrary& mix = MixerLibrary::Get();
    if (!mix.Usable()) {
        Log::Warning("AUDIO OUTPUT UNAVAILABLE, SILENT: " + mix.Failure());
        return false;
    }
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0 || mix.openAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        Log::Warning(std::string("AUDIO OUTPUT UNAVAILABLE, SILENT: ") + SDL_GetError());
        return false;
    }
    mix.allocateChannels(32);
    s.mixer = true;
    return true;
#else
    Log::Warning("AUDIO OUTPUT NOT BUILT IN, SILENT");
    return false;
#endif
}

void AudioDevice::CloseMixer() {
    auto& s = S();
    if (!s.mixer) return;
#ifdef QM_HAVE_SDL_MIXER
    const MixerLibrary& mix = MixerLibrary::Get();
    // Channels are halted before the chunks are freed, because a playing channel still reads its
    // chunk's memory. The chunks go before the mixer closes.
    mix.haltChannel(-1);
    for (auto& [file, chunk] : s.chunks) mix.freeChunk(chunk);
    s.chunks.clear();
    s.channels.clear();
    mix.closeAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
#endif
    s.mixer = false;
}

bool AudioDevice::MixerOpen() { return S().mixer; }

int AudioDevice::Start(const AudioClip& clip, float volume, float pitch, bool loop) {
    auto& s = S();
    // The number is given out before any playback is tried, so callers get a non-zero voice even
    // in silent runs or when the file fails to load.
    const int voice = ++s.nextVoice;
    Note({AudioEvent::Kind::Start, voice, clip.Name(), volume, pitch, loop});
#ifdef QM_HAVE_SDL_MIXER
    if (s.mixer && !clip.FilePath().empty()) {
        const MixerLibrary& mix = MixerLibrary::Get();
        // The reference points into the cache, so the loaded chunk is stored under its file and
        // later starts reuse it. A failed load leaves null there and is tried again at the next
        // start.
        Mix_Chunk*& chunk = s.chunks[clip.FilePath()];
        if (!chunk) chunk = mix.loadWav(clip.FilePath().c_str());
        if (chunk) {
            // -1 asks for a free channel; a loop count of -1 repeats without end and 0 plays once.
            // With no channel free the result is negative and the voice stays silent.
            const int channel = mix.playChannel(-1, chunk, loop ? -1 : 0);
            if (channel >= 0) {
                mix.volume(channel, Volume128(volume));
                // A channel is reused once its sound has ended, while the old voice may still be
                // in the map. If voice 3 finished on channel 0 and voice 9 now gets it, voice 3's
                // entry must go, or Stop(3) would halt voice 9.
                for (auto it = s.channels.begin(); it != s.channels.end();)
                    it = it->second == channel ? s.channels.erase(it) : std::next(it);
                s.channels[voice] = channel;
            }
        } else {
            Log::Warning("AUDIO FILE NOT PLAYABLE: " + clip.FilePath());
        }
    }
#endif
    return voice;
}

void AudioDevice::Stop(int voice) {
    Note({AudioEvent::Kind::Stop, voice, "", 0, 0, false});
#ifdef QM_HAVE_SDL_MIXER
    auto& s = S();
    // Erasing the entry makes a second Stop() of the same voice a recorded event with no effect on
    // the mixer.
    if (auto it = s.channels.find(voice); it != s.channels.end()) {
        MixerLibrary::Get().haltChannel(it->second);
        s.channels.erase(it);
    }
#endif
}

void AudioDevice::SetVolume(int voice, float volume) {
    Note({AudioEvent::Kind::Volume, voice, "", volume, 0, false});
#ifdef QM_HAVE_SDL_MIXER
    auto& s = S();
    if (auto it = s.channels.find(voice); it != s.channels.end())
        MixerLibrary::Get().volume(it->second, Volume128(volume));
#else
    (void)Volume128;
#endif
}

void AudioDevice::SetPitch(int voice, float pitch) { Note({AudioEvent::Kind::Pitch, voice, "", 0, pitch, false}); }

bool AudioDevice::FirstMissing(const std::string& clipName) { return S().missingWarned.insert(clipName).second; }

const std::deque<AudioEvent>& AudioDevice::Events() { return S().events; }

// Counts only the events still held: starts dropped at the limit or cleared are not included.
int AudioDevice::CountStarts(const std::string& clipName) {
    const auto& ev = S().events;
    return static_cast<int>(std::count_if(ev.begin(), ev.end(), [&](const AudioEvent& e) {
        return e.kind == AudioEvent::Kind::Start && e.clip == clipName;
    }));
}

void AudioDevice::ClearEvents() { S().events.clear(); }

void AudioDevice::Reset() {
    CloseMixer();
    auto& s = S();
    s.events.clear();
    s.missingWarned.clear();
    // Numbering restarts at 1, so voice numbers from before a reset must not be used after it.
    s.nextVoice = 0;
}

}  // namespace qm
