#pragma once
#include <string>
#include <vector>

#include "data/Enums.h"
#include "platform/core/Handle.h"
#include "platform/core/Routine.h"
#include "shell/popups/PopupHelper.h"

namespace qm {

class GameObject;
class Label;
class Sprite;

// The hourly free gift (popup kind GiftPopup, opened by the screen state Gift): when it is
// first shown it draws one prize with a single random number against cumulative chances (a
// key, energy, spices or materials, gems, gold or dark gold, or hero tokens), grants it and
// restarts the side's gift clock, then unwraps the prize on the player's tap and shows the
// wait until the next gift.
//
// Rules it keeps:
// - One gift per period and side: the draw, its grant and the clock's restart are one saved
//   step, taken only while the side's gift is due; a popup shown while it is not due grants
//   nothing (logged) and shows the countdown.
// - A band whose pool is empty (no spice, material or hero to give) falls to the gold band's
//   prize, so a due gift always gives something.
// - On the dark side neither energy nor gems are drawn.
class UI_GiftPopup : public PopupHelper {
public:
    static inline Handle<Component> Instance;

    Handle<Sprite> itemIcon, giftIcon, giftShadow, blackout;
    // The backgrounds that take their dark variant (name + "Dark") on the dark side.
    std::vector<Handle<Sprite>> bgs;
    Handle<GameObject> giftNode, tokenNode, collectButton;
    Handle<Label> titleLabel, timerLabel;
    float goldChance = 0;
    Enums::ItemType dropType = Enums::ItemType::None;
    // The amount granted and the prize's sprite and atlas.
    int amount = 0;
    std::string sprite, atlas;
    std::string title;
    bool granted = false;
    // True once the popup has drawn (or found the gift not due) and restarted the clock.
    bool setUp = false;

    // The gold band's share: 0 unless deck heroes that are ready to level up cannot be paid.
    static float CalculateGoldOdds();
    // The gold of a gift at the player's XP level (dark gold on the dark side).
    static int GetGoldAmount();
    // Draws and grants the side's gift and restarts its clock; false (nothing changed) when
    // the gift is not due.
    bool Grant();
    void Setup();
    Routine AnimateIntro();
    Routine StartTimer();
    void ContinueClicked();

    static void Build(GameObject& root, UI_GiftPopup& popup);

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void OnDisable() override;

private:
    void GiveGold(bool dark);
};

}  // namespace qm
