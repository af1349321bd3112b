#pragma once
#include <functional>
#include <utility>

#include "platform/core/Mathf.h"
#include "platform/tween/Tween.h"
#include "platform/core/Vec.h"

namespace qm {

namespace tween_detail {
inline float Snap(float v) { return Mathf::Round(v); }
inline Vec2 Snap(Vec2 v) { return {Snap(v.x), Snap(v.y)}; }
inline Vec3 Snap(Vec3 v) { return {Snap(v.x), Snap(v.y), Snap(v.z)}; }
inline Color Snap(Color c) { return {Snap(c.r), Snap(c.g), Snap(c.b), Snap(c.a)}; }
}  // namespace tween_detail

// A tween of one value reached through a getter and a setter: float, Vec2, Vec3 or Color
// (colour components may go above 1). The start value is read when the tween first plays
// (after its delay) unless it was given (Tweens::FromTo) or From() was used.
template <class T>
class Tweener : public Tween {
public:
    using Getter = std::function<T()>;
    using Setter = std::function<void(T)>;

    Tweener(Getter get, Setter set, T end, float duration)
        : get_(std::move(get)), set_(std::move(set)), endArg_(end) {
        SetDurationInternal(duration);
    }

    // Fixes the start value and writes it at once (from-to tweens).
    void SetStartValue(T start) {
        start_ = start;
        fixedStart_ = true;
        Write(start);
    }

    T StartValue() const { return start_; }
    T EndValue() const { return end_; }

protected:
    void Startup() override {
        if (!fixedStart_) start_ = Read();
        end_ = IsRelative() ? start_ + endArg_ : endArg_;
    }

    void ApplyTimeline(double time, int loop, bool /*callbacks*/) override {
        float f = EasedFraction(time);
        T base = start_;
        T top = end_;
        if (GetLoopType() == LoopType::Incremental && loop > 0) {
            T step = (end_ - start_) * static_cast<float>(loop);
            base = base + step;
            top = top + step;
        }
        T v = f == 0.0f ? base : f == 1.0f ? top : base + (top - base) * f;
        if (IsSnapping()) v = tween_detail::Snap(v);
        Write(v);
    }

    bool MakeFrom(bool relative) override {
        T current = Read();
        start_ = relative ? current + endArg_ : endArg_;
        end_ = current;
        fixedStart_ = true;
        MarkStartedUp();
        Write(IsSnapping() ? tween_detail::Snap(start_) : start_);
        return true;
    }

    // Through the getter and the setter; a tween of a value it reaches itself (a transform's,
    // through its object's handle) reads and writes it here instead, with neither.
    virtual T Read() const { return get_ ? get_() : T{}; }
    virtual void Write(T v) const {
        if (set_) set_(v);
    }

    Getter get_;
    Setter set_;
    T endArg_;
    T start_{};
    T end_{};
    bool fixedStart_ = false;
};

}  // namespace qm
