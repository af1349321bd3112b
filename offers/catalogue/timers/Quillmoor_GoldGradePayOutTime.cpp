/*
 * Runs the gold gift's one-day offer from its stored state. DealStartShow stores a new start and
 * calculateTime turns the stored start into a countdown, which also picks up a running gift when
 * the object starts in a new scene. The gift then ends either by time, from Update through
 * DealOverShow, or by purchase, through DealBuy. Both ways clear the show state and stop the
 * countdown.
 */
#include "offers/catalogue/timers/Quillmoor_GoldGradePayOutTime.h"

#include "offers/catalogue/grids/Quillmoor_StoreGridWidget.h"
#include "offers/catalogue/packs/Quillmoor_GoldGradePayDB.h"
#include "platform/core/Time.h"
#include "profile/UserProfile.h"

namespace qm {

namespace {
Handle<Quillmoor_GoldGradePayOutTime>& Live() {
    static Handle<Quillmoor_GoldGradePayOutTime> h;
    return h;
}
constexpr double kDaySeconds = 24.0 * 3600.0;
// The gift's name on the lobby's gift clock (its gift kind's member name).
constexpr const char* kClockName = "GoldGradePay";
}  // namespace

Handle<Quillmoor_GoldGradePayOutTime> Quillmoor_GoldGradePayOutTime::Instance() { return Live(); }
void Quillmoor_GoldGradePayOutTime::Awake() { Live() = GetHandle<Quillmoor_GoldGradePayOutTime>(); }
void Quillmoor_GoldGradePayOutTime::OnDestroy() {
    // An older object destroyed after a newer one's Awake must not clear the newer one's handle,
    // hence the comparison.
    if (Live().Get() == this) Live().Reset();
}
void Quillmoor_GoldGradePayOutTime::Start() { calculateTime(); }

void Quillmoor_GoldGradePayOutTime::DealStartShow() {
    {
        // The three values are saved together when this block closes, before the countdown reads
        // them.
        UserProfile::SaveScope oneCommit;
        const TimedGiftState& state = Quillmoor_GoldGradePayDB::State();
        state.SetStartNow();
        state.SetShow(1);
        state.SetPop(0);
    }
    calculateTime();
}

void Quillmoor_GoldGradePayOutTime::calculateTime() {
    const TimedGiftState& state = Quillmoor_GoldGradePayDB::State();
    // When the gift does not show, the countdown is left as it is; stopping it is the work of
    // DealOverShow and DealBuy.
    if (state.Show() == 1) {
        // The end is the stored start plus 86400 seconds, so time spent with the game closed
        // counts: after 23 hours away, 3600 seconds are left.
        countdown_.StartTo(state.Start().AddSeconds(kDaySeconds));
        countdown_.AddToLobbyClock(kClockName);
    }
}

void Quillmoor_GoldGradePayOutTime::Update() {
    // The open page ends the gift itself when its clock runs out; until it closes the test
    // repeats every frame.
    if (countdown_.Tick(Time::DeltaTime(), PageOpen)) DealOverShow();
}

void Quillmoor_GoldGradePayOutTime::DealOverShow() {
    // The pop state is not touched here, whereas DealBuy sets it to 1; that is what tells a gift
    // that ran out from one that was bought.
    Quillmoor_GoldGradePayDB::SetGoldGradeShowState(0);
    countdown_.SetRunning(false);
    GiftCountdown::RemoveFromLobbyClock(kClockName);
    // The grid may be absent. It is refreshed last, when the show state, the countdown and the
    // lobby clock have all changed.
    if (Quillmoor_StoreGridWidget* grid = Quillmoor_StoreGridWidget::Instance().Get()) {
        grid->UpdateCheckTimeGiftPayButton();
        grid->ReflashWidgetOutSide();
    }
}

void Quillmoor_GoldGradePayOutTime::DealBuy(int id) {
    // Stays open to the end of the function, so the bought mark, the show state and the pop state
    // are saved as one.
    UserProfile::SaveScope oneCommit;
    Quillmoor_GoldGradePayDB::SetSimpleStateGoldGrade(id, 1);
    Quillmoor_GoldGradePayDB::SetGoldGradeShowState(0);
    countdown_.SetRunning(false);
    GiftCountdown::RemoveFromLobbyClock(kClockName);
    Quillmoor_GoldGradePayDB::SetGoldGradePopState(1);
}

}  // namespace qm
