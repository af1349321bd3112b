#pragma once
#include <memory>
#include <vector>

#include "platform/device/AudioClip.h"
#include "platform/core/Component.h"

namespace qm {

// A sound source on a scene object: a clip played (looping or once) at a volume and
// pitch, plus overlapping one-shot sounds. Playback time runs with real frame time (the
// time scale does not slow sounds) times the pitch. Missing clips play silence and warn
// once per clip. Disabling or destroying the source stops it.
class AudioSource : public Cloneable<AudioSource> {
public:
    AudioSource() = default;
    // Copies carry the settings, not what is playing.
    AudioSource(const AudioSource& other);

    const std::shared_ptr<AudioClip>& Clip() const { return clip_; }
    // A new clip stops the current one.
    void SetClip(std::shared_ptr<AudioClip> clip);
    bool Loop() const { return loop_; }
    void SetLoop(bool loop) { loop_ = loop; }
    float Volume() const { return volume_; }
    void SetVolume(float volume);  // clamped to 0..1
    float Pitch() const { return pitch_; }
    void SetPitch(float pitch);
    bool Mute() const { return mute_; }
    void SetMute(bool mute);

    void Play();
    void PlayOneShot(std::shared_ptr<AudioClip> clip, float volumeScale = 1.0f);
    void Stop();  // the clip and every one-shot
    bool IsPlaying() const;
    // Seconds into the current clip.
    double PlaybackTime() const { return main_.voice ? main_.elapsed : 0.0; }

    std::string TypeName() const override { return "AudioSource"; }

protected:
    void Update() override;
    void OnDisable() override { Stop(); }
    void OnDestroy() override { Stop(); }

private:
    struct Voice {
        int voice = 0;
        std::shared_ptr<AudioClip> clip;
        double elapsed = 0;
        float scale = 1;
        bool loop = false;
    };
    float OutputVolume(float scale) const { return mute_ ? 0.0f : volume_ * scale; }
    bool StartVoice(Voice& v, std::shared_ptr<AudioClip> clip, float scale, bool loop);
    static void EndVoice(Voice& v);

    std::shared_ptr<AudioClip> clip_;
    bool loop_ = false;
    float volume_ = 1;
    float pitch_ = 1;
    bool mute_ = false;
    Voice main_;
    std::vector<Voice> oneShots_;
};

}  // namespace qm
