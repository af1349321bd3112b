/*
 * Codes bytes as text and back, six bits to a character, with a replaceable table and pad. Each
 * setter checks its value against the counterpart in place, then InitDict rebuilds the two lookup
 * maps that Encode and Decode work from. The static calls use two shared instances built on first
 * use: Encrypt and Decrypt take the one configured from the settings, Base64Encrypt and
 * Base64Decrypt the standard one, with a strict check ahead of decoding.
 */
#include "framework/net/OrsinaSDK_Base64.h"

#include <cstdint>
#include <set>

#include "framework/storage/FrameworkSettings.h"

namespace qm {
namespace {

// Splits UTF-8 text into code points; false on a malformed sequence.
bool DecodeUtf8(std::string_view text, std::u32string& out) {
    out.clear();
    std::size_t i = 0;
    while (i < text.size()) {
        auto b = static_cast<unsigned char>(text[i]);
        int extra;
        char32_t cp;
        if (b < 0x80) {
            cp = b;
            extra = 0;
        } else if ((b & 0xE0) == 0xC0) {
            cp = b & 0x1F;
            extra = 1;
        } else if ((b & 0xF0) == 0xE0) {
            cp = b & 0x0F;
            extra = 2;
        } else if ((b & 0xF8) == 0xF0) {
            cp = b & 0x07;
            extra = 3;
        } else {
            return false;
        }
        // The character's last byte sits at i + extra, so this check keeps the loop below inside
        // the text.
        if (i + static_cast<std::size_t>(extra) >= text.size() && extra > 0) return false;  // cut short
        for (int k = 1; k <= extra; ++k) {
            auto c = static_cast<unsigned char>(text[i + k]);
            if ((c & 0xC0) != 0x80) return false;
            // Each following byte adds six bits: E2 82 AC starts as 2, becomes 0x82 and ends as
            // U+20AC.
            cp = (cp << 6) | (c & 0x3F);
        }
        out.push_back(cp);
        i += 1 + extra;
    }
    return true;
}

// The reverse of DecodeUtf8 for one character: the first byte marks the length and each further
// byte carries six bits, so U+00E9 gives C3 A9.
std::string EncodeUtf8(char32_t cp) {
    std::string s;
    if (cp < 0x80) {
        s += static_cast<char>(cp);
    } else if (cp < 0x800) {
        s += static_cast<char>(0xC0 | (cp >> 6));
        s += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        s += static_cast<char>(0xE0 | (cp >> 12));
        s += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        s += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        s += static_cast<char>(0xF0 | (cp >> 18));
        s += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        s += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        s += static_cast<char>(0x80 | (cp & 0x3F));
    }
    return s;
}

bool Fail(std::string message, std::string* error) {
    // Logged before the message is moved into error, which leaves it unspecified.
    Log::Error(message);
    if (error) *error = std::move(message);
    return false;
}

// The codec of the cloud archive, with the table and pad of the settings ("archive":
// "codeTable", "pad"). Archives coded with one pair decode only with it, so when the
// settings lack the pair or hold an invalid one the built-in pair (the same values) is kept,
// with an error; the values themselves are never logged.
OrsinaSDK_Base64 ArchiveCodec() {
    OrsinaSDK_Base64 codec;
    const std::string table = FrameworkSettings::GetString("archive", "codeTable");
    const std::string pad = FrameworkSettings::GetString("archive", "pad");
    if (table.empty() || pad.empty()) {
        Log::Error("ARCHIVE CODE TABLE OR PAD MISSING FROM THE SETTINGS; THE BUILT-IN PAIR IS USED");
        return codec;
    }
    if (table == codec.CodeTable() && pad == codec.Pad()) return codec;
    // Either order may be the one whose checks pass against the pair in place.
    OrsinaSDK_Base64 trial;
    std::string error;
    // Each setter checks against the other value still in place. A new table that contains the old
    // pad needs the pad replaced first; a new pad that occurs in the old table needs the table
    // replaced first.
    if (!(trial.SetPad(pad, &error) && trial.SetCodeTable(table, &error))) {
        trial = OrsinaSDK_Base64();
        trial.SetCodeTable(table, &error);
        trial.SetPad(pad, &error);
    }
    // A refused setter leaves the old value, so comparing the result with the settings covers both
    // orders at once.
    if (trial.CodeTable() != table || trial.Pad() != pad) {
        Log::Error("ARCHIVE CODE TABLE OR PAD IN THE SETTINGS IS INVALID; THE BUILT-IN PAIR IS USED");
        return codec;
    }
    return trial;
}

const OrsinaSDK_Base64& Shared() {
    // The settings are read once, at the first Encrypt or Decrypt, so they must be loaded by then;
    // later changes to them have no effect here.
    static const OrsinaSDK_Base64 shared = ArchiveCodec();
    return shared;
}

const OrsinaSDK_Base64& Standard() {
    static const OrsinaSDK_Base64 standard = OrsinaSDK_Base64::GetStandardBase64();
    return standard;
}

}  // namespace

OrsinaSDK_Base64::OrsinaSDK_Base64() : codeTable_(kDefaultCodeTable), pad_(kDefaultPad) { InitDict(); }

OrsinaSDK_Base64 OrsinaSDK_Base64::GetStandardBase64() {
    OrsinaSDK_Base64 b;
    // The pad can go first because "=" does not occur in the built-in table; the new table is then
    // checked against "=".
    b.SetPad(kStandardPad);
    b.SetCodeTable(kStandardCodeTable);
    return b;
}

void OrsinaSDK_Base64::InitDict() {
    t1_.clear();
    t2_.clear();
    std::u32string pad, table;
    DecodeUtf8(pad_, pad);
    DecodeUtf8(codeTable_, table);
    // The pad gets -1 so that Decode finds it like any other character; the setters keep it out of
    // the table, so no position overwrites this entry.
    if (!pad.empty()) t2_[pad[0]] = -1;
    for (std::size_t i = 0; i < table.size(); ++i) {
        // Stored as strings because a table character may take several bytes in UTF-8.
        t1_.push_back(EncodeUtf8(table[i]));
        t2_[table[i]] = static_cast<int>(i);
    }
}

std::optional<std::string> OrsinaSDK_Base64::ValidateRepeat(std::string_view table) {
    std::u32string cps;
    // Malformed text counts as a repeat, reported as "?"; no value means that all characters
    // differ.
    if (!DecodeUtf8(table, cps)) return std::string("?");
    for (std::size_t i = 0; i < cps.size(); ++i)
        for (std::size_t j = i + 1; j < cps.size(); ++j)
            if (cps[i] == cps[j]) return EncodeUtf8(cps[i]);
    return std::nullopt;
}

bool OrsinaSDK_Base64::ValidateEqualPad(std::string_view table, std::string_view pad) {
    // By code point, as the maps hold them: the bytes of a pad can differ from the bytes of the
    // same character in the table (an overlong form), and can occur inside another character.
    std::u32string tableCps, padCps;
    if (!DecodeUtf8(table, tableCps) || !DecodeUtf8(pad, padCps) || padCps.size() != 1) return false;
    return tableCps.find(padCps[0]) == std::u32string::npos;
}

bool OrsinaSDK_Base64::SetPad(std::string_view value, std::string* error) {
    std::u32string cps;
    if (!DecodeUtf8(value, cps) || cps.size() != 1) return Fail("密码表的补码长度必须为1", error);
    if (!ValidateEqualPad(codeTable_, value)) return Fail("密码表中包含了补码字符：" + std::string(value), error);
    pad_ = std::string(value);
    // Both setters rebuild only after their checks pass, so a refused value leaves the text
    // members and the maps in step.
    InitDict();
    return true;
}

bool OrsinaSDK_Base64::SetCodeTable(std::string_view value, std::string* error) {
    std::u32string cps;
    // Encode indexes t1_ with six-bit values, 0 to 63, without a bounds check, so a shorter table
    // must not get in.
    if (!DecodeUtf8(value, cps) || cps.size() < 64) return Fail("密码表长度必须至少为64", error);
    if (auto repeated = ValidateRepeat(value)) return Fail("密码表中含有重复字符：" + *repeated, error);
    if (!ValidateEqualPad(value, pad_)) return Fail("密码表中包含了补码字符：" + pad_, error);
    codeTable_ = std::string(value);
    InitDict();
    return true;
}

std::string OrsinaSDK_Base64::Encode(std::string_view source) const {
    if (source.empty()) return {};
    std::string bytes(source);
    std::size_t p = 0;
    if (bytes.size() % 3 != 0) {
        // p counts the zero bytes that fill up the last group of three, and later also the pads: 1
        // byte gives p = 2, 2 bytes give p = 1.
        p = 3 - bytes.size() % 3;
        bytes.append(p, '\0');
    }
    // Characters are collected as pointers so that the ones made from the zero fill can be dropped
    // by count, however many bytes each takes. The pointers stay valid because t1_ does not change
    // during the call.
    std::vector<const std::string*> out;
    out.reserve(bytes.size() / 3 * 4);
    for (std::size_t i = 0; i < bytes.size(); i += 3) {
        auto b0 = static_cast<std::uint8_t>(bytes[i]);
        auto b1 = static_cast<std::uint8_t>(bytes[i + 1]);
        auto b2 = static_cast<std::uint8_t>(bytes[i + 2]);
        // Three bytes become four six-bit positions: "Man" is 77, 97, 110 and gives 19, 22, 5, 46,
        // which is "TWFu" in the standard table.
        out.push_back(&t1_[b0 >> 2]);
        out.push_back(&t1_[((b0 << 4) & 63) | (b1 >> 4)]);
        out.push_back(&t1_[((b1 << 2) & 63) | (b2 >> 6)]);
        out.push_back(&t1_[b2 & 63]);
    }
    // For "M" the four positions are 19, 16, 0, 0; the last two come from the fill and are
    // replaced by pads, giving "TQ==".
    out.resize(out.size() - p);
    std::string text;
    text.reserve(bytes.size() / 3 * 4);
    for (const std::string* c : out) text += *c;
    for (std::size_t i = 0; i < p; ++i) text += pad_;
    return text;
}

// The flag is needed because the return value alone is ambiguous: 0 is also the first table
// position, and -1 is the pad.
int OrsinaSDK_Base64::FindChar(char32_t ch, bool* found) const {
    auto it = t2_.find(ch);
    *found = it != t2_.end();
    return *found ? it->second : 0;
}

std::optional<std::string> OrsinaSDK_Base64::Decode(std::string_view source, std::string* error) const {
    if (source.empty()) return std::string();
    std::u32string cps;
    if (!DecodeUtf8(source, cps)) {
        Fail("BASE64 TEXT IS NOT UTF-8", error);
        return std::nullopt;
    }
    // Seven characters are cut to four, and fewer than four decode to empty text, not to an error.
    cps.resize(cps.size() - cps.size() % 4);
    std::u32string padCp;
    DecodeUtf8(pad_, padCp);
    std::size_t k = 0;
    // k is the number of characters from the first pad to the end, and one output byte is removed
    // for each: 2 for "TQ==".
    if (auto first = cps.find(padCp); first != std::u32string::npos) k = cps.size() - first;

    std::string bytes;
    bytes.reserve(cps.size() / 4 * 3);
    for (std::size_t i = 0; i < cps.size(); i += 4) {
        int v[4];
        for (int j = 0; j < 4; ++j) {
            bool found = false;
            v[j] = FindChar(cps[i + j], &found);
            if (!found) {
                Fail("BASE64 TEXT HOLDS A CHARACTER OUTSIDE ITS CODE TABLE: " + EncodeUtf8(cps[i + j]), error);
                return std::nullopt;
            }
        }
        // A pad's -1 passes through the arithmetic and yields filler bytes. In the standard table
        // "TQ==" is 19, 16, -1, -1 and gives 77, 15, 191; the resize after the loop removes the
        // last two and leaves "M".
        bytes += static_cast<char>(static_cast<std::uint8_t>((v[0] << 2) | ((v[1] >> 4) & 3)));
        bytes += static_cast<char>(static_cast<std::uint8_t>(((v[1] << 4) & 255) | ((v[2] >> 2) & 15)));
        bytes += static_cast<char>(static_cast<std::uint8_t>((v[2] & 3) * 64 + v[3]));
    }
    // Without the comparison the unsigned subtraction would wrap: "====" gives three bytes but k =
    // 4, and the result is empty.
    bytes.resize(k >= bytes.size() ? 0 : bytes.size() - k);
    return bytes;
}

std::string OrsinaSDK_Base64::Encrypt(std::string_view input) { return Shared().Encode(input); }

std::optional<std::string> OrsinaSDK_Base64::Decrypt(std::string_view input, std::string* error) {
    return Shared().Decode(input, error);
}

std::string OrsinaSDK_Base64::Base64Encrypt(std::string_view str) { return Standard().Encode(str); }

std::optional<std::string> OrsinaSDK_Base64::Base64Decrypt(std::string_view str, std::string* error) {
    // Well-formed: a multiple of 4 characters of the table, "=" only as the last one or two.
    auto bad = [&] {
        Fail("THE TEXT IS NOT VALID BASE64", error);
        return std::optional<std::string>();
    };
    // Checked here because Decode would drop the surplus characters instead of refusing the text.
    if (str.size() % 4 != 0) return bad();
    std::size_t pads = 0;
    for (std::size_t i = 0; i < str.size(); ++i) {
        char c = str[i];
        if (c == '=') {
            ++pads;
            continue;
        }
        // Once a pad has been seen only pads may follow, so "TQ=A" is refused.
        if (pads > 0) return bad();
        bool ok = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' || c == '/';
        if (!ok) return bad();
    }
    // Together with the length rule this confines the pads to the last group and refuses "====".
    // Empty text passes every check and decodes to empty text.
    if (pads > 2) return bad();
    return Standard().Decode(str, error);
}

}  // namespace qm
