// The load: the stored profile text read member by member, with the default of every
// missing member and the repair of every damaged or out-of-range one.
#include <algorithm>
#include <cmath>
#include <functional>
#include <set>

#include "data/HeroDB.h"
#include "data/Tuning.h"
#include "framework/storage/OrsinaSDK_StorageMgr.h"
#include "platform/core/Log.h"
#include "platform/device/KeptCopies.h"
#include "platform/device/Preferences.h"
#include "framework/storage/ProfileJsonReader.h"
#include "profile/ProfileState.h"
#include "profile/SaveLoadManager.h"
#include "profile/StoreData.h"
#include "profile/UserProfile.h"
#include "reporting/events/Quillmoor_DataUpLoading.h"

namespace qm {
namespace {

using Obj = ProfileJsonReader::Object;

// Logs a repair and stores it in the profile's own list. Load reads that list afterwards to decide
// which members to look for in the other copy and whether the stored text is kept, so a repair
// that should count there has to pass through here. The log line is built before both strings are
// moved away.
void Repaired(std::string key, std::string what) {
    Log::Warning("PROFILE REPAIRED " + key + ": " + what);
    Profile().repairs.push_back({std::move(key), std::move(what)});
}

// Splits at sep; with keepEmpty false, empty pieces are left out.
std::vector<std::string_view> Split(std::string_view text, char sep, bool keepEmpty) {
    // The pieces are views into text, so they are valid only while the caller's string lives. With
    // keepEmpty true an empty text gives one empty piece and "a,,b" gives three; with it false
    // they give none and two.
    std::vector<std::string_view> out;
    std::size_t start = 0;
    while (true) {
        const std::size_t at = text.find(sep, start);
        const std::string_view piece = text.substr(start, at == std::string_view::npos ? std::string_view::npos : at - start);
        if (keepEmpty || !piece.empty()) out.push_back(piece);
        if (at == std::string_view::npos) break;
        // After a separator at the very end, start equals the length of the text, which substr
        // accepts, so "a," yields a last empty piece instead of throwing.
        start = at + 1;
    }
    return out;
}

std::string Quoted(std::string_view text) { return "\"" + Log::Printable(text, 40) + "\""; }

// A flag set: its decimal value as it stands, or member names joined by commas. Unknown
// names are left out (and counted).
template <class E>
E ReadFlags(std::string_view text, int& unknown) {
    // A number is taken whole, even if some of its bits match no member; only the list of names
    // can raise the unknown count.
    if (auto n = ProfileText::ParseInt(text)) return static_cast<E>(*n);
    std::int32_t value = 0;
    for (std::string_view piece : Split(text, ',', true)) {
        if (auto v = Enums::TryParse<E>(ProfileText::Trim(piece))) {
            // Names are combined with OR, so names worth 1 and 4 give 5, and a repeated name
            // changes nothing.
            value |= Enums::ToInt(*v);
        } else {
            ++unknown;
        }
    }
    return static_cast<E>(value);
}

// Accepts only a number, and only one the enum defines. A text that is no integer and a number
// outside the enum both give nullopt, so the caller cannot tell the two apart.
template <class E>
std::optional<E> EnumNumber(std::string_view text) {
    auto n = ProfileText::ParseInt(text);
    if (!n || !Enums::IsDefined(static_cast<E>(*n))) return std::nullopt;
    return static_cast<E>(*n);
}

// The pages of a chest pity list.
constexpr std::size_t kChestPages = 3;

// The last campaign stage a book can hold.
constexpr int kLastStage = static_cast<int>(Enums::StageType::Desert);

// Reads stages separated by '/', each with records separated by '_', each record with its fields
// separated by ','. It does not fail: damage is repaired on the spot and added to the two
// counters, which the caller has to start at 0.
UserProfile::Book ReadBook(std::string_view text, int& badRecords, int& droppedStages) {
    UserProfile::Book book = UserProfile::NewLevelProgress();
    // Empty stages are kept because a stage is known only by its position: "a_b//c" puts two
    // records on stage 0, none on stage 1 and one on stage 2.
    const auto stages = Split(text, '/', true);
    for (std::size_t k = 0; k < stages.size(); ++k) {
        if (static_cast<int>(k) > kLastStage) {
            ++droppedStages;
            continue;
        }
        // Indexing creates the stage's entry even when no record follows, so a stage can be
        // present in the book and still be empty.
        auto& records = book[static_cast<Enums::StageType>(k)];
        for (std::string_view entry : Split(stages[k], '_', false)) {
            const auto pieces = Split(entry, ',', false);
            std::optional<int> stars;
            std::optional<bool> drop;
            // A record needs two fields; further ones are ignored. With fewer, both values stay
            // unset and the record counts as bad.
            if (pieces.size() >= 2) {
                stars = ProfileText::ParseInt(pieces[0]);
                drop = ProfileText::ParseStrictBool(pieces[1]);
            }
            if (stars && drop) {
                records.emplace_back(*stars, *drop);
            } else {
                // The level keeps its place; its record starts over.
                ++badRecords;
                // A level is the position of its record, so leaving a bad one out would move every
                // later record of the stage down by one level.
                records.emplace_back();
            }
        }
    }
    return book;
}

// Reads the members of one stored profile into the profile, in the order of the format.
class MemberReader {
public:
    // Keeps references only: obj has to outlive the reader, and the members are written straight
    // into the current profile, which ReadMembers resets beforehand.
    explicit MemberReader(const Obj& obj) : obj_(obj), s_(Profile()) {}

    void Run();

private:
    const std::string* Text(const char* key) const { return obj_.Find(key); }

