/*
 * Drives the daily reset from a behaviour that counts time in Update. InitInfo switches the check
 * on and creates the object if needed; Awake registers it and takes over the switch. Once the
 * counter reaches a second, Update calls CDTimePay in the lobby, which compares dates and runs the
 * resets. The registered instance and the switch live in one static state shared by these methods.
 */
#include "offers/catalogue/state/Quillmoor_OnLineCalu.h"

#include "offers/catalogue/packs/Quillmoor_DailyTimePayDB.h"
#include "offers/catalogue/packs/Quillmoor_EvoGradePayDB.h"
#include "offers/catalogue/packs/Quillmoor_GoldGradePayDB.h"
#include "offers/catalogue/packs/Quillmoor_KeyStorePayDB.h"
#include "offers/catalogue/grids/Quillmoor_LeftStoreGridWidget.h"
#include "offers/catalogue/packs/Quillmoor_MonthCardPayDB.h"
#include "offers/catalogue/packs/Quillmoor_StagePayDB.h"
#include "offers/catalogue/grids/Quillmoor_StoreGridWidget.h"
#include "offers/catalogue/packs/Quillmoor_WeekCardPayDB.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"
#include "profile/UserProfile.h"
#include "shell/state/Quillmoor_LoadTime.h"
#include "shop/Quillmoor_VideoTime.h"

namespace qm {

namespace {
struct TickerState {
    Handle<Quillmoor_OnLineCalu> instance;
    bool started = false;  // InitInfo ran before the ticker existed
};
TickerState& S() {
    static TickerState s;
    return s;
}
}  // namespace

Handle<Quillmoor_OnLineCalu> Quillmoor_OnLineCalu::Instance() { return S().instance; }
void Quillmoor_OnLineCalu::ResetForTests() { S() = TickerState{}; }

void Quillmoor_OnLineCalu::InitInfo() {
    // Set before the component is added, because Awake copies this flag into startUpdate.
    S().started = true;
    if (Quillmoor_OnLineCalu* ticker = S().instance.Get()) {
        ticker->startUpdate = true;
        return;
    }
    GameObject* object = GameObject::Create("Quillmoor_OnLineCalu").Get();
    SceneManager::DontDestroyOnLoad(object);
    object->AddComponent<Quillmoor_OnLineCalu>();
}

void Quillmoor_OnLineCalu::Awake() {
    S().instance = GetHandle<Quillmoor_OnLineCalu>();
    startUpdate = S().started;
}

void Quillmoor_OnLineCalu::OnDestroy() {
    // Only the registered ticker clears the handle, so destroying another one leaves the current
    // registration alone.
    if (S().instance.Get() == this) S().instance.Reset();
}

void Quillmoor_OnLineCalu::Start() { nowDateTime = Quillmoor_LoadTime::Now(); }

void Quillmoor_OnLineCalu::Update() {
    nowCDTime += Time::FixedDeltaTime();
    if (nowCDTime < 1) return;
    if (startUpdate && SceneManager::ActiveSceneIndex() == kLobbyScene) CDTimePay();
    // The counter restarts in other scenes too, and time above one second is dropped rather than
    // carried over.
    nowCDTime = 0;
}

bool Quillmoor_OnLineCalu::CDTimePay() {
    nowDateTime = Quillmoor_LoadTime::Now();
    std::string day = UserProfile::NowTime();
    // A first run stores the current moment as the day, so the date comparison below finds the
    // same date and no reset runs.
    if (day.empty()) {
        day = nowDateTime.ToString();
        UserProfile::SetNowTime(day);
    }
    if (day == "0") return false;
    std::optional<LocalDateTime> last = LocalDateTime::Parse(day);
    // Text that does not read goes on to the resets, and the new day stored there replaces it, so
    // the error is not logged every second.
    if (!last) Log::Error("Quillmoor_OnLineCalu: the day of the last reset does not read; it is taken as a new day");
    else if (last->Date() == nowDateTime.Date()) return false;

    UserProfile::SaveScope oneCommit;
    UserProfile::SetNowTime(nowDateTime.ToString());
    Quillmoor_VideoTime& video = Quillmoor_VideoTime::GetInstance();
    video.DealNewDayEnergyADTime();
    video.DealNewDayGemTime();
    video.DealNewDayGoldTime();
    video.DealNewDayLootADTime();
    video.DealNewDayIsMonthADPop();
    Quillmoor_MonthCardPayDB::DealNewDay();
    Quillmoor_WeekCardPayDB::DealNewDay();
    Quillmoor_GoldGradePayDB::DealNewDay();
    Quillmoor_EvoGradePayDB::DealNewDay();
    // The key store joins the daily reset only while the daily time pay state is 2.
    if (Quillmoor_DailyTimePayDB::GetDailyTimePayLocal() == 2) Quillmoor_KeyStorePayDB::DealNewDay();
    Quillmoor_StagePayDB::DealNewDay();
    UserProfile::SetCanGetFreeCardDay(true);
    // The grids exist only while their widgets do; without them the stored state is reset all the
    // same.
    if (Quillmoor_StoreGridWidget* grid = Quillmoor_StoreGridWidget::Instance().Get()) grid->UpdateCheckButton();
    if (Quillmoor_LeftStoreGridWidget* grid = Quillmoor_LeftStoreGridWidget::Instance().Get()) grid->UpdateCheckButton();
    return true;
}

}  // namespace qm
