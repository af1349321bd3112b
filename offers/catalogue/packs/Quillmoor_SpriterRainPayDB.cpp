/*
 * Keeps the spirit gift's state: lifecycle values go through one shared TimedGiftState, pack rows
 * through one shared OfferTable, and the last pack started sits under its own storage key. Init
 * loads the table, so it has to run before pack rows are read.
 */
#include "offers/catalogue/packs/Quillmoor_SpriterRainPayDB.h"

#include "data/SpiritDB.h"
#include "offers/catalogue/state/OfferState.h"
#include "profile/UserProfile.h"

namespace qm {

TimedGiftState& Quillmoor_SpriterRainPayDB::State() {
    static TimedGiftState state({"SpriterRainShowData", "SpriterRainPopData", "SpriterRainGetTimeData", "SpriterRainPayIndex"});
    return state;
}

OfferTable& Quillmoor_SpriterRainPayDB::Table() {
    static OfferTable table;
    return table;
}

void Quillmoor_SpriterRainPayDB::Init() {
    Table().Load(UserProfile::getDataPathValueStorge() + "/Store/SpriterRainPayDB");
    State().Fill();
    const std::string front = UserProfile::getOtherLocalStorage("SpriterRainPayData");
    // A first run stores -1 for no pack started; an id already stored is kept.
    if (front.empty() || front == "-1") UserProfile::setOtherLocalStorage("SpriterRainPayData", "-1");
}

void Quillmoor_SpriterRainPayDB::SetSpriterRainFrontIndex(int value) { OfferState::SetInt("SpriterRainPayData", value); }
int Quillmoor_SpriterRainPayDB::GetSpriterRainFrontIndex() { return OfferState::GetInt("SpriterRainPayData"); }
int Quillmoor_SpriterRainPayDB::GetNowIDByFrontID() { return SpiritDB::GetGiftLevelByLv(); }

void Quillmoor_SpriterRainPayDB::DealNewPop() {
    UserProfile::SaveScope oneCommit;
    State().SetPop(1);
    State().SetIndex(-1);
}

}  // namespace qm

