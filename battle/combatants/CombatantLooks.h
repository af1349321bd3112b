#pragma once
#include <string>
#include <vector>

#include "platform/core/Handle.h"
#include "platform/core/Routine.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Tween.h"
#include "platform/core/Vec.h"

namespace qm {

class GameObject;
class Label;
class Sprite;
class Widget;

// The small look changes that the hero and enemy slots make on their scene references,
// each safe on a reference that is missing or gone (it then does nothing and returns no
// tween), and the counted holds of the combatants' animation counters.
class CombatantLooks {
public:
    // --- Widgets by handle ---
    static GameObject* ObjectOf(const Handle<Widget>& w);
    static void SetAlpha(const Handle<Widget>& w, float alpha);
    static float AlphaOf(const Handle<Widget>& w);
    static void SetColour(const Handle<Widget>& w, Color c);
    static Color ColourOf(const Handle<Widget>& w);
    static void SetShown(const Handle<Widget>& w, bool shown);
    static void SetSpriteName(const Handle<Sprite>& s, const std::string& name, bool natural);
    static TweenPtr AlphaTo(const Handle<Widget>& w, float end, float seconds, Ease ease = Ease::Unset);
    static TweenPtr AlphaFromTo(const Handle<Widget>& w, float start, float end, float seconds, Ease ease = Ease::Unset);
    static TweenPtr ColourTo(const Handle<Widget>& w, Color end, float seconds, Ease ease = Ease::Unset);
    static TweenPtr ColourFromTo(const Handle<Widget>& w, Color start, Color end, float seconds,
                                 Ease ease = Ease::Unset);
    // Completes (at once) every tween of the widget's object.
    static void CompleteTweens(const Handle<Widget>& w);
    static TweenPtr Punch(GameObject* o, float punch, float seconds, int vibrato, float elasticity);

    // --- Layered label sets ---
    static void SetText(const std::vector<Handle<Label>>& labels, const std::string& text);
    static Handle<Widget> First(const std::vector<Handle<Label>>& labels);

    // Waits for a tween, or one frame when there is none.
    static WaitAwaiter Await(const TweenPtr& t);

    // Engine grey (0.5, 0.5, 0.5, 1).
    static constexpr Color Grey() { return {0.5f, 0.5f, 0.5f, 1}; }
    static Color WithAlpha(Color c, float a) { return {c.r, c.g, c.b, a}; }
    // 1 - (1 - t)^2.
    static float EaseOutQuad(float t);
    static float EaseInQuad(float t);

    // One count of a class-wide counter, given back on Release or when the hold goes away
    // (also when the sequence holding it is stopped). A counter that was forced back to 0
    // meanwhile (an enemy's set-up does that) stays at 0: it never goes below.
    class Hold {
    public:
        Hold() = default;
        explicit Hold(int& counter) : counter_(&counter) { ++*counter_; }
        Hold(Hold&& o) noexcept : counter_(o.counter_) { o.counter_ = nullptr; }
        Hold& operator=(Hold&& o) noexcept {
            if (this != &o) {
                Release();
                counter_ = o.counter_;
                o.counter_ = nullptr;
            }
            return *this;
        }
        Hold(const Hold&) = delete;
        Hold& operator=(const Hold&) = delete;
        ~Hold() { Release(); }
        void Release() {
            if (counter_ && *counter_ > 0) --*counter_;
            counter_ = nullptr;
        }

    private:
        int* counter_ = nullptr;
    };
};

}  // namespace qm
