/*
 * Plays tweens and callbacks laid out on one timeline, itself behaving as a tween. The building
 * calls put items into a list ordered by start time, and are refused once the sequence plays, has
 * ended or is nested, because spans and cached events rely on a fixed layout. While playing,
 * ApplyTimeline() turns the play time into a timeline position, and MoveChildren() goes there from
 * event to event, with StepChildren() moving the children and firing callbacks. NextEvent()
 * reports the sequence's own events the same way, so that a sequence holding this one can stop at
 * them too.
 */
#include "platform/tween/Sequence.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/core/Log.h"

namespace qm {

namespace {
// Timeline positions this close count as the same time (as for loop ends of tweens).
constexpr double kEpsilon = 1e-6;
// Used with a minus sign when searching backward, so "no event" always lies beyond the target of a
// move and never cuts it.
constexpr double kNone = std::numeric_limits<double>::infinity();
// A move is cut into at most this many steps; the rest of it goes in one.
constexpr int kMaxSteps = 4096;
}  // namespace

// The field is set directly because SetEase() ends in SelfSeq(), which cannot work during
// construction.
Sequence::Sequence() {
    // A sequence's own time runs straight unless a sequence-wide ease is set.
    ease_ = Ease::Linear;
}

// Needs a shared_ptr that already owns the sequence; without one shared_from_this() throws. The
// same holds for the chaining calls, which all end here.
SequencePtr Sequence::SelfSeq() { return std::static_pointer_cast<Sequence>(shared_from_this()); }

// Guards each building call; what names the refused action in the warning. A nested sequence is
// refused because its parent took its span when adding it, and would not notice a later change in
// length.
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
    eventCached_ = false;
    // upper_bound puts a new item behind those with the same start, so items at equal times run
    // forward in the order they were added.
    auto it = std::upper_bound(items_.begin(), items_.end(), item.start,
                               [](double t, const Item& i) { return t < i.start; });
    items_.insert(it, std::move(item));
}

void Sequence::Recalculate() { SetDurationInternal(static_cast<float>(timelineDuration_)); }

// Checks everything before changing anything, so a refused tween leaves the timeline as it was.
// The chaining callers ignore the result: a refusal shows only as a warning and the chain goes on.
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
    // Settled before FullDuration() is read below, since the item's span must be finite for the
    // timeline to have an end.
    if (tween->loops_ == Endless) {
        Log::Warning("Endless loops inside a sequence: the tween plays once");
        tween->loops_ = 1;
    }
    // From here the tween belongs to this timeline: the flag makes a second Add() refuse it, and
    // if it is a sequence, stops its building calls.
    tween->nested_ = true;
    tween->playing_ = true;
    Item item;
    item.start = std::max(0.0, time);
    item.span = tween->FullDuration();
    item.tween = tween;
    // A tween placed inside the existing timeline does not shorten it: with a length of 3, one
    // from 1 to 1.5 leaves it at 3.
    timelineDuration_ = std::max(timelineDuration_, item.start + item.span);
    lastInsert_ = item.start;
    AddItem(std::move(item));
    Recalculate();
    return true;
}

// Starts at the end of the whole timeline, intervals and late callbacks included, not at the end
// of the tween added last.
SequencePtr Sequence::Append(const TweenPtr& tween) {
    Add(timelineDuration_, tween);
    return SelfSeq();
}

// Starts together with the tween added last. Intervals and callbacks at the end do not move that
// point: after a 1 second tween at 0 and an interval of 2, a joined tween still starts at 0.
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
        eventCached_ = false;
        // Shifting all starts equally keeps the list in order, and lastInsert_ moves along so that
        // a later Join() still meets the same tween.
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
    // A callback past the end lengthens the timeline up to itself; otherwise the play would stop
    // before reaching it. lastInsert_ stays, as Join() follows tweens only.
    timelineDuration_ = std::max(timelineDuration_, item.start);
    AddItem(std::move(item));
    Recalculate();
    return SelfSeq();
}

int Sequence::ChildCount() const { return static_cast<int>(items_.size()); }

// --- Playing ---

void Sequence::ApplyTimeline(double time, int /*loop*/, bool callbacks) {
    double to = time;
    // An ease that overshoots can give a position before 0 or past the end; StepChildren() clamps
    // it to each child's span.
    if (hasCurve_ || ease_ != Ease::Linear) to = static_cast<double>(EasedFraction(time)) * timelineDuration_;
    const double from = timelineShown_ ? timeline_ : 0.0;
    // On the first move after a start or rewind nothing has been shown yet, so callbacks sitting
    // exactly at 0 must count as passed.
    const bool includeStart = !timelineShown_;
    // Stored before the children move, since a callback may rewind or move this sequence, and
    // storing afterwards would overwrite the newer position.
    timeline_ = to;
    timelineShown_ = true;
    MoveChildren(from, to, callbacks, includeStart);
}

