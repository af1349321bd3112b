#pragma once
#include <memory>
#include <vector>

#include "platform/core/Handle.h"
#include "platform/core/Routine.h"
#include "shell/popups/PopupHelper.h"

namespace qm {

class GameObject;
class HeroData;
class Label;
class Sprite;
class Widget;

// The celebration right after a hero is unlocked with figurines. It grants nothing: the
// hero details have unlocked the hero and turned the surplus figurines into tokens before it
// opens. It replays that: the figurines fly into a padlock, the padlock bursts, the hero shows
// with "unlocked", and, when figurines were left over, a counter shows the tokens they made
// once the player releases a press. Continue works once the entrance has ended, and once.
class UI_HeroUnlockPopup : public PopupHelper {
public:
    static constexpr int starWidth = 36;
    static inline std::shared_ptr<HeroData> Data;
    static inline int FigurinesLeft = 5;
    static void Reset() {
        Data.reset();
        FigurinesLeft = 5;
    }

    static void Build(GameObject& root, UI_HeroUnlockPopup& popup);

    // The button row's place on screen (raised by the notch band on notch screens) and out of
    // view below it.
    Vec3 buttonPos() const { return buttonPos_; }
    Vec3 buttonPosOut() const { return buttonPosOut_; }
    void CallItQuits();
    void PlayCollect();
    void UpdateFigurineLabels();
    // The counter's text while figurines fly (count, R), and that of its shadow label (the
    // same behind the secondary colour).
    static std::string FigurineText(const HeroData& hero, int count, int requirement);
    static std::string FigurineShadowText(const HeroData& hero, int count, int requirement);

    bool done = false;
    int collectCounter = 0;
    int figCounter = 0;

    Handle<Widget> fader, flash;
    Handle<GameObject> buttonAnchor, continueButton, tokensNode, heroScaler;
    // The flying copies of the figurine, one per required figurine.
    std::vector<Handle<GameObject>> figs;
    Handle<Sprite> heroSprite, padlock, figurine, background;
    std::vector<Handle<Sprite>> stars;
    std::vector<Handle<Label>> heroNameLabels, levelNameLabels, figurinesLabels, figurineTitleLabels, lockedLabels;

protected:
    void Start() override;

private:
    Routine Entrance();
    Routine Outro();
    Vec3 buttonPos_{0, 0, 0}, buttonPosOut_{0, 0, 0};
    bool quitting_ = false;
};

}  // namespace qm
