#pragma once
#include <functional>

#include "platform/core/GameObject.h"

namespace qm {

// The steps of the global manager's data initialisation that belong to the screens: the
// shell runs GeneralManager::InitAwake in its fixed order and, at each of these places, the
// step that the owning folder registered at start-up. The order of the whole initialisation
// is that of the places in InitAwake, whatever order the folders registered in.
//
// Each place holds one step; registering it again replaces it, so a folder's registration
// may run more than once (each test's set-up). A place nobody filled is skipped, and the
// first skip of each place is logged. The registry outlives scenes; only Clear (tests)
// empties it.
class StartupSteps {
public:
    // The places, in the order InitAwake reaches them.
    enum class Place {
        PassLevelPower,   // the level-pass power table of the offers
        FetterTable,      // the hero bonds table
        OfferTables,      // the price list and the paid-offer tables
        VideoTimes,       // the rewarded-video counters of the shop
        SpiritRainOffer,  // the spirit-rain offer table
        OnlineGiftClock,  // the online-time gift
        Purchaser,        // the purchase component on the manager's object
    };
    // A step gets the manager's object, on which it may add its components.
    using Step = std::function<void(GameObject& manager)>;

    static void Set(Place place, Step step);
    static bool Has(Place place);
    // The step registered for the place (empty when none).
    static Step Get(Place place);
    // The step of the place, or nothing when none is registered.
    static void Run(Place place, GameObject& manager);
    // Nothing registered and nothing logged yet (tests).
    static void Clear();
};

}  // namespace qm
