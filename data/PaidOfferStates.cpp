/*
 * Keeps offer states in function-local statics, each built on first use, so calls made during
 * another file's static initialisation still find them ready. The accessors return references,
 * through which the getters, setters and resets share the same state for the whole run.
 */
#include "data/PaidOfferStates.h"

#include <map>
#include <optional>

namespace qm {

namespace {

std::optional<int>& DailyState() {
    static std::optional<int> state;
    return state;
}

bool& MonthCard() {
    static bool active = false;
    return active;
}

std::map<int, int>& StagePacks() {
    static std::map<int, int> states;
    return states;
}

std::map<int, int>& TimedGifts() {
    static std::map<int, int> states;
    return states;
}

// Uses find because operator[] would insert 0, and an index with nothing stored would then stop
// reading as -1.
int StateOf(const std::map<int, int>& states, int index) {
    auto it = states.find(index);
    return it == states.end() ? -1 : it->second;
}

}  // namespace

int PaidOfferStates::DailyTimePay() {
    // The optional tells an unset state from a stored 0; after a reset, the next read stores 0
    // again.
    if (!DailyState()) DailyState() = 0;
    return *DailyState();
}

void PaidOfferStates::SetDailyTimePay(int state) { DailyState() = state; }
void PaidOfferStates::ResetDailyTimePay() { DailyState().reset(); }

bool PaidOfferStates::MonthCardActive() { return MonthCard(); }
void PaidOfferStates::SetMonthCardActive(bool active) { MonthCard() = active; }

int PaidOfferStates::StagePay(int index) { return StateOf(StagePacks(), index); }
void PaidOfferStates::SetStagePay(int index, int state) { StagePacks()[index] = state; }
void PaidOfferStates::ResetStagePay() { StagePacks().clear(); }

int PaidOfferStates::GiftTimePay(int index) { return StateOf(TimedGifts(), index); }
void PaidOfferStates::SetGiftTimePay(int index, int state) { TimedGifts()[index] = state; }
void PaidOfferStates::ResetGiftTimePay() { TimedGifts().clear(); }

}  // namespace qm
