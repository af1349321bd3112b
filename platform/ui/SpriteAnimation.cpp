#include "platform/ui/SpriteAnimation.h"

#include <algorithm>
#include <cctype>

#include "platform/core/GameObject.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/SpriteAtlas.h"
#include "platform/core/Time.h"

namespace qm {

namespace {
// The number of a run of digits, read from its first 18 digits at most (which always fit).
unsigned long long RunValue(const std::string& s, std::size_t from, std::size_t to) {
    unsigned long long v = 0;
    for (std::size_t k = from; k < to && k < from + 18; ++k) v = v * 10 + static_cast<unsigned>(s[k] - '0');
    return v;
}

// "frame_2" before "frame_10".
bool NaturalLess(const std::string& a, const std::string& b) {
    std::size_t i = 0, j = 0;
    while (i < a.size() && j < b.size()) {
        if (std::isdigit(static_cast<unsigned char>(a[i])) && std::isdigit(static_cast<unsigned char>(b[j]))) {
            std::size_t i2 = i, j2 = j;
            while (i2 < a.size() && std::isdigit(static_cast<unsigned char>(a[i2]))) ++i2;
            while (j2 < b.size() && std::isdigit(static_cast<unsigned char>(b[j2]))) ++j2;
            const unsigned long long x = RunValue(a, i, i2);
            const unsigned long long y = RunValue(b, j, j2);
            if (x != y) return x < y;
            i = i2;
            j = j2;
        } else {
            if (a[i] != b[j]) return a[i] < b[j];
            ++i;
            ++j;
        }
    }
    return a.size() - i < b.size() - j;
}
}  // namespace

void SpriteAnimation::SetNamePrefix(std::string prefix) {
    prefix_ = std::move(prefix);
    RebuildSpriteList();
}

void SpriteAnimation::RebuildSpriteList() {
    frames_.clear();
    if (!HasOwner()) return;
    Sprite* s = gameObject().GetComponent<Sprite>();
    SpriteAtlas* atlas = s ? s->Atlas() : nullptr;
    if (!atlas) return;
    // The names are sorted, so those starting with the prefix stand together from its place.
    const std::vector<std::string>& names = atlas->SpriteNames();
    // Sorted as pointers into the atlas's list, then copied once, in order.
    std::vector<const std::string*> order;
    for (auto it = std::lower_bound(names.begin(), names.end(), prefix_);
         it != names.end() && it->compare(0, prefix_.size(), prefix_) == 0; ++it)
        order.push_back(&*it);
    std::sort(order.begin(), order.end(), [](const std::string* x, const std::string* y) { return NaturalLess(*x, *y); });
    frames_.reserve(order.size());
    for (const std::string* name : order) frames_.push_back(*name);
    if (index_ >= static_cast<int>(frames_.size())) index_ = 0;
}

void SpriteAnimation::SetFrameIndex(int index) {
    if (frames_.empty()) return;
    index_ = std::clamp(index, 0, static_cast<int>(frames_.size()) - 1);
    Show();
}

void SpriteAnimation::ResetToBeginning() {
    playing_ = true;
    time_ = 0;
    index_ = 0;
    Show();
}

void SpriteAnimation::Show() {
    if (frames_.empty() || !HasOwner()) return;
    if (Sprite* s = gameObject().GetComponent<Sprite>()) {
        s->SetSpriteName(frames_[static_cast<std::size_t>(index_)]);
        if (snap) s->MakePixelPerfect();
    }
}

void SpriteAnimation::Start() {
    if (frames_.empty()) RebuildSpriteList();
    Show();
}

void SpriteAnimation::Update() {
    if (!playing_ || framesPerSecond <= 0) return;
    time_ += Time::DeltaTime();
    const float step = 1.0f / static_cast<float>(framesPerSecond);
    if (frames_.size() < 2) {
        // Nothing to step through: a loop stays on its frame, a single run ends once its
        // one frame has shown for a frame's time (at once when there is no frame at all).
        if (!loop && (frames_.empty() || time_ >= step)) playing_ = false;
        if (loop) time_ = 0;
        return;
    }
    bool changed = false;
    while (time_ >= step) {
        time_ -= step;
        if (index_ + 1 < static_cast<int>(frames_.size())) {
            ++index_;
        } else if (loop) {
            index_ = 0;
        } else {
            playing_ = false;
            break;
        }
        changed = true;
    }
    if (changed) Show();
}

}  // namespace qm
