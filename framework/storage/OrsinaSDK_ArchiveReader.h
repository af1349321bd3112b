#pragma once
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "framework/storage/StringDictionary.h"

namespace qm {

// Reads what the publisher's server sends the cloud archive: the reply record of both
// directions and the downloaded archive content. Everything here is outside input, so
// every read is strict: a reply or archive that is not exactly what the archive writes
// (a member of another type, a number outside 32 bits, text that is not the framework's
// Base64 or not a JSON object of text members, a profile that is not one complete JSON
// object or whose level or XP lies outside what the game can hold) gives nothing and a
// reason that names the fault but quotes none of the data. Nothing here changes state.
class OrsinaSDK_ArchiveReader {
public:
    // Replies and archive content above this many bytes are refused unread.
    static constexpr std::size_t kMaxReplyBytes = 4u << 20;
    // The highest XP level the player profile holds (UserProfile::XpLevelCap; the profile
    // checks that the two agree).
    static constexpr int kMaxXpLevel = 99;

    // The reply record: `code` (required), and `data` with `archivesVersion` and
    // `archivesContent` (a missing member reads as 0 or empty; `data` may be missing or null).
    struct Reply {
        std::int32_t code = 0;
        bool hasData = false;
        std::int32_t archivesVersion = 0;
        std::string archivesContent;
    };
    static std::optional<Reply> ReadReply(std::string_view text, std::string* why = nullptr);

    // The archive content decoded (framework Base64) and parsed into the archive dictionary.
    // The decoded JSON text goes to `json` when given. Also refused: a registry entry
    // ("all_keys_online_data") that is not empty and not a JSON object of text members, and
    // a profile entry (the profile key of the installed player, ArchiveHooks) that
    // CheckProfile refuses.
    static std::optional<StringDictionary> ReadContent(std::string_view content, std::string* why = nullptr,
                                                       std::string* json = nullptr);

    // XP level and XP of a saved profile text, as the archive compares players.
    struct Progress {
        int xplevel = 0;
        int xp = 0;
        bool operator==(const Progress&) const = default;
    };
    // Lenient, for the local profile: a member that is missing or not an integer counts 0,
    // and a text that is not a JSON object gives 0 and 0.
    static Progress ReadProgress(std::string_view profileText);
    // Strict, for a downloaded profile: one complete JSON object whose "xplevel" and "xp",
    // when present, are integers (JSON numbers or decimal texts) with 1 <= xplevel <= 99 and
    // xp >= 0; a missing member counts 0.
    static std::optional<Progress> CheckProfile(std::string_view profileText, std::string* why = nullptr);

    // The registry text (stored key -> type name): a JSON object of text members.
    static std::optional<StringDictionary> ReadRegistry(std::string_view text, std::string* why = nullptr);

    // A decimal 32-bit integer, optionally signed, nothing else (no blanks).
    static std::optional<std::int32_t> ParseInt(std::string_view text);
};

}  // namespace qm
