#pragma once
#include <vector>

#include "offers/catalogue/tables/OfferTable.h"
#include "offers/catalogue/state/TimedGiftState.h"

namespace qm {

// The spirit gift (the A/B data folder's "Store/SpriterRainPayDB"): one pack per spirit level
// band, the running pack "SpriterRainPayIndex", the last one started "SpriterRainPayData" and
// the gift's lifecycle keys.
class Quillmoor_SpriterRainPayDB {
public:
    static Quillmoor_SpriterRainPayDB& GetInstance() {
        static Quillmoor_SpriterRainPayDB instance;
        return instance;
    }
    static void Init();
    static TimedGiftState& State();
    static OfferTable& Table();
    // The gift may pop again (and no pack runs).
    static void DealNewPop();
    static int GetSpriterRainShowState() { return State().Show(); }
    static void SetSpriterRainShowState(int value) { State().SetShow(value); }
    static int GetSpriterRainPopState() { return State().Pop(); }
    static void SetSpriterRainPopState(int value) { State().SetPop(value); }
    static int GetSpriterRainIndex() { return State().Index(); }
    static void SetSpriterRainIndex(int value) { State().SetIndex(value); }
    static void ResetForTests() { Table().Clear(); }
};

}  // namespace qm
