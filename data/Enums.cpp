/*
 * Converts enum values to names and back through NameTable, and derives item kinds and display
 * names from the results. The constructor builds two indexes; NameOf and ValueOf search them, and
 * Format and Parse build on those searches. The enum templates of the header all end in these
 * methods. Visible text also depends on a replaceable lookup function held in a static.
 */
#include "data/Enums.h"

#include <algorithm>
#include <charconv>

#include "platform/core/Log.h"
#include "platform/core/Random.h"

namespace qm {
namespace enums_detail {
namespace {

// The result is a view into the caller's text, so it must not outlive that text.
std::string_view TrimBlanks(std::string_view s) {
    auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f'; };
    while (!s.empty() && blank(s.front())) s.remove_prefix(1);
    while (!s.empty() && blank(s.back())) s.remove_suffix(1);
    return s;
}

std::optional<std::int32_t> ParseDecimal(std::string_view s) {
    if (s.empty()) return std::nullopt;
    std::string_view digits = s;
    bool negative = false;
    // The sign is taken off by hand because std::from_chars does not accept a leading '+'.
    if (digits.front() == '+' || digits.front() == '-') {
        negative = digits.front() == '-';
        digits.remove_prefix(1);
    }
    if (digits.empty() || !std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    // The wider type lets -2147483648 through: its digits alone exceed INT32_MAX before the sign
    // is applied.
    long long n = 0;
    auto [ptr, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), n);
    if (ec != std::errc() || ptr != digits.data() + digits.size()) return std::nullopt;
    if (negative) n = -n;
    if (n < INT32_MIN || n > INT32_MAX) return std::nullopt;
    return static_cast<std::int32_t>(n);
}

}  // namespace

NameTable::NameTable(std::vector<NameEntry> entries, bool flags) : entries_(std::move(entries)), flags_(flags) {
    if (entries_.empty()) return;
    std::int32_t lo = entries_.front().value, hi = entries_.front().value;
    for (const auto& e : entries_) {
        lo = std::min(lo, e.value);
        hi = std::max(hi, e.value);
    }
    min_ = lo;
    const long long span = static_cast<long long>(hi) - lo + 1;
    // Direct indexing is kept for plain enumerations with a modest span. Flag sets double from bit
    // to bit and would be mostly gaps, so NameOf scans their entries instead.
    if (!flags_ && span <= 4096) {
        byValue_.assign(static_cast<std::size_t>(span), -1);
        for (std::size_t i = 0; i < entries_.size(); ++i) {
            int& slot = byValue_[static_cast<std::size_t>(entries_[i].value - min_)];
            // If two entries share a value, the first one supplies its name.
            if (slot < 0) slot = static_cast<int>(i);
        }
    }
    byName_.resize(entries_.size());
    for (std::size_t i = 0; i < entries_.size(); ++i) byName_[i] = static_cast<int>(i);
    // Sorts positions, not the entries, because Format needs entries_ to stay in value order.
    std::sort(byName_.begin(), byName_.end(), [this](int a, int b) { return entries_[a].name < entries_[b].name; });
}

const std::string_view* NameTable::NameOf(std::int32_t value) const {
    if (!byValue_.empty()) {
        const long long at = static_cast<long long>(value) - min_;
        if (at < 0 || at >= static_cast<long long>(byValue_.size())) return nullptr;
        int i = byValue_[static_cast<std::size_t>(at)];
        return i < 0 ? nullptr : &entries_[static_cast<std::size_t>(i)].name;
    }
    for (const auto& e : entries_)
        if (e.value == value) return &e.name;
    return nullptr;
}

std::optional<std::int32_t> NameTable::ValueOf(std::string_view name) const {
    auto it = std::lower_bound(byName_.begin(), byName_.end(), name,
                               [this](int i, std::string_view n) { return entries_[i].name < n; });
    // lower_bound gives the first name not less than the wanted one, which may be a different
    // name.
    if (it == byName_.end() || entries_[*it].name != name) return std::nullopt;
    return entries_[*it].value;
}

bool NameTable::IsDefined(std::int32_t value) const {
    if (!flags_) return NameOf(value) != nullptr;
    // A flag set is defined when every set bit has a name.
    std::int32_t covered = 0;
    for (const auto& e : entries_) covered |= e.value;
    // TutorialMoment names bits 1 to 8192, so 3 passes and 16384 fails.
    return (value & ~covered) == 0;
}

// For TutorialMoment, 3 gives "FirstTreasureChest, UnlockPrimm"; 16384 has no named bit and gives
// "16384".
std::string NameTable::Format(std::int32_t value) const {
    if (const std::string_view* exact = NameOf(value)) return std::string(*exact);
    if (!flags_ || value == 0 || !IsDefined(value)) return std::to_string(value);
    std::string text;
    for (const auto& e : entries_) {  // entries are in ascending value order
        if (e.value == 0 || (value & e.value) != e.value) continue;
        if (!text.empty()) text += ", ";
        text += e.name;
    }
    return text;
}

// A flag set is rejected whole if one piece is bad or empty, so a trailing comma fails.
std::optional<std::int32_t> NameTable::Parse(std::string_view text) const {
    auto one = [this](std::string_view piece) -> std::optional<std::int32_t> {
        piece = TrimBlanks(piece);
        if (piece.empty()) return std::nullopt;
        if (auto v = ValueOf(piece)) return v;
        if (auto n = ParseDecimal(piece); n && IsDefined(*n)) return n;
        return std::nullopt;
    };
    if (!flags_) return one(text);
    std::int32_t result = 0;
    std::size_t start = 0;
    while (true) {
        std::size_t comma = text.find(',', start);
        auto v = one(text.substr(start, comma == std::string_view::npos ? std::string_view::npos : comma - start));
        if (!v) return std::nullopt;
        result |= *v;
        if (comma == std::string_view::npos) break;
        start = comma + 1;
    }
    return result;
}

}  // namespace enums_detail

namespace {
Enums::TextLookup& Lookup() {
    static Enums::TextLookup lookup;
    return lookup;
}

// Kinds are told by name because their values are scattered: tokens occupy 0-19, 43-58 and 63-87.
bool NameStartsWith(Enums::LevelDrop drop, std::string_view prefix) {
    const std::string name = Enums::ToString(drop);
    return name.size() >= prefix.size() && name.compare(0, prefix.size(), prefix) == 0;
}
}  // namespace

bool Enums::IsDropToken(LevelDrop drop) { return NameStartsWith(drop, "tok"); }
bool Enums::IsDropSpice(LevelDrop drop) { return NameStartsWith(drop, "ing"); }
bool Enums::IsDropMaterial(LevelDrop drop) { return NameStartsWith(drop, "gem"); }

void Enums::SetTextLookup(TextLookup lookup) { Lookup() = std::move(lookup); }

std::string Enums::LookupText(std::string_view key) {
    // An empty std::function tests false, and calling it would throw.
    if (Lookup()) return Lookup()(key);
    return std::string(key);
}

std::string Enums::GetEvoName(Evos evo) {
    const int value = ToInt(evo);
    if (value < 0 || value >= ToInt(Evos::None)) return "";
    static const char* const colours[] = {"evo_red", "evo_yellow", "evo_blue", "evo_purple", "evo_green"};
    static const char* const tiers[] = {" Evo I", " Evo II", " Evo III", " Evo IV", " Evo V", " Evo VI"};
    // Values run through five colours per tier: 13 gives 13 % 5 = 3, purple, and 13 / 5 = 2, " Evo
    // III".
    return LookupText(colours[value % 5]) + tiers[value / 5];
}

std::string Enums::GetMaterialName(LevelDrop drop) {
    std::string name = ToString(drop);
    // Thirteen characters guarantee that substr(12) below leaves at least one.
    if (name.size() < 13) {
        Log::Warning("GetMaterialName problemo!");
        return name;
    }
    // The display name follows the kind prefix and its two tier digits ("gemstone_00_",
    // "ingredient_00_"); other long names lose their first 12 characters.
    std::string rest;
    const std::size_t first = name.find('_');
    const std::size_t second = first == std::string::npos ? std::string::npos : name.find('_', first + 1);
    if (second != std::string::npos && second + 1 < name.size())
        rest = name.substr(second + 1);
    else
        rest = name.substr(12);
    // Only a lower-case ASCII letter changes, so "emerald" becomes "Emerald" and "Basil" stays.
    if (!rest.empty() && rest[0] >= 'a' && rest[0] <= 'z') rest[0] = static_cast<char>(rest[0] - 'a' + 'A');
    return rest;
}

int Enums::GetRandomAssToken(bool isDark) { return isDark ? Random::Range(63, 87) : Random::Range(0, 19); }

int Enums::GetRandomAssSpice(bool isDark) { return isDark ? Random::Range(88, 102) : Random::Range(20, 39); }

std::string Enums::CheckForDarkTokenSpriteName(std::string_view input) {
    std::string text(input);
    if (text.find("token_DARK_") == std::string::npos) return text;
    std::string result;
    std::size_t pos = 0;
    while (true) {
        std::size_t at = text.find("_DARK", pos);
        if (at == std::string::npos) {
            result.append(text, pos, std::string::npos);
            break;
        }
        result.append(text, pos, at - pos);
        // Skips the five characters of "_DARK" and keeps the next underscore, which yields
        // "token_Owl".
        pos = at + 5;
    }
    return result;
}

}  // namespace qm
