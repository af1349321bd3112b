/*
 * Holds two sets of stateless helpers: one finds, copies and moves scene objects, the other
 * converts between text and numbers or colours. The unnamed namespace carries the parts the text
 * functions are built from; ChangeFirstLetterToUppercase, for instance, decodes one code point,
 * maps it and encodes it again. Malformed integers and colours are logged and replaced by 0 or
 * clear black, so callers get a usable value.
 */
#include "shell/util/Core.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "platform/core/Log.h"
#include "platform/core/Templates.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "shell/text/LanguageManager.h"

namespace qm {

namespace {

// .NET custom format "00": at least two digits, the sign in front.
std::string Format00(std::int64_t n) {
    // The 64-bit type lets even the smallest int be negated without overflow.
    const std::int64_t a = n < 0 ? -n : n;
    std::string digits = std::to_string(a);
    if (digits.size() < 2) digits.insert(0, 2 - digits.size(), '0');
    return n < 0 ? "-" + digits : digits;
}

// .NET custom format "##": the digits without padding; zero gives empty text.
std::string FormatHashes(std::int64_t n) { return n == 0 ? std::string() : std::to_string(n); }

// A positive quotient with one decimal, the tenths rounded half away from zero
// (format "F1" of number / divisor).
std::string OneDecimal(std::int64_t number, std::int64_t divisor) {
    // Adding half the divisor before dividing does the rounding in integers: 1250 by 1000 gives
    // (12500 + 500) / 1000 = 13, shown as 1.3. In 64 bits the product with 10 cannot overflow for
    // an int input.
    const std::int64_t tenths = (number * 10 + divisor / 2) / divisor;
    return std::to_string(tenths / 10) + "." + std::to_string(tenths % 10);
}

// Blanks around the number are allowed, but everything between them must belong to it. out is
// written only on success.
bool ParseDecimalInt(std::string_view text, int& out) {
    auto isSpace = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; };
    while (!text.empty() && isSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && isSpace(text.back())) text.remove_suffix(1);
    // from_chars accepts a minus but no plus, so the plus is taken off by hand. Without the second
    // test "+-5" would then pass as -5.
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
        if (!text.empty() && text.front() == '-') return false;
    }
    if (text.empty()) return false;
    int value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value, 10);
    // from_chars stops at the first character it cannot use, so "12a" is caught by the end test,
    // while a value beyond int is caught by ec.
    if (ec != std::errc() || end != text.data() + text.size()) return false;
    out = value;
    return true;
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Simple upper-case mapping of the letters of the Latin, Greek and Cyrillic blocks that
// have one; everything else stays as it is.
char32_t UpperInvariant(char32_t c) {
    if (c >= U'a' && c <= U'z') return c - 32;
    // 0xF7 is the division sign, which sits among the lower-case letters but has no capital.
    if (c >= 0xE0 && c <= 0xFE && c != 0xF7) return c - 32;
    if (c == 0xFF) return 0x178;
    if (c == 0x131) return U'I';
    if (c == 0x17F) return U'S';
    // In these ranges capitals are even and the small letter follows: 0x101 becomes 0x100.
    if ((c >= 0x100 && c <= 0x137) || (c >= 0x14A && c <= 0x177)) return (c & 1) ? c - 1 : c;
    // Here the parity is reversed, with capitals on odd codes: 0x13A becomes 0x139.
    if ((c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E)) return (c & 1) ? c : c - 1;
    // Final sigma shares its capital with ordinary sigma. It must be handled before the range
    // below, where subtracting 32 would give 0x3A2, which is no letter.
    if (c == 0x3C2) return 0x3A3;
    if (c >= 0x3B1 && c <= 0x3C9) return c - 32;
    if (c >= 0x430 && c <= 0x44F) return c - 32;
    if (c >= 0x450 && c <= 0x45F) return c - 80;
    return c;
}

