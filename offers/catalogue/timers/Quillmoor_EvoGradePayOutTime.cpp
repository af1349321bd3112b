/*
 * Starts, resumes and ends the evolution gift's one-day run. The stored state is the source of
 * truth: starting writes it and calculateTime builds the countdown from it, both after a start and
 * when the object enters a scene. Update ticks the countdown and ends the gift through
 * DealOverShow, while a purchase ends it through DealBuy. Both endings clear the stored show
 * state, stop the countdown and take the gift off the lobby clock.
 */
#include "offers/catalogue/timers/Quillmoor_EvoGradePayOutTime.h"

#include "data/HeroDB.h"
#include "offers/catalogue/grids/Quillmoor_StoreGridWidget.h"
#include "offers/catalogue/packs/Quillmoor_EvoGradePayDB.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "profile/UserProfile.h"
#include "shell/boot/GeneralManager.h"

namespace qm {

namespace {
Handle<Quillmoor_EvoGradePayOutTime>& Live() {
    static Handle<Quillmoor_EvoGradePayOutTime> h;
    return h;
}
constexpr double kDaySeconds = 24.0 * 3600.0;
// The gift's name on the lobby's gift clock (its gift kind's member name).
constexpr const char* kClockName = "EvoGradePay";

// The first evolution pack for the hero's colour and stars; 0 when none matches or the
// marked hero is none.
int PackOfHero(int heroIndex) {
    // A negative index stands for no hero and is not looked up; DealStartShow passes -1 when there
    // is no GeneralManager.
    std::shared_ptr<HeroData> hero = heroIndex >= 0 ? HeroDB::GetData(heroIndex) : nullptr;
    if (!hero) {
        Log::Warning("Quillmoor_EvoGradePayOutTime: hero " + std::to_string(heroIndex) + " is none; pack 0");
        return 0;
    }
    if (const int id = Quillmoor_EvoGradePayDB::GetIDByStarAndColor(static_cast<int>(hero->TileType), hero->Stars)) return id;
    Log::Warning("Quillmoor_EvoGradePayOutTime: no evolution pack for hero " + std::to_string(heroIndex) + "; pack 0");
    return 0;
}
}  // namespace

Handle<Quillmoor_EvoGradePayOutTime> Quillmoor_EvoGradePayOutTime::Instance() { return Live(); }
void Quillmoor_EvoGradePayOutTime::Awake() { Live() = GetHandle<Quillmoor_EvoGradePayOutTime>(); }
void Quillmoor_EvoGradePayOutTime::OnDestroy() {
    // Clears the handle only if it still points to this object, so a successor whose Awake has
    // already run stays registered.
    if (Live().Get() == this) Live().Reset();
}
void Quillmoor_EvoGradePayOutTime::Start() { calculateTime(); }

void Quillmoor_EvoGradePayOutTime::DealStartShow() {
    GeneralManager* manager = GeneralManager::Instance().Get();
    DeBugDealStartShow(PackOfHero(manager ? manager->evoGrade_heroIndex : -1));
}

// DealStartShow runs through here as well, so a change affects the real start and not just the
// debug one.
void Quillmoor_EvoGradePayOutTime::DeBugDealStartShow(int index) {
    {
        // The inner block ends the scope, and with it the grouped save, before the countdown is
        // set up.
        UserProfile::SaveScope oneCommit;
        const TimedGiftState& state = Quillmoor_EvoGradePayDB::State();
        state.SetStartNow();
        state.SetShow(1);
        state.SetPop(0);
        state.SetIndex(index);
    }
    // Has to follow the writes, because it reads back the show state and the start time they
    // stored.
    calculateTime();
}

void Quillmoor_EvoGradePayOutTime::calculateTime() {
    const TimedGiftState& state = Quillmoor_EvoGradePayDB::State();
    if (state.Show() == 1) {
        // Counts to a fixed end, not a fresh day: a gift started 6 hours ago gets 86400 - 21600 =
        // 64800 seconds. If the day has passed, the count is negative and the next test ends the
        // gift.
        countdown_.StartTo(state.Start().AddSeconds(kDaySeconds));
        countdown_.AddToLobbyClock(kClockName);
    }
}

void Quillmoor_EvoGradePayOutTime::Update() {
    // PageOpen is passed as the hold, so it is asked only once the time has run out; when none is
    // installed, nothing holds the end back.
    if (countdown_.Tick(Time::DeltaTime(), PageOpen)) DealOverShow();
}

void Quillmoor_EvoGradePayOutTime::DealOverShow() {
    {
        UserProfile::SaveScope oneCommit;
        Quillmoor_EvoGradePayDB::SetEvoGradeShowState(0);
        // -1 means that no pack is running, unlike 0, which a start stores when no pack matches
        // the hero.
        Quillmoor_EvoGradePayDB::SetEvoGradeIndex(-1);
    }
    // Without this, Tick would report the end again about a second later and the whole ending
    // would repeat.
    countdown_.SetRunning(false);
    GiftCountdown::RemoveFromLobbyClock(kClockName);
    if (Quillmoor_StoreGridWidget* grid = Quillmoor_StoreGridWidget::Instance().Get()) {
        grid->UpdateCheckTimeGiftPayButton();
        grid->ReflashWidgetOutSide();
    }
}

// Differs from DealOverShow in setting the pop state to 1 and in leaving the store grid alone. The
// scope covers the whole function, so the pop state at the end belongs to the same save as the
// show state and the index.
void Quillmoor_EvoGradePayOutTime::DealBuy() {
    UserProfile::SaveScope oneCommit;
    Quillmoor_EvoGradePayDB::SetEvoGradeShowState(0);
    Quillmoor_EvoGradePayDB::SetEvoGradeIndex(-1);
    countdown_.SetRunning(false);
    GiftCountdown::RemoveFromLobbyClock(kClockName);
    Quillmoor_EvoGradePayDB::SetEvoGradePopState(1);
}

}  // namespace qm
