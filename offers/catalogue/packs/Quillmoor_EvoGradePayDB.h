#pragma once
#include <vector>

#include "offers/catalogue/tables/OfferTable.h"
#include "offers/catalogue/state/TimedGiftState.h"

namespace qm {

// The evolution gift (the A/B data folder's "Store/EvoGradePayDB"): one pack per hero star and
// colour; the running pack "EvoGradePayIndex" and the gift's lifecycle keys.
class Quillmoor_EvoGradePayDB {
public:
    static Quillmoor_EvoGradePayDB& GetInstance() {
        static Quillmoor_EvoGradePayDB instance;
        return instance;
    }
    static void Init();
    static TimedGiftState& State();
    static OfferTable& Table();
    static void DealNewDay();
    // The gift may pop again (and no pack runs).
    static void DealNewPop();
    static int GetEvoGradeShowState() { return State().Show(); }
    static void SetEvoGradeShowState(int value) { State().SetShow(value); }
    static int GetEvoGradePopState() { return State().Pop(); }
    static void SetEvoGradePopState(int value) { State().SetPop(value); }
    static int GetEvoGradeIndex() { return State().Index(); }
    static void SetEvoGradeIndex(int value) { State().SetIndex(value); }
    static void ResetForTests() { Table().Clear(); }
};

}  // namespace qm
