/*
 * Plays one main clip and overlapping one-shots through AudioDevice and decides by its own clock
 * when they end. StartVoice() obtains a device voice, Update() advances its elapsed time against
 * the clip length, and EndVoice() stops it and zeroes the record. The device does not report that
 * a sound has finished, so IsPlaying() depends on Update() running.
 */
#include "platform/device/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "platform/device/AudioDevice.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"

namespace qm {

// main_ and oneShots_ are left out on purpose: a copied voice number would let the copy stop or
// change the original's sound.
AudioSource::AudioSource(const AudioSource& other)
    : Cloneable<AudioSource>(other),
      clip_(other.clip_),
      loop_(other.loop_),
      volume_(other.volume_),
      pitch_(other.pitch_),
      mute_(other.mute_) {}

void AudioSource::SetClip(std::shared_ptr<AudioClip> clip) {
    // Setting the same clip again leaves it playing.
    if (clip == clip_) return;
    EndVoice(main_);
    clip_ = std::move(clip);
}

void AudioSource::SetVolume(float volume) {
    // A NaN would pass through clamp, so non-finite volumes become 0.
    volume_ = std::isfinite(volume) ? std::clamp(volume, 0.0f, 1.0f) : 0.0f;
    if (main_.voice) AudioDevice::SetVolume(main_.voice, OutputVolume(1));
    for (auto& v : oneShots_) AudioDevice::SetVolume(v.voice, OutputVolume(v.scale));
}

void AudioSource::SetPitch(float pitch) {
    // A NaN pitch would make elapsed NaN, and the end test in Update() would then never be true.
    pitch_ = std::isfinite(pitch) ? pitch : 1.0f;
    if (main_.voice) AudioDevice::SetPitch(main_.voice, pitch_);
}

void AudioSource::SetMute(bool mute) {
    if (mute == mute_) return;
    mute_ = mute;
    // Sends the output volumes again; OutputVolume() gives 0 while muted, and volume_ keeps the
    // setting for unmuting.
    SetVolume(volume_);
}

bool AudioSource::StartVoice(Voice& v, std::shared_ptr<AudioClip> clip, float scale, bool loop) {
    if (!clip) {
        Log::Warning("AUDIO SOURCE HAS NO CLIP: " + (HasOwner() ? gameObject().Name() : std::string("?")));
        return false;
    }
    // A source without an owner skips this test and may play.
    if (HasOwner() && !IsActiveAndEnabled()) {
        Log::Warning("AUDIO SOURCE IS NOT ACTIVE: " + gameObject().Name());
        return false;
    }
    if (clip->IsMissing() && AudioDevice::FirstMissing(clip->Name()))
        Log::Warning("AUDIO CLIP MISSING, PLAYING SILENCE: " + clip->Name());
    v.clip = std::move(clip);
    v.scale = scale;
    v.loop = loop;
    v.elapsed = 0;
    v.voice = AudioDevice::Start(*v.clip, OutputVolume(scale), pitch_, loop);
    return true;
}

void AudioSource::EndVoice(Voice& v) {
    if (v.voice) AudioDevice::Stop(v.voice);
    v = Voice{};
}

void AudioSource::Play() {
    EndVoice(main_);
    StartVoice(main_, clip_, 1.0f, loop_);
}

void AudioSource::PlayOneShot(std::shared_ptr<AudioClip> clip, float volumeScale) {
    Voice v;
    // The scale has no upper limit here: volume 0.5 with scale 2 gives 1.0. The sound is stored
    // only if it started, so oneShots_ holds live voices.
    if (StartVoice(v, std::move(clip), std::isfinite(volumeScale) ? std::max(0.0f, volumeScale) : 0.0f, false))
        oneShots_.push_back(std::move(v));
}

void AudioSource::Stop() {
    EndVoice(main_);
    for (auto& v : oneShots_) EndVoice(v);
    oneShots_.clear();
}

bool AudioSource::IsPlaying() const { return main_.voice != 0 || !oneShots_.empty(); }

void AudioSource::Update() {
    // The absolute value lets time run forward at a negative pitch. At pitch 2 a 2-second clip
    // ends after 1 second.
    const double step = static_cast<double>(Time::UnscaledDeltaTime()) * std::fabs(pitch_);
    auto advance = [step](Voice& v) {
        v.elapsed += step;
        if (v.loop) {
            // Wraps the position: 2.5 seconds into a 2-second loop becomes 0.5. An unknown length
            // of 0 is not wrapped, as fmod by 0 gives NaN.
            if (v.clip->Length() > 0) v.elapsed = std::fmod(v.elapsed, v.clip->Length());
            return false;
        }
        // With length 0, as for a missing clip, this is true at the first update.
        return v.elapsed >= v.clip->Length();
    };
    if (main_.voice && advance(main_)) EndVoice(main_);
    for (auto& v : oneShots_)
        if (advance(v)) EndVoice(v);
    // EndVoice() set ended voices to 0, which marks them for removal; erasing inside the loop
    // above would invalidate its iterators.
    oneShots_.erase(std::remove_if(oneShots_.begin(), oneShots_.end(), [](const Voice& v) { return v.voice == 0; }),
                    oneShots_.end());
}

}  // namespace qm
