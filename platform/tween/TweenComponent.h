#pragma once
#include <optional>

#include "platform/tween/AnimationCurve.h"
#include "platform/core/Component.h"
#include "platform/tween/Ease.h"
#include "platform/core/Signal.h"

namespace qm {

// How a tween component plays: once and stops, over and over from the start, or back
// and forth.
enum class TweenStyle { Once, Loop, PingPong };

// Base of the tween components that scenes and templates carry (a position bob, a colour
// blinker). The component plays while it is enabled on an active object: enabling starts
// play, the delay runs before the first play and again after ResetToBeginning, and each
// frame its Update moves a factor from 0 to 1
// (forward) or from 1 to 0 (reverse) over Duration() seconds. A Once tween that reaches its
// end samples the exact end, disables itself and raises OnFinished. The factor is eased by
// the curve when one is set, else by the ease (Linear by default), then handed to
// OnSample, which derived classes turn into their value between From and To.
// Copies (template instances) carry the settings, not the listeners or the play state.
class TweenComponent : public Component {
public:
    TweenComponent() = default;
    TweenComponent(const TweenComponent& other);

    float Duration() const { return duration_; }
    void SetDuration(float seconds) { duration_ = seconds > 0 ? seconds : 0; }
    float StartDelay() const { return delay_; }
    void SetStartDelay(float seconds) { delay_ = seconds > 0 ? seconds : 0; }
    TweenStyle Style() const { return style_; }
    void SetStyle(TweenStyle style) { style_ = style; }
    Ease GetEase() const { return ease_; }
    void SetEase(Ease ease) { ease_ = ease; }
    bool HasCurve() const { return curve_.has_value(); }
    const AnimationCurve* Curve() const { return curve_ ? &*curve_ : nullptr; }
    void SetCurve(AnimationCurve curve) { curve_ = std::move(curve); }
    void ClearCurve() { curve_.reset(); }
    bool IgnoreTimeScale() const { return ignoreTimeScale_; }
    void SetIgnoreTimeScale(bool ignore) { ignoreTimeScale_ = ignore; }

    // Raised when a Once tween reaches its end. Handlers may restart or destroy the tween.
    Signal<>& OnFinished() { return onFinished_; }

    // Plays towards To (forward) or towards From (reverse) from where it is, enabling the
    // component.
    void PlayForward() { Play(true); }
    void PlayReverse() { Play(false); }
    void Play(bool forward);
    // Back to the beginning of the current direction (From when forward), sampled at once;
    // the delay runs again on the next play.
    void ResetToBeginning();
    // Plays from the beginning: ResetToBeginning and PlayForward.
    void Restart();
    // Where the play is, 0 ... 1, before easing.
    float Factor() const { return factor_; }
    void SetFactor(float factor);
    bool IsForward() const { return direction_ > 0; }
    // Applies the value at a factor (eased as configured) without moving the play.
    void Sample(float factor, bool finished);

protected:
    // Set the value for an eased factor (0 = From, 1 = To; back and elastic eases and
    // curves may go beyond).
    virtual void OnSample(float eased, bool finished) = 0;

    void OnEnable() override;
    void Update() override;

private:
    void BeginDelayIfPending();

    float duration_ = 1;
    float delay_ = 0;
    TweenStyle style_ = TweenStyle::Once;
    Ease ease_ = Ease::Linear;
    std::optional<AnimationCurve> curve_;
    bool ignoreTimeScale_ = false;
    Signal<> onFinished_;

    float factor_ = 0;
    int direction_ = 1;
    float delayLeft_ = 0;
    bool delayPending_ = true;
};

}  // namespace qm
