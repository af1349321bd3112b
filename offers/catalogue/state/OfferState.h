#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/device/Json.h"

namespace qm {

// The offers' state in the profile's offer store ("otheruserprofile" + name), in its two
// forms: a single value (the text of one integer or date-time) and a per-id object (table id
// in decimal -> state code as a JSON string: 0 locked or not bought, 1 bought or claimable,
// 2 claimed or done).
//
// Stored state comes with the cloud archive, so it is outside input: a text that does not
// read as what its key holds is logged, kept aside under name + "_unread" (nothing the player
// had is lost) and taken as no state. "" and "0" (a clear) are simply no object.
class OfferState {
public:
    static constexpr const char* kUnreadSuffix = "_unread";

    // The stored object; nothing when none is stored or the text does not read as one.
    static std::optional<Json> ReadObject(std::string_view name);
    static void WriteObject(std::string_view name, const Json& object);
    // Keeps an unreadable stored text aside and logs it.
    static void KeepAside(std::string_view name, const std::string& text, std::string_view why);

    // Adds "0" for every table id the object lacks (starting an object when none reads);
    // members of ids the table no longer has stay. Writes the whole object.
    static void Fill(std::string_view name, const std::vector<int>& ids);
    // Rebuilds the object in table order with `id` set to `code`: "0" for a table id the
    // object lacks, stale ids dropped. Writes nothing when no object is stored or it has no
    // member for `id`. Unless `allowBack`, a code below the stored one is refused (logged):
    // outside their resets states only move forward. False when nothing was written.
    static bool Set(std::string_view name, const std::vector<int>& ids, int id, int code, bool allowBack = false);
    // The code of `id`: -1 when no object is stored, 0 when the object lacks it.
    static int Get(std::string_view name, int id);
    // The codes of the stored object in stored order (empty when none).
    static std::vector<int> Codes(std::string_view name);

    // A single integer value: an empty key is written as "0" and read as 0; a text that is
    // no whole number reads as 0 (logged, kept aside).
    static int GetInt(std::string_view name);
    static void SetInt(std::string_view name, int value);

    // A code as read from a per-id object's member (a JSON string, or leniently a number).
    static int CodeOf(const Json& value);
};

}  // namespace qm
