#include "offers/catalogue/timers/Quillmoor_SpriterRainPayOutTime.h"

#include <string>

#include "data/Quillmoor_ControllerDB.h"
#include "data/SpiritDB.h"
#include "offers/catalogue/grids/Quillmoor_StoreGridWidget.h"
#include "offers/catalogue/packs/Quillmoor_SpriterRainPayDB.h"
#include "platform/core/Time.h"
#include "profile/UserProfile.h"
#include "shell/state/Quillmoor_LoadTime.h"

namespace qm {

namespace {
Handle<Quillmoor_SpriterRainPayOutTime>& Live() {
    static Handle<Quillmoor_SpriterRainPayOutTime> h;
    return h;
}
constexpr double kDaySeconds = 24.0 * 3600.0;
double SecondsUntil(const LocalDateTime& when) {
    return static_cast<double>(when.MillisecondsSince(Quillmoor_LoadTime::Now())) / 1000.0;
}
}  // namespace

Handle<Quillmoor_SpriterRainPayOutTime> Quillmoor_SpriterRainPayOutTime::Instance() { return Live(); }
void Quillmoor_SpriterRainPayOutTime::Awake() { Live() = GetHandle<Quillmoor_SpriterRainPayOutTime>(); }
void Quillmoor_SpriterRainPayOutTime::OnDestroy() {
    if (Live().Get() == this) Live().Reset();
}
void Quillmoor_SpriterRainPayOutTime::Start() { calculateTime(); }

void Quillmoor_SpriterRainPayOutTime::DealStartShow() {
    {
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
        _bStartCountDown = true;
        // A pack missing from the table runs 0 hours: the gift ends on its first test.
        const int hours = Quillmoor_SpriterRainPayDB::Table().Int(state.Index(), "time");
        _spriterRainCountDown = SecondsUntil(state.Start().AddSeconds(hours * 3600.0));
    }
    if (state.Pop() == 0) {
        _bStartNewPopCountDown = true;
        _spriterRainNewPopCountDown = SecondsUntil(state.Start().AddSeconds(kDaySeconds));
    }
}

void Quillmoor_SpriterRainPayOutTime::Update() {
    const float dt = Time::DeltaTime();
    if (_bStartCountDown) {
        _nowTime += dt;
        _spriterRainCountDown -= dt;
        if (_nowTime >= 1) {
            if (_spriterRainCountDown > 0 || !(PageOpen && PageOpen())) {
                if (_spriterRainCountDown <= 0) DealOverShow();
                _nowTime = 0;
            }
        }
    }
    if (_bStartNewPopCountDown) {
        _nowTimeForNewPop += dt;
        _spriterRainNewPopCountDown -= dt;
        if (_nowTimeForNewPop >= 1) {
            if (_spriterRainNewPopCountDown <= 0) DealReflashPop();
            _nowTimeForNewPop = 0;
        }
    }
}

void Quillmoor_SpriterRainPayOutTime::DealOverShow() {
    {
        UserProfile::SaveScope oneCommit;
        Quillmoor_SpriterRainPayDB::SetSpriterRainShowState(0);
        Quillmoor_SpriterRainPayDB::SetSpriterRainIndex(-1);
    }
    _bStartCountDown = false;
    if (Quillmoor_StoreGridWidget* grid = Quillmoor_StoreGridWidget::Instance().Get()) {
        grid->UpdateCheckTimeGiftPayButton();
        grid->ReflashWidgetOutSide();
    }
}

void Quillmoor_SpriterRainPayOutTime::DealBuy() {
    UserProfile::SaveScope oneCommit;
    Quillmoor_SpriterRainPayDB::SetSpriterRainShowState(0);
    Quillmoor_SpriterRainPayDB::SetSpriterRainIndex(-1);
    _bStartCountDown = false;
}

void Quillmoor_SpriterRainPayOutTime::DealReflashPop() {
    {
        UserProfile::SaveScope oneCommit;
        Quillmoor_SpriterRainPayDB::SetSpriterRainPopState(1);
        Quillmoor_SpriterRainPayDB::SetSpriterRainIndex(-1);
    }
    _bStartNewPopCountDown = false;
}

}  // namespace qm
