#pragma once
#include <functional>
#include <vector>

#include "platform/tween/Tween.h"

namespace qm {

// A timeline of tweens, intervals and callbacks that plays as one tween. Build it right
// after Tweens::NewSequence(), before it first plays; the tweens put into it stop playing
// on their own and follow the sequence (their start values are read when the sequence
// reaches them). A sequence-wide ease bends the sequence's time, so every child follows
// it; loops replay the whole timeline (restart or yoyo; incremental counts as restart).
// Callbacks inside the timeline fire whenever the play passes them, in time order, also
// when one frame passes several of them: the callbacks, the children's own callbacks and
// those of nested sequences interleave by their time on the timeline (on the same time,
// in the order they were put in), each loop end fires before the next loop's content, and
// the sequence's own completion comes after everything inside it. A child's OnUpdate fires
// at every such step. Completing a sequence plays everything still ahead of it at once,
// callbacks included, in the same order.
class Sequence : public Tween {
public:
    Sequence();

    // At the end of the timeline.
    SequencePtr Append(const TweenPtr& tween);
    // At the same time as the tween appended or inserted last.
    SequencePtr Join(const TweenPtr& tween);
    // At a time from the start of the timeline (the timeline grows as needed).
    SequencePtr Insert(float time, const TweenPtr& tween);
    SequencePtr AppendInterval(float seconds);
    // Moves everything already in the timeline later.
    SequencePtr PrependInterval(float seconds);
    SequencePtr AppendCallback(Callback callback);
    SequencePtr InsertCallback(float time, Callback callback);

    // The common settings, returning the sequence so that building can go on.
    SequencePtr SetEase(Ease ease);
    SequencePtr SetEase(Ease ease, float overshootOrAmplitude);
    SequencePtr SetEase(AnimationCurve curve);
    SequencePtr SetLoops(int count, LoopType type = LoopType::Restart);
    SequencePtr SetDelay(float seconds);
    SequencePtr SetUpdate(bool realTime);
    SequencePtr SetId(std::string id);
    SequencePtr SetId(int id);
    SequencePtr SetTarget(GameObject* target, TweenPart part = TweenPart::Other);
    SequencePtr OnStart(Callback callback);
    SequencePtr OnUpdate(Callback callback);
    SequencePtr OnStepComplete(Callback callback);
    SequencePtr OnComplete(Callback callback);
    SequencePtr OnKill(Callback callback);

    int ChildCount() const;

protected:
    void ApplyTimeline(double time, int loop, bool callbacks) override;
    void BeginLoop(int loop) override;
    void OnEnded() override;
    void OnRewound() override;
    double NextEvent(double time, bool forward) const override;
    bool LoopEndsInPlace() const override { return true; }

private:
    struct Item {
        double start = 0;
        double span = 0;  // the child's delay and all its loops
        TweenPtr tween;   // or
        Callback callback;
        double childTime = 0;  // where the child's playhead was put last
        bool reached = false;
    };
    SequencePtr SelfSeq();
    bool CanBuild(const char* what) const;
    bool Add(double time, const TweenPtr& tween);
    void AddItem(Item item);
    void Recalculate();
    void MoveChildren(double from, double to, bool callbacks, bool includeStart);
    // One step of a move that passes no event between its ends; false when a callback
    // took over the sequence.
    bool StepChildren(double from, double to, bool callbacks, bool includeStart);
    // The nearest event on the timeline after (or before) a timeline position.
    double TimelineEvent(double at, bool forward) const;
    double FindTimelineEvent(double at, bool forward) const;
    // The timeline shown at a position of a loop (yoyo turn and ease applied).
    double TimelineAt(int loop, double position) const;
    // The position in a loop of the next event as the play goes on from `position`, or NaN.
    double NextInLoop(int loop, double position, bool forward) const;
    void RewindChildren();

    std::vector<Item> items_;
    double lastInsert_ = 0;
    double timelineDuration_ = 0;
    double timeline_ = 0;      // eased timeline position shown last
    bool timelineShown_ = false;
    // The event TimelineEvent found last, from where.
    mutable bool eventCached_ = false;
    mutable bool cachedForward_ = true;
    mutable double cachedAt_ = 0;
    mutable double cachedEvent_ = 0;
};

}  // namespace qm
