#pragma once
#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Handle.h"
#include "platform/core/Routine.h"
#include "platform/core/Vec.h"

namespace qm {

class GameObject;
class Label;
class Widget;

// Closes an arena: pays arena coins for the floor reached (on its first frame, so the coins
// are booked before the player collects), lists every floor's prize with the reached one
// highlighted, and lets the player collect (the spirit rain waits for that press), then
// either closes or, during the cool-down, opens the arena shop. A plain scene object under
// the popup nest, made from the template kTemplatePath; other screens wait while Instance()
// is set.
class UI_ArenaFinalePopup : public Behaviour {
public:
    static constexpr const char* kTemplatePath = "UI/Popups/ArenaFinalePopup";

    static Handle<UI_ArenaFinalePopup> Instance();

    static constexpr int gapY = 40;
    // The colour of the "/floors" part of the stage label.
    static constexpr const char* stageDarkColor = "[8E90BAFF]";

    // ---- Wiring (set by the template) ----
    Handle<Label> StageLabel;
    // The prize list: one row per floor (copies of PrizeRow), floor 1 on top, the reached
    // floor's row at the list's origin.
    Handle<GameObject> PrizesNode;
    Handle<GameObject> PrizeRow;
    std::vector<Handle<GameObject>> PrizeRows;
    Handle<Label> ArenaCoinsLabel;
    Handle<Label> ArenaTimerLabel;
    Handle<GameObject> CollectButton;
    Handle<GameObject> DoneButton;
    Handle<GameObject> ShopButton;

    int prizeAmount = 0;
    int reached = 0;
    int floorsShown = 0;
    bool clicked = false;
    bool collected = false;
    Vec3 prizeNodeFinalPos, prizeNodeStartPos;

    // The stage label: "ARENA STAGE 3" and "/6" in stageDarkColor.
    static std::string StageText(int reached, int floors);

    // Pays the prize, records the arena's result and builds the prize list.
    void CreatePrizes();
    void CollectClicked();
    void DoneClicked();
    void ShopClicked();

    // Registers the template (called by the arena's registration).
    static void RegisterTemplate();

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void QuitScreen(bool gotoShop);
    void ShowTimer();
    Routine Entrance();
    Routine Collection();
    Routine Closing(bool gotoShop);
    float timerWait_ = 0;
    bool timerOver_ = false;
};

}  // namespace qm