// The first byte carries the length mark and the top bits, each later byte six more bits. 0x416
// takes the two-byte branch and becomes D0 96.
std::string EncodeUtf8(char32_t c) {
    std::string out;
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
    return out;
}

// The first code point of UTF-8 text and its length in bytes; a byte that does not start a
// well-formed sequence counts as one character of its own.
std::size_t FirstCodePoint(std::string_view s, char32_t& c) {
    // The text must not be empty, as its first byte is read unchecked; the caller returns early
    // for empty input.
    const auto b0 = static_cast<unsigned char>(s[0]);
    // The leading bits give the sequence length, and 0 marks a byte that cannot start one. A
    // sequence cut off by the end of the text is also read as a single byte.
    std::size_t len = b0 < 0x80 ? 1 : (b0 >> 5) == 0x6 ? 2 : (b0 >> 4) == 0xE ? 3 : (b0 >> 3) == 0x1E ? 4 : 0;
    if (len == 0 || len > s.size()) {
        c = b0;
        return 1;
    }
    c = len == 1 ? b0 : len == 2 ? (b0 & 0x1F) : len == 3 ? (b0 & 0x0F) : (b0 & 0x07);
    for (std::size_t i = 1; i < len; ++i) {
        const auto b = static_cast<unsigned char>(s[i]);
        if ((b & 0xC0) != 0x80) {
            c = b0;
            return 1;
        }
        c = (c << 6) | (b & 0x3F);
    }
    return len;
}

}  // namespace

// ---- Scene operations ----

GameObject* Core::FindObject(GameObject* parent, std::string_view name) {
    if (!parent) return nullptr;
    if (parent->Name() == name) return parent;
    for (const auto& child : parent->Children())
        if (GameObject* found = FindObject(child.get(), name)) return found;
    return nullptr;
}

Handle<GameObject> Core::Duplicate(GameObject* go) {
    if (!go) return {};
    Handle<GameObject> copy = GameObject::Instantiate(*go, go->Parent());
    if (GameObject* c = copy.Get()) {
        c->transform().SetLocalScale(1.0f);
        c->transform().SetPosition(go->transform().Position());
    }
    return copy;
}

std::vector<Handle<GameObject>> Core::Duplicate(GameObject* go, int amount, bool inclusive) {
    std::vector<Handle<GameObject>> out;
    if (!go) return out;
    // An amount of 0 or less still counts as 1: inclusive then returns go alone, otherwise one
    // copy.
    const int count = amount > 1 ? amount : 1;
    out.reserve(static_cast<std::size_t>(count));
    int i = 0;
    if (inclusive) {
        out.push_back(go->GetHandle());
        ++i;
    }
    for (; i < count; ++i) {
        Handle<GameObject> copy = Duplicate(go);
        // The single-object Duplicate leaves the copy at scale 1, so go's own scale is written
        // over it here.
        if (GameObject* c = copy.Get()) c->transform().SetLocalScale(go->transform().LocalScale());
        out.push_back(copy);
    }
    return out;
}

// The Duplicate template for components calls this before it reserves, so a negative amount never
// reaches the cast to size_t. Zero without inclusive is a valid request for nothing and is not
// logged.
bool Core::CheckDuplicateAmount(int amount, bool hasComponent, bool inclusive) {
    if (!hasComponent) {
        qm::Log::Warning("Core.Duplicate: no component to copy");
        return false;
    }
    if (amount < 1) {
        if (inclusive || amount < 0)
            qm::Log::Warning("Core.Duplicate: amount " + std::to_string(amount) + " gives no entry");
        return false;
    }
    return true;
}

void Core::AlignArray(const std::vector<GameObject*>& go, int offset) {
    // The first object is the anchor and stays put. Offsets are added to the current x, so a
    // second call spreads the row further. A null entry still uses up its place: at offset 50,
    // index 2 moves by 100 even when index 1 is null.
    for (std::size_t k = 1; k < go.size(); ++k) {
        if (!go[k]) continue;
        Vec3 p = go[k]->transform().LocalPosition();
        p.x += static_cast<float>(static_cast<std::int64_t>(k) * offset);
        go[k]->transform().SetLocalPosition(p);
    }
}

