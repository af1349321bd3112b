#pragma once
#include <string>
#include <vector>

#include "data/Enums.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Handle.h"
#include "platform/core/Routine.h"
#include "platform/core/Vec.h"

namespace qm {

class GameObject;
class Label;
class Sprite;
class UI_Store;
class UI_StoreWidgets;
class Widget;

// The evo progress of one stall: a banner over the stall with its evo material's icon, name,
// the collections counted towards the next grant (c/r) and a bar, shown after each
// collection; and a small counter of the material the player owns, which the flying evo items
// land in, one each. The stall decides when they run.
class UI_EvoTopFeedback : public Cloneable<UI_EvoTopFeedback, Behaviour> {
public:
    Handle<Widget> fader, hudFader;
    Handle<GameObject> hudScaler, evoPosRef;
    Handle<Sprite> iconSprite, iconSpriteShadow, iconSpriteHUD, background, progressBar;
    std::vector<Handle<Label>> nameLabels, countLabels, hudLabels;
    Handle<UI_StoreWidgets> myStoreWidget;
    Handle<UI_Store> myStore;
    Vec3 LandingPos{};
    int fullbar = 0;
    int finalWidth = 0;
    std::string colorFont;
    std::string colorIdle = "[BFB7DFFF]";
    float duration = 1.5f;
    Vec3 pos{};
    int evoCount = 0;
    // Evo items in flight towards the counter.
    int AnimatedEvos = 0;

    // The banner's resting place over the stall and the counter's, in the stall's space.
    static constexpr float kBannerY = 590;
    static constexpr Vec3 kHudPos{-250, 590, 0};

    // The banner and the counter under the stall's object (not yet set up).
    static UI_EvoTopFeedback* Build(GameObject& stall);

    void SetupEvoTopWidget(Enums::Evos evo, Enums::TileType tileType, UI_StoreWidgets& widgets, UI_Store& store);
    // count: the counter after the collection (the requirement when completed).
    void ShowEvoFeedback(int count, bool completed);
    // A tap on the banner: the stall's tap while a fresh drop appears, else the stall popup.
    void FeedbackClicked();
    // A landing evo item: the counter one up, with a punch.
    void UpdateEvoCounter();
    // The counter shows while a star upgrade's items fly.
    void ShowHUDforStallUpgrade();
    bool Running() const { return animator_.IsRunning(); }

private:
    Routine Feedback(bool completed);
    Routine UpgradeHud();
    RoutineHandle animator_, hud_;
};

}  // namespace qm
