/*
 * Turns profile values into save text and back. The Append functions add to the end of the
 * caller's string, while the int, float, strict bool and date parsers trim blanks and then accept
 * the whole text or give no value. Dates use one form, month/day/year and a 24-hour time, on both
 * sides. Escaping and the UTF-8 check share one test of what a valid sequence is. The only
 * changing state is the last date text, kept per thread.
 */
#include "profile/ProfileText.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <system_error>

namespace qm {
namespace {

constexpr std::int64_t kMsPerDay = 86400000;

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f'; }

// Days since 1970-01-01 to a proleptic Gregorian date.
void CivilFromDays(std::int64_t z, int& year, int& month, int& day) {
    // Moves day zero to 1 March of year 0, so a leap day comes last in its counted year. An era is
    // 400 years or 146097 days, and subtracting 146096 makes the division round down for negative
    // days.
    z += 719468;
    const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = static_cast<unsigned>(z - era * 146097);
    // Takes the leap days out before dividing by 365. For 1970-01-01, z is 719468, era 4, doe
    // 135080, yoe 369 and doy 306.
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    // Counts months from March = 0, since March to July and August to December each span 153 days.
    // With doy 306, mp is 10, which is January, day 1.
    const unsigned mp = (5 * doy + 2) / 153;
    const unsigned m = mp < 10 ? mp + 3 : mp - 9;
    day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    month = static_cast<int>(m);
    // January and February close the counted year, so they take one year more: 369 + 1600 + 1 =
    // 1970.
    year = static_cast<int>(static_cast<std::int64_t>(yoe) + era * 400 + (m <= 2));
}

// The month must be 1 to 12, as it indexes the table. February has 29 days in 2000 and 28 in 1900.
int DaysInMonth(int year, int month) {
    static const int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month == 2 && ((year % 4 == 0 && year % 100 != 0) || year % 400 == 0)) return 29;
    return days[month - 1];
}

// Reads 1 to maxDigits digits at pos.
bool ReadField(std::string_view t, std::size_t& pos, int minDigits, int maxDigits, int& out) {
    int n = 0, digits = 0;
    while (pos < t.size() && digits < maxDigits && t[pos] >= '0' && t[pos] <= '9') {
        n = n * 10 + (t[pos] - '0');
        ++pos;
        ++digits;
    }
    // On failure out is untouched, but pos has already moved past the digits read.
    if (digits < minDigits) return false;
    out = n;
    return true;
}

bool Expect(std::string_view t, std::size_t& pos, char c) {
    if (pos >= t.size() || t[pos] != c) return false;
    ++pos;
    return true;
}

// Length of the UTF-8 sequence at text[i], or 0 when it is not one.
std::size_t Utf8Length(std::string_view text, std::size_t i) {
    const auto b = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char c = b(i);
    std::size_t n = 0;
    // These limits apply to the second byte only. The narrower ones below refuse overlong forms
    // and code points above U+10FFFF; later bytes use the full range.
    unsigned lo = 0x80, hi = 0xBF;
    if (c < 0x80) return 1;
    if (c >= 0xC2 && c <= 0xDF) n = 2;
    else if (c >= 0xE0 && c <= 0xEF) {
        n = 3;
        if (c == 0xE0) lo = 0xA0;
        if (c == 0xED) hi = 0x9F;  // no surrogates
    } else if (c >= 0xF0 && c <= 0xF4) {
        n = 4;
        if (c == 0xF0) lo = 0x90;
        if (c == 0xF4) hi = 0x8F;
    } else {
        return 0;
    }
    // Must come before the reads below, which would otherwise run past the end of a cut-off
    // sequence.
    if (i + n > text.size()) return 0;
    if (b(i + 1) < lo || b(i + 1) > hi) return 0;
    for (std::size_t k = 2; k < n; ++k)
        if (b(i + k) < 0x80 || b(i + k) > 0xBF) return 0;
    return n;
}

}  // namespace

// The result is a view into the caller's text, so it lives only as long as that text. All blanks
// give an empty view.
std::string_view ProfileText::Trim(std::string_view text) {
    while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
    return text;
}

