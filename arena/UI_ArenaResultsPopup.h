#pragma once
#include <memory>
#include <vector>

#include "data/Enums.h"
#include "data/LevelData.h"
#include "platform/core/Handle.h"
#include "platform/core/Routine.h"
#include "profile/RewardItemData.h"
#include "shell/popups/PopupHelper.h"

namespace qm {

class GameObject;
class Label;
class Sprite;

// The results screen of an arena battle (popup kind ArenaResultsPopup, under the board's
// popup nest). On a won floor it draws the floor's prizes, grants them and moves the arena on
// to the next floor; in every case it pays what the battle picked up (arena coins, gold,
// spirit rain), reports the floor's end and offers the way back to the lobby, once.
class UI_ArenaResultsPopup : public PopupHelper {
public:
    // ---- Wiring (set by the template) ----
    Handle<Label> TitleLabel;
    Handle<Label> SubtitleLabel;
    // The floor's own prizes, one line each.
    Handle<Label> PrizesLabel;
    // What the battle picked up, with the floor's XP on a plain floor.
    Handle<Label> PickupsLabel;
    Handle<GameObject> QuitButton;
    // The skull chest of a chest floor ("skull_chest", "skull_chest_final" on the boss floor).
    Handle<Sprite> Chest;

    // Working list of prizes being granted; empty between grants.
    static inline std::vector<RewardItemData> prizes;

    std::shared_ptr<LevelData> levelData;
    bool success = false;
    bool isChest = false;
    Enums::ChestTypes chestType = Enums::ChestTypes::None;
    // Arena coins won as a plain floor's drop; they count towards the spirit-rain bonus.
    int areanCoinBigNum = 0;
    // XP of the floor just played, taken before the arena moved on.
    int floorXP = 0;
    // The floor's prizes as drawn and granted (the chest's cards, or the one gift).
    std::vector<RewardItemData> floorPrizes;
    // The pickups as granted.
    std::vector<RewardItemData> pickups;
    bool clicked = false;

    // Only the battle's own verdict counts as a won floor: a lost floor seen while the screen
    // state happens to read MainLobby pays nothing and does not advance.
    static bool FloorWon();

    // The figurine's tier for an odds row [Legendary, Epic, Rare, Common] in percent and a
    // uniform draw v: Epic below the Epic share, then Rare, then Legendary, else Common.
    static Enums::HeroTier DraftTier(std::vector<int> row, float v);

    // The first frame's work: the outcome, the floor's prizes and the pickups, the report.
    void Setup();

    // Draws, grants and records the floor's prizes, then advances the arena (win only).
    void CreatePrizes();
    // Pays what the battle picked up, with the floor's XP when includeXP.
    void ShowBottomPrizes(bool includeXP);
    // The floor-end report, sent for every floor played, won or lost.
    void ReportFloorEnd();

    void ButtonClicked();
    // Leaves the battle for the lobby.
    void QuitScene();
    // Kept for callers of the plain results screen.
    void QuitClicked() { ButtonClicked(); }

    // Lays out the arena results popup into a template root.
    static void Build(GameObject& root, UI_ArenaResultsPopup& popup);

protected:
    void Start() override;

private:
    void ShowTexts();
    Routine QuitAfter(float seconds);
};

}  // namespace qm
