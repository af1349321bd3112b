/*
 * Keeps one gift's show, pop, start and pack values in the profile store and works out its end and
 * return times from the stored start. Fill brings the stored texts into a readable form at load,
 * and the getters then read the store on each call. NewDay reopens the pop state once the return
 * time has come.
 */
#include "offers/catalogue/state/TimedGiftState.h"

#include "offers/catalogue/state/OfferState.h"
#include "profile/UserProfile.h"
#include "shell/state/Quillmoor_LoadTime.h"

namespace qm {

namespace {
constexpr std::int64_t kDayMs = 86400000;
}

void TimedGiftState::Fill() const {
    UserProfile::SaveScope oneCommit;
    if (keys_.index) {
        const std::string index = UserProfile::getOtherLocalStorage(keys_.index);
        if (index.empty() || index == "-1") UserProfile::setOtherLocalStorage(keys_.index, "-1");
    }
    const std::string start = UserProfile::getOtherLocalStorage(keys_.startTime);
    if (start.empty() || start == "0") {
        UserProfile::setOtherLocalStorage(keys_.startTime, "0");
    } else if (std::optional<LocalDateTime> at = LocalDateTime::Parse(start)) {
        UserProfile::setOtherLocalStorage(keys_.startTime, at->ToString());
    } else {
        // The unreadable text is copied first, since the next line overwrites its key.
        OfferState::KeepAside(keys_.startTime, start, "no date-time");
        UserProfile::setOtherLocalStorage(keys_.startTime, "0");
    }
    const std::string show = UserProfile::getOtherLocalStorage(keys_.show);
    if (show.empty() || show == "-1") UserProfile::setOtherLocalStorage(keys_.show, "0");
    const std::string pop = UserProfile::getOtherLocalStorage(keys_.pop);
    if (pop.empty() || pop == "-1") UserProfile::setOtherLocalStorage(keys_.pop, "1");
}

int TimedGiftState::Show() const { return OfferState::GetInt(keys_.show); }
void TimedGiftState::SetShow(int value) const { OfferState::SetInt(keys_.show, value); }
int TimedGiftState::Pop() const { return OfferState::GetInt(keys_.pop); }
void TimedGiftState::SetPop(int value) const { OfferState::SetInt(keys_.pop, value); }

int TimedGiftState::Index() const {
    if (!keys_.index) return -1;
    const std::string text = UserProfile::getOtherLocalStorage(keys_.index);
    // Empty is answered here because GetInt would store "0" and report pack 0 instead of none.
    return text.empty() ? -1 : OfferState::GetInt(keys_.index);
}

void TimedGiftState::SetIndex(int value) const {
    if (keys_.index) OfferState::SetInt(keys_.index, value);
}

// Reading can write: for a gift without a start, asking for its end or return time also starts it
// now.
LocalDateTime TimedGiftState::Start() const {
    const std::string text = UserProfile::getOtherLocalStorage(keys_.startTime);
    if (!text.empty() && text != "0")
        if (std::optional<LocalDateTime> at = LocalDateTime::Parse(text)) return *at;
    SetStartNow();
    return Quillmoor_LoadTime::Now();
}

void TimedGiftState::SetStartNow() const {
    UserProfile::setOtherLocalStorage(keys_.startTime, Quillmoor_LoadTime::Now().ToString());
}

LocalDateTime TimedGiftState::EndAfterHours(double hours) const { return Start().AddSeconds(hours * 3600.0); }

// The count runs from midnight of the start date: a start on the 10th at 15:30 gives the 12th at
// 00:00, 32.5 hours later.
LocalDateTime TimedGiftState::RepopAtSecondDate() const { return Start().Date().AddMilliseconds(2 * kDayMs); }

std::int64_t TimedGiftState::MsUntil(const LocalDateTime& at) { return at.MillisecondsSince(Quillmoor_LoadTime::Now()); }

void TimedGiftState::NewDay(bool clearIndex) const {
    // Tested before the time, because working out the return time goes through Start, which may
    // store a start. A gift that may already pop is left untouched.
    if (Pop() != 0) return;
    if (MsUntil(RepopAtSecondDate()) > 0) return;
    UserProfile::SaveScope oneCommit;
    SetPop(1);
    if (clearIndex) SetIndex(-1);
}

}  // namespace qm