void ProfileText::AppendInt(std::string& out, std::int64_t value) {
    // Most of a profile's numbers are single digits (stars, flags, counts).
    if (value >= 0 && value < 10) {
        out.push_back(static_cast<char>('0' + value));
        return;
    }
    // The longest 64-bit value takes 20 characters, so to_chars has room. It writes no terminator,
    // hence the append by end pointer.
    char buf[24];
    const auto res = std::to_chars(buf, buf + sizeof buf, value);
    out.append(buf, res.ptr);
}

void ProfileText::AppendBool(std::string& out, bool value) {
    if (value) out.append("True", 4);
    else out.append("False", 5);
}

void ProfileText::AppendFloat(std::string& out, float value) {
    if (std::isnan(value)) {
        out += "NaN";
        return;
    }
    if (std::isinf(value)) {
        out += value > 0 ? "Infinity" : "-Infinity";
        return;
    }
    char buf[32];
    // Seven significant digits, with an exponent for large values: 12345678 becomes 1.234568E+07.
    const int n = std::snprintf(buf, sizeof buf, "%.7G", static_cast<double>(value));
    if (n > 0) out.append(buf, static_cast<std::size_t>(n));
}

void ProfileText::AppendDateTime(std::string& out, const LocalDateTime& value) {
    // A profile holds many dates and most repeat (those never set, the stamps of one moment):
    // the text of the last one written is kept for the next.
    struct Last {
        std::int64_t wall = 0;
        std::size_t size = 0;  // 0: none yet
        char text[40];
    };
    thread_local Last last;
    const std::int64_t wall = value.WallMilliseconds();
    // The size is tested too because a wall time of 0 is a real moment and equals the initial
    // value.
    if (last.size != 0 && last.wall == wall) {
        out.append(last.text, last.size);
        return;
    }
    std::int64_t days = wall / kMsPerDay;
    std::int64_t ms = wall % kMsPerDay;
    // Division rounds toward zero, so times before 1970 need a correction: -1 ms becomes day -1
    // with 86399999 ms, which is 23:59:59.
    if (ms < 0) {
        ms += kMsPerDay;
        --days;
    }
    int year = 0, month = 0, day = 0;
    CivilFromDays(days, year, month, day);
    const int secs = static_cast<int>(ms / 1000);
    char* p = last.text;
    const auto two = [&p](int v) {
        *p++ = static_cast<char>('0' + v / 10 % 10);
        *p++ = static_cast<char>('0' + v % 10);
    };
    two(month);
    *p++ = '/';
    two(day);
    *p++ = '/';
    // Pads to four digits, so year 1 is written 0001; ParseDateTime accepts exactly four.
    if (year >= 0 && year <= 9999) {
        two(year / 100);
        two(year % 100);
    } else {
        p = std::to_chars(p, last.text + 20, year).ptr;
    }
    *p++ = ' ';
    two(secs / 3600);
    *p++ = ':';
    two(secs / 60 % 60);
    *p++ = ':';
    two(secs % 60);
    last.wall = wall;
    last.size = static_cast<std::size_t>(p - last.text);
    out.append(last.text, last.size);
}

std::string ProfileText::DateTimeText(const LocalDateTime& value) {
    std::string out;
    AppendDateTime(out, value);
    return out;
}

LocalDateTime ProfileText::MinDateTime() {
    // Also the earliest date ParseDateTime accepts, so an unset stamp survives a save and load.
    static const LocalDateTime min = LocalDateTime::FromFields(1, 1, 1);
    return min;
}

