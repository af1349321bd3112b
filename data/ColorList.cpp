/*
 * Turns a tile type into a colour or a label string, and publishes a scene's nine colours
 * class-wide. A colour request maps the type to a table index, parses that hex entry on first use,
 * keeps the shade in the table's own cache and applies the caller's alpha last, so cached shades
 * do not depend on alpha. The string getters read the tables directly and leave the caches alone.
 * Scene colours take another path: the constructor fills one object's fields, and Awake copies
 * them into the static colours.
 */
#include "data/ColorList.h"

#include <array>
#include <map>

namespace qm {

namespace {

using Tile = Enums::TileType;

// indexByType picks the entry, so the order must follow the enum values; entry 0 also serves the
// types outside Yellow to Pink.
constexpr std::array<const char*, 6> kFontColors = {"#FF6868FF", "#FFE365FF", "#82EBFFFF",
                                                    "#C095FFFF", "#C1E160FF", "#FF85FF"};
constexpr std::array<const char*, 6> kHighlightColors = {"#FF3838FF", "#FFD800FF", "#67E5FFFF",
                                                         "#AA4AFFFF", "#00FF17FF", "#EA718CFF"};
constexpr std::array<const char*, 6> kIdleColors = {"#4E3636FF", "#585050FF", "#43496CFF",
                                                    "#433C68FF", "#3C4E69FF", "#683c68FF"};
constexpr std::array<const char*, 6> kSecondaryColors = {"#3E1010FF", "#41390C", "#2F2E6AFF",
                                                         "#2F163AFF", "#2D4524FF", "#462546FF"};
// One entry per hero colour Red .. Green.
constexpr std::array<const char*, 5> kHeroNameColors = {"#EF5959", "#E18F3A", "#A64EE6", "#4AB2C9",
                                                        "#4AB2C9"};

// Keyed by tile type, not by table index: two types that both fall back to index 0 get an entry
// each.
struct Caches {
    std::map<Tile, Color> font, highlight, idle, secondary, heroNames;
};
Caches& caches() {
    // Built on the first call, so a getter also works while other static objects are still being
    // initialised.
    static Caches c;
    return c;
}

int HexDigit(char ch) {
    if (ch >= '0' && ch <= '9') return ch - '0';
    if (ch >= 'a' && ch <= 'f') return ch - 'a' + 10;
    if (ch >= 'A' && ch <= 'F') return ch - 'A' + 10;
    return -1;
}

// Takes 1 - alpha off the colour's own alpha, so the result equals the requested alpha only for an
// opaque colour: 1 - (1 - 0.3) = 0.3. The table entries are all opaque.
Color WithAlpha(Color c, float alpha) { return c - Color(0, 0, 0, 1 - alpha); }

template <std::size_t N>
Color Lookup(std::map<Tile, Color>& cache, const std::array<const char*, N>& table, Tile type,
             int index) {
    if (auto it = cache.find(type); it != cache.end()) return it->second;
    Color parsed;
    // The range check must come before table[index] is read. A failure returns early and is not
    // cached.
    if (index < 0 || index >= static_cast<int>(N) || !ColorList::TryParseHex(table[index], parsed))
        return Color(0, 0, 0, 0);
    cache[type] = parsed;
    return parsed;
}

template <std::size_t N>
std::string Text(const std::array<const char*, N>& table, Tile type, bool formatted) {
    // Entry "#FF6868FF" gives "FF6868FF", or "[FF6868FF]" when formatted.
    std::string entry = table[ColorList::indexByType(type)];
    if (!entry.empty() && entry[0] == '#') entry.erase(0, 1);
    return formatted ? "[" + entry + "]" : entry;
}

}  // namespace

ColorList::ColorList(const SceneColors& c)
    : _Bad(c.Bad),
      _DamageTint(c.DamageTint),
      _AttackTurnDanger(c.AttackTurnDanger),
      _AttackTurnWarning(c.AttackTurnWarning),
      _AttackTurnNormal(c.AttackTurnNormal),
      _WaveIdle(c.WaveIdle),
      _WaveCompleted(c.WaveCompleted),
      _TinterColor(c.TinterColor),
      _DefaultFontColor(c.DefaultFontColor) {}

// The static colours are overwritten as a whole, so the palette whose Awake runs last sets them
// for every reader.
void ColorList::Awake() {
    Bad = _Bad;
    DamageTint = _DamageTint;
    AttackTurnDanger = _AttackTurnDanger;
    AttackTurnWarning = _AttackTurnWarning;
    AttackTurnNormal = _AttackTurnNormal;
    WaveIdle = _WaveIdle;
    WaveCompleted = _WaveCompleted;
    TinterColor = _TinterColor;
    DefaultFontColor = _DefaultFontColor;
}

int ColorList::indexByType(Enums::TileType type) {
    switch (type) {
        // The enum value itself is the index, so these values must stay within the six-entry
        // tables.
        case Tile::Yellow:
        case Tile::Blue:
        case Tile::Purple:
        case Tile::Green:
        case Tile::Pink:
            return static_cast<int>(type);
        default:
            return 0;
    }
}

bool ColorList::TryParseHex(const std::string& text, Color& out) {
    std::string_view digits = text;
    if (!digits.empty() && digits[0] == '#') digits.remove_prefix(1);
    // Both accepted lengths are even, which keeps digits[i + 1] in range below.
    if (digits.size() != 6 && digits.size() != 8) return false;
    // Alpha starts at 255, so six digits give an opaque colour.
    int bytes[4] = {0, 0, 0, 255};
    for (std::size_t i = 0; i < digits.size(); i += 2) {
        int hi = HexDigit(digits[i]);
        int lo = HexDigit(digits[i + 1]);
        if (hi < 0 || lo < 0) return false;
        // Two digits make one byte: "68" gives 6 * 16 + 8 = 104.
        bytes[i / 2] = hi * 16 + lo;
    }
    // Written only after every digit has passed, so a failed parse leaves out as it was.
    out = Color::FromBytes(bytes[0], bytes[1], bytes[2], bytes[3]);
    return true;
}

Color ColorList::GetFontColor(Enums::TileType type, float alpha) {
    return WithAlpha(Lookup(caches().font, kFontColors, type, indexByType(type)), alpha);
}

Color ColorList::GetHighlightColor(Enums::TileType type, float alpha) {
    return WithAlpha(Lookup(caches().highlight, kHighlightColors, type, indexByType(type)), alpha);
}

Color ColorList::GetIdleColor(Enums::TileType type, float alpha) {
    return WithAlpha(Lookup(caches().idle, kIdleColors, type, indexByType(type)), alpha);
}

Color ColorList::GetSecondaryColor(Enums::TileType type, float alpha) {
    return WithAlpha(Lookup(caches().secondary, kSecondaryColors, type, indexByType(type)), alpha);
}

Color ColorList::GetHeroNamesColor(Enums::TileType type, float alpha) {
    // The hero-name table covers the five hero colours only; every other colour
    // (hearts included) takes the first entry, as the other tables do.
    int index = indexByType(type);
    if (index >= static_cast<int>(kHeroNameColors.size())) index = 0;
    return WithAlpha(Lookup(caches().heroNames, kHeroNameColors, type, index), alpha);
}

Color ColorList::GetHybridColor(Enums::TileType type, float alpha) {
    // The idle shade is fetched opaque so that alpha is applied once. Passing 0.5 here would give
    // a midpoint alpha of 0.75, and WithAlpha would then lower it to 0.25.
    Color mid = (GetIdleColor(type, 1.0f) + Color::White()) * 0.5f;
    return WithAlpha(mid, alpha);
}

std::string ColorList::GetFontString(Enums::TileType type, float, bool formatted) {
    return Text(kFontColors, type, formatted);
}
std::string ColorList::GetHighlightString(Enums::TileType type, float, bool formatted) {
    return Text(kHighlightColors, type, formatted);
}
std::string ColorList::GetIdleString(Enums::TileType type, float, bool formatted) {
    return Text(kIdleColors, type, formatted);
}
std::string ColorList::GetSecondaryString(Enums::TileType type, float, bool formatted) {
    return Text(kSecondaryColors, type, formatted);
}

int ColorList::CachedCount() {
    const Caches& c = caches();
    return static_cast<int>(c.font.size() + c.highlight.size() + c.idle.size() + c.secondary.size() +
                            c.heroNames.size());
}

// Later getters fill the caches again, but the scene colours stay at their default until another
// Awake runs.
void ColorList::ResetForTests() {
    Caches& c = caches();
    c.font.clear();
    c.highlight.clear();
    c.idle.clear();
    c.secondary.clear();
    c.heroNames.clear();
    Bad = DamageTint = AttackTurnDanger = AttackTurnWarning = AttackTurnNormal = Color();
    WaveIdle = WaveCompleted = TinterColor = DefaultFontColor = Color();
}

}  // namespace qm
