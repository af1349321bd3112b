/*
 * Tracks which stage packs are bought or already shown and works out which of them can be offered.
 * Init loads the table, fills both stored states from its ids and then copies the bought codes to
 * PaidOfferStates; later purchase writes keep that copy in step. Changes to a bought code or to
 * the red dot also refresh the lobby grids.
 */
#include "offers/catalogue/packs/Quillmoor_StagePayDB.h"

#include "data/HeroDB.h"
#include "data/PaidOfferStates.h"
#include "data/Quillmoor_ActionLimitDB.h"
#include "offers/catalogue/state/OfferState.h"
#include "offers/catalogue/grids/Quillmoor_LeftStoreGridWidget.h"
#include "offers/catalogue/grids/Quillmoor_StoreGridWidget.h"
#include "profile/UserProfile.h"

namespace qm {

namespace {
// The pack's name among the feature limits: id 3 gives "StagePay3".
std::string LimitName(int id) { return "StagePay" + std::to_string(id); }

// Either grid may be absent, so each pointer is tested before use.
void RefreshGrids() {
    if (Quillmoor_StoreGridWidget* grid = Quillmoor_StoreGridWidget::Instance().Get()) grid->UpdateCheckButton();
    if (Quillmoor_LeftStoreGridWidget* grid = Quillmoor_LeftStoreGridWidget::Instance().Get()) grid->UpdateCheckButton();
}

void CopyBought() {
    // The reset comes first so that codes copied by an earlier Init do not linger; negative codes
    // are not copied.
    PaidOfferStates::ResetStagePay();
    for (int id : Quillmoor_StagePayDB::Table().Ids()) {
        const int code = OfferState::Get(Quillmoor_StagePayDB::kState, id);
        if (code >= 0) PaidOfferStates::SetStagePay(id, code);
    }
}
}  // namespace

OfferTable& Quillmoor_StagePayDB::Table() {
    static OfferTable table;
    return table;
}

void Quillmoor_StagePayDB::ResetForTests() {
    Table().Clear();
    PaidOfferStates::ResetStagePay();
}

void Quillmoor_StagePayDB::Init() {
    Table().Load(kPath);
    OfferState::Fill(kState, Table().Ids());
    OfferState::Fill(kShowState, Table().Ids());
    CopyBought();
    GetNotification();
}

int Quillmoor_StagePayDB::GetSimpleStateStagePay(int id) { return OfferState::Get(kState, id); }

void Quillmoor_StagePayDB::SetSimpleStateStagePay(int id, int value) {
    // A write that OfferState turns down leaves both the copy and the grids untouched.
    if (!OfferState::Set(kState, Table().Ids(), id, value)) return;
    // Updated before the grids refresh, so whatever reads the copy during the refresh sees the new
    // code.
    PaidOfferStates::SetStagePay(id, value);
    // The lobby's stage pack button hides with the last pack on sale bought.
    RefreshGrids();
}

int Quillmoor_StagePayDB::GetSimpleShowStateStagePay(int id) { return OfferState::Get(kShowState, id); }
void Quillmoor_StagePayDB::SetSimpleShowStateStagePay(int id, int value) { OfferState::Set(kShowState, Table().Ids(), id, value); }

int Quillmoor_StagePayDB::GetNotification() {
    // Init calls this getter for its side effect: a missing red dot is stored as 0, which also
    // refreshes the grids.
    if (UserProfile::getOtherLocalStorage(kNotification).empty()) SetNotification(0);
    return OfferState::GetInt(kNotification);
}

void Quillmoor_StagePayDB::SetNotification(int value) {
    OfferState::SetInt(kNotification, value);
    RefreshGrids();
}

void Quillmoor_StagePayDB::DealNewDay() { SetNotification(0); }

// Takes a position in the table, not a pack id; a position out of range gives false.
bool Quillmoor_StagePayDB::GetAbleToDelete(int index) {
    const std::vector<int>& ids = Table().Ids();
    if (index < 0 || index >= static_cast<int>(ids.size())) return false;
    const int id = ids[static_cast<std::size_t>(index)];
    const OfferTable::Keys keys = {Enums::MatchDBItemPro::id, Enums::MatchDBItemPro::bindID};
    for (int i = 0; i < Table().RewardCount(id); ++i) {
        const std::vector<int> row = Table().RewardFields(id, i, keys);
        // The row follows the order of the keys, so row[0] is the item type and row[1] the hero's
        // id. Rewards other than figurines have no say in the result.
        if (row[0] != Enums::ToInt(Enums::ItemType::Figurine)) continue;
        std::shared_ptr<HeroData> hero = HeroDB::GetData(row[1]);
        if (!hero) return false;
        if (hero->IsUnlocked() || hero->IsReadyToUnlock()) return true;
    }
    return false;
}

std::vector<int> Quillmoor_StagePayDB::GetReadStagePayList() {
    std::vector<int> out;
    const std::vector<int>& ids = Table().Ids();
    // Walks by position because GetAbleToDelete wants one while the other tests want the id: with
    // ids 4 and 7, the second pack is tested as 7 and as position 1. Only code 0 passes, so a
    // state of -1 offers nothing.
    for (std::size_t i = 0; i < ids.size(); ++i)
        if (GetSimpleStateStagePay(ids[i]) == 0 && Quillmoor_ActionLimitDB::GetInstance().JudgeLimit(LimitName(ids[i])) &&
            !GetAbleToDelete(static_cast<int>(i)))
            out.push_back(ids[i]);
    return out;
}

int Quillmoor_StagePayDB::GetStatePointStagesPay() { return GetReadStagePayList().empty() ? 1 : 0; }

// Unlike GetReadStagePayList, this uses the all-level form of the limit and does not look at the
// pack's hero.
std::vector<int> Quillmoor_StagePayDB::JudgeStrongShow(Enums::StageType, int) {
    std::vector<int> out;
    for (int id : Table().Ids())
        if (GetSimpleShowStateStagePay(id) == 0 && GetSimpleStateStagePay(id) == 0 &&
            Quillmoor_ActionLimitDB::GetInstance().JudgeLimitForAllLevelLimit(LimitName(id)))
            out.push_back(id);
    return out;
}

int Quillmoor_StagePayDB::GetStagePayItemCountByIndex(int id) { return Table().RewardCount(id); }
std::vector<int> Quillmoor_StagePayDB::GetSimpleStagePayItemInfromatinoByName(int id, int rewardIndex,
                                                                             const OfferTable::Keys& keys) {
    return Table().RewardFields(id, rewardIndex, keys);
}

}  // namespace qm
