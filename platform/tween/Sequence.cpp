#include "platform/tween/Sequence.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Log.h"

namespace qm {

Sequence::Sequence() {
    // A sequence's own time runs straight unless a sequence-wide ease is set.
    ease_ = Ease::Linear;
}

SequencePtr Sequence::SelfSeq() { return std::static_pointer_cast<Sequence>(shared_from_this()); }

bool Sequence::CanBuild(const char* what) const {
    if (!IsActive()) {
        Log::Warning(std::string("Sequence already ended: ") + what + " skipped");
        return false;
    }
    if (nested_) {
        Log::Warning(std::string("Sequence already inside another sequence: ") + what + " skipped");
        return false;
    }
    if (startFired_ || TotalTime() > 0) {
        Log::Warning(std::string("Sequence already playing: ") + what + " skipped");
        return false;
    }
    return true;
}

void Sequence::AddItem(Item item) {
    auto it = std::upper_bound(items_.begin(), items_.end(), item.start,
                               [](double t, const Item& i) { return t < i.start; });
    items_.insert(it, std::move(item));
}

void Sequence::Recalculate() { SetDurationInternal(static_cast<float>(timelineDuration_)); }

bool Sequence::Add(double time, const TweenPtr& tween) {
    if (!CanBuild("adding a tween")) return false;
    if (!tween) {
        Log::Warning("No tween to add to the sequence");
        return false;
    }
    if (tween.get() == this) {
        Log::Warning("A sequence cannot hold itself");
        return false;
    }
    if (tween->nested_) {
        Log::Warning("Tween already inside a sequence: not added");
        return false;
    }
    if (!tween->active_) {
        Log::Warning("Tween already ended: not added to the sequence");
        return false;
    }
    if (tween->startFired_ || tween->total_ > 0) {
        Log::Warning("Tween already playing: not added to the sequence");
        return false;
    }
    if (tween->loops_ == Endless) {
        Log::Warning("Endless loops inside a sequence: the tween plays once");
        tween->loops_ = 1;
    }
    tween->nested_ = true;
    tween->playing_ = true;
    Item item;
    item.start = std::max(0.0, time);
    item.span = tween->FullDuration();
    item.tween = tween;
    timelineDuration_ = std::max(timelineDuration_, item.start + item.span);
    lastInsert_ = item.start;
    AddItem(std::move(item));
    Recalculate();
    return true;
}

SequencePtr Sequence::Append(const TweenPtr& tween) {
    Add(timelineDuration_, tween);
    return SelfSeq();
}

SequencePtr Sequence::Join(const TweenPtr& tween) {
    Add(lastInsert_, tween);
    return SelfSeq();
}

SequencePtr Sequence::Insert(float time, const TweenPtr& tween) {
    Add(time, tween);
    return SelfSeq();
}

SequencePtr Sequence::AppendInterval(float seconds) {
    if (CanBuild("an interval") && seconds > 0) {
        timelineDuration_ += seconds;
        Recalculate();
    }
    return SelfSeq();
}

SequencePtr Sequence::PrependInterval(float seconds) {
    if (CanBuild("an interval") && seconds > 0) {
        for (auto& item : items_) item.start += seconds;
        lastInsert_ += seconds;
        timelineDuration_ += seconds;
        Recalculate();
    }
    return SelfSeq();
}

SequencePtr Sequence::AppendCallback(Callback callback) { return InsertCallback(static_cast<float>(timelineDuration_), std::move(callback)); }

SequencePtr Sequence::InsertCallback(float time, Callback callback) {
    if (!CanBuild("a callback")) return SelfSeq();
    if (!callback) {
        Log::Warning("Empty callback not added to the sequence");
        return SelfSeq();
    }
    Item item;
    item.start = std::max(0.0, static_cast<double>(time));
    item.callback = std::move(callback);
    timelineDuration_ = std::max(timelineDuration_, item.start);
    AddItem(std::move(item));
    Recalculate();
    return SelfSeq();
}

int Sequence::ChildCount() const { return static_cast<int>(items_.size()); }

// --- Playing ---

void Sequence::ApplyTimeline(double time, int /*loop*/, bool callbacks) {
    double to = time;
    if (hasCurve_ || ease_ != Ease::Linear) to = static_cast<double>(EasedFraction(time)) * timelineDuration_;
    const double from = timelineShown_ ? timeline_ : 0.0;
    const bool includeStart = !timelineShown_;
    timeline_ = to;
    timelineShown_ = true;
    MoveChildren(from, to, callbacks, includeStart);
}

void Sequence::MoveChildren(double from, double to, bool callbacks, bool includeStart) {
    const std::uint64_t move = moves_;
    auto stillHere = [&] { return active_ && moves_ == move; };
    if (to >= from) {
        for (std::size_t i = 0; i < items_.size(); ++i) {
            Item& item = items_[i];
            if (item.callback) {
                bool passed = (item.start > from || (includeStart && item.start >= from)) && item.start <= to;
                if (passed && callbacks) {
                    Callback cb = item.callback;  // the item may go away while it runs
                    Fire(cb, "sequence callback");
                    if (!stillHere()) return;
                }
                continue;
            }
            if (to < item.start && !item.reached) continue;
            double local = std::clamp(to - item.start, 0.0, item.span);
            if (item.reached && local == item.childTime) continue;
            item.reached = true;
            item.childTime = local;
            TweenPtr child = item.tween;
            child->MoveTo(local, callbacks);
            if (!stillHere()) return;
        }
    } else {
        for (std::size_t n = items_.size(); n-- > 0;) {
            Item& item = items_[n];
            if (item.callback) {
                bool passed = item.start < from && item.start >= to;
                if (passed && callbacks) {
                    Callback cb = item.callback;
                    Fire(cb, "sequence callback");
                    if (!stillHere()) return;
                }
                continue;
            }
            if (!item.reached) continue;
            double local = std::clamp(to - item.start, 0.0, item.span);
            if (local == item.childTime) continue;
            item.childTime = local;
            TweenPtr child = item.tween;
            child->MoveTo(local, callbacks);
            if (!stillHere()) return;
        }
    }
}

void Sequence::RewindChildren() {
    for (std::size_t n = items_.size(); n-- > 0;) {
        Item& item = items_[n];
        if (item.tween && item.reached) item.tween->RewindSilently();
        item.reached = false;
        item.childTime = 0;
    }
    timeline_ = 0;
    timelineShown_ = false;
}

void Sequence::BeginLoop(int loop) {
    // Yoyo loops play the timeline back; every other kind starts it over.
    if (loop > 0 && GetLoopType() != LoopType::Yoyo) RewindChildren();
}

void Sequence::OnRewound() { RewindChildren(); }

void Sequence::OnEnded() {
    auto items = items_;
    for (auto& item : items)
        if (item.tween) item.tween->KillInternal();
}

// --- Settings returning the sequence ---

SequencePtr Sequence::SetEase(Ease ease) {
    Tween::SetEase(ease == Ease::Unset ? Ease::Linear : ease);
    return SelfSeq();
}
SequencePtr Sequence::SetEase(Ease ease, float overshootOrAmplitude) {
    Tween::SetEase(ease == Ease::Unset ? Ease::Linear : ease, overshootOrAmplitude);
    return SelfSeq();
}
SequencePtr Sequence::SetEase(AnimationCurve curve) {
    Tween::SetEase(std::move(curve));
    return SelfSeq();
}
SequencePtr Sequence::SetLoops(int count, LoopType type) {
    Tween::SetLoops(count, type == LoopType::Incremental ? LoopType::Restart : type);
    return SelfSeq();
}
SequencePtr Sequence::SetDelay(float seconds) {
    Tween::SetDelay(seconds);
    return SelfSeq();
}
SequencePtr Sequence::SetUpdate(bool realTime) {
    Tween::SetUpdate(realTime);
    return SelfSeq();
}
SequencePtr Sequence::SetId(std::string id) {
    Tween::SetId(std::move(id));
    return SelfSeq();
}
SequencePtr Sequence::SetId(int id) {
    Tween::SetId(id);
    return SelfSeq();
}
SequencePtr Sequence::SetTarget(GameObject* target, TweenPart part) {
    Tween::SetTarget(target, part);
    return SelfSeq();
}
SequencePtr Sequence::OnStart(Callback callback) {
    Tween::OnStart(std::move(callback));
    return SelfSeq();
}
SequencePtr Sequence::OnUpdate(Callback callback) {
    Tween::OnUpdate(std::move(callback));
    return SelfSeq();
}
SequencePtr Sequence::OnStepComplete(Callback callback) {
    Tween::OnStepComplete(std::move(callback));
    return SelfSeq();
}
SequencePtr Sequence::OnComplete(Callback callback) {
    Tween::OnComplete(std::move(callback));
    return SelfSeq();
}
SequencePtr Sequence::OnKill(Callback callback) {
    Tween::OnKill(std::move(callback));
    return SelfSeq();
}

}  // namespace qm
