/*
 * Sells a ladder of one-time packs whose ids come from the table, with one stored code per id and
 * a separate TimedGiftState for the show, pop and time keys. Init loads the table first, because
 * the fill of the codes takes its ids from it.
 */
#include "offers/catalogue/packs/Quillmoor_GoldGradePayDB.h"

#include "offers/catalogue/state/OfferState.h"
#include "profile/UserProfile.h"

namespace qm {

namespace {
constexpr const char* kState = "GoldGradePayData";
}

TimedGiftState& Quillmoor_GoldGradePayDB::State() {
    static TimedGiftState state({"GoldGradeShowData", "GoldGradePopData", "GoldGradeGetTimeData", nullptr});
    return state;
}

OfferTable& Quillmoor_GoldGradePayDB::Table() {
    static OfferTable table;
    return table;
}

void Quillmoor_GoldGradePayDB::Init() {
    Table().Load("data/Store/GoldGradePayDB");
    OfferState::Fill(kState, Table().Ids());
    State().Fill();
}

void Quillmoor_GoldGradePayDB::DealNewDay() { State().NewDay(false); }
void Quillmoor_GoldGradePayDB::DealNewPop() { State().SetPop(1); }

void Quillmoor_GoldGradePayDB::SetSimpleStateGoldGrade(int id, int value) { OfferState::Set(kState, Table().Ids(), id, value); }
int Quillmoor_GoldGradePayDB::GetSimpleStateGoldGrade(int id) { return OfferState::Get(kState, id); }

int Quillmoor_GoldGradePayDB::GetNowGoldGradeID() {
    // The ids are tried as 1 up to the number of stored codes, so they must run from 1 without
    // gaps: codes 1, 1, 0 give 3.
    const int count = static_cast<int>(OfferState::Codes(kState).size());
    for (int k = 1; k <= count; ++k)
        if (OfferState::Get(kState, k) == 0) return k;
    return -1;
}

int Quillmoor_GoldGradePayDB::GetStateAllGoldGrade() {
    for (int code : OfferState::Codes(kState))
        if (code == 0) return 0;
    return 1;
}

}  // namespace qm
