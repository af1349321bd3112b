/*
 * Runs the spirit gift's cycle on two countdowns whose deadlines come from one stored start time.
 * DealStartShow writes the state and calculateTime turns it into deadlines; Update ticks both and
 * calls DealOverShow or DealReflashPop when one runs out. A purchase ends the gift early through
 * DealBuy. Start calls calculateTime too, so a gift begun before this object existed picks up its
 * remaining time.
 */
#include "offers/catalogue/timers/Quillmoor_SpriterRainPayOutTime.h"

#include <string>

#include "data/Quillmoor_ControllerDB.h"
#include "data/SpiritDB.h"
#include "offers/catalogue/grids/Quillmoor_StoreGridWidget.h"
#include "offers/catalogue/packs/Quillmoor_SpriterRainPayDB.h"
#include "platform/core/Time.h"
#include "profile/UserProfile.h"

namespace qm {

namespace {
Handle<Quillmoor_SpriterRainPayOutTime>& Live() {
    static Handle<Quillmoor_SpriterRainPayOutTime> h;
    return h;
}
constexpr double kDaySeconds = 24.0 * 3600.0;
// The gift's name on the lobby's gift clock (its gift kind's member name).
constexpr const char* kClockName = "SpriterRainPay";
}  // namespace

Handle<Quillmoor_SpriterRainPayOutTime> Quillmoor_SpriterRainPayOutTime::Instance() { return Live(); }
void Quillmoor_SpriterRainPayOutTime::Awake() { Live() = GetHandle<Quillmoor_SpriterRainPayOutTime>(); }
void Quillmoor_SpriterRainPayOutTime::OnDestroy() {
    // An object that dies after a newer one's Awake must not clear the newer one's handle.
    if (Live().Get() == this) Live().Reset();
}
void Quillmoor_SpriterRainPayOutTime::Start() { calculateTime(); }

void Quillmoor_SpriterRainPayOutTime::DealStartShow() {
    {
        // The scope closes before calculateTime reads the state back.
        UserProfile::SaveScope oneCommit;
        const TimedGiftState& state = Quillmoor_SpriterRainPayDB::State();
        state.SetStartNow();
        state.SetShow(1);
        state.SetPop(0);
        const int pack = SpiritDB::GetGiftLevelByLv();
        state.SetIndex(pack);
        UserProfile::setOtherLocalStorage("SpriterRainPayData", std::to_string(pack));
    }
    calculateTime();
}

void Quillmoor_SpriterRainPayOutTime::calculateTime() {
    const TimedGiftState& state = Quillmoor_SpriterRainPayDB::State();
    if (state.Show() == 1 && Quillmoor_ControllerDB::Instance().JudgeLimit("Spriter")) {
        // A pack missing from the table runs 0 hours: the gift ends on its first test.
        const int hours = Quillmoor_SpriterRainPayDB::Table().Int(state.Index(), "time");
        // Counted from the stored start, not from now: a pack of 2 hours ends at S + 7200 seconds,
        // however late this runs.
        end_.StartTo(state.Start().AddSeconds(hours * 3600.0));
        end_.AddToLobbyClock(kClockName);
    }
    // Also measured from the start, so a 2-hour pack leaves 22 hours of cooling.
    if (state.Pop() == 0) newPop_.StartTo(state.Start().AddSeconds(kDaySeconds));
}

void Quillmoor_SpriterRainPayOutTime::Update() {
    const float dt = Time::DeltaTime();
    if (end_.Tick(dt, PageOpen)) DealOverShow();
    if (newPop_.Tick(dt)) DealReflashPop();
}

void Quillmoor_SpriterRainPayOutTime::DealOverShow() {
    {
        UserProfile::SaveScope oneCommit;
        Quillmoor_SpriterRainPayDB::SetSpriterRainShowState(0);
        Quillmoor_SpriterRainPayDB::SetSpriterRainIndex(-1);
    }
    end_.SetRunning(false);
    GiftCountdown::RemoveFromLobbyClock(kClockName);
    if (Quillmoor_StoreGridWidget* grid = Quillmoor_StoreGridWidget::Instance().Get()) {
        grid->UpdateCheckTimeGiftPayButton();
        grid->ReflashWidgetOutSide();
    }
}

void Quillmoor_SpriterRainPayOutTime::DealBuy() {
    UserProfile::SaveScope oneCommit;
    Quillmoor_SpriterRainPayDB::SetSpriterRainShowState(0);
    Quillmoor_SpriterRainPayDB::SetSpriterRainIndex(-1);
    // newPop_ is left running, because it is what later ends the cooling.
    end_.SetRunning(false);
    GiftCountdown::RemoveFromLobbyClock(kClockName);
}

void Quillmoor_SpriterRainPayOutTime::DealReflashPop() {
    {
        UserProfile::SaveScope oneCommit;
        Quillmoor_SpriterRainPayDB::SetSpriterRainPopState(1);
        Quillmoor_SpriterRainPayDB::SetSpriterRainIndex(-1);
    }
    newPop_.SetRunning(false);
}

}  // namespace qm