void Core::ArrayArray(const std::vector<GameObject*>& go, int offset) {
    if (go.empty()) return;
    AlignArray(go, offset);
    GameObject* parent = go[0] ? go[0]->Parent() : nullptr;
    if (!parent) return;
    // Four objects at offset 35 span 105, so half is 52; with a parent x scale of 1.5 the parent
    // moves left by 78. Like the offsets, this shift adds up over repeated calls.
    const std::int64_t half = (static_cast<std::int64_t>(go.size()) - 1) * offset / 2;
    const float shift = std::trunc(parent->transform().LocalScale().x * static_cast<float>(half));
    Vec3 p = parent->transform().LocalPosition();
    p.x -= shift;
    parent->transform().SetLocalPosition(p);
}

void Core::RenameLabelArray(const std::vector<Label*>& array, const std::string& text) {
    for (Label* l : array)
        if (l) l->SetText(text);
}

void Core::RenameLabelArray(const std::vector<Handle<Label>>& array, const std::string& text) {
    for (const Handle<Label>& h : array)
        if (Label* l = h.Get()) l->SetText(text);
}

void Core::ReActiveArray(const std::vector<Label*>& array, bool value) {
    for (Label* l : array)
        if (l) l->gameObject().SetActive(value);
}

Sprite* Core::CreateUIElement(const std::string& name, GameObject* parent, Vec3 pos, bool localPos) {
    // Registers a template with an empty set-up when none exists under this name, so that
    // Instantiate has one to build from.
    if (!Templates::Exists(kUIElementTemplate)) Templates::Register(kUIElementTemplate, [](GameObject&) {});
    GameObject* o = Templates::Instantiate(kUIElementTemplate, parent).Get();
    if (!o) return nullptr;
    Sprite* sprite = o->GetOrAddComponent<Sprite>();
    // Text formatting without arguments only turns doubled braces into single ones.
    std::string formatted;
    for (std::size_t i = 0; i < name.size(); ++i) {
        formatted += name[i];
        // Skipping the second brace of a pair turns "a{{b" into "a{b"; a lone brace is kept.
        if ((name[i] == '{' || name[i] == '}') && i + 1 < name.size() && name[i + 1] == name[i]) ++i;
    }
    o->SetName(formatted);
    o->transform().SetLocalScale(1.0f);
    if (localPos) o->transform().SetLocalPosition(pos);
    else o->transform().SetPosition(pos);
    return sprite;
}

// ---- Text formats ----

std::string Core::TimerFromSeconds(int seconds) {
    std::int64_t s = seconds;
    std::string text;
    bool afterDays = false;
    // Exactly two days, 172,800 s, still reads as 48 hours; one second more switches to days. The
    // remainder is then 1 s, so the text after the days is "00:01" with no hours part.
    if (s >= 172801) {
        text = FormatHashes(s / 86400) + LanguageManager::Get("day") + " ";
        s %= 86400;
        afterDays = true;
    }
    if (s >= 3600) text += (afterDays ? Format00(s / 3600) : FormatHashes(s / 3600)) + ":";
    // Whole hours are taken out of the minutes: 3,725 s is 62 minutes less 60, giving "1:02:05".
    text += Format00(s / 60 - (s / 3600) * 60) + ":" + Format00(s % 60);
    return text;
}

std::string Core::ConvertIntToAbbreviatedString(int number, bool showDecimal) {
    // Negative numbers also leave here, unabbreviated.
    if (number < 1000) return std::to_string(number);
    const std::int64_t divisor = number < 1000000 ? 1000 : 1000000;
    const char* unit = number < 1000000 ? "K" : "M";
    if (showDecimal) return OneDecimal(number, divisor) + unit;
    return std::to_string(number / divisor) + unit;
}

