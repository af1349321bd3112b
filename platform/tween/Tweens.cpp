/*
 * Makes tweens of free values and of transforms, and controls the running ones by target, by id or
 * all together. A factory builds a tween object and registers it with TweenManager; the transform
 * shortcuts also set the object as target, which files the tween for by-target control. Startup
 * later reads the start value, and ApplyTimeline turns each point in time into one write.
 * Transforms are reached through handles, so a tween that outlives its object writes nothing.
 * Control calls first copy the matching tweens and then act on the copy, as callbacks may add or
 * end tweens.
 */
#include "platform/tween/Tweens.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/tween/TweenManager.h"

namespace qm {

namespace {

// --- Tweens of the shortcuts ---

// Only time and callbacks.
class IntervalTween : public Tween {
public:
    explicit IntervalTween(float duration) { SetDurationInternal(duration); }

protected:
    // There is no value to write; Delay uses this tween for its duration and its completion
    // callback alone.
    void ApplyTimeline(double, int, bool) override {}
};

// z rotation the short way round.
class RotateTween : public Tweener<float> {
public:
    using Tweener<float>::Tweener;

protected:
    // Moves the start, not the end, so that the tween finishes on the angle as given. From 350 to
    // 10, the remainder is -340, which becomes 20, and the start becomes -10: the turn runs from
    // -10 to 10. A half turn comes out as +180 from either side, and 0 to 360 gives no turn at
    // all.
    void Startup() override {
        Tweener<float>::Startup();
        // A relative turn keeps its full size, so 720 degrees stays two turns.
        if (IsRelative()) return;
        float delta = std::fmod(end_ - start_, 360.0f);
        if (delta > 180) delta -= 360;
        if (delta <= -180) delta += 360;
        start_ = end_ - delta;
    }
};

// A tween of a transform's local position, world position or scale, reached through its
// object's handle on every read and write, with neither a getter nor a setter to make: a
// handle held by a std::function is a heap block, and a refill starts dozens of moves a frame.
// Once the object is gone it reads a zero position or a unit scale and writes nothing.
enum class TransformValue { LocalPosition, Position, Scale };

class TransformTweener : public Tweener<Vec3> {
public:
    // The base gets null functions, which is sound only because Read and Write are both overridden
    // below and never fall back on them.
    TransformTweener(Handle<GameObject> object, TransformValue value, Vec3 end, float duration)
        : Tweener<Vec3>(nullptr, nullptr, end, duration), object_(std::move(object)), value_(value) {}

protected:
    // Called by the base when it needs the current value, in Startup and in MakeFrom. The handle
    // is resolved on each call, so no pointer to the object is kept between frames.
    Vec3 Read() const override {
        const GameObject* o = object_.Get();
        if (!o) return value_ == TransformValue::Scale ? Vec3::One() : Vec3{};
        const Transform& t = o->transform();
        switch (value_) {
            case TransformValue::LocalPosition: return t.LocalPosition();
            case TransformValue::Position: return t.Position();
            case TransformValue::Scale: return t.LocalScale();
        }
        return Vec3{};
    }
    void Write(Vec3 v) const override {
        GameObject* o = object_.Get();
        if (!o) return;
        Transform& t = o->transform();
        switch (value_) {
            case TransformValue::LocalPosition: t.SetLocalPosition(v); break;
            case TransformValue::Position: t.SetPosition(v); break;
            case TransformValue::Scale: t.SetLocalScale(v); break;
        }
    }

private:
    Handle<GameObject> object_;
    TransformValue value_;
};

// Registers the tween without a target. Callers pass the result on to OnTransform, without which
// by-target control would not find it.
TweenPtr MakeTransformTween(GameObject& object, TransformValue value, Vec3 end, float duration) {
    auto t = std::make_shared<TransformTweener>(object.GetHandle(), value, end, duration);
    TweenManager::I().Add(t);
    return t;
}

// A value that leaves its start along a path of offsets and comes back to it (punch, shake).
class OffsetTween : public Tween {
public:
    using Getter = std::function<Vec3()>;
    using Setter = std::function<void(Vec3)>;

