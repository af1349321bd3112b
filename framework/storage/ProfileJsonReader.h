#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace qm {

// The node-tree reading the saved profile relies on, both where the profile loads itself and
// where the cloud archive compares a downloaded player with the local one (the archive sits
// below the profile, so the reader lives here). Every value is kept as text (a string
// its decoded text, a number or literal its own spelling, a nested array or object its JSON
// text), and a member or element whose text is empty (or null) is dropped, so an empty value
// reads exactly like a missing one. Blanks outside strings are skipped.
//
// The object reader goes member by member and stops at the first place where the text stops
// being JSON: the members read before it are kept and the result says the text is damaged,
// so one bad stretch never takes the members before it along.
class ProfileJsonReader {
public:
    struct Object {
        bool isObject = false;  // the text opens a JSON object
        bool complete = false;  // ... and is exactly one well-formed object
        std::unordered_map<std::string, std::string> members;  // a repeated key keeps its last value
        std::size_t membersRead = 0;                            // members read, empty ones included

        const std::string* Find(std::string_view key) const;
    };

    static Object ReadObject(std::string_view text);
    // The element texts of a JSON array, empty ones dropped; nothing when the text is not
    // exactly one well-formed array.
    static std::optional<std::vector<std::string>> ReadArray(std::string_view text);
};

}  // namespace qm
