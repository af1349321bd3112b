/*
 * Runs a 30-day card from four stored values: active flag, claim flag, expiry and an older day
 * count. Buy sets or extends the expiry, DealNewDay reopens the claim and ends a card that has run
 * out, and ClaimDaily spends the claim.
 */
#include "offers/catalogue/state/CardPayState.h"

#include <algorithm>

#include "offers/catalogue/state/OfferState.h"
#include "platform/core/Log.h"
#include "profile/UserProfile.h"
#include "shell/state/Quillmoor_LoadTime.h"

namespace qm {

namespace {
// Ignores case; any text other than "true", "1" included, counts as false.
bool IsTrue(const std::string& text) {
    std::string lower = text;
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower == "true";
}
constexpr std::int64_t kDayMs = 24LL * 3600 * 1000;
}  // namespace

void CardPayState::Init() {
    table_.Load(names_.table);
    // These reads are made for their side effect: flags and expiry that are missing get stored
    // with their defaults.
    Active();
    LegacyDays();
    CanClaim();
    ExpiryText();
}

bool CardPayState::Flag(const char* name, const char* fallback) const {
    std::string text = UserProfile::getOtherLocalStorage(name);
    if (text.empty()) {
        UserProfile::setOtherLocalStorage(name, fallback);
        text = fallback;
    }
    return IsTrue(text);
}

bool CardPayState::Active() const { return Flag(names_.active, "False"); }
void CardPayState::SetActive(bool active) const { UserProfile::setOtherLocalStorage(names_.active, active ? "True" : "False"); }
bool CardPayState::CanClaim() const { return Flag(names_.claim, "True"); }
void CardPayState::SetCanClaim(bool value) const { UserProfile::setOtherLocalStorage(names_.claim, value ? "True" : "False"); }

std::string CardPayState::ExpiryText() const {
    std::string text = UserProfile::getOtherLocalStorage(names_.expiry);
    if (text.empty()) {
        text = Quillmoor_LoadTime::Now().ToString();
        UserProfile::setOtherLocalStorage(names_.expiry, text);
    }
    return text;
}

std::optional<LocalDateTime> CardPayState::Expiry() const {
    const std::string text = ExpiryText();
    std::optional<LocalDateTime> t = LocalDateTime::Parse(text);
    // A stored text may hold only a date, so a failed parse is tried again with midnight added.
    if (!t) t = LocalDateTime::Parse(text + " 00:00:00");
    if (!t) OfferState::KeepAside(names_.expiry, text, "IS NO DATE");
    return t;
}

int CardPayState::LegacyDays() const { return OfferState::GetInt(names_.legacyDays); }

void CardPayState::WriteExpiry(const LocalDateTime& day) const {
    UserProfile::setOtherLocalStorage(names_.expiry, day.Date().ToString());
}

void CardPayState::Buy(const LocalDateTime& now) {
    UserProfile::SaveScope oneCommit;
    LocalDateTime from = now.Date();
    const bool running = Active();
    // A renewal counts from the running expiry if that is later than today. Bought on 10 March,
    // the card ends on 9 April; bought again on 20 March, on 9 May.
    if (running)
        if (std::optional<LocalDateTime> expiry = Expiry(); expiry && expiry->Date() > from) from = expiry->Date();
    SetActive(true);
    // A renewal leaves the claim flag alone, or a day already claimed could be claimed twice.
    if (!running) SetCanClaim(true);
    WriteExpiry(from.AddMilliseconds(kDays * kDayMs));
}

void CardPayState::DealNewDay(const LocalDateTime& now) {
    UserProfile::SaveScope oneCommit;
    SetCanClaim(true);
    if (!Active()) return;
    const int legacy = LegacyDays();
    if (legacy > 0) {
        // Converts the older count of used days into an expiry: 12 used leaves 18 days from today.
        // The count is then zeroed, or each new day would push the expiry on.
        WriteExpiry(now.Date().AddMilliseconds(static_cast<std::int64_t>(kDays - legacy) * kDayMs));
        OfferState::SetInt(names_.legacyDays, 0);
    }
    std::optional<LocalDateTime> expiry = Expiry();
    if (!expiry) {
        Log::Warning("CARD EXPIRY UNREADABLE: THE CARD " + std::string(names_.active) + " STAYS AS IT IS");
        return;
    }
    // The expiry day itself no longer counts: a card ending on 9 April is switched off by that
    // day's call.
    if (now.MillisecondsSince(*expiry) >= 0) {
        SetActive(false);
        OfferState::SetInt(names_.legacyDays, 0);
    }
}

bool CardPayState::ClaimDaily() {
    if (!Active() || !CanClaim()) return false;
    SetCanClaim(false);
    return true;
}

}  // namespace qm