    // points: offsets at equal spacing over the duration, first and last zero.
    OffsetTween(Getter get, Setter set, std::vector<Vec3> points, float duration, bool smooth)
        : get_(std::move(get)), set_(std::move(set)), points_(std::move(points)), smooth_(smooth) {
        SetDurationInternal(duration);
        // Linear keeps the points evenly spaced in time; another ease would crowd the swings
        // towards one end.
        ease_ = Ease::Linear;
    }

protected:
    // The base is read when play starts, not when the tween is made, so the offsets are added to
    // wherever the value is by then.
    void Startup() override { base_ = get_ ? get_() : Vec3{}; }

    // The loop number is ignored: each loop runs the same path around the same base, with no shift
    // from one loop to the next.
    void ApplyTimeline(double time, int, bool) override {
        float f = EasedFraction(time);
        Vec3 v = base_;
        // At 0, at 1 and beyond them the value is exactly the base, so the tween leaves nothing
        // behind when it ends. The size test also keeps the unsigned subtractions below from
        // wrapping around.
        if (f > 0 && f < 1 && points_.size() >= 2) {
            float pos = f * static_cast<float>(points_.size() - 1);
            // With 5 points and f = 0.6, pos is 2.4, so the value lies 0.4 of the way from point 2
            // to point 3. The limit covers an f just under 1 whose product rounds up to 4: i stays
            // 3 and s becomes 1, still inside the array.
            std::size_t i = std::min(static_cast<std::size_t>(pos), points_.size() - 2);
            float s = pos - static_cast<float>(i);
            // Slows the value down at each point, so that swings turn without a jerk: 0.4 becomes
            // 0.352, while 0, 0.5 and 1 stay as they are.
            if (smooth_) s = s * s * (3 - 2 * s);
            v = base_ + points_[i] + (points_[i + 1] - points_[i]) * s;
        }
        if (IsSnapping()) v = tween_detail::Snap(v);
        if (set_) set_(v);
    }

private:
    Getter get_;
    Setter set_;
    std::vector<Vec3> points_;
    bool smooth_;
    Vec3 base_{};
};

// Hops along the way to an end point.
class JumpTween : public Tween {
public:
    // Zero or negative jumps count as one, so the path has at least one hop.
    JumpTween(std::function<Vec3()> get, std::function<void(Vec3)> set, Vec3 end, float height, int jumps,
              float duration)
        : get_(std::move(get)), set_(std::move(set)), endArg_(end), height_(height), jumps_(std::max(1, jumps)) {
        SetDurationInternal(duration);
    }

protected:
    void Startup() override {
        start_ = get_ ? get_() : Vec3{};
        end_ = IsRelative() ? start_ + endArg_ : endArg_;
    }

