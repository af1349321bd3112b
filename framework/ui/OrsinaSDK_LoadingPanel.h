#pragma once
#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/Handle.h"
#include "platform/tween/Tween.h"

namespace qm {

class GameObject;
class Label;

// The loading overlay: covers the screen, spins its icon one degree per frame and types
// typeText into its label one character every 0.3 s, endlessly (with no text to type the
// label keeps what the template shows). It hides itself once two completions have come in:
// one after lessShowTime seconds, the other from a caller through SetFinishedStemp.
class OrsinaSDK_LoadingPanel : public Behaviour {
public:
    static constexpr float kTypeStep = 0.3f;

    Handle<Label> txt;
    float lessShowTime = 0.5f;
    Handle<GameObject> icon;
    std::string typeText;

    virtual void showLoading();
    virtual void hideLoading();
    void loadOver();
    virtual void showAni();

    int finishedStemp() const { return finishedStemp_; }
    // Stores the count; a count above 1 hides the overlay.
    void SetFinishedStemp(int value);
    bool isShow() const { return isShow_; }
    const SequencePtr& sequence() const { return sequence_; }

protected:
    void Update() override;

private:
    SequencePtr sequence_;
    TweenPtr minimumTime_;
    int finishedStemp_ = 0;
    bool isShow_ = false;
    float totleTime_ = 5;
    float time_ = 0;
};

}  // namespace qm