    // A plain int; a text that is not one is repaired by the member's default.
    std::optional<int> Int(const char* key) {
        // A missing member returns nullopt silently, a damaged one returns nullopt with a repair
        // on record. Load depends on this difference, since only members on record are looked for
        // in the other copy.
        const std::string* t = Text(key);
        if (!t) return std::nullopt;
        if (auto v = ProfileText::ParseInt(*t)) return v;
        Repaired(key, Quoted(*t) + " is not an integer; default used");
        return std::nullopt;
    }
    // A balance: never below 0.
    std::optional<int> Balance(const char* key) {
        // A missing or unreadable balance stays nullopt, so the caller's default applies. Only a
        // number that was really read and is negative becomes 0: "-5" gives 0, not the starting
        // balance.
        auto v = Int(key);
        if (v && *v < 0) {
            Repaired(key, "negative balance " + std::to_string(*v) + " read as 0");
            v = 0;
        }
        return v;
    }
    // Records no repair of its own, unlike Int and Date.
    std::optional<bool> Bool(const char* key) {
        const std::string* t = Text(key);
        if (!t) return std::nullopt;
        return ProfileText::ParseMemberBool(*t);
    }
    std::optional<LocalDateTime> Date(const char* key) {
        const std::string* t = Text(key);
        if (!t) return std::nullopt;
        if (auto v = ProfileText::ParseDateTime(*t)) return v;
        Repaired(key, Quoted(*t) + " is not a date-time; default used");
        return std::nullopt;
    }
    // Calls absent for a missing member and for one that does not parse. The callback has to set
    // the field itself, by assignment or through a UserProfile setter; an empty callback leaves
    // the value of the fresh profile.
    template <class F>
    void IntOr(const char* key, int& field, F&& absent) {
        if (auto v = Int(key))
            field = *v;
        else
            absent();
    }
    template <class F>
    void BalanceOr(const char* key, int& field, F&& absent) {
        if (auto v = Balance(key))
            field = *v;
        else
            absent();
    }
    void BoolOr(const char* key, bool& field, bool absent) { field = Bool(key).value_or(absent); }
    // The Kept readers touch the field only when a value was read; otherwise it holds what
    // ReadMembers gave it by resetting the profile.
    void BoolKept(const char* key, bool& field) {
        if (auto v = Bool(key)) field = *v;
    }
    void DateKept(const char* key, LocalDateTime& field) {
        if (auto v = Date(key)) field = *v;
    }
    // A timer that is missing or unreadable starts at the present moment instead of keeping the
    // fresh profile's value.
    void DateOrNow(const char* key, LocalDateTime& field) {
        if (auto v = Date(key))
            field = *v;
        else
            field = ProfileNow();
    }

    void IntArray(const char* key, std::vector<int>& field);
    void List(const char* key, std::vector<int>& field, bool positional, void (*fresh)());
    template <class K, class P>
    void Pairs(const char* key, ProfileMap<K, int>& map, P&& parseKey);
    void Book(const char* key, UserProfile::Book& book);
    void Stalls();
    void Heroes();
    void Market(const char* key, bool isDark);
    void ShopItems();
    template <class E>
    void Flags(const char* key, E& field);

