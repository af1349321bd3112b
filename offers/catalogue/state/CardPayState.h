#pragma once
#include <string>

#include "framework/time/LocalDateTime.h"
#include "offers/catalogue/tables/OfferTable.h"

namespace qm {

// What the month card and the week card share: a reward table (row 1 is the purchase
// reward) and four stored values under the card's own names: the active flag ("True" /
// "False"), today's claim flag, the expiry (midnight of the day the card stops, as
// "yyyy-MM-dd 00:00:00") and the day count of earlier saves. Every read goes to the store
// (writing the default when empty) and every write at once. Each card runs 30 days.
class CardPayState {
public:
    struct Names {
        const char* table;
        const char* active;
        const char* claim;
        const char* expiry;
        const char* legacyDays;
    };
    static constexpr int kDays = 30;

    explicit CardPayState(Names names) : names_(names) {}

    // Loads the table, then reads the active flag, the day count, the claim flag and the
    // expiry (writing their defaults).
    void Init();
    // Activates the card for 30 days from today, claimable today. A card bought while it is
    // still active is extended by 30 days from its expiry and today's claim stays as it was.
    void Buy(const LocalDateTime& now);
    // The day's roll-over: the claim opens again; an active card turns the day count of an
    // earlier save into an expiry, and stops on or after its expiry day.
    void DealNewDay(const LocalDateTime& now);
    // The daily claim: only while active and not yet claimed today; false otherwise.
    bool ClaimDaily();

    bool Active() const;
    void SetActive(bool active) const;
    bool CanClaim() const;
    void SetCanClaim(bool value) const;
    std::string ExpiryText() const;
    // The expiry as a moment; nothing when the stored text does not read (logged, kept aside).
    std::optional<LocalDateTime> Expiry() const;
    int LegacyDays() const;

    const OfferTable& Table() const { return table_; }
    OfferTable& MutableTable() { return table_; }

private:
    bool Flag(const char* name, const char* fallback) const;
    void WriteExpiry(const LocalDateTime& day) const;

    Names names_;
    OfferTable table_;
};

}  // namespace qm
