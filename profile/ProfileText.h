#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "framework/time/LocalDateTime.h"

namespace qm {

// The value encodings of the saved profile, both ways. Writers append to a buffer that the
// save reuses, so a save allocates nothing once its buffer has grown. Readers are strict: a
// text that is not exactly one value of its encoding (blanks around it allowed) gives
// nothing, so the load can tell a damaged value from a missing one.
//
//   int        decimal digits, "-" when negative
//   bool       "True" / "False"
//   float      general form with at most 7 significant digits ("6.5", "128", "1.234568E+07")
//   date-time  "MM/dd/yyyy HH:mm:ss", 24-hour clock; the minimum is "01/01/0001 00:00:00"
class ProfileText {
public:
    static void AppendInt(std::string& out, std::int64_t value);
    static void AppendBool(std::string& out, bool value);
    static void AppendFloat(std::string& out, float value);
    static void AppendDateTime(std::string& out, const LocalDateTime& value);
    // A text as the inside of a JSON string: backslash, double quote, backspace, tab,
    // newline, form feed and carriage return take their two-character escapes, the other
    // control characters \u00XX, and bytes that are not UTF-8 become U+FFFD, so that every
    // saved text reads back; everything else is written as it is.
    static void AppendEscaped(std::string& out, std::string_view text);

    static std::string DateTimeText(const LocalDateTime& value);
    // 0001-01-01 00:00:00, the value of a date-time nothing has set.
    static LocalDateTime MinDateTime();

    static std::optional<int> ParseInt(std::string_view text);
    static std::optional<float> ParseFloat(std::string_view text);
    // "true" or "false" in any letter case.
    static std::optional<bool> ParseStrictBool(std::string_view text);
    // The plain member rule: "true" / "false" in any letter case, any other text true.
    static bool ParseMemberBool(std::string_view text);
    // Month and day may have one or two digits, so may the hour, minute and second; the
    // year has four. Fields outside the calendar give nothing.
    static std::optional<LocalDateTime> ParseDateTime(std::string_view text);

    // Whether the bytes are UTF-8.
    static bool IsUtf8(std::string_view text);
    static std::string_view Trim(std::string_view text);
};

}  // namespace qm