    const Obj& obj_;
    ProfileState& s_;
};

// Reads plain text separated by commas, not a JSON array, and takes it whole or not at all: one
// bad piece leaves the field as it was.
void MemberReader::IntArray(const char* key, std::vector<int>& field) {
    const std::string* t = Text(key);
    if (!t) return;
    std::vector<int> out;
    // Empty pieces are kept so that a gap as in "1,,2" reaches ParseInt as a piece of its own;
    // dropping it would silently shift the numbers after it.
    for (std::string_view piece : Split(*t, ',', true)) {
        auto v = ProfileText::ParseInt(piece);
        if (!v) {
            Repaired(key, Quoted(*t) + " is not a list of integers; default kept");
            return;
        }
        out.push_back(*v);
    }
    field = std::move(out);
}

// Reads a JSON array of integers. With positional true the index of an element carries its
// meaning, so one bad element rejects the whole list; otherwise bad elements are left out and the
// rest is used. A null fresh means that a missing or unreadable list leaves the field untouched.
void MemberReader::List(const char* key, std::vector<int>& field, bool positional, void (*fresh)()) {
    const std::string* t = Text(key);
    if (!t) {
        if (fresh) fresh();
        return;
    }
    auto elements = ProfileJsonReader::ReadArray(*t);
    if (!elements) {
        Repaired(key, Quoted(*t) + " is not a JSON array; default used");
        if (fresh) fresh();
        return;
    }
    std::vector<int> out;
    int bad = 0;
    for (const std::string& e : *elements) {
        if (auto v = ProfileText::ParseInt(e))
            out.push_back(*v);
        else
            ++bad;
    }
    // Example: of "4", "x" and "7" a positional list keeps nothing and starts fresh, because 7
    // would otherwise land on the second place. A list that is not positional becomes 4 and 7.
    if (bad && positional) {
        Repaired(key, std::to_string(bad) + " element(s) not integers; default used");
        if (fresh) fresh();
        return;
    }
    if (bad) Repaired(key, std::to_string(bad) + " element(s) not integers left out");
    field = std::move(out);
    // An empty array counts as a missing one when a fresh function is given. That function takes
    // no argument and fills the profile itself, so it has to be paired with the list that is
    // passed as field.
    if (field.empty() && fresh) fresh();
}

// Reads a JSON array whose elements are "key,count" texts; parseKey decides what a key may be and
// gets it trimmed. Each entry stands alone, so a bad one costs only itself.
template <class K, class P>
void MemberReader::Pairs(const char* key, ProfileMap<K, int>& map, P&& parseKey) {
    const std::string* t = Text(key);
    if (!t) return;
    auto elements = ProfileJsonReader::ReadArray(*t);
    if (!elements) {
        Repaired(key, Quoted(*t) + " is not a JSON array; default kept");
        return;
    }
    // The default entries are cleared only once the array has been read. From here on the stored
    // list replaces them completely, even when it is empty.
    map.Clear();
    int bad = 0, repeated = 0, negative = 0;
    for (const std::string& e : *elements) {
        const auto pieces = Split(e, ',', true);
        std::optional<K> k;
        std::optional<int> v;
        if (pieces.size() >= 2) {
            k = parseKey(ProfileText::Trim(pieces[0]));
            v = ProfileText::ParseInt(pieces[1]);
        }
        if (!k || !v) {
            ++bad;
        } else if (*v < 0) {
            // Negative entries are turned away before TryAdd, so they do not occupy their key:
            // "7,-1" followed by "7,5" leaves 5 under key 7, with one negative and no repeat
            // counted.
            ++negative;
        } else if (!map.TryAdd(*k, *v)) {
            ++repeated;
        }
    }
    if (bad) Repaired(key, std::to_string(bad) + " malformed entr(y/ies) left out");
    if (repeated) Repaired(key, std::to_string(repeated) + " repeated key(s) left out (the first kept)");
    if (negative) Repaired(key, std::to_string(negative) + " negative balance(s) left out (read as 0)");
}

// A missing book is replaced by a new one without a repair. A damaged one is still used, with bad
// records reset in place by ReadBook, so one broken level does not cost the player the others.
void MemberReader::Book(const char* key, UserProfile::Book& book) {
    const std::string* t = Text(key);
    if (!t) {
        book = UserProfile::NewLevelProgress();
        return;
    }
    int bad = 0, dropped = 0;
    book = ReadBook(*t, bad, dropped);
    if (bad) Repaired(key, std::to_string(bad) + " malformed record(s) kept their place as fresh records");
    if (dropped) Repaired(key, std::to_string(dropped) + " stage(s) beyond the last campaign stage left out");
}

// A missing member keeps the field's value. Otherwise the field is replaced even when some names
// are unknown, because the known flags are still worth having.
template <class E>
void MemberReader::Flags(const char* key, E& field) {
    const std::string* t = Text(key);
    if (!t) return;
    int unknown = 0;
    field = ReadFlags<E>(*t, unknown);
    if (unknown) Repaired(key, std::to_string(unknown) + " unknown name(s) in " + Quoted(*t) + " left out");
}

// The stall list, one record per stall type in stall order. Stored records are matched to
// the stall types by their type, so a record never lands on another stall; a type without a
// readable record gets a locked stall.
void MemberReader::Stalls() {
    constexpr const char* key = "restaurantStatus";
    const std::string* t = Text(key);
    if (!t) {
        UserProfile::CreateRestaurants();
        return;
    }
    auto elements = ProfileJsonReader::ReadArray(*t);
    if (!elements) {
        Repaired(key, "not a JSON array; every stall starts locked");
        UserProfile::CreateRestaurants();
        return;
    }
    const auto& types = StoreData::StoreTypes();
    // One slot for each stall type, at the index the type has in StoreTypes. Filling slots first
    // and building the list afterwards makes the result independent of the stored order: if the
    // types are A, B, C and the text holds C then A, slots 2 and 0 are filled and B becomes a
    // locked stall.
    std::vector<std::optional<StoreData>> byType(types.size());
    int bad = 0, unknown = 0, repeated = 0, negative = 0;
    for (const std::string& e : *elements) {
        const auto pieces = Split(e, ',', true);
        std::optional<Enums::EnemyType> type;
        std::optional<int> stars, bubbles;
        std::optional<LocalDateTime> time;
        if (pieces.size() >= 4) {
            type = Enums::TryParse<Enums::EnemyType>(ProfileText::Trim(pieces[0]));
            stars = ProfileText::ParseInt(pieces[1]);
            time = ProfileText::ParseDateTime(pieces[2]);
            bubbles = ProfileText::ParseInt(pieces[3]);
        }
        // All four fields have to parse, or the whole record is left out and its stall ends up
        // locked unless another record of the same type can be read.
        if (!type || !stars || !time || !bubbles) {
            ++bad;
            continue;
        }
        auto at = std::find(types.begin(), types.end(), *type);
        if (at == types.end()) {
            ++unknown;
            continue;
        }
        auto& slot = byType[static_cast<std::size_t>(at - types.begin())];
        // Tested before the bubble count is corrected, so a repeated record neither changes the
        // first one nor adds to the negative count.
        if (slot) {
            ++repeated;
            continue;
        }
        if (*bubbles < 0) {
            ++negative;
            bubbles = 0;
        }
        // The time was parsed above only to prove that it is a date; the stall keeps the trimmed
        // text itself.
        slot.emplace(*type, *stars, ProfileText::Trim(pieces[2]), *bubbles);
    }
    if (bad) Repaired(key, std::to_string(bad) + " malformed record(s) left out");
    if (unknown) Repaired(key, std::to_string(unknown) + " record(s) of no stall type left out");
    if (repeated) Repaired(key, std::to_string(repeated) + " repeated stall(s) left out (the first kept)");
    if (negative) Repaired(key, std::to_string(negative) + " negative bubble count(s) read as 0");
    auto& stores = s_.stores;
    stores.clear();
    // The locked stall below takes its time as text too, so the earliest date-time is written out
    // once for all of them.
    const std::string never = ProfileText::DateTimeText(ProfileText::MinDateTime());
    // Walks the types and not the stored records, so the list has exactly one stall per type, in
    // the order of StoreTypes, whatever the text held.
    for (std::size_t i = 0; i < types.size(); ++i) {
        if (byType[i])
            stores.push_back(std::move(*byType[i]));
        else
            stores.emplace_back(types[i], -1, never, 0);
    }
}

// Reads "index,stars,level" records into the hero map. If the member is missing or is no array,
// the first team is unlocked instead; only the second case is recorded as a repair.
void MemberReader::Heroes() {
    constexpr const char* key = "heroProgress";
    const std::string* t = Text(key);
    auto elements = t ? ProfileJsonReader::ReadArray(*t) : std::nullopt;
    if (t && !elements) Repaired(key, "not a JSON array; the first team is unlocked anew");
    if (!elements) {
        UserProfile::UnlockFirstDeck(false);
        return;
    }
    // Cleared only after the array was read, so no hero of the fresh profile mixes with the stored
    // ones.
    s_.heroProgress.Clear();
    int bad = 0, repeated = 0;
    for (const std::string& e : *elements) {
        const auto pieces = Split(e, ',', true);
        std::optional<int> index, stars, level;
        if (pieces.size() >= 3) {
            index = ProfileText::ParseInt(pieces[0]);
            stars = ProfileText::ParseInt(pieces[1]);
            level = ProfileText::ParseInt(pieces[2]);
        }
        if (!index || !stars || !level) {
            ++bad;
        } else if (!s_.heroProgress.TryAdd(*index, UserProfile::HeroProgress(*stars, *level))) {
            ++repeated;
        }
    }
    if (bad) Repaired(key, std::to_string(bad) + " malformed hero record(s) left out");
    if (repeated) Repaired(key, std::to_string(repeated) + " repeated hero record(s) left out (the first kept)");
    // Only an empty result caused by bad records brings the first team back. An array that was
    // stored empty has bad at 0 and stays an empty hero map.
    if (s_.heroProgress.Empty() && bad) {
        Repaired(key, "no hero record readable; the first team is unlocked anew");
        UserProfile::UnlockFirstDeck(false);
        return;
    }
    // The stats are refreshed last, when every stored hero is in the map.
    HeroDB::UpdateStats(UserProfile::GetHeroProgress());
}

// A market of three offers. An offer that does not read is drawn again on its own: the draw
// sees the readable offers as the previous market (so it does not offer them twice) and only
// the bad slot takes its result; the readable offers keep their bought counts.
void MemberReader::Market(const char* key, bool isDark) {
    auto& field = isDark ? s_.darkMarketSlots : s_.marketSlots;
    // Redraws the market that isDark selects. The result appears in the profile's own slots and is
    // not returned, which is why it is read back from there further down.
    auto roll = [isDark] {
        if (isDark)
            UserProfile::ResetDarkDailyMarket(true);
        else
            UserProfile::ResetDailyMarket(true);
    };
    const std::string* t = Text(key);
    if (!t) {
        roll();
        return;
    }
    UserProfile::Market market;
    // A market is up to three offers separated by '/', each with type, index and bought count
    // separated by ','.
    const auto slots = Split(*t, '/', false);
    std::vector<int> bad;
    for (std::size_t s = 0; s < market.size(); ++s) {
        std::optional<Enums::ItemType> type;
        std::optional<int> index, consumed;
        if (s < slots.size()) {
            const auto pieces = Split(slots[s], ',', false);
            if (pieces.size() >= 3) {
                type = EnumNumber<Enums::ItemType>(pieces[0]);
                index = ProfileText::ParseInt(pieces[1]);
                consumed = ProfileText::ParseInt(pieces[2]);
            }
        }
        // An offer is taken only if its type is defined, both numbers parse and the bought count
        // is not negative. A slot past the end of the stored list fails the same test, so a short
        // market is filled up by the draw.
        if (type && index && consumed && *consumed >= 0)
            market[s].emplace(*type, *index, *consumed, static_cast<int>(s), isDark);
        else
            bad.push_back(static_cast<int>(s));
    }
    if (slots.size() > market.size())
        Repaired(key, std::to_string(slots.size() - market.size()) + " offer(s) past the third left out");
    // Has to be stored before roll() runs, because the draw takes the profile's slots as the
    // previous market. The local copy stays untouched for the merge below.
    field = market;
    if (bad.empty()) return;
    std::string which;
    for (int b : bad) which += (which.empty() ? "" : ", ") + std::to_string(b);
    Repaired(key, Quoted(*t) + ": offer(s) " + which + " unreadable; only they are drawn again");
    roll();
    // Example: if only offer 1 is unreadable, the draw replaces all three slots in the profile,
    // but the result takes just slot 1 from it and slots 0 and 2 from the stored offers. If the
    // draw left no market at all, the bad slots stay empty.
    auto& drawn = isDark ? s_.darkMarketSlots : s_.marketSlots;
    UserProfile::Market result = market;
    for (int b : bad) result[static_cast<std::size_t>(b)] = drawn ? (*drawn)[static_cast<std::size_t>(b)] : std::nullopt;
    drawn = std::move(result);
}

// Each element holds six integers in a fixed order: price, amount, type, item index, purchased and
// tier index. A readable array replaces the default offers, with malformed elements left out.
void MemberReader::ShopItems() {
    constexpr const char* key = "arenaShopItems";
    const std::string* t = Text(key);
    if (!t) return;
    auto elements = ProfileJsonReader::ReadArray(*t);
    if (!elements) {
        Repaired(key, "not a JSON array; default kept");
        return;
    }
    std::vector<ArenaShopItemData> items;
    int bad = 0;
    for (const std::string& e : *elements) {
        const auto pieces = Split(e, ',', true);
        std::optional<int> v[6];
        bool ok = pieces.size() >= 6;
        // Stops at the first field that is not an integer, so the values are used below only when
        // all six were read.
        for (std::size_t i = 0; ok && i < 6; ++i) ok = (v[i] = ProfileText::ParseInt(pieces[i])).has_value();
        std::optional<Enums::ItemType> type;
        // The third field already parsed as an integer; it is read again here to make sure that it
        // names a defined item type.
        if (ok) type = EnumNumber<Enums::ItemType>(pieces[2]);
        if (!ok || !type) {
            ++bad;
            continue;
        }
        ArenaShopItemData d;
        d.Price = *v[0];
        d.Amount = *v[1];
        d.Type = *type;
        d.ItemIndex = *v[3];
        // Only 1 means purchased; 0 and any other integer read as not purchased.
        d.Purchased = *v[4] == 1;
        d.TierArrayIndex = *v[5];
        items.push_back(d);
    }
    if (bad) Repaired(key, std::to_string(bad) + " malformed offer(s) left out");
    s_.arenaShopItems = std::move(items);
}

// Some defaults go through UserProfile setters and some steps correct or use what was read just
// before, so a member's reading has to stay ahead of the code that works on its value.
void MemberReader::Run() {
    ProfileState& s = s_;
    s.canGetFreeCardDay = Bool("canGetFreeCardDay").value_or(true);
    if (const std::string* t = Text("nowTime")) {
        if (ProfileText::IsUtf8(*t)) {
            s.nowTime = *t;
        } else {
            Repaired("nowTime", "text is not UTF-8; default used");
            s.nowTime.clear();
        }
    } else {
        s.nowTime.clear();
    }
    // Set to 0 first, so that a missing, unreadable or negative total needs no assignment of its
    // own below.
    s.totalPay = 0.0f;
    if (const std::string* t = Text("totalPay")) {
        // The test for a finite value has to come before the one for a negative: NaN is not less
        // than 0 and would otherwise be stored.
        auto v = ProfileText::ParseFloat(*t);
        if (!v || !std::isfinite(*v))
            Repaired("totalPay", Quoted(*t) + " is not a number; default used");
        else if (*v < 0.0f)
            Repaired("totalPay", "negative total read as 0");
        else
            s.totalPay = *v;
    }
    IntOr("spriterLevel", s.spriterLevel, [&] { s.spriterLevel = 1; });
    // A stored 0 becomes 1, the level that a missing member gets too.
    if (s.spriterLevel == 0) s.spriterLevel = 1;
    BalanceOr("gold", s.gold, [] { UserProfile::SetGold(Tuning::InitialGold); });
    BalanceOr("darkgold", s.darkgold, [] { UserProfile::SetDarkGold(Tuning::InitialDarkGold); });
    BoolOr("isFirstCollectStoreOver", s.isFirstCollectStoreOver, false);
    IntOr("levelIDLast", s.levelIDLast, [&] { s.levelIDLast = 0; });
    IntOr("levelStarLast", s.levelStarLast, [&] { s.levelStarLast = -1; });
    BoolOr("isFirstNextLevelOver", s.isFirstNextLevelOver, false);
    BoolOr("isFirstOpenStoreOver", s.isFirstOpenStoreOver, false);
    BoolOr("isGetFirstPay", s.isGetFirstPay, false);
    BoolOr("isGetFirstDouble", s.isGetFirstDouble, false);
    BoolOr("isFirstPrimmGuideOver", s.isFirstPrimmGuideOver, false);
    BoolOr("isFirstPopFirstPayOver", s.isFirstPopFirstPayOver, false);
    BoolOr("isFirstPopKeyStorePayOver", s.isFirstPopKeyStorePayOver, false);
    BoolOr("isFirstPopDailyTimePayOver", s.isFirstPopDailyTimePayOver, false);
    BoolOr("isFirstGemChestGuideOver", s.isFirstGemChestGuideOver, false);
    BoolOr("isFirstShootUpGuideOver", s.isFirstShootUpGuideOver, false);
    BalanceOr("gems", s.gems, [] { UserProfile::SetGems(Tuning::InitialGems); });
    BalanceOr("keys", s.keys, [&] { s.keys = 0; });
    BalanceOr("gemKeys", s.gemKeys, [&] { s.gemKeys = 0; });
    BalanceOr("superGemKeys", s.superGemKeys, [&] { s.superGemKeys = 0; });
    BalanceOr("dark_keys", s.darkKeys, [&] { s.darkKeys = 0; });
    BalanceOr("dark_gemKeys", s.darkGemKeys, [&] { s.darkGemKeys = 0; });
    BalanceOr("dark_superGemKeys", s.darkSuperGemKeys, [&] { s.darkSuperGemKeys = 0; });
    BalanceOr("energy", s.energy, [] { UserProfile::SetEnergy(UserProfile::EnergyMax()); });
    IntOr("stars", s.starCount, [] {});
    IntOr("stars_dark", s.starCountDark, [] {});
    IntOr("stars_normal", s.starCountNormal, [] {});
    DateKept("energytimer", s.energyTime);
    DateKept("bundletimer", s.bundleStartTime);
    DateKept("hourlytimer", s.hourlyGiftTime);
    DateKept("hourlytimer_Dark", s.hourlyGiftTimeDark);
    DateKept("dailytimer", s.dailyGiftTime);
    DateOrNow("droptimer", s.dropTime);
    DateOrNow("dark_droptimer", s.darkDropTime);
    DateOrNow("normal_dropTime", s.normalDropTime);
    DateOrNow("arenaKeyTimer", s.arenaKeyTime);
    IntOr("xp", s.xp, [] { UserProfile::SetXP(0); });
    IntOr("xplevel", s.xplevel, [] { UserProfile::SetXPLevel(1); });
    // Runs after both the stored value and the default are in place and keeps the level between 1
    // and 99: 120 becomes 99 and 0 becomes 1, each with a repair on record.
    if (s.xplevel > 99) {
        Repaired("xplevel", "XP level " + std::to_string(s.xplevel) + " above 99 read as 99");
        s.xplevel = 99;
    } else if (s.xplevel < 1) {
        Repaired("xplevel", "XP level " + std::to_string(s.xplevel) + " below 1 read as 1");
        s.xplevel = 1;
    }
    IntOr("timesPlayed", s.timesPlayed, [] { UserProfile::SetTimesPlayed(0); });
    IntOr("chestLevel", s.chestLevel, [&] { s.chestLevel = 0; });
    IntOr("chestCounter", s.chestCounter, [&] { s.chestCounter = 0; });
    Book("subLevels", s.levelProgressLight);
    Book("subLevels_Dark", s.levelProgressDark);
    Book("subLevels_Normal", s.levelProgressNormal);
    Stalls();
    Heroes();
    IntArray("chapterProgress", s.chapterProgress);
    IntArray("chapterProgress_Dark", s.chapterProgressDark);
    IntArray("chapterProgress_Normal", s.chapterProgressNormal);
    IntArray("deck", s.deck);
    IntArray("darkdeck", s.darkdeck);
    // Key parsers for Pairs: number for maps keyed by a plain integer, evo for maps keyed by an
    // enum name. An unknown name gives no key, so its entry is left out as malformed.
    auto number = [](std::string_view t) { return ProfileText::ParseInt(t); };
    auto evo = [](std::string_view t) { return Enums::TryParse<Enums::Evos>(t); };
    Pairs("spriterRains", s.spriterRains, number);
    Pairs("tokens", s.tokens, number);
    Pairs("amulets", s.amulets, [](std::string_view t) { return Enums::TryParse<Enums::HeroClass>(t); });
    Pairs("figurines", s.unlockFigurines, number);
    Pairs("recipeItems", s.recipeItems, number);
    Pairs("refreshTokens", s.refreshCounter, number);
    Pairs("evos", s.evos, evo);
    Pairs("evoCounter", s.evoDropCounter, evo);
    Market("market", false);
    Market("darkmarket", true);
    List("gemRewards", s.chapterRewards, false, nullptr);
    List("gemRewards_dark", s.chapterRewardsDark, false, nullptr);
    List("gemRewards_normal", s.chapterRewardsNormal, false, nullptr);
    Flags("tutorialMoment", s.tutorialMomentState);
    if (const std::string* t = Text("tutorialFlow")) {
        if (auto v = Enums::TryParse<Enums::TutorialFlow>(*t))
            s.tutorialFlow = *v;
        else
            Repaired("tutorialFlow", Quoted(*t) + " is no tutorial step; default kept");
    }
    Flags("achievements", s.achievements);
    BalanceOr("arenaKeys", s.arenaKeys, [&] { s.arenaKeys = Tuning::ArenaKeysCap; });
    BalanceOr("arenaCoins", s.arenaCoins, [&] { s.arenaCoins = 0; });
    IntOr("arenaProgress", s.arenaProgress, [&] { s.arenaProgress = 0; });
    IntOr("arenaLevelProgress", s.arenaLevelProgress, [&] { s.arenaLevelProgress = 0; });
    DateKept("arenaTimer", s.arenaStartTime);
    IntArray("arenadeck", s.arenadeck);
    ShopItems();
    // Takes the enum type from the field it is given, so the number is checked against that enum.
    // A missing member keeps the default silently, an undefined number keeps it with a repair.
    auto enumKept = [&](const char* key, auto& field) {
        using E = std::decay_t<decltype(field)>;
        const std::string* t = Text(key);
        if (!t) return;
        if (auto v = EnumNumber<E>(*t))
            field = *v;
        else
            Repaired(key, Quoted(*t) + " is no " + std::string(EnumTraits<E>::kTypeName) + " number; default kept");
    };
    enumKept("arenaBonusColor", s.arenaBonusColor);
    enumKept("arenaBonusClass", s.arenaBonusClass);
    IntOr("bundleDataIndex", s.bundleDataIndex, [] {});
    IntOr("bundleDataIndex_Dark", s.bundleDataIndexDark, [] {});
    List("chestLastNumList", s.chestLastNum, true, &UserProfile::NewChestLastNumList);
    List("chestLastNumList_Dark", s.chestLastDarkNum, true, &UserProfile::NewChestLastNumList_Dark);
    // The chest screens count three pages: a shorter stored list keeps its values and the
    // missing pages start at 0, so every page advances after any load.
    for (auto* pity : {&s.chestLastNum, &s.chestLastDarkNum})
        if (pity->size() < kChestPages) pity->resize(kChestPages, 0);
    List("doubleGems", s.doubleGemList, true, &UserProfile::NewDoubleGemsList);
    List("bundleHistory", s.bundleHistory, false, nullptr);
    List("bundleHistory_Dark", s.bundleHistoryDark, false, nullptr);
    enumKept("bundleType", s.bundleType);
    enumKept("bundleType_Dark", s.bundleTypeDark);
    BalanceOr("BundleChestIndex", s.bundleChestIndex, [] {});
    BalanceOr("BundleChestIndexDark", s.bundleChestIndexDark, [] {});
    BoolKept("starterBundleAvailable", s.starterBundleAvailable);
    BoolKept("starterBundleAvailable_Dark", s.starterBundleAvailableDark);
    BoolKept("BundlePurchased", s.bundlePurchased);
    BoolKept("BundlePurchased_Dark", s.bundlePurchasedDark);
    BalanceOr("chestsOpenedCounter", s.chestsOpenedCounter, [] {});
    BoolKept("isdiagonals", s.isDiagonals);

    // These steps come after all members have been read, so they run on the loaded profile and not
    // on one that is half filled.
    if (UserProfile::IsDarkModeUnlocked()) UserProfile::CheckForDarkModeUnlock();
    UserProfile::LoadBundles();
}

// Runs when neither copy holds a profile. Load has already reset the profile, so the fields not
// named here keep their fresh values.
void NewPlayer() {
    ProfileState& s = Profile();
    Quillmoor_DataUpLoading::GetInstance().UpLoadingDataForNewUserEnterGame();
    // The message says that no local data exists.
    Log::Info("本地数据不存在");
    s.nowTime.clear();
    s.canGetFreeCardDay = true;
    s.totalPay = 0.0f;
    s.spriterLevel = 1;
    UserProfile::NewChestLastNumList();
    UserProfile::NewChestLastNumList_Dark();
    UserProfile::NewDoubleGemsList();
    s.isFirstCollectStoreOver = s.isFirstOpenStoreOver = s.isFirstNextLevelOver = false;
    s.isFirstShootUpGuideOver = s.isGetFirstDouble = s.isGetFirstPay = false;
    s.isFirstPrimmGuideOver = s.isFirstPopFirstPayOver = s.isFirstPopKeyStorePayOver = false;
    s.isFirstPopDailyTimePayOver = s.isFirstGemChestGuideOver = false;
    s.levelIDLast = 0;
    s.levelStarLast = -1;
    s.energy = Tuning::InitialEnergy;
    s.gold = Tuning::InitialGold;
    s.darkgold = Tuning::InitialDarkGold;
    s.gems = Tuning::InitialGems;
    s.xp = 0;
    s.xplevel = 1;
    s.timesPlayed = 0;
    s.levelProgressLight = UserProfile::NewLevelProgress();
    // Taken once, so that the three timers start at exactly the same moment.
    const LocalDateTime now = ProfileNow();
    s.dropTime = s.dailyGiftTime = s.hourlyGiftTime = now;
    s.arenaKeys = Tuning::ArenaKeysCap;
    s.arenaCoins = s.arenaProgress = s.arenaLevelProgress = 0;
    s.isDiagonals = true;
    UserProfile::CreateRestaurants();
    UserProfile::UnlockFirstDeck(false);
    UserProfile::ResetDailyMarket(true);
}

// True both when the Forest stage has no entry and when its entry has no records; a new book has
// the second form.
bool LightForestEmpty() {
    const auto& book = Profile().levelProgressLight;
    auto it = book.find(Enums::StageType::Forest);
    return it == book.end() || it->second.empty();
}

}  // namespace

// A new book already contains the Forest stage, with no records in it.
UserProfile::Book UserProfile::NewLevelProgress() { return Book{{Enums::StageType::Forest, {}}}; }

// The strict counterpart of loading a book: what the loader would repair and report makes this
// return nullopt, so a result means that no record was reset and no stage left out.
std::optional<UserProfile::Book> UserProfile::LevelProgressFromString(std::string_view text) {
    int bad = 0, dropped = 0;
    Book book = ReadBook(text, bad, dropped);
    if (bad || dropped) return std::nullopt;
    return book;
}

// Refers to the list inside the current profile, so the next Load changes what the caller sees
// through it.
const std::vector<UserProfile::Repair>& UserProfile::LastLoadRepairs() { return Profile().repairs; }
bool UserProfile::IsLoading() { return Profile().loading; }

// Load has to come first, so that the drops are set up with the loaded profile in place.
void UserProfile::Init() {
    Load();
    SetupPossibleDrops();
}

namespace {

// Members every save writes: a stored copy without any of them does not hold a profile,
// whatever else it holds (an empty text, "{}", another object). A copy holds all of them
// unless it is damaged or older than they are.
constexpr const char* kProfileMembers[] = {"gold", "gems", "xp", "xplevel", "heroProgress", "restaurantStatus"};

struct StoredCopy {
    const char* name;
    std::string text;
    Obj obj;
    int profileMembers = 0;

