#pragma once
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace qm {

// One key of an animation curve: a value at a time with the slopes on either side.
struct Keyframe {
    float time = 0;
    float value = 0;
    float inTangent = 0;   // slope arriving at this key
    float outTangent = 0;  // slope leaving this key
};

// A keyframed curve evaluated with cubic Hermite segments between its keys. Outside the
// keys the curve holds the first or the last value. An empty curve is 0 everywhere.
// Used to ease tweens (the tween's time fraction is mapped onto the keys' time range) and
// read directly by hand-made animations. Copies share their keys until one of them adds a
// key (every tween eased by a named curve holds a copy of it).
class AnimationCurve {
public:
    AnimationCurve() = default;
    AnimationCurve(std::initializer_list<Keyframe> keys);
    explicit AnimationCurve(std::vector<Keyframe> keys);

    // A straight line from (t0, v0) to (t1, v1).
    static AnimationCurve Linear(float t0, float v0, float t1, float v1);
    // From (t0, v0) to (t1, v1) with flat ends (smooth start and stop).
    static AnimationCurve EaseInOut(float t0, float v0, float t1, float v1);
    // Through the given (time, value) points, tangents chosen for a smooth path:
    // the end points are flat, inner points take the slope between their neighbours.
    struct Point {
        float time, value;
    };
    static AnimationCurve Smooth(std::initializer_list<Point> points);

    float Evaluate(float time) const;

    // Keeps the keys ordered by time; a key at the time of an existing key replaces it.
    void AddKey(Keyframe key);
    const std::vector<Keyframe>& Keys() const { return keys_ ? *keys_ : NoKeys(); }
    int Length() const { return static_cast<int>(Keys().size()); }
    bool Empty() const { return Keys().empty(); }
    float StartTime() const { return Empty() ? 0.0f : keys_->front().time; }
    float EndTime() const { return Empty() ? 0.0f : keys_->back().time; }

    // Named curves shared by scenes and templates ("Falling", "Elastic", "Shake", "TilePunch",
    // "Blink", "Bridge", "Damage", "FlyCollectionMove", "FlyCollectionAlpha",
    // "FlyCollectionScale", "BounceJump", "Chicane", and the template curves "Gathering",
    // "TextAlpha", "TextMove"), each with built-in keys that a scene may replace.
    // An unknown name logs a warning and gives a straight line from (0, 0) to (1, 1).
    static const AnimationCurve& Named(std::string_view name);
    static bool HasNamed(std::string_view name);
    static void SetNamed(std::string_view name, AnimationCurve curve);
    static std::vector<std::string> Names();
    // Back to the built-in curves (tests).
    static void ResetNamed();

private:
    static const std::vector<Keyframe>& NoKeys();
    void SortKeys();
    // Null for a curve without keys; shared by copies, and copied before a change while shared.
    std::shared_ptr<std::vector<Keyframe>> keys_;
};

}  // namespace qm
