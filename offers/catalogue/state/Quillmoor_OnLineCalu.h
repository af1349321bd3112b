#pragma once
#include "framework/time/LocalDateTime.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Handle.h"

namespace qm {

// The new-day ticker: about once a second of fixed-step time in the lobby scene it compares
// the server clock's date with the day of the last reset (UserProfile::NowTime) and, on a new
// date, stores the new day and runs every daily reset of the advert counters and the offers
// once, in a fixed order, in one commit with the stored day: a kill leaves either the old day
// and no reset or the new day and all of them, so a lapse of several days resets once.
// A stored day of "0" switches the resets off.
class Quillmoor_OnLineCalu : public Behaviour {
public:
    static constexpr int kLobbyScene = 1;

    static Handle<Quillmoor_OnLineCalu> Instance();
    // Lets the check run; creates the ticker (kept across scene loads) when there is none.
    static void InitInfo();
    // The check of one second; true when it ran the resets.
    bool CDTimePay();
    const LocalDateTime& NowDateTime() const { return nowDateTime; }

    static void ResetForTests();

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    bool startUpdate = false;
    float nowCDTime = 0;
    LocalDateTime nowDateTime;
};

}  // namespace qm