    // The object is parsed from the member text and not from t, which has been moved from by then.
    // This works because text is declared before obj and members are initialised in order of
    // declaration.
    StoredCopy(const char* n, std::string t) : name(n), text(std::move(t)), obj(ProfileJsonReader::ReadObject(text)) {
        for (const char* key : kProfileMembers)
            if (obj.Find(key)) ++profileMembers;
    }
    // Holds a profile.
    bool Counts() const { return obj.isObject && profileMembers > 0; }
    // ... and all of it: one complete object with every member above.
    bool Intact() const { return obj.complete && profileMembers == static_cast<int>(std::size(kProfileMembers)); }
    std::string Describe() const {
        return std::string(name) + " copy (" + std::to_string(text.size()) + " bytes, " +
               (obj.isObject ? std::to_string(obj.members.size()) + " members" : std::string("no JSON object")) +
               (obj.complete || !obj.isObject ? "" : ", cut off") + ")";
    }
};

// One reading of the members into a fresh profile, with the energy rule of a player who has
// not cleared the first level; the repairs it needed are in Profile().repairs.
void ReadMembers(const Obj& obj) {
    // Resetting the profile also drops the repairs of an earlier reading and the loading flag. The
    // flag is therefore set again, and Load keeps its own notes outside the profile.
    Profile() = ProfileState{};
    Profile().loading = true;
    MemberReader(obj).Run();
    // A player who has not cleared the first level has at least the energy it costs.
    if (LightForestEmpty()) Profile().energy = std::max(Profile().energy, 30);
}

// Returns copies in a set, so a member repaired twice appears once and the keys outlive the next
// reset of the profile.
std::set<std::string> RepairedKeys() {
    std::set<std::string> keys;
    for (const auto& r : Profile().repairs) keys.insert(r.key);
    return keys;
}

}  // namespace

void UserProfile::Load() {
    // Every field starts from its value before loading, as in a fresh run.
    Profile() = ProfileState{};
    ProfileState& s = Profile();
    s.loading = true;

    // The publisher-storage copy wins over the preference-store copy; the other copy is where
    // a member that does not read in the first is looked for.
    const std::string defaultText = SaveLoadManager::Load(UserKey);
    // The preference-store text is also passed as the default for this read. When both texts come
    // out the same there is only one copy to work with, and the comparisons between copies below
    // are skipped.
    StoredCopy first("publisher-storage", OrsinaSDK_StorageMgr::GetInstance().GetString(UserSelfKey, defaultText, false));
    StoredCopy second("preference-store", defaultText);
    const bool two = second.text != first.text && second.obj.isObject;
    std::vector<Repair> notes;  // what the choice of copies did, kept through the readings
    auto note = [&](std::string what) {
        Log::Warning("PROFILE REPAIRED profile: " + what);
        notes.push_back({"profile", std::move(what)});
    };
    StoredCopy* primary = &first;
    StoredCopy* other = two ? &second : nullptr;
    // The copies change places only if the second is better in kind: it holds a profile where the
    // first holds none, or it is intact where the first is not. Two intact copies with different
    // texts leave the first in charge.
    if (two && ((!first.Counts() && second.Counts()) || (!first.Intact() && second.Intact()))) {
        // An empty text is no damage, so it causes no note and cannot by itself lead to a repair
        // message.
        if (!ProfileText::Trim(first.text).empty())
            note("the " + first.Describe() + (first.Counts() ? " is damaged" : " holds no profile") +
                 "; the other copy is read");
        std::swap(primary, other);
    }
    const bool returning = primary->Counts();
    if (!returning && !ProfileText::Trim(primary->text).empty())
        note("the " + primary->Describe() + " holds no profile; a new player starts");
    else if (returning && !primary->obj.complete)
        note("the " + primary->Describe() + " is not one complete profile");

    if (returning) {
        Log::Info("本地数据存在");
        // Works on a copy of the members, because the primary copy's own texts are needed again if
        // a swapped member has to go back.
        Obj merged = primary->obj;
        // Both copies are written with the same text: a member one of them lacks was lost
        // there, and is read from the other.
        if (other) {
            int taken = 0;
            for (const auto& [key, text] : other->obj.members)
                if (merged.members.emplace(key, text).second) ++taken;
            if (taken) note(std::to_string(taken) + " member(s) missing here read from the " + other->Describe());
        }
        ReadMembers(merged);
        // A member that does not read is taken from the other copy when it reads there.
        std::set<std::string> swapped;
        if (other) {
            for (const std::string& key : RepairedKeys()) {
                const std::string* there = other->obj.Find(key);
                const std::string* here = merged.Find(key);
                // Only a different text is worth trying, since the same text would need the same
                // repair again.
                if (there && (!here || *here != *there)) {
                    merged.members[key] = *there;
                    swapped.insert(key);
                }
            }
        }
        if (!swapped.empty()) {
            std::set<std::string> back;
            // Reads everything again with the swapped members. Example: gold is "abc" here and
            // "250" there; the first reading repairs gold, this one reads 250 without a repair and
            // gold stays swapped. With "-5" there, gold is repaired once more and goes back to
            // "abc".
            ReadMembers(merged);
            for (const std::string& key : RepairedKeys())
                if (swapped.count(key)) back.insert(key);
            for (const std::string& key : back) {
                swapped.erase(key);
                if (const std::string* here = primary->obj.Find(key))
                    merged.members[key] = *here;
                else
                    merged.members.erase(key);
            }
            // The profile still holds the values of the swaps that were undone, so one more
            // reading is needed to bring it and its repairs in line with merged.
            if (!back.empty()) ReadMembers(merged);
            for (const std::string& key : swapped) {
                Log::Warning("PROFILE REPAIRED " + key + ": damaged here, read from the " + other->Describe());
                notes.push_back({key, "damaged in one copy, read from the other"});
            }
        }
    } else {
        NewPlayer();
        // The new light book has no Forest record, so a new player's energy is set to 30 here,
        // whatever NewPlayer gave.
        if (LightForestEmpty()) s.energy = 30;
    }

    ProfileState& done = Profile();
    // The notes on the choice of copies go in front of the repairs of the last reading. They have
    // to be in place before the checks below, which keep the stored text as soon as one repair is
    // listed.
    done.repairs.insert(done.repairs.begin(), notes.begin(), notes.end());
    done.loading = false;
    // No stored text is replaced by one that differs from it without a copy of it kept
    // aside (the last few), committed together with the save below.
    const std::string& saving = SaveText();
    const Obj saved = ProfileJsonReader::ReadObject(saving);
    // True if the copy has a member that the new save text does not write, which the save would
    // otherwise lose for good.
    auto heldMore = [&](const StoredCopy& copy) {
        for (const auto& [key, text] : copy.obj.members)
            if (!saved.Find(key)) return true;
        return false;
    };
    int kept = 0;
    for (const StoredCopy* copy : {&first, &second}) {
        // An empty text has nothing to lose, and one equal to the new save text is not changed by
        // it.
        if (copy->text.empty() || copy->text == saving) continue;
        if (copy == &second && second.text == first.text) continue;
        // The copy read cleanly is only rewritten in the writer's form; any other is kept.
        if (copy != primary || !done.repairs.empty() || !copy->Intact() || heldMore(*copy)) {
            KeptCopies::Keep(UserKey, copy->text);
            ++kept;
        }
    }
    if (!done.repairs.empty()) {
        std::string keys;
        // Names each member once, in the order in which it was first repaired, even when several
        // repairs concern it.
        std::set<std::string> seen;
        for (const Repair& r : done.repairs)
            if (seen.insert(r.key).second) keys += (keys.empty() ? "" : ", ") + r.key;
        Log::Tell("the saved profile could not be read as it was stored (" + std::to_string(done.repairs.size()) +
                  " repair(s): " + Log::Printable(keys, 160) + ")" +
                  (kept ? "; the stored text is kept aside under " + KeptCopies::KeyOf(UserKey, 1) : std::string()));
    }
    // Comes last, because the stored texts that differ have to be handed to KeptCopies before the
    // new text takes their place.
    Save();
}

}  // namespace qm