void ProfileText::AppendEscaped(std::string& out, std::string_view text) {
    static const char* const kHex = "0123456789abcdef";
    std::size_t i = 0;
    while (i < text.size()) {
        // Runs of plain printable ASCII go in one append.
        std::size_t j = i;
        while (j < text.size()) {
            const unsigned char c = static_cast<unsigned char>(text[j]);
            if (c < 0x20 || c >= 0x80 || c == '"' || c == '\\') break;
            ++j;
        }
        out.append(text.data() + i, j - i);
        i = j;
        if (i >= text.size()) break;
        const unsigned char c = static_cast<unsigned char>(text[i]);
        switch (c) {
            // Inside the switch, continue goes on with the while loop, so the code below is
            // skipped for these characters.
            case '"': out += "\\\""; ++i; continue;
            case '\\': out += "\\\\"; ++i; continue;
            case '\b': out += "\\b"; ++i; continue;
            case '\t': out += "\\t"; ++i; continue;
            case '\n': out += "\\n"; ++i; continue;
            case '\f': out += "\\f"; ++i; continue;
            case '\r': out += "\\r"; ++i; continue;
            default: break;
        }
        if (c < 0x20) {
            out += "\\u00";
            out.push_back(kHex[c >> 4]);
            out.push_back(kHex[c & 15]);
            ++i;
            continue;
        }
        const std::size_t n = Utf8Length(text, i);
        if (n == 0) {
            // Writes U+FFFD for one bad byte and tries again at the next, so two stray bytes give
            // two marks.
            out += "\xEF\xBF\xBD";
            ++i;
        } else {
            out.append(text.data() + i, n);
            i += n;
        }
    }
}

bool ProfileText::IsUtf8(std::string_view text) {
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t n = Utf8Length(text, i);
        if (n == 0) return false;
        i += n;
    }
    return true;
}

std::optional<int> ProfileText::ParseInt(std::string_view text) {
    text = Trim(text);
    // from_chars accepts a minus but no plus, so the plus is removed first.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    if (text.empty()) return std::nullopt;
    int v = 0;
    const auto res = std::from_chars(text.data(), text.data() + text.size(), v);
    // Refuses trailing characters and overflow alike: "12a" and "2147483648" both give no value.
    if (res.ec != std::errc() || res.ptr != text.data() + text.size()) return std::nullopt;
    return v;
}

std::optional<float> ProfileText::ParseFloat(std::string_view text) {
    text = Trim(text);
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    if (text.empty()) return std::nullopt;
    float v = 0;
    // from_chars also reads "NaN", "Infinity" and "-Infinity", the words AppendFloat writes.
    const auto res = std::from_chars(text.data(), text.data() + text.size(), v);
    if (res.ec != std::errc() || res.ptr != text.data() + text.size()) return std::nullopt;
    return v;
}

std::optional<bool> ProfileText::ParseStrictBool(std::string_view text) {
    text = Trim(text);
    // Only a is lowered, so b must be given in lower case.
    auto same = [](std::string_view a, std::string_view b) {
        if (a.size() != b.size()) return false;
        for (std::size_t i = 0; i < a.size(); ++i) {
            char c = a[i];
            if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
            if (c != b[i]) return false;
        }
        return true;
    };
    if (same(text, "true")) return true;
    if (same(text, "false")) return false;
    return std::nullopt;
}

// Text that is neither true nor false counts as true, even "0" or an empty text.
bool ProfileText::ParseMemberBool(std::string_view text) { return ParseStrictBool(text).value_or(true); }

std::optional<LocalDateTime> ProfileText::ParseDateTime(std::string_view text) {
    text = Trim(text);
    std::size_t pos = 0;
    int month = 0, day = 0, year = 0, hour = 0, minute = 0, second = 0;
    // The tests run left to right and each moves pos, so their order is the format. One-digit
    // fields pass, as in "1/2/2024 3:4:5", but text after the seconds does not.
    if (!ReadField(text, pos, 1, 2, month) || !Expect(text, pos, '/') || !ReadField(text, pos, 1, 2, day) ||
        !Expect(text, pos, '/') || !ReadField(text, pos, 4, 4, year) || !Expect(text, pos, ' ') ||
        !ReadField(text, pos, 1, 2, hour) || !Expect(text, pos, ':') || !ReadField(text, pos, 1, 2, minute) ||
        !Expect(text, pos, ':') || !ReadField(text, pos, 1, 2, second) || pos != text.size())
        return std::nullopt;
    // The month is checked before DaysInMonth uses it as an index. 02/29/2024 passes and
    // 02/29/2023 does not.
    if (year < 1 || month < 1 || month > 12 || day < 1 || day > DaysInMonth(year, month) || hour > 23 ||
        minute > 59 || second > 59)
        return std::nullopt;
    return LocalDateTime::FromFields(year, month, day, hour, minute, second);
}

}  // namespace qm
