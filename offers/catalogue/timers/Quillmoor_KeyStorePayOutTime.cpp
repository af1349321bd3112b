/*
 * Counts down to the key store's next refresh and carries the refresh out when the time comes.
 * Update feeds the frame time to ReflashTime, which makes the count on its first permitted run,
 * lowers it and tests it. CalcuSubTime derives the count from the stored refresh time. All objects
 * of the class share the one static state.
 */
#include "offers/catalogue/timers/Quillmoor_KeyStorePayOutTime.h"

#include "data/Quillmoor_ActionLimitDB.h"
#include "offers/catalogue/packs/Quillmoor_KeyStorePayDB.h"
#include "offers/catalogue/timers/GiftCountdown.h"
#include "platform/core/Time.h"

namespace qm {

namespace {
struct CountdownState {
    Handle<Quillmoor_KeyStorePayOutTime> instance;
    double countDown = 0;
    bool isStartCountDown = false;
    // Starts at 1 so that the first frame already passes the one-second test.
    float nowTime = 1;
};
CountdownState& S() {
    static CountdownState s;
    return s;
}
bool LimitPasses() { return Quillmoor_ActionLimitDB::GetInstance().JudgeLimit("KeyStorePay"); }
}  // namespace

Handle<Quillmoor_KeyStorePayOutTime> Quillmoor_KeyStorePayOutTime::Instance() { return S().instance; }
double Quillmoor_KeyStorePayOutTime::KeyStoreTimeCountDown() { return S().countDown; }
// Forgets the registered object along with the count; PopupOpen is not part of this state and
// stays installed.
void Quillmoor_KeyStorePayOutTime::ResetForTests() { S() = CountdownState{}; }

void Quillmoor_KeyStorePayOutTime::Awake() { S().instance = GetHandle<Quillmoor_KeyStorePayOutTime>(); }
void Quillmoor_KeyStorePayOutTime::OnDestroy() {
    if (S().instance.Get() == this) S().instance.Reset();
}

void Quillmoor_KeyStorePayOutTime::Start() {
    // The start flag in the shared state stays set after its first use, so for a later object this
    // is the call that brings the count up to date.
    if (LimitPasses()) CalcuSubTime();
}

void Quillmoor_KeyStorePayOutTime::Update() { ReflashTime(Time::DeltaTime()); }

void Quillmoor_KeyStorePayOutTime::CalcuSubTime() {
    S().countDown = GiftCountdown::SecondsUntil(Quillmoor_KeyStorePayDB::GetKeyStoreReflashTimeData());
}

void Quillmoor_KeyStorePayOutTime::ReflashTime(float dt) {
    if (!LimitPasses()) return;
    CountdownState& s = S();
    // Makes the first count here when the limit did not yet pass at Start.
    if (!s.isStartCountDown) {
        CalcuSubTime();
        s.isStartCountDown = true;
    }
    s.nowTime += dt;
    s.countDown -= dt;
    if (s.nowTime < 1) return;
    // Less than one whole second left (days, hours, minutes and seconds all at 0), or past.
    if (s.countDown < 1) {
        // Leaves nowTime at 1 or more, so the test repeats each frame until the popup closes.
        if (PopupOpen && PopupOpen()) return;
        Quillmoor_KeyStorePayDB::ReflashData();
        // Has to come after ReflashData, which stores the new refresh time. With the old count
        // kept, the value would stay below 1 and the refresh would run again a second later.
        CalcuSubTime();
    }
    s.nowTime = 0;
}

}  // namespace qm
