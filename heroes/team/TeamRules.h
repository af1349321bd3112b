#pragma once
#include <memory>
#include <string>
#include <vector>

namespace qm {

class HeroData;

// The team editor's rules that need no screen: how many slots a team may use and which show
// padlocks by the player's progress (F, the number of Light Forest levels with results), how
// a short light team is filled, how a team is read back from the tiles' places, and what a
// drop does. A team is an array of hero indices, entry 0 the leader; 99 is the whisp that
// fills a free dark slot.
class TeamRules {
public:
    static constexpr int kSlots = 5;
    static constexpr int kWhisp = 99;

    // F: the Light book's Forest records.
    static int ForestLevels();

    // The slots the current team may use: max(3, length) up to F 5, max(4, length) up to
    // F 22, 5 from F 23 on.
    static int UsableSlots(int forestLevels, int teamLength);
    // Padlocks of the light slots: 0 to 2 never; 3 when F <= 5 and the light team holds
    // fewer than 4; 4 as 3, or when F <= 22 and it holds fewer than 5.
    static bool LightSlotLocked(int slot, int forestLevels, int lightTeamLength);
    // A dark slot is locked when its position is not below the dark team's length.
    static bool DarkSlotLocked(int slot, int darkTeamLength) { return slot >= darkTeamLength; }
    // A newly unlocked hero aimed at `slot` goes to the hero box instead: beyond 4, 4 while
    // F < 23, 3 while F < 6.
    static bool UnlockGoesToBox(int slot, int forestLevels);

    // A light team shorter than `usable`, filled with the unlocked heroes outside it (in the
    // order given: strongest OrderByValue first), one per missing place. When fewer heroes
    // are left than places, the team keeps only the places it can fill: no entry is ever
    // repeated or padded with a hero that was not chosen.
    static std::vector<int> FillShortTeam(const std::vector<int>& team, int usable, const std::vector<int>& outside);

    // The team the tiles' places make: for each place 0 .. usable - 1 the hero of the tile
    // there. Places no tile stands on are left out (the team is as long as its heroes), so an
    // empty slot never stores a hero; a dark team keeps its five entries, its whisps included.
    struct Placed {
        int slot;
        int hero;
    };
    static std::vector<int> TeamFromPlaces(const std::vector<Placed>& placed, int usable);

    // What releasing a dragged tile does. `from` is the tile's place code (0-4 a deck slot,
    // -(p + 1) box position p); `target` the slot it was released over (-1: none); `resident`
    // whether another tile stands on that slot.
    enum class Drop {
        BackToBox,       // from the box, released over no slot: slides back, Error, nothing stored
        BackToSlot,      // a deck tile released over no slot or its own slot: slides back, nothing stored
        ReplaceFromBox,  // from the box onto an occupied slot: the resident goes to the box place
        SwapSlots,       // deck slot onto another occupied slot: the two swap
        MoveToEmptySlot  // onto a usable slot without a tile: the tile takes the slot
    };
    struct DropResult {
        Drop drop;
        int draggedSlot;   // the dragged tile's new place code
        int residentSlot;  // the resident's new place code (unchanged when there is none)
        bool leaderChanged;
        bool stores;       // the team is rebuilt from the places
    };
    static DropResult ResolveDrop(int from, int target, bool resident);

    // The power label's format "#,###": thousands grouped, 0 gives an empty text.
    static std::string FormatPower(int power);
};

}  // namespace qm