void Sequence::MoveChildren(double from, double to, bool callbacks, bool includeStart) {
    // The move goes from event to event, so that what fires inside the timeline fires in
    // time order however far one frame goes (silent moves go in one step).
    const bool forward = to >= from;
    // With callbacks at 0.2 and 0.5, a move from 0 to 1 takes the steps 0 to 0.2, 0.2 to 0.5 and
    // 0.5 to 1. The start counts in the first step only, or a callback on a step boundary would
    // fire twice.
    double at = from;
    for (int steps = 0;; ++steps) {
        double next = to;
        if (callbacks && steps < kMaxSteps) {
            const double event = TimelineEvent(at, forward);
            if (forward ? event < to : event > to) next = event;
        }
        if (!StepChildren(at, next, callbacks, includeStart && steps == 0)) return;
        if (next == to) return;
        at = next;
    }
}

// Moves the children over one step and fires the callbacks in it. Returns false when something
// that ran ended or moved this sequence; the caller must then drop the rest of its move, whose
// positions no longer apply.
bool Sequence::StepChildren(double from, double to, bool callbacks, bool includeStart) {
    const std::uint64_t move = moves_;
    auto stillHere = [&] { return active_ && moves_ == move; };
    if (to >= from) {
        for (std::size_t i = 0; i < items_.size(); ++i) {
            Item& item = items_[i];
            if (item.callback) {
                // A step owns its end but not its start: a callback at 0.5 fires in the step from
                // 0.2 to 0.5 and not in the one from 0.5 to 1. Backward steps follow the same rule
                // with the ends exchanged.
                bool passed = (includeStart ? item.start >= from - kEpsilon : item.start > from + kEpsilon) &&
                              item.start <= to + kEpsilon;
                if (passed && callbacks) {
                    Callback cb = item.callback;  // the item may go away while it runs
                    Fire(cb, "sequence callback");
                    if (!stillHere()) return false;
                }
                continue;
            }
            if (to < item.start && !item.reached) continue;
            double local = std::clamp(to - item.start, 0.0, item.span);
            // A child already at this time is left alone, so a finished one is not moved again in
            // later frames. The test of reached matters: a child just starting, or one with no
            // length, has local 0 equal to its initial childTime and still needs its first move.
            if (item.reached && local == item.childTime) continue;
            item.reached = true;
            item.childTime = local;
            // The item is updated and the child held by its own pointer before MoveTo(), because
            // callbacks run inside it may rewind the items or drop the child.
            TweenPtr child = item.tween;
            child->MoveTo(local, callbacks);
            if (!stillHere()) return false;
        }
    } else {
        // Going back, later items come first, so where several children change the same thing the
        // earliest one has the last word, as it did at the start.
        for (std::size_t n = items_.size(); n-- > 0;) {
            Item& item = items_[n];
            if (item.callback) {
                bool passed = item.start < from - kEpsilon && item.start >= to - kEpsilon;
                if (passed && callbacks) {
                    Callback cb = item.callback;
                    Fire(cb, "sequence callback");
                    if (!stillHere()) return false;
                }
                continue;
            }
            if (!item.reached) continue;
            double local = std::clamp(to - item.start, 0.0, item.span);
            if (local == item.childTime) continue;
            item.childTime = local;
            TweenPtr child = item.tween;
            child->MoveTo(local, callbacks);
            if (!stillHere()) return false;
        }
    }
    return true;
}

double Sequence::TimelineEvent(double at, bool forward) const {
    // The events depend on the timeline's layout alone, which is fixed once it plays: the
    // event found last holds as long as the play has not passed it.
    if (eventCached_ && forward == cachedForward_ &&
        (forward ? at >= cachedAt_ && cachedEvent_ > at + kEpsilon : at <= cachedAt_ && cachedEvent_ < at - kEpsilon))
        return cachedEvent_;
    const double found = FindTimelineEvent(at, forward);
    eventCached_ = true;
    cachedForward_ = forward;
    cachedAt_ = at;
    cachedEvent_ = found;
    return found;
}

// Looks at every item for the event nearest to at in the given direction, leaving out those within
// kEpsilon of at so that a move cannot stop twice at one place.
double Sequence::FindTimelineEvent(double at, bool forward) const {
    double best = forward ? kNone : -kNone;
    auto take = [&](double t) { best = forward ? std::min(best, t) : std::max(best, t); };
    for (const Item& item : items_) {
        if (item.callback) {
            if (forward ? item.start > at + kEpsilon : item.start < at - kEpsilon) take(item.start);
            continue;
        }
        // The child's own clock, negative before its start. For a child starting at 2, position
        // 2.5 is 0.5, and its event at 1 goes back onto the timeline as 3.
        const double local = at - item.start;
        if (forward) {
            if (local > item.span) continue;
            const double e = item.tween->NextEvent(local, true);
            if (e <= item.span + kEpsilon) take(item.start + e);
        } else {
            if (local <= 0) continue;
            const double e = item.tween->NextEvent(std::min(local, item.span), false);
            if (e >= 0) take(item.start + e);
        }
    }
    return best;
}

