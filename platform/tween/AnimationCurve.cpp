#include "platform/tween/AnimationCurve.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <map>

#include "platform/core/Log.h"

namespace qm {

AnimationCurve::AnimationCurve(std::initializer_list<Keyframe> keys)
    : AnimationCurve(std::vector<Keyframe>(keys)) {}

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) {
    if (keys.empty()) return;
    keys_ = std::make_shared<std::vector<Keyframe>>(std::move(keys));
    SortKeys();
}

const std::vector<Keyframe>& AnimationCurve::NoKeys() {
    static const std::vector<Keyframe> none;
    return none;
}

void AnimationCurve::SortKeys() {
    std::stable_sort(keys_->begin(), keys_->end(), [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
}

AnimationCurve AnimationCurve::Linear(float t0, float v0, float t1, float v1) {
    float slope = t1 != t0 ? (v1 - v0) / (t1 - t0) : 0.0f;
    return AnimationCurve{{t0, v0, slope, slope}, {t1, v1, slope, slope}};
}

AnimationCurve AnimationCurve::EaseInOut(float t0, float v0, float t1, float v1) {
    return AnimationCurve{{t0, v0, 0, 0}, {t1, v1, 0, 0}};
}

AnimationCurve AnimationCurve::Smooth(std::initializer_list<Point> points) {
    std::vector<Point> p(points);
    std::stable_sort(p.begin(), p.end(), [](const Point& a, const Point& b) { return a.time < b.time; });
    std::vector<Keyframe> keys;
    keys.reserve(p.size());
    for (std::size_t i = 0; i < p.size(); ++i) {
        float slope = 0;
        if (i > 0 && i + 1 < p.size()) {
            float dt = p[i + 1].time - p[i - 1].time;
            // A turning point stays flat so the curve does not overshoot it.
            bool turning = (p[i].value - p[i - 1].value) * (p[i + 1].value - p[i].value) <= 0;
            slope = (dt > 0 && !turning) ? (p[i + 1].value - p[i - 1].value) / dt : 0.0f;
        }
        keys.push_back({p[i].time, p[i].value, slope, slope});
    }
    return AnimationCurve(std::move(keys));
}

void AnimationCurve::AddKey(Keyframe key) {
    // Keys shared with a copy are copied first: the copy keeps its shape.
    if (!keys_) keys_ = std::make_shared<std::vector<Keyframe>>();
    else if (keys_.use_count() > 1) keys_ = std::make_shared<std::vector<Keyframe>>(*keys_);
    std::vector<Keyframe>& keys = *keys_;
    auto it = std::lower_bound(keys.begin(), keys.end(), key.time,
                               [](const Keyframe& k, float t) { return k.time < t; });
    if (it != keys.end() && it->time == key.time) {
        *it = key;
    } else {
        keys.insert(it, key);
    }
}

float AnimationCurve::Evaluate(float time) const {
    if (!keys_ || keys_->empty()) return 0.0f;
    const std::vector<Keyframe>& keys = *keys_;
    if (keys.size() == 1 || time <= keys.front().time) return keys.front().value;
    if (time >= keys.back().time) return keys.back().value;
    auto it = std::upper_bound(keys.begin(), keys.end(), time,
                               [](float t, const Keyframe& k) { return t < k.time; });
    const Keyframe& b = *it;
    const Keyframe& a = *(it - 1);
    float dt = b.time - a.time;
    if (dt <= 0) return b.value;
    float s = (time - a.time) / dt;
    float s2 = s * s, s3 = s2 * s;
    float h00 = 2 * s3 - 3 * s2 + 1;
    float h10 = s3 - 2 * s2 + s;
    float h01 = -2 * s3 + 3 * s2;
    float h11 = s3 - s2;
    return h00 * a.value + h10 * dt * a.outTangent + h01 * b.value + h11 * dt * b.inTangent;
}

namespace {

std::string Lower(std::string_view s) {
    std::string out(s);
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

struct NamedEntry {
    std::string name;
    AnimationCurve curve;
};

// The built-in shapes of the shared curves, over 0 ... 1.
std::map<std::string, NamedEntry> BuiltIn() {
    std::map<std::string, NamedEntry> m;
    auto put = [&m](const char* name, AnimationCurve c) { m[Lower(name)] = {name, std::move(c)}; };
    // Falling tiles: gather speed, land, a small rebound and settle.
    put("Falling", AnimationCurve{{0, 0, 0, 0}, {0.62f, 1, 3.2f, -0.6f}, {0.8f, 0.955f, 0, 0}, {1, 1, 0.4f, 0}});
    // Overshoot and settle in shrinking swings.
    put("Elastic", AnimationCurve::Smooth({{0, 0}, {0.3f, 1.18f}, {0.5f, 0.93f}, {0.7f, 1.04f}, {0.85f, 0.985f}, {1, 1}}));
    // Two full swings between 0 and 1, starting and ending at 0.
    put("Shake", AnimationCurve::Smooth({{0, 0}, {0.25f, 1}, {0.5f, 0}, {0.75f, 1}, {1, 0}}));
    // Squash up past the top, spring back below and settle half way (scale 0.5 + curve).
    put("TilePunch", AnimationCurve::Smooth({{0, 0}, {0.35f, 1}, {0.65f, 0.35f}, {0.85f, 0.55f}, {1, 0.5f}}));
    // Quick rise to full and a slower fall back to nothing.
    put("Blink", AnimationCurve{{0, 0, 0, 5}, {0.3f, 1, 0, 0}, {1, 0, 0, 0}});
    // A thrown piece grows past full size and lands at it.
    put("Bridge", AnimationCurve::Smooth({{0, 0}, {0.7f, 1.2f}, {1, 1}}));
    put("Damage", AnimationCurve{{0, 0, 0, 2}, {1, 1, 0, 0}});
    // A slow start, a fast middle and a soft arrival.
    put("FlyCollectionMove", AnimationCurve{{0, 0, 0, 0}, {0.5f, 0.6f, 1.8f, 1.8f}, {1, 1, 0, 0}});
    // Fade in at once, hold, fade out on arrival.
    put("FlyCollectionAlpha", AnimationCurve{{0, 0, 0, 8}, {0.15f, 1, 0, 0}, {0.8f, 1, 0, 0}, {1, 0, -5, 0}});
    // Grow, then shrink on arrival.
    put("FlyCollectionScale", AnimationCurve::Smooth({{0, 0}, {0.45f, 1}, {1, 0.15f}}));
    // A hop up and down with a small second bounce.
    put("BounceJump", AnimationCurve{{0, 0, 0, 4}, {0.35f, 1, 0, 0}, {0.7f, 0, -4, 1.6f}, {0.85f, 0.18f, 0, 0},
                                     {1, 0, -1.6f, 0}});
    // Out past the end, back before it, home.
    put("Chicane", AnimationCurve::Smooth({{0, 0}, {0.4f, 1.12f}, {0.7f, 0.95f}, {1, 1}}));
    // Template curves: the tiles' gathering flight (a small pull back, then a rush in),
    // the letters of battle texts (fade in early; rise quickly, then drift).
    put("Gathering", AnimationCurve{{0, 0, 0, -0.6f}, {0.25f, -0.06f, 0, 0}, {1, 1, 2.6f, 0}});
    put("TextAlpha", AnimationCurve{{0, 0, 0, 6}, {0.2f, 1, 0, 0}, {1, 1, 0, 0}});
    put("TextMove", AnimationCurve{{0, 0, 0, 3}, {0.4f, 0.85f, 0.8f, 0.8f}, {1, 1, 0, 0}});
    return m;
}

std::map<std::string, NamedEntry>& Registry() {
    static std::map<std::string, NamedEntry> m = BuiltIn();
    return m;
}

// The curves last found by name, under the name as it was asked for: a refill eases dozens of
// falls by the same curve in one frame. Forgotten whenever the registry changes.
struct Found {
    std::string asked;
    const AnimationCurve* curve = nullptr;
};
constexpr std::size_t kFoundKept = 4;
std::array<Found, kFoundKept>& LastFound() {
    static std::array<Found, kFoundKept> found;
    return found;
}
std::size_t nextFound = 0;

void ForgetFound() {
    for (Found& f : LastFound()) f = {};
}

}  // namespace

const AnimationCurve& AnimationCurve::Named(std::string_view name) {
    auto& found = LastFound();
    for (const Found& f : found)
        if (f.curve && f.asked == name) return *f.curve;
    auto& reg = Registry();
    auto it = reg.find(Lower(name));
    if (it != reg.end()) {
        found[nextFound] = {std::string(name), &it->second.curve};
        nextFound = (nextFound + 1) % kFoundKept;
        return it->second.curve;
    }
    static const AnimationCurve fallback = Linear(0, 0, 1, 1);
    Log::Warning("Unknown animation curve \"" + std::string(name) + "\": using a straight line");
    return fallback;
}

bool AnimationCurve::HasNamed(std::string_view name) { return Registry().count(Lower(name)) > 0; }

void AnimationCurve::SetNamed(std::string_view name, AnimationCurve curve) {
    if (name.empty()) {
        Log::Warning("Animation curve without a name not stored");
        return;
    }
    ForgetFound();
    Registry()[Lower(name)] = {std::string(name), std::move(curve)};
}

std::vector<std::string> AnimationCurve::Names() {
    std::vector<std::string> out;
    for (const auto& [key, entry] : Registry()) out.push_back(entry.name);
    return out;
}

void AnimationCurve::ResetNamed() {
    // Built-in entries are overwritten in place so that references to them stay valid.
    ForgetFound();
    auto builtIn = BuiltIn();
    auto& reg = Registry();
    for (auto it = reg.begin(); it != reg.end();) {
        auto b = builtIn.find(it->first);
        if (b == builtIn.end()) {
            it = reg.erase(it);
        } else {
            it->second = std::move(b->second);
            ++it;
        }
    }
    for (auto& [key, entry] : builtIn)
        if (!reg.count(key)) reg[key] = std::move(entry);
}

}  // namespace qm
