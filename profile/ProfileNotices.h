#pragma once
#include <string_view>
#include <vector>

#include "data/Enums.h"
#include "platform/core/Signal.h"

namespace qm {

// What the player profile tells the screens above it. The profile sits below the top bar,
// the lobby, the team editor, the offers and the stalls, so it never calls them: after a
// change it raises one of these notices and whoever shows that part of the profile listens
// (the screens subscribe at start-up or in their Awake and forward to their open instance).
//
// Rules they keep:
// - Each notice is raised at the exact point of the operation where the screen used to be
//   told, so saves, reports and screen refreshes keep their order; a notice with no
//   listener does nothing.
// - Raising never changes the profile: a listener only reads it (or shows what it carries).
// - Main thread only, like the profile itself.
class ProfileNotices {
public:
    // A balance the top bar counts changed: the bar's routine for it ("UpdateGold",
    // "UpdateDarkGold", "UpdateGems", "UpdateEnergy", "UpdateXP") and the value to show.
    static Signal<std::string_view, int>& CounterChanged();
    // After a lobby level-up's counters: the bar shows the new XP level.
    static Signal<>& XpLevelShown();
    // The gems / the energy changed through their setters (the map recolours its cost labels).
    static Signal<>& GemsChanged();
    static Signal<>& EnergyChanged();
    // An XP change made a level-up due (the lobby opens its level-up screen outside a
    // tutorial).
    static Signal<>& LevelUpDue();
    // The lobby's shop and chest badges may have changed: a lobby level-up was booked, or a new
    // bundle cycle started for a player above Tuning::BundleNotiXpFilter.
    static Signal<>& ShopAndChestChanged();
    // A lobby level-up while the growth fund is switched on (the fund opens the rewards of the
    // levels now reached).
    static Signal<>& GrowthFundLevelReached();
    // The total paid changed and was saved (the offer grid rechecks what it offers).
    static Signal<>& TotalPayChanged();
    // A stall collection counted toward its evo material; completed when the count ended in a
    // grant.
    static Signal<Enums::Evos, bool>& EvoCounted();
    // A team (light or dark) is about to be stored with these heroes (the open team editor
    // shows them).
    static Signal<const std::vector<int>&>& DeckChanging();
    // The stored level mode changed.
    static Signal<>& LevelModeChanged();
    // Hero levels were bought: the hero's start level and its level now.
    static Signal<int, int>& HeroLevelsBought();
    // A stall got one star more: its stars now.
    static Signal<int>& StallUpgraded();
};

}  // namespace qm