    // The loop number is ignored, so repeated loops hop over the same stretch again.
    void ApplyTimeline(double time, int, bool) override {
        float f = EasedFraction(time);
        Vec3 v;
        // An ease that overshoots is held at the two ends here, so the object never passes its end
        // point or dips below the start of the first hop.
        if (f >= 1) {
            v = end_;
        } else if (f <= 0) {
            v = start_;
        } else {
            v = start_ + (end_ - start_) * f;
            // The fraction within the current hop drives a parabola that is 0 at both ends and 1
            // in the middle. With 2 jumps and height 3, f = 0.25 gives hop 0.5 and lifts y by the
            // full 3; f = 0.5 gives hop 0, back on the straight line between the hops. The lift is
            // added to y only.
            float hop = f * static_cast<float>(jumps_);
            hop -= std::floor(hop);
            v.y += height_ * 4 * hop * (1 - hop);
        }
        if (IsSnapping()) v = tween_detail::Snap(v);
        if (set_) set_(v);
    }

private:
    std::function<Vec3()> get_;
    std::function<void(Vec3)> set_;
    Vec3 endArg_, start_{}, end_{};
    float height_;
    int jumps_;
};

// Vibrato is a rate per second: 10 over 0.5 seconds gives 5 swings. The lower limit of 2 leaves at
// least one real offset between the two zero points, even for a very short or zero duration.
int SwingCount(int vibrato, float duration) {
    return std::max(2, static_cast<int>(std::lround(static_cast<double>(vibrato) * duration)));
}

// Gives n + 1 points, with the odd ones towards the strength and the even ones to the other side,
// scaled by elasticity, all shrinking towards the end. With strength 10, n = 5 and elasticity 0.5,
// the points are 0, 10, -3.75, 5, -1.25 and 0. Elasticity 0 puts the even points on the start
// itself, so the value never swings past it.
std::vector<Vec3> PunchPath(Vec3 strength, float duration, int vibrato, float elasticity) {
    const int n = SwingCount(vibrato, duration);
    elasticity = std::clamp(elasticity, 0.0f, 1.0f);
    std::vector<Vec3> points;
    points.push_back({});
    for (int k = 1; k < n; ++k) {
        float size = n > 2 ? 1.0f - static_cast<float>(k - 1) / static_cast<float>(n - 1) : 1.0f;
        points.push_back(k % 2 == 1 ? strength * size : strength * (-size * elasticity));
    }
    points.push_back({});
    return points;
}

// A small generator of the shake pattern, apart from the game's random numbers.
float NextUnit(unsigned& state) {
    // These xorshift steps would keep a zero state at zero for ever, which is why ShakePath swaps
    // a zero seed for 1.
    state ^= state << 13;
    state ^= state >> 17;
    state ^= state << 5;
    // The remainder runs from 0 to 20000, so 0 gives -1, 10000 gives 0 and 15000 gives 0.5.
    return static_cast<float>(state % 20001u) / 10000.0f - 1.0f;  // -1 ... 1
}

std::vector<Vec3> ShakePath(Vec3 strength, float duration, int vibrato, bool fadeOut) {
    const int n = SwingCount(vibrato, duration);
    // Every call takes the next seed, so two shakes with equal settings still differ. The counter
    // restarts when the manager drops all tweens, so the same order of shakes after that gives the
    // same patterns.
    unsigned state = 0x9E3779B9u ^ (TweenManager::I().NextShakeSeed() * 2654435761u);
    if (state == 0) state = 1;
    std::vector<Vec3> points;
    points.push_back({});
    float lastSign = 1;
    for (int k = 1; k < n; ++k) {
        // With n = 5 the fading sizes are 1, 0.8, 0.6 and 0.4, and the closing zero point ends the
        // shake. Without the fade each size is 1.
        float size = fadeOut ? 1.0f - static_cast<float>(k - 1) / static_cast<float>(n) : 1.0f;
        // Each jump goes to the other side of the start, by a random part of the strength.
        lastSign = -lastSign;
        // Each part lies between 0.5 and 1, so no jump is too small to see next to the others.
        // Braces fix the order of the three draws as x, y, z, which keeps a pattern the same for a
        // given seed.
        Vec3 r{0.5f + 0.5f * std::fabs(NextUnit(state)), 0.5f + 0.5f * std::fabs(NextUnit(state)),
               0.5f + 0.5f * std::fabs(NextUnit(state))};
        // y draws its own sign while x and z switch sides together; otherwise the shake would run
        // back and forth along one diagonal.
        float sy = NextUnit(state) < 0 ? -1.0f : 1.0f;
        points.push_back({strength.x * r.x * lastSign * size, strength.y * r.y * sy * size,
                          strength.z * r.z * lastSign * size});
    }
    points.push_back({});
    return points;
}

// Shared by the To overloads. It sets no target, so by-target control finds the tween only once
// the caller has set one.
template <class T>
TweenPtr MakeValue(std::function<T()> get, std::function<void(T)> set, T end, float duration) {
    auto t = std::make_shared<Tweener<T>>(std::move(get), std::move(set), end, duration);
    TweenManager::I().Add(t);
    return t;
}

template <class T>
TweenPtr MakeFromTo(std::function<T()> get, std::function<void(T)> set, T start, T end, float duration) {
    auto t = std::make_shared<Tweener<T>>(std::move(get), std::move(set), end, duration);
    // Writes the start value through the setter right here, before any frame has run, so the value
    // jumps to it even if a delay is set on the returned tween.
    t->SetStartValue(start);
    TweenManager::I().Add(t);
    return t;
}

// The target is set after registration, and the setter then files the tween under its object.
// Snapping is only ever turned on here, never off, and the same tween comes back for chaining.
TweenPtr OnTransform(const TweenPtr& t, GameObject& object, bool snapping = false) {
    t->SetTarget(&object, TweenPart::Transform);
    if (snapping) t->SetSnapping(true);
    return t;
}

// Getter and setter pairs over a transform, reached through the object's handle.
struct TransformAccess {
    Handle<GameObject> h;
    // Gives nullptr once the object is gone. The pointer is meant for the one read or write at
    // hand; the accessors below ask for it afresh on each call and must not store it.
    Transform* T() const {
        GameObject* o = h.Get();
        return o ? &o->transform() : nullptr;
    }
};

std::function<Vec3()> GetLocalPosition(TransformAccess a) {
    return [a] { auto* t = a.T(); return t ? t->LocalPosition() : Vec3{}; };
}
std::function<void(Vec3)> SetLocalPosition(TransformAccess a) {
    return [a](Vec3 v) { if (auto* t = a.T()) t->SetLocalPosition(v); };
}
std::function<Vec3()> GetPosition(TransformAccess a) {
    return [a] { auto* t = a.T(); return t ? t->Position() : Vec3{}; };
}
std::function<void(Vec3)> SetPosition(TransformAccess a) {
    return [a](Vec3 v) { if (auto* t = a.T()) t->SetPosition(v); };
}
// A missing object reads as scale one, the neutral scale, where positions and rotations read as
// zero.
std::function<Vec3()> GetScale(TransformAccess a) {
    return [a] { auto* t = a.T(); return t ? t->LocalScale() : Vec3::One(); };
}
std::function<void(Vec3)> SetScale(TransformAccess a) {
    return [a](Vec3 v) { if (auto* t = a.T()) t->SetLocalScale(v); };
}
// Carries the angle in x, with y and z at zero, so that OffsetTween can swing a rotation with the
// same Vec3 path it uses for positions and scales.
std::function<Vec3()> GetRotationAsVec(TransformAccess a) {
    return [a] { auto* t = a.T(); return Vec3{t ? t->LocalRotationZ() : 0.0f, 0, 0}; };
}
// The counterpart of GetRotationAsVec: only x is written back, so the strength of a rotation path
// must be in x.
std::function<void(Vec3)> SetRotationFromVec(TransformAccess a) {
    return [a](Vec3 v) { if (auto* t = a.T()) t->SetLocalRotationZ(v.x); };
}

// Common end of the punch and shake shortcuts. Punches ask for smooth swings; shakes pass false
// and run in straight lines from point to point, which keeps them abrupt.
TweenPtr MakeOffset(GameObject& object, std::function<Vec3()> get, std::function<void(Vec3)> set,
                    std::vector<Vec3> path, float duration, bool smooth) {
    auto t = std::make_shared<OffsetTween>(std::move(get), std::move(set), std::move(path), duration, smooth);
    TweenManager::I().Add(t);
    return OnTransform(t, object);
}

}  // namespace

// --- Any value ---

TweenPtr Tweens::To(std::function<float()> get, std::function<void(float)> set, float end, float duration) {
    // The getter is first called when the tween starts or is turned into a from tween, so whatever
    // it captures must last until then, and what the setter captures for as long as the tween
    // plays.
    return MakeValue<float>(std::move(get), std::move(set), end, duration);
}
TweenPtr Tweens::To(std::function<Vec2()> get, std::function<void(Vec2)> set, Vec2 end, float duration) {
    return MakeValue<Vec2>(std::move(get), std::move(set), end, duration);
}
TweenPtr Tweens::To(std::function<Vec3()> get, std::function<void(Vec3)> set, Vec3 end, float duration) {
    return MakeValue<Vec3>(std::move(get), std::move(set), end, duration);
}
TweenPtr Tweens::To(std::function<Color()> get, std::function<void(Color)> set, Color end, float duration) {
    return MakeValue<Color>(std::move(get), std::move(set), end, duration);
}
TweenPtr Tweens::FromTo(std::function<float()> get, std::function<void(float)> set, float start, float end,
                        float duration) {
    return MakeFromTo<float>(std::move(get), std::move(set), start, end, duration);
}
TweenPtr Tweens::FromTo(std::function<Vec2()> get, std::function<void(Vec2)> set, Vec2 start, Vec2 end,
                        float duration) {
    return MakeFromTo<Vec2>(std::move(get), std::move(set), start, end, duration);
}
TweenPtr Tweens::FromTo(std::function<Vec3()> get, std::function<void(Vec3)> set, Vec3 start, Vec3 end,
                        float duration) {
    return MakeFromTo<Vec3>(std::move(get), std::move(set), start, end, duration);
}
TweenPtr Tweens::FromTo(std::function<Color()> get, std::function<void(Color)> set, Color start, Color end,
                        float duration) {
    return MakeFromTo<Color>(std::move(get), std::move(set), start, end, duration);
}

// An empty callback is not attached, which leaves a plain timer. Adding the callback after
// registration loses nothing, since a tween first moves in an update, never inside Add.
TweenPtr Tweens::Delay(float seconds, std::function<void()> onComplete) {
    auto t = std::make_shared<IntervalTween>(seconds);
    TweenManager::I().Add(t);
    if (onComplete) t->OnComplete(std::move(onComplete));
    return t;
}

// --- Transform shortcuts ---

TweenPtr Tweens::MoveLocal(GameObject& object, Vec3 end, float duration, bool snapping) {
    return OnTransform(MakeTransformTween(object, TransformValue::LocalPosition, end, duration), object, snapping);
}

// Each write reads the whole position again and replaces x alone, so a MoveLocalY or another
// change to y or z can run on the same object at the same time. MoveLocal writes all three parts
// and would overwrite them.
TweenPtr Tweens::MoveLocalX(GameObject& object, float end, float duration, bool snapping) {
    TransformAccess a{object.GetHandle()};
    auto get = [a] { auto* t = a.T(); return t ? t->LocalPosition().x : 0.0f; };
    auto set = [a](float x) {
        if (auto* t = a.T()) {
            Vec3 p = t->LocalPosition();
            p.x = x;
            t->SetLocalPosition(p);
        }
    };
    return OnTransform(To(get, set, end, duration), object, snapping);
}

TweenPtr Tweens::MoveLocalY(GameObject& object, float end, float duration, bool snapping) {
    TransformAccess a{object.GetHandle()};
    auto get = [a] { auto* t = a.T(); return t ? t->LocalPosition().y : 0.0f; };
    auto set = [a](float y) {
        if (auto* t = a.T()) {
            Vec3 p = t->LocalPosition();
            p.y = y;
            t->SetLocalPosition(p);
        }
    };
    return OnTransform(To(get, set, end, duration), object, snapping);
}

TweenPtr Tweens::Move(GameObject& object, Vec3 end, float duration, bool snapping) {
    return OnTransform(MakeTransformTween(object, TransformValue::Position, end, duration), object, snapping);
}

// Works like MoveLocalX but in world space: y and z are taken from the world position at each
// write, so under a moving parent the object keeps following in those two.
TweenPtr Tweens::MoveX(GameObject& object, float end, float duration, bool snapping) {
    TransformAccess a{object.GetHandle()};
    auto get = [a] { auto* t = a.T(); return t ? t->Position().x : 0.0f; };
    auto set = [a](float x) {
        if (auto* t = a.T()) {
            Vec3 p = t->Position();
            p.x = x;
            t->SetPosition(p);
        }
    };
    return OnTransform(To(get, set, end, duration), object, snapping);
}

TweenPtr Tweens::MoveY(GameObject& object, float end, float duration, bool snapping) {
    TransformAccess a{object.GetHandle()};
    auto get = [a] { auto* t = a.T(); return t ? t->Position().y : 0.0f; };
    auto set = [a](float y) {
        if (auto* t = a.T()) {
            Vec3 p = t->Position();
            p.y = y;
            t->SetPosition(p);
        }
    };
    return OnTransform(To(get, set, end, duration), object, snapping);
}

// Sets z to the same scale as x and y.
TweenPtr Tweens::Scale(GameObject& object, float end, float duration) {
    return Scale(object, Vec3{end, end, end}, duration);
}

TweenPtr Tweens::Scale(GameObject& object, Vec3 end, float duration) {
    return OnTransform(MakeTransformTween(object, TransformValue::Scale, end, duration), object);
}

// Only x is replaced at each write, so it can run beside a ScaleY on the same object.
TweenPtr Tweens::ScaleX(GameObject& object, float end, float duration) {
    TransformAccess a{object.GetHandle()};
    auto get = [a] { auto* t = a.T(); return t ? t->LocalScale().x : 1.0f; };
    auto set = [a](float x) {
        if (auto* t = a.T()) {
            Vec3 s = t->LocalScale();
            s.x = x;
            t->SetLocalScale(s);
        }
    };
    return OnTransform(To(get, set, end, duration), object);
}

TweenPtr Tweens::ScaleY(GameObject& object, float end, float duration) {
    TransformAccess a{object.GetHandle()};
    auto get = [a] { auto* t = a.T(); return t ? t->LocalScale().y : 1.0f; };
    auto set = [a](float y) {
        if (auto* t = a.T()) {
            Vec3 s = t->LocalScale();
            s.y = y;
            t->SetLocalScale(s);
        }
    };
    return OnTransform(To(get, set, end, duration), object);
}

// Uses RotateTween instead of To, so an absolute end is reached the short way. From 0 to 270 the
// start is rewritten to 360 and the object turns back by 90 degrees.
TweenPtr Tweens::RotateZ(GameObject& object, float end, float duration) {
    TransformAccess a{object.GetHandle()};
    auto get = [a] { auto* t = a.T(); return t ? t->LocalRotationZ() : 0.0f; };
    auto set = [a](float z) { if (auto* t = a.T()) t->SetLocalRotationZ(z); };
    auto t = std::make_shared<RotateTween>(get, set, end, duration);
    TweenManager::I().Add(t);
    return OnTransform(t, object);
}

// The path is worked out here from the duration given, while the position it is added to is read
// when play starts. A second punch that starts during the first takes the displaced position as
// its base and returns to that.
TweenPtr Tweens::PunchPosition(GameObject& object, Vec3 strength, float duration, int vibrato, float elasticity) {
    TransformAccess a{object.GetHandle()};
    return MakeOffset(object, GetLocalPosition(a), SetLocalPosition(a),
                      PunchPath(strength, duration, vibrato, elasticity), duration, true);
}

TweenPtr Tweens::PunchScale(GameObject& object, Vec3 strength, float duration, int vibrato, float elasticity) {
    TransformAccess a{object.GetHandle()};
    return MakeOffset(object, GetScale(a), SetScale(a), PunchPath(strength, duration, vibrato, elasticity),
                      duration, true);
}

TweenPtr Tweens::PunchScale(GameObject& object, float strength, float duration, int vibrato, float elasticity) {
    return PunchScale(object, Vec3{strength, strength, strength}, duration, vibrato, elasticity);
}

// The degrees go in x, where the rotation accessors expect them.
TweenPtr Tweens::PunchRotation(GameObject& object, float degrees, float duration, int vibrato, float elasticity) {
    TransformAccess a{object.GetHandle()};
    return MakeOffset(object, GetRotationAsVec(a), SetRotationFromVec(a),
                      PunchPath(Vec3{degrees, 0, 0}, duration, vibrato, elasticity), duration, true);
}

// The random path is drawn once, at this call, so loops and restarts of the tween repeat the same
// shake.
TweenPtr Tweens::ShakePosition(GameObject& object, Vec3 strength, float duration, int vibrato, bool fadeOut) {
    TransformAccess a{object.GetHandle()};
    return MakeOffset(object, GetLocalPosition(a), SetLocalPosition(a),
                      ShakePath(strength, duration, vibrato, fadeOut), duration, false);
}

TweenPtr Tweens::ShakeScale(GameObject& object, Vec3 strength, float duration, int vibrato, bool fadeOut) {
    TransformAccess a{object.GetHandle()};
    return MakeOffset(object, GetScale(a), SetScale(a), ShakePath(strength, duration, vibrato, fadeOut), duration,
                      false);
}

TweenPtr Tweens::ShakeRotation(GameObject& object, float degrees, float duration, int vibrato, bool fadeOut) {
    TransformAccess a{object.GetHandle()};
    return MakeOffset(object, GetRotationAsVec(a), SetRotationFromVec(a),
                      ShakePath(Vec3{degrees, 0, 0}, duration, vibrato, fadeOut), duration, false);
}

// Moves in world space, so the hops rise along world y; LocalJump does the same in the parent's
// space.
TweenPtr Tweens::Jump(GameObject& object, Vec3 end, float height, int jumps, float duration) {
    TransformAccess a{object.GetHandle()};
    auto t = std::make_shared<JumpTween>(GetPosition(a), SetPosition(a), end, height, jumps, duration);
    TweenManager::I().Add(t);
    return OnTransform(t, object);
}

TweenPtr Tweens::LocalJump(GameObject& object, Vec3 end, float height, int jumps, float duration) {
    TransformAccess a{object.GetHandle()};
    auto t = std::make_shared<JumpTween>(GetLocalPosition(a), SetLocalPosition(a), end, height, jumps, duration);
    TweenManager::I().Add(t);
    return OnTransform(t, object);
}

// --- Sequences ---

SequencePtr Tweens::NewSequence() {
    // Registered while still empty, so the sequence itself is a top-level tween that the frame
    // hook plays.
    auto s = std::make_shared<Sequence>();
    TweenManager::I().Add(s);
    return s;
}

// Registering the same tween twice, or a null one, does nothing.
void Tweens::Register(const TweenPtr& tween) { TweenManager::I().Add(tween); }

// --- Control ---

namespace {
// Each by-target and by-id call looks at the tweens filed under its key only.
TweenManager::List OfTarget(GameObject* target, TweenPart part) {
    // The index is keyed by object alone, so the part is tested here. The result is a copy, which
    // stays intact when acting on a tween changes the index.
    return TweenManager::SelectIn(TweenManager::I().OfTarget(target),
                                  [target, part](const Tween& t) { return t.IsTargeting(target, part); });
}
template <class Id>
TweenManager::List OfId(Id id) {
    return TweenManager::SelectIn(TweenManager::I().OfId(id), [id](const Tween& t) { return t.HasId(id); });
}
// Leaves out tweens that are complete but still active, so the Complete calls neither act on them
// again nor count them.
TweenManager::List Running(TweenManager::List list) {
    std::erase_if(list, [](const TweenPtr& t) { return t->IsComplete(); });
    return list;
}
}  // namespace

// Returns how many tweens were acted on. One that a callback of an earlier tween has ended in the
// meantime is skipped and not counted.
int Tweens::Complete(GameObject* target, TweenPart part) {
    if (!target) return 0;
    return TweenManager::ActOn(Running(OfTarget(target, part)), [](Tween& t) { t.Complete(); });
}
// Unlike Complete, this also takes tweens that have already completed but are still held, so they
// are let go too.
int Tweens::Kill(GameObject* target, bool complete, TweenPart part) {
    if (!target) return 0;
    return TweenManager::ActOn(OfTarget(target, part), [complete](Tween& t) { t.Kill(complete); });
}
int Tweens::Rewind(GameObject* target, TweenPart part) {
    if (!target) return 0;
    return TweenManager::ActOn(OfTarget(target, part), [](Tween& t) { t.Rewind(); });
}
int Tweens::Pause(GameObject* target, TweenPart part) {
    if (!target) return 0;
    return TweenManager::ActOn(OfTarget(target, part), [](Tween& t) { t.Pause(); });
}
int Tweens::Play(GameObject* target, TweenPart part) {
    if (!target) return 0;
    return TweenManager::ActOn(OfTarget(target, part), [](Tween& t) { t.Play(); });
}
int Tweens::Restart(GameObject* target, TweenPart part) {
    if (!target) return 0;
    return TweenManager::ActOn(OfTarget(target, part), [](Tween& t) { t.Restart(); });
}
// Paused tweens do not count. The test changes nothing, so it reads the filed list directly,
// without a copy, and stops at the first match.
bool Tweens::IsTweening(GameObject* target, TweenPart part) {
    if (!target) return false;
    return TweenManager::AnyIn(TweenManager::I().OfTarget(target), [target, part](const Tween& t) {
        return t.IsTargeting(target, part) && t.IsPlaying();
    });
}

// Text and number ids live in separate indexes, so "5" and 5 are different ids. An empty text
// finds nothing and gives 0.
int Tweens::CompleteById(std::string_view id) {
    return TweenManager::ActOn(Running(OfId(id)), [](Tween& t) { t.Complete(); });
}
int Tweens::CompleteById(int id) { return TweenManager::ActOn(Running(OfId(id)), [](Tween& t) { t.Complete(); }); }
int Tweens::KillById(std::string_view id, bool complete) {
    return TweenManager::ActOn(OfId(id), [complete](Tween& t) { t.Kill(complete); });
}
int Tweens::KillById(int id, bool complete) {
    return TweenManager::ActOn(OfId(id), [complete](Tween& t) { t.Kill(complete); });
}
int Tweens::RewindById(std::string_view id) { return TweenManager::ActOn(OfId(id), [](Tween& t) { t.Rewind(); }); }
int Tweens::RewindById(int id) { return TweenManager::ActOn(OfId(id), [](Tween& t) { t.Rewind(); }); }
int Tweens::PauseById(std::string_view id) { return TweenManager::ActOn(OfId(id), [](Tween& t) { t.Pause(); }); }
int Tweens::PauseById(int id) { return TweenManager::ActOn(OfId(id), [](Tween& t) { t.Pause(); }); }
int Tweens::PlayById(std::string_view id) { return TweenManager::ActOn(OfId(id), [](Tween& t) { t.Play(); }); }
int Tweens::PlayById(int id) { return TweenManager::ActOn(OfId(id), [](Tween& t) { t.Play(); }); }
int Tweens::RestartById(std::string_view id) { return TweenManager::ActOn(OfId(id), [](Tween& t) { t.Restart(); }); }
int Tweens::RestartById(int id) { return TweenManager::ActOn(OfId(id), [](Tween& t) { t.Restart(); }); }
bool Tweens::IsTweeningById(std::string_view id) {
    return TweenManager::AnyIn(TweenManager::I().OfId(id), [id](const Tween& t) { return t.HasId(id) && t.IsPlaying(); });
}
bool Tweens::IsTweeningById(int id) {
    return TweenManager::AnyIn(TweenManager::I().OfId(id), [id](const Tween& t) { return t.HasId(id) && t.IsPlaying(); });
}

// Covers tweens added during the current update as well, since SelectAll also reads the pending
// list.
int Tweens::CompleteAll() {
    auto& m = TweenManager::I();
    return TweenManager::ActOn(m.SelectAll([](const Tween& t) { return !t.IsComplete(); }),
                               [](Tween& t) { t.Complete(); });
}

// The selection is taken before the first kill, so a tween that a callback starts along the way
// survives.
void Tweens::KillAll(bool complete) {
    auto& m = TweenManager::I();
    TweenManager::ActOn(m.SelectAll([](const Tween&) { return true; }), [complete](Tween& t) { t.Kill(complete); });
}

int Tweens::PlayingCount() {
    return static_cast<int>(TweenManager::I().SelectAll([](const Tween& t) { return t.IsPlaying(); }).size());
}

// Counts top-level tweens, paused ones included; a sequence counts as one, whatever is nested in
// it.
int Tweens::ActiveCount() {
    return static_cast<int>(TweenManager::I().SelectAll([](const Tween&) { return true; }).size());
}

// Ends the tweens without calling their callbacks and removes the frame hook; the next tween
// registered installs a new one.
void Tweens::Reset() { TweenManager::I().Reset(); }

// Holds the tween weakly, so waiting does not keep it alive. Going through weak_ptr<Tween> first
// makes the untyped pointer that of the Tween itself, which the cast back in the test relies on.
WaitAwaiter Tweens::WaitForCompletion(TweenPtr tween) {
    return Wait::Finished(std::weak_ptr<const void>(std::weak_ptr<Tween>(tween)), [](const void* subject) {
        const Tween* t = static_cast<const Tween*>(subject);
        // A killed tween ends the wait as well as a completed one; testing completion alone would
        // leave the waiter hanging after a kill.
        return !t->IsActive() || t->IsComplete();
    });
}

}  // namespace qm
