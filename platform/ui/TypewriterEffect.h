#pragma once
#include <functional>

#include "platform/core/Behaviour.h"

namespace qm {

// Reveals the label on its object a character at a time, charsPerSecond characters a second
// of frame time (a full stop, question or exclamation mark waits delayOnPeriod longer).
class TypewriterEffect : public Cloneable<TypewriterEffect, Behaviour> {
public:
    float charsPerSecond = 20;
    float delayOnPeriod = 0;
    std::function<void()> onFinished;

    // Starts again from no characters.
    void ResetToBeginning();
    // Shows the whole text at once.
    void Finish();
    bool IsActive() const { return active_; }

protected:
    void OnEnable() override;
    void Update() override;

private:
    float time_ = 0;
    int shown_ = 0;
    bool active_ = false;
};

}  // namespace qm
