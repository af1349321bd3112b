#pragma once
#include <functional>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Handle.h"

namespace qm {

class GameObject;
class Label;
class Sprite;
class Widget;

// The star-reward bar at the foot of an unlocked chapter page: it fills with the chapter's
// stars, turns into a collect bar when every level has three stars and the active book has
// not paid the chapter yet, and a tap (in the chapter view) opens the gem prize dialog whose
// collect pays the gems once per book. Its state is rebuilt from the profile at every set-up.
class UI_ChapterProgress : public Behaviour {
public:
    Handle<Sprite> progressBar, gemIcon, checkmark;
    Handle<Widget> fader;
    std::vector<Handle<Label>> progressCounterLabels;
    Handle<GameObject> collectNode;
    int fullbar = 0;

    void SetupUnlocked(int starCount, int starGoal, int chapterIndex);
    void SetupLocked();
    void ToggleVisibility(bool state);
    void OnClick();
    void GiveGemReward();
    void UpdateBar();
    void Setup();

    bool ReadyToCollect() const { return readyToCollect_; }
    int RewardIndex() const { return chapterIndex_; }
    // The bar's width for stars below the goal: halves round to the even neighbour.
    static int BarWidth(int starCount, int starGoal, int fullbar);

    static UI_ChapterProgress* Build(GameObject& parent);

    // Opens the gem prize dialog with its collect action (the shop's registration installs it;
    // without it the collect runs at once).
    static inline std::function<void(std::function<void()> collect)> LaunchGemReward;

private:
    int chapterIndex_ = 0;
    bool readyToCollect_ = false;
    bool show_ = false;
    bool status_ = false;
};

}  // namespace qm