// Maps a position in a loop to a place on the timeline. In odd yoyo loops it is counted from the
// end: with a duration of 3, position 1 is place 2 before easing.
double Sequence::TimelineAt(int loop, double position) const {
    const double d = Duration();
    double time = (GetLoopType() == LoopType::Yoyo && loop % 2 == 1) ? d - position : position;
    time = std::clamp(time, 0.0, d);
    if (hasCurve_ || ease_ != Ease::Linear) return static_cast<double>(EasedFraction(time)) * timelineDuration_;
    return time;
}

double Sequence::NextInLoop(int loop, double position, bool forward) const {
    const double d = Duration();
    // NaN stands for "no event", since 0 is a valid position; the caller recognises it by p == p
    // being false.
    const double none = std::numeric_limits<double>::quiet_NaN();
    const bool turned = GetLoopType() == LoopType::Yoyo && loop % 2 == 1;
    if (!hasCurve_ && ease_ == Ease::Linear) {
        // The timeline runs with the play, or against it in a backward yoyo loop.
        const bool along = forward != turned;
        // In a loop played backward, a forward search runs down the timeline: with a duration of
        // 3, position 1 is place 2, and an event at 0.5 comes at position 2.5.
        const double e = TimelineEvent(TimelineAt(loop, position), along);
        if (!std::isfinite(e)) return none;
        const double p = turned ? d - e : e;
        return p >= -kEpsilon && p <= d + kEpsilon ? std::clamp(p, 0.0, d) : none;
    }
    // An eased timeline may run either way: find the first place past `position` where it
    // crosses an event, a few samples ahead and then by halving.
    constexpr int kSamples = 32;
    constexpr int kHalvings = 48;
    const double end = forward ? d : 0.0;
    double a = position;
    double xa = TimelineAt(loop, a);
    for (int i = 1; i <= kSamples; ++i) {
        const double b = position + (end - position) * i / kSamples;
        const double xb = TimelineAt(loop, b);
        // A flat stretch crosses nothing. Otherwise the direction of the change decides which way
        // to search, as overshooting eases turn round within a loop.
        if (xb != xa) {
            const bool rising = xb > xa;
            const double e = TimelineEvent(xa, rising);
            if (rising ? e <= xb + kEpsilon : e >= xb - kEpsilon) {
                // lo stays before the event and hi at or past it; returning hi makes sure that
                // moving there really reaches the event.
                double lo = a, hi = b;
                for (int h = 0; h < kHalvings; ++h) {
                    const double mid = (lo + hi) / 2;
                    const double xm = TimelineAt(loop, mid);
                    (rising ? xm >= e - kEpsilon : xm <= e + kEpsilon) ? hi = mid : lo = mid;
                }
                return hi;
            }
        }
        a = b;
        xa = xb;
    }
    return none;
}

// Times are in this sequence's own clock, delay included, as its parent's items expect. The answer
// is the nearer of what Tween reports and what the current loop's timeline holds.
double Sequence::NextEvent(double time, bool forward) const {
    // Its start and loop ends (forward), and what the loop under way holds.
    double best = Tween::NextEvent(time, forward);
    const double d = Duration();
    if (d <= 0) return best;
    const double full = FullDuration();
    double played = std::min(time, full) - Delay();
    if (forward ? played < -kEpsilon : played <= kEpsilon) return best;
    played = std::max(0.0, played);
    int loop = LoopAt(played);
    double position = played - static_cast<double>(loop) * d;
    // Going back from a loop's very start means entering the previous loop at its end: with a
    // duration of 2, position 0 of loop 1 becomes position 2 of loop 0.
    if (!forward && loop > 0 && position <= kEpsilon) {
        --loop;
        position = d;
    }
    const double loopStart = static_cast<double>(Delay()) + static_cast<double>(loop) * d;
    const double p = NextInLoop(loop, std::clamp(position, 0.0, d), forward);
    if (forward) {
        if (p == p && loopStart + p > time + kEpsilon) best = std::min(best, loopStart + p);
    } else {
        // Going back, loop starts cut the move too.
        if (loopStart < time - kEpsilon) best = std::max(best, loopStart);
        if (p == p && loopStart + p < time - kEpsilon) best = std::max(best, loopStart + p);
    }
    return best;
}

// Brings the children back last to first, touching only those the play has reached. Clearing
// timelineShown_ makes the next move start from 0 with its callbacks, so a restarted loop fires
// those at 0 again.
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
    // Works on a copy, so that the list may change and the children stay alive while
    // KillInternal() runs.
    auto items = items_;
    for (auto& item : items)
        if (item.tween) item.tween->KillInternal();
}

// --- Settings returning the sequence ---

SequencePtr Sequence::SetEase(Ease ease) {
    // Unset would evaluate as OutQuad, and it would also miss the comparison with Linear that lets
    // the timeline run without easing.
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
    // The timeline has no end value to build upon from loop to loop, so Incremental becomes
    // Restart, which rewinds the children before each new loop.
    Tween::SetLoops(count, type == LoopType::Incremental ? LoopType::Restart : type);
    return SelfSeq();
}
// The delay lies before the timeline and item starts do not include it: with a delay of 1, an item
// at 2 comes 3 seconds into the sequence's own time.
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
// This and the callback settings below belong to the sequence as a whole; InsertCallback() is the
// one for a place on the timeline.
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
