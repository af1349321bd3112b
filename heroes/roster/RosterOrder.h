#pragma once
#include <memory>
#include <vector>

namespace qm {

class HeroData;

// Which heroes the roster lists and in which order.
// - Light: the unlocked heroes and those the figure-open rule admits (a Legendary hero once
//   more than one Epic hero is unlocked or ready to unlock, an Epic one once more than one
//   Rare hero is); dark: every dark hero.
// - Both sorted by HeroData::OrderByValue descending, stable (equal keys keep the hero
//   table's order): ready to unlock, ready to evolve, the other unlocked heroes by power,
//   then the locked heroes by figurines owned.
// - While tutorials are available in the scene, the tutorial's heroes are swapped into the
//   places its hand points at: hero 3 to position 3 after the unlock moment, hero 0 to
//   position 0 after the quick-loot moment or the level-up flow step.
class RosterOrder {
public:
    using Heroes = std::vector<std::shared_ptr<HeroData>>;
    static Heroes Light();
    static Heroes Dark();
    // The stable descending sort by OrderByValue (each key computed once).
    static void Sort(Heroes& heroes);
    // The tutorial's swaps applied to a sorted light list.
    static void ApplyTutorialOrder(Heroes& heroes);
};

}  // namespace qm