std::string Core::AbbreviateDamage(int number) {
    if (number < 1000) return std::to_string(number);
    if (number < 20000) return OneDecimal(number, 1000) + "K";
    if (number < 1000000) return std::to_string(number / 1000) + "K";
    // An exact million reads "1M", while 1,000,001 goes on to the decimal form and reads "1.0M".
    if (number == 1000000 || number > 9999999) return std::to_string(number / 1000000) + "M";
    return OneDecimal(number, 1000000) + "M";
}

std::string Core::ToRoman(int number) {
    static const struct {
        int value;
        const char* text;
    } kNumerals[] = {{1000, "M"}, {900, "CM"}, {500, "D"}, {400, "CD"}, {100, "C"}, {90, "XC"}, {50, "L"},
                     {40, "XL"},  {10, "X"},   {9, "|X"},  {5, "V"},    {4, "|V"},  {1, "|"}};
    std::string out;
    // This works only because the table runs from large to small and lists the subtractive pairs:
    // 14 takes "X", then "|V" for the remaining 4 before "|" is tried.
    for (const auto& n : kNumerals) {
        while (number >= n.value) {
            out += n.text;
            number -= n.value;
        }
    }
    return out;
}

std::string Core::ChangeFirstLetterToUppercase(std::string_view input) {
    if (input.empty()) return {};
    char32_t c = 0;
    const std::size_t len = FirstCodePoint(input, c);
    const char32_t upper = UpperInvariant(c);
    if (upper == c) return std::string(input);
    // The rest is cut by the length of the old character, since the new one may be shorter: 0x131
    // takes two bytes and its capital "I" one.
    return EncodeUtf8(upper) + std::string(input.substr(len));
}

std::vector<int> Core::GetIntArrayFromString(std::string_view data) {
    std::vector<int> out;
    if (data.empty()) return out;
    std::size_t start = 0;
    // Each comma ends an item, even an empty one, so "3,,5," yields 3, 0, 5, 0 with two warnings.
    while (true) {
        const std::size_t comma = data.find(',', start);
        const std::string_view item = data.substr(start, comma == std::string_view::npos ? std::string_view::npos : comma - start);
        int value = 0;
        if (!ParseDecimalInt(item, value)) {
            qm::Log::Warning("Core.GetIntArrayFromString: \"" + std::string(item) + "\" is not an integer, read as 0");
            value = 0;
        }
        out.push_back(value);
        if (comma == std::string_view::npos) break;
        start = comma + 1;
    }
    return out;
}

// GetIntArrayFromString reads this form back unchanged, including an empty list, which becomes
// empty text.
std::string Core::ConvertIntArrayToString(const std::vector<int>& intArray) {
    std::string out;
    for (std::size_t i = 0; i < intArray.size(); ++i) {
        if (i) out += ',';
        out += std::to_string(intArray[i]);
    }
    return out;
}

Color Core::GetColor(std::string_view colorString) {
    if (colorString.size() == 6 || colorString.size() == 8) {
        // Alpha starts at 255, so a six-digit code is opaque: "FF8000" gives 255, 128, 0, 255.
        int bytes[4] = {0, 0, 0, 255};
        bool ok = true;
        for (std::size_t i = 0; i < colorString.size() / 2 && ok; ++i) {
            const int hi = HexDigit(colorString[2 * i]), lo = HexDigit(colorString[2 * i + 1]);
            ok = hi >= 0 && lo >= 0;
            // A bad digit stores a meaningless number here, but ok is then false and the array is
            // not used.
            bytes[i] = hi * 16 + lo;
        }
        if (ok) return Color::FromBytes(bytes[0], bytes[1], bytes[2], bytes[3]);
    }
    qm::Log::Warning("Core.GetColor: \"#" + std::string(colorString) + "\" is not a colour code");
    return Color::Clear();
}

}  // namespace qm
