#pragma once
#include <deque>
#include <string>

namespace qm {

class AudioClip;

// What an audio source asked of the device.
struct AudioEvent {
    enum class Kind { Start, Stop, Volume, Pitch };
    Kind kind = Kind::Start;
    int voice = 0;
    std::string clip;
    float volume = 1;
    float pitch = 1;
    bool loop = false;
};

// The sound output. By default (headless runs and tests) it is silent and records what
// it is asked; a window run may open the SDL mixer (the library is loaded then, not at
// process start), which then also plays the clips' files. Pitch is recorded only. Voices are
// numbered from 1.
class AudioDevice {
public:
    static bool OpenMixer();
    static void CloseMixer();
    static bool MixerOpen();

    static int Start(const AudioClip& clip, float volume, float pitch, bool loop);
    static void Stop(int voice);
    static void SetVolume(int voice, float volume);
    static void SetPitch(int voice, float pitch);

    // True the first time a clip name is reported missing (one warning per clip).
    static bool FirstMissing(const std::string& clipName);

    static const std::deque<AudioEvent>& Events();  // up to 1000, oldest first
    static int CountStarts(const std::string& clipName);
    static void ClearEvents();
    static void Reset();  // closes the mixer, forgets events and warnings
};

}  // namespace qm
