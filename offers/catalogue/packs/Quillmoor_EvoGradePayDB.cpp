/*
 * Holds the evolution gift's pack table and its lifecycle state, each created on first use. The
 * lifecycle itself is left to TimedGiftState; this class supplies the storage keys and the lookup
 * of a pack for a hero.
 */
#include "offers/catalogue/packs/Quillmoor_EvoGradePayDB.h"

#include "profile/UserProfile.h"

namespace qm {

TimedGiftState& Quillmoor_EvoGradePayDB::State() {
    static TimedGiftState state({"EvoGradeShowData", "EvoGradePopData", "EvoGradeGetTimeData", "EvoGradePayIndex"});
    return state;
}

OfferTable& Quillmoor_EvoGradePayDB::Table() {
    static OfferTable table;
    return table;
}

void Quillmoor_EvoGradePayDB::Init() {
    Table().Load(UserProfile::getDataPathValueStorge() + "/Store/EvoGradePayDB");
    State().Fill();
}

void Quillmoor_EvoGradePayDB::DealNewPop() {
    UserProfile::SaveScope oneCommit;
    State().SetPop(1);
    State().SetIndex(-1);
}

}  // namespace qm

namespace qm {
void Quillmoor_EvoGradePayDB::DealNewDay() { State().NewDay(true); }

// Both columns must match; since 0 means no match, a pack with id 0 could not be told apart.
int Quillmoor_EvoGradePayDB::GetIDByStarAndColor(int heroColorIndex, int heroStar) {
    for (int id : Table().Ids())
        if (Table().Int(id, "colour") == heroColorIndex && Table().Int(id, "star") == heroStar) return id;
    return 0;
}
}  // namespace qm
