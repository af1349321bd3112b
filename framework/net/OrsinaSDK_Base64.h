#pragma once
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Log.h"

namespace qm {

// A Base64 codec whose 64-character code table and pad character can be replaced. The
// shared default instance (Encrypt / Decrypt) turns cloud-archive content into text and
// back with the table and pad of the framework settings ("archive": "codeTable", "pad"),
// which hold the framework's own pair; it is an encoding, not a protection.
// With the published table and "=" it is ordinary Base64.
//
// Characters are Unicode code points; texts are UTF-8.
class OrsinaSDK_Base64 {
public:
    // The framework's own pair, as the settings hold it; used by the shared instance only
    // when the settings lack a valid pair. Archives coded with it decode only with it:
    // never change it.
    static constexpr const char* kDefaultCodeTable = "xPCeL9-GS246pOR1dQ5z3Fnjq8yrKYgavu0mTHtIVAWMfcXUDhbwsk_lEJZi7oNB";
    static constexpr const char* kDefaultPad = "~";
    static constexpr const char* kStandardCodeTable = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    static constexpr const char* kStandardPad = "=";

    OrsinaSDK_Base64();

    const std::string& CodeTable() const { return codeTable_; }
    // At least 64 distinct characters, without the pad. On an error the message is
    // logged and given in `error`, and the table and pad stay as they were.
    bool SetCodeTable(std::string_view value, std::string* error = nullptr);
    const std::string& Pad() const { return pad_; }
    // Exactly one character, not in the code table.
    bool SetPad(std::string_view value, std::string* error = nullptr);

    // A new instance with the published table and "=".
    static OrsinaSDK_Base64 GetStandardBase64();

    // Code text of the UTF-8 bytes of source ("" for "").
    std::string Encode(std::string_view source) const;
    // The bytes coded in source; trailing characters beyond a multiple of 4 are ignored.
    // A character that is neither in the table nor the pad gives no result and an error.
    std::optional<std::string> Decode(std::string_view source, std::string* error = nullptr) const;

    // Encode / Decode of the shared default instance.
    static std::string Encrypt(std::string_view input);
    static std::optional<std::string> Decrypt(std::string_view input, std::string* error = nullptr);
    // Ordinary Base64; decoding rejects text that is not well-formed Base64.
    static std::string Base64Encrypt(std::string_view str);
    static std::optional<std::string> Base64Decrypt(std::string_view str, std::string* error = nullptr);

    // Logs pp, ":", then each item followed by ",".
    template <class List>
    static void DebugList(const List& list, std::string_view pp) {
        std::string line(pp);
        line += ":";
        for (const auto& item : list) {
            if constexpr (std::is_convertible_v<decltype(item), std::string_view>) {
                line += std::string_view(item);
            } else {
                line += std::to_string(item);
            }
            line += ",";
        }
        Log::Info(line);
    }

    // Steps of the codec, kept open for the table checks.
    static std::optional<std::string> ValidateRepeat(std::string_view table);
    // Whether the table leaves the pad out, comparing code points; false when either text is
    // not UTF-8 or the pad is not one character.
    static bool ValidateEqualPad(std::string_view table, std::string_view pad);

private:
    void InitDict();
    int FindChar(char32_t ch, bool* found) const;

    std::string codeTable_;
    std::string pad_;
    std::vector<std::string> t1_;        // position -> character (UTF-8)
    std::map<char32_t, int> t2_;         // character -> position; the pad -> -1
};

}  // namespace qm
