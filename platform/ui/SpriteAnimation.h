#pragma once
#include <string>
#include <vector>

#include "platform/core/Behaviour.h"

namespace qm {

// Plays the frames of the sprite on its object: every sprite of its atlas whose name starts
// with the prefix, in name order (numbers compared as numbers), framesPerSecond frames a
// second, looping or stopping on the last frame. A run that does not loop always ends
// (IsPlaying turns false): after its last frame has shown for a frame's time, at once when
// the prefix names no sprite.
class SpriteAnimation : public Cloneable<SpriteAnimation, Behaviour> {
public:
    int framesPerSecond = 30;
    bool loop = true;
    bool snap = true;  // make each frame pixel-perfect

    const std::string& NamePrefix() const { return prefix_; }
    void SetNamePrefix(std::string prefix);
    // Reads the frame list from the atlas again.
    void RebuildSpriteList();
    const std::vector<std::string>& Frames() const { return frames_; }
    int FrameIndex() const { return index_; }
    void SetFrameIndex(int index);

    void Play() { playing_ = true; }
    void Pause() { playing_ = false; }
    // Back to the first frame and playing.
    void ResetToBeginning();
    bool IsPlaying() const { return playing_; }

protected:
    void Start() override;
    void Update() override;

private:
    void Show();
    std::string prefix_;
    std::vector<std::string> frames_;
    int index_ = 0;
    float time_ = 0;
    bool playing_ = true;
};

}  // namespace qm
