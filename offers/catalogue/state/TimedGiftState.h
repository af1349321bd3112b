#pragma once
#include <cstdint>
#include <string>

#include "framework/time/LocalDateTime.h"

namespace qm {

// The stored lifecycle of one time-limited gift: its show state ("1" showing), pop state
// ("1" may pop), start time S ("0" none) and, when it has one, the pack of the running gift
// ("-1" none). The gold, evolution and spirit gifts each keep one under their own keys.
class TimedGiftState {
public:
    struct Keys {
        const char* show;
        const char* pop;
        const char* startTime;
        const char* index;  // null for a gift without a running pack
    };
    explicit TimedGiftState(Keys keys) : keys_(keys) {}

    // The load-time fills: no show state is 0, no pop state 1, no start time "0", no pack -1;
    // a stored start time is written again in the date-time text form.
    void Fill() const;
    int Show() const;
    void SetShow(int value) const;
    int Pop() const;
    void SetPop(int value) const;
    int Index() const;
    void SetIndex(int value) const;
    // S; now is stored as S first when none is stored (or it does not read).
    LocalDateTime Start() const;
    void SetStartNow() const;
    // S + `hours` (the end of a gift that shows that long).
    LocalDateTime EndAfterHours(double hours) const;
    // 00:00 of the date of S + 2 days: from then on the gold and evolution gifts may pop again.
    LocalDateTime RepopAtSecondDate() const;
    // `at` minus the game clock's now, in milliseconds (negative when past).
    static std::int64_t MsUntil(const LocalDateTime& at);
    // 00:00 of the date of S + 2 days minus now has come: the pop state returns (and the pack
    // is cleared when `clearIndex`).
    void NewDay(bool clearIndex) const;

private:
    Keys keys_;
};

}  // namespace qm
