#include "platform/tween/TweenComponent.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Time.h"

namespace qm {

namespace {
constexpr float kEndSlack = 1e-5f;
}  // namespace

TweenComponent::TweenComponent(const TweenComponent& other)
    : Component(other),
      duration_(other.duration_),
      delay_(other.delay_),
      style_(other.style_),
      ease_(other.ease_),
      curve_(other.curve_),
      ignoreTimeScale_(other.ignoreTimeScale_) {}

// Enabling resumes the play; the delay starts with the first update after a reset.
void TweenComponent::OnEnable() {}

void TweenComponent::BeginDelayIfPending() {
    if (delayPending_) {
        delayPending_ = false;
        delayLeft_ = delay_;
    }
}

void TweenComponent::Play(bool forward) {
    direction_ = forward ? 1 : -1;
    SetEnabled(true);
}

void TweenComponent::ResetToBeginning() {
    delayPending_ = true;
    delayLeft_ = 0;
    factor_ = direction_ < 0 ? 1.0f : 0.0f;
    Sample(factor_, false);
}

void TweenComponent::Restart() {
    direction_ = 1;
    ResetToBeginning();
    PlayForward();
}

void TweenComponent::SetFactor(float factor) {
    factor_ = std::clamp(factor, 0.0f, 1.0f);
    Sample(factor_, false);
}

void TweenComponent::Sample(float factor, bool finished) {
    if (!HasOwner()) return;
    float x = std::clamp(factor, 0.0f, 1.0f);
    float eased;
    if (curve_ && !curve_->Empty()) {
        float t = x >= 1.0f ? curve_->EndTime() : curve_->StartTime() + (curve_->EndTime() - curve_->StartTime()) * x;
        eased = curve_->Evaluate(t);
    } else {
        eased = EaseEvaluate(ease_, x, 1.0f);
    }
    OnSample(eased, finished);
}

void TweenComponent::Update() {
    float dt = ignoreTimeScale_ ? Time::UnscaledDeltaTime() : Time::DeltaTime();
    BeginDelayIfPending();
    if (delayLeft_ > 0) {
        delayLeft_ -= dt;
        if (delayLeft_ > 0) return;
        dt = -delayLeft_;
        delayLeft_ = 0;
    }
    const float step = duration_ > 0 ? dt / duration_ : 1.0f;
    if (duration_ <= 0 && style_ != TweenStyle::Once) {
        // Without a duration there is nothing to loop through: show the end it heads for.
        Sample(direction_ > 0 ? 1.0f : 0.0f, false);
        return;
    }
    factor_ += step * static_cast<float>(direction_);
    switch (style_) {
        case TweenStyle::Loop:
            if (factor_ > 1.0f || factor_ < 0.0f) factor_ -= std::floor(factor_);
            break;
        case TweenStyle::PingPong:
            // Bounce off either end as often as the step asks.
            while (factor_ > 1.0f || factor_ < 0.0f) {
                if (factor_ > 1.0f) factor_ = 2.0f - factor_;
                else factor_ = -factor_;
                direction_ = -direction_;
            }
            break;
        case TweenStyle::Once: {
            // A hair short of the end counts as there, so float steps do not leave a frame over.
            bool done = direction_ > 0 ? factor_ >= 1.0f - kEndSlack : factor_ <= kEndSlack;
            if (done) {
                factor_ = direction_ > 0 ? 1.0f : 0.0f;
                Sample(factor_, true);
                SetEnabled(false);
                onFinished_.Raise();
                return;
            }
            break;
        }
    }
    Sample(factor_, false);
}

}  // namespace qm
