/*
 * Keeps the game's tunable values in step with their definition list and the remote settings, and
 * derives prices, odds and rewards from them. The definition list is expanded twice: into a table
 * of names, remote keys and pointers, and into the assignments of ResetToDefaults. Awake
 * subscribes HandleRemoteUpdate, which writes through those pointers and then corrects the
 * results. The getters read the static values at the call, so an update shows in the next answer.
 * Chest queries for the player load their table on first use and share it.
 */
#include "data/Tuning.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <sstream>
#include <variant>

#include "data/CurrentArenaFloor.h"
#include "data/GameSession.h"
#include "data/HeroDB.h"
#include "data/HeroData.h"
#include "data/PlayerRecord.h"
#include "platform/core/Log.h"
#include "platform/core/Mathf.h"
#include "platform/core/Random.h"
#include "platform/device/RemoteSettings.h"

namespace qm {
namespace {

// ---- The value table, as pointers by name ----

using AnyPointer = std::variant<int*, float*, std::string*, Tuning::IntArray*, Tuning::FloatArray*,
                                Tuning::IntTable*, Tuning::TierArray*, Tuning::StringIntMap*,
                                Tuning::TierRangeMap*, Tuning::ArenaShopMap*>;

// `value` points at the static member itself, so a write through it changes what the getters read.
struct Entry {
    Tuning::ValueInfo info;
    AnyPointer value;
};

template <class T>
Tuning::ValueKind KindOf() {
    if constexpr (std::is_same_v<T, int>) return Tuning::ValueKind::Int;
    if constexpr (std::is_same_v<T, float>) return Tuning::ValueKind::Float;
    if constexpr (std::is_same_v<T, std::string>) return Tuning::ValueKind::Text;
    return Tuning::ValueKind::Other;
}

// Expands the definition list with macros that turn an entry into its name, remote key, kind and
// address. Lists get an empty key, which makes HandleRemoteUpdate pass over them. A value added to
// the definition list appears here, in ValueText and in ResetToDefaults without further code, as
// long as its type is one of AnyPointer's.
const std::vector<Entry>& Table() {
    static const std::vector<Entry> table = {
#define QM_TUNING_SCALAR(type, name, value, key) {{#name, key, KindOf<type>()}, &Tuning::name},
#define QM_TUNING_LIST(type, name, elements) {{#name, "", Tuning::ValueKind::Other}, &Tuning::name},
#include "data/TuningValues.def"
#undef QM_TUNING_SCALAR
#undef QM_TUNING_LIST
    };
    return table;
}

// ---- Text of a value ----

void Write(std::ostream& out, int v) { out << v; }
// The stream's default precision applies: six significant digits, so 0.1234567 reads 0.123457.
void Write(std::ostream& out, float v) { out << v; }
void Write(std::ostream& out, const std::string& v) { out << v; }
void Write(std::ostream& out, Enums::HeroTier v) { out << Enums::ToString(v); }
void Write(std::ostream& out, Enums::ItemType v) { out << Enums::ToString(v); }
// Declared ahead so that the container templates below find this overload for their elements.
void Write(std::ostream& out, const Tuning::ArrayTable& v);
template <class T>
void Write(std::ostream& out, const std::vector<T>& v) {
    out << '[';
    for (std::size_t i = 0; i < v.size(); ++i) {
        if (i) out << ", ";
        Write(out, v[i]);
    }
    out << ']';
}
// Entries come out in key order, for instance {1: 10, 2: 20}, so equal maps give equal text.
template <class K, class V>
void Write(std::ostream& out, const std::map<K, V>& m) {
    out << '{';
    bool first = true;
    for (const auto& [k, v] : m) {
        if (!first) out << ", ";
        first = false;
        Write(out, k);
        out << ": ";
        Write(out, v);
    }
    out << '}';
}
void Write(std::ostream& out, const Tuning::ArrayTable& v) {
    out << "{_Prices: ";
    Write(out, v._Prices);
    out << ", _Amounts: ";
    Write(out, v._Amounts);
    out << '}';
}

// Keeps the subscription objects alive after SetupRemote returns; ResetToDefaults empties the
// list.
std::vector<Subscription>& RemoteSubscriptions() {
    static std::vector<Subscription> subscriptions;
    return subscriptions;
}

// An index outside the list reads as 0, so a reward list without a boss slot pays nothing there.
int At(const std::vector<int>& v, int i) {
    return i >= 0 && i < static_cast<int>(v.size()) ? v[static_cast<std::size_t>(i)] : 0;
}

// Prices any number of coins at the rate of the largest package not above it, or of the first
// package when the number is below them all. The packages must be in ascending order, since the
// scan stops at the first larger one. Lists of unequal length are used up to the shorter one.
int CoinConversion(int coins, const Tuning::IntArray& packages, const Tuning::IntArray& prices) {
    const std::size_t n = std::min(packages.size(), prices.size());
    if (n == 0) return 1;
    std::size_t rateIndex = n - 1;
    // With packages 100, 500 and 1000 at prices 10, 40 and 70, 600 coins stop at the third package
    // and step back to the second: 40 / 500 * 600 = 48. 50 coins stop at the first and stay there:
    // 10 / 100 * 50 = 5. 2000 coins find no larger package and keep the last rate.
    for (std::size_t i = 0; i < n; ++i) {
        if (packages[i] > coins) {
            rateIndex = i == 0 ? 0 : i - 1;
            break;
        }
    }
    // An empty package has no rate; leaving here avoids the division by zero.
    if (packages[rateIndex] == 0) return 1;
    const float rate = static_cast<float>(prices[rateIndex]) / static_cast<float>(packages[rateIndex]);
    // The floor of 1 means that even 0 coins have a price.
    return std::max(1, Mathf::RoundToInt(rate * static_cast<float>(coins)));
}

// Cell of a chest table row as a whole number; a table error is logged and gives 0.
int ChestCell(const ConfigRow& row, const std::string& column) {
    auto it = row.find(column);
    int value = 0;
    if (it == row.end() || !ConfigReader::ConvertInt(it->second, value)) {
        Log::Error("CHEST PROBABILITY TABLE ERROR: column " + column + " is not a whole number");
        return 0;
    }
    return value;
}

// Gives the rows of one stage in table order, as pointers into ChestProbabilityData; they hold
// until that table is loaded again or cleared.
std::vector<const ConfigRow*> StageRows(std::string_view stage) {
    std::vector<const ConfigRow*> rows;
    for (const auto& row : Tuning::ChestProbabilityData) {
        auto it = row.find("stage");
        if (it != row.end() && it->second == stage) rows.push_back(&row);
    }
    // The callers have three result slots and index them by row, so a fourth row must not get
    // through.
    if (rows.size() > 3) {
        Log::Error("CHEST PROBABILITY TABLE ERROR: stage " + std::string(stage) + " has more than three rows");
        rows.resize(3);
    }
    return rows;
}

// An empty table counts as not loaded, so a load that gave no rows is repeated at the next query.
void EnsureChestTable() {
    if (Tuning::ChestProbabilityData.empty()) Tuning::InitChestProbabilityData();
}

// Seconds of a day count from the remote settings. A count whose seconds do not fit an int
// is refused with a log line: the count goes back to `before` and `seconds` stays as it was.
void DaysToSeconds(std::string_view name, int& days, int before, int& seconds) {
    constexpr long long kDay = 86400;
    // Multiplied in 64 bits so that the range test sees the true product: 24855 days make
    // 2147472000 seconds and fit, 24856 days make 2147558400 and do not.
    const long long s = static_cast<long long>(days) * kDay;
    if (s < std::numeric_limits<int>::min() || s > std::numeric_limits<int>::max()) {
        Log::Error("REMOTE VALUE REFUSED: " + std::string(name) + " = " + std::to_string(days) +
                   " days does not fit in seconds; " + std::to_string(before) + " kept");
        days = before;
        return;
    }
    seconds = static_cast<int>(s);
}

// Slot b is 0 for a normal floor and 1 for a boss floor. With base 10 and 50, increments 2 and 5
// and an arena progress of 3, a boss floor gives 50 + 3 * 5 = 65.
int ArenaValue(const Tuning::IntArray& base, const Tuning::IntArray& incremental, int b) {
    return At(base, b) + PlayerRecord::Get().ArenaProgress() * At(incremental, b);
}

}  // namespace

// ---------------------------------------------------------------------------------------
// Store and remote overrides

void Tuning::Awake() {
    SetupRemote();
    ResetTimerValues();
}

// Each call adds one more subscription to the held list, so one call per run is enough.
void Tuning::SetupRemote() { RemoteSubscriptions().push_back(RemoteSettings::Updated().Subscribe(&HandleRemoteUpdate)); }

// Works in four steps whose order matters: remember the values held now, write the remote ones,
// put back the refused ones, then derive seconds from days. Remembering after the write would
// leave nothing to go back to.
void Tuning::HandleRemoteUpdate() {
    // Taken before the remote values are written, as the fallback for a day count that
    // DaysToSeconds refuses.
    const int cycleDays = BundleCycleInDays;
    const int cooldownDays = BundleCooldownInDays;
    // The stall values an override may set: a negative one would make sales cost or pay
    // less than nothing, so it is refused and the value held before is kept.
    struct StallValue {
        const char* name;
        int* i;
        float* f;
        double before;
    };
    // Exactly one of the two pointers is set per row, and the code below picks the type by testing
    // `i`. A new stall value that must not be negative needs a row here.
    StallValue stall[] = {
        {"BubblesRequired", &BubblesRequired, nullptr, 0},
        {"StoreBubbleCostsAddOn", &StoreBubbleCostsAddOn, nullptr, 0},
        {"StoreEarningsAddOn_0", nullptr, &StoreEarningsAddOn_0, 0},
        {"StoreEarningsAddOn_1", nullptr, &StoreEarningsAddOn_1, 0},
        {"StoreEarningsAddOn_2", nullptr, &StoreEarningsAddOn_2, 0},
        {"StoreEarningsAddOn_3", nullptr, &StoreEarningsAddOn_3, 0},
        {"StoreEarningsAddOn_4", nullptr, &StoreEarningsAddOn_4, 0},
        {"StoreEarningsAddOn_5", nullptr, &StoreEarningsAddOn_5, 0},
        {"StoreEarningsDarkGold_Base", &StoreEarningsDarkGold_Base, nullptr, 0},
        {"StoreEarningsDarkGold_Addon", nullptr, &StoreEarningsDarkGold_Addon, 0},
    };
    // A double holds both an int and a float exactly, so the cast back further down restores the
    // very value.
    for (auto& v : stall) v.before = v.i ? *v.i : static_cast<double>(*v.f);
    // The value passed along with the key is the one held now, which may come from an earlier
    // update, and not the default of the definition list.
    for (const auto& e : Table()) {
        if (e.info.remoteKey.empty()) continue;
        if (auto* i = std::get_if<int*>(&e.value))
            **i = RemoteSettings::GetInt(e.info.remoteKey, **i);
        else if (auto* f = std::get_if<float*>(&e.value))
            **f = RemoteSettings::GetFloat(e.info.remoteKey, **f);
        else if (auto* s = std::get_if<std::string*>(&e.value))
            **s = RemoteSettings::GetString(e.info.remoteKey, **s);
    }
    for (const auto& v : stall) {
        // Written as "not at least zero" for floats because a NaN fails every comparison: `*v.f <
        // 0` would let it through, this form refuses it.
        const bool negative = v.i ? *v.i < 0 : !(*v.f >= 0.0f);
        if (!negative) continue;
        Log::Warning(std::string("REMOTE VALUE REFUSED, NEGATIVE: ") + v.name);
        if (v.i)
            *v.i = static_cast<int>(v.before);
        else
            *v.f = static_cast<float>(v.before);
    }
    // Runs after the remote values are in, so that the seconds follow the new day counts. On
    // refusal both the days and the seconds stay at their former values.
    DaysToSeconds("BundleCycleInDays", BundleCycleInDays, cycleDays, BundleCycleInSecs);
    DaysToSeconds("BundleCooldownInDays", BundleCooldownInDays, cooldownDays, BundleCooldownInSecs);
}

// Copies the defaults into the working pair. HandleRemoteUpdate does not call this, so defaults
// changed by an update reach the pair at the next call.
void Tuning::ResetTimerValues() {
    TimerLength = TimerLengthDefault;
    TimerIncremental = TimerIncrementalDefault;
}

// Joins the seven parts in number order with nothing between them.
std::string Tuning::DebugLoad() {
    const std::string text = DebugLoad1 + DebugLoad2 + DebugLoad3 + DebugLoad4 + DebugLoad5 + DebugLoad6 + DebugLoad7;
    Log::Info("REMOTE: " + text);
    return text;
}

// The descriptions are copied from the table once, in definition order; they hold names, keys and
// kinds, not values, so an update leaves them correct.
const std::vector<Tuning::ValueInfo>& Tuning::Values() {
    static const std::vector<ValueInfo> infos = [] {
        std::vector<ValueInfo> v;
        for (const auto& e : Table()) v.push_back(e.info);
        return v;
    }();
    return infos;
}

// Writes the value as it stands at the call; an unknown name gives an empty text. A list of 1 and
// 2 reads "[1, 2]".
std::string Tuning::ValueText(std::string_view name) {
    for (const auto& e : Table()) {
        if (e.info.name != name) continue;
        std::ostringstream out;
        // The visit picks the Write overload by the type pointed at, so a new type in AnyPointer
        // does not compile until it has one.
        std::visit([&out](auto* p) { Write(out, *p); }, e.value);
        return out.str();
    }
    return "";
}

// Expands the same definition list as assignments, so a default is stated in one place. It also
// undoes what the run has gathered: the emptied chest table is loaded again by the next player
// chest query, and with the subscriptions dropped SetupRemote has to run again.
void Tuning::ResetToDefaults() {
#define QM_TUNING_SCALAR(type, name, value, key) name = value;
#define QM_TUNING_LIST(type, name, elements) name = type{QM_TUNING_UNPAREN elements};
#include "data/TuningValues.def"
#undef QM_TUNING_SCALAR
#undef QM_TUNING_LIST
    ChestProbabilityData.clear();
    RemoteSubscriptions().clear();
}

// ---------------------------------------------------------------------------------------
// Battle and board

Tuning::IntArray Tuning::HeartStartMax() { return {HeartStartMax_0, HeartStartMax_1, HeartStartMax_2}; }
Tuning::FloatArray Tuning::HeartsProbability() { return {HeartsProbability_0, HeartsProbability_1, HeartsProbability_2}; }

// Sizes up to 3 give 1.0, size 4 gives 1.1, and size 5 would give 2.2 but is held at 2.0.
float Tuning::GetMatchBonus(int matchSize) {
    return Mathf::Clamp(static_cast<float>(matchSize - 3) * 1.1f, 1.0f, 2.0f);
}

int Tuning::GetHeartTurnMax(int heartsOnBoard) { return heartsOnBoard < 4 ? 2 : 1; }

// Match 1 uses the first modifier, and matches beyond the list repeat the last: with three
// modifiers, match 5 uses the third. A count of 0 is held at the first.
int Tuning::GetBadLuckModifier() {
    if (badLuckModifiers.empty()) return 0;
    const int last = static_cast<int>(badLuckModifiers.size()) - 1;
    return badLuckModifiers[static_cast<std::size_t>(Mathf::Clamp(GameSession::MatchCount - 1, 0, last))];
}

// Maps an amount to 6 to 24 particles on a curve that rises steeply at first and flattens towards
// `k`, the amount at which the maximum is reached. Figurines are the exception: one particle
// apiece, without limits.
int Tuning::GetFXParticleAmount(Enums::ItemType type, int amount) {
    using IT = Enums::ItemType;
    if (type == IT::Figurine) return amount;
    // Stands for the item types the switch does not name.
    float k = 100.0f;
    switch (type) {
        case IT::Gold: k = 7000.0f; break;
        case IT::Gems: k = 2500.0f; break;
        case IT::XP: k = 100.0f; break;
        case IT::Energy: k = 200.0f; break;
        case IT::DarkGold: k = 1000.0f; break;
        default: break;
    }
    // For 3500 gold t is 0.5, u is -0.5 and e is 1 - 0.03125 = 0.96875, so 6 + 18 * 0.96875 =
    // 23.4375 is cut to 23. An amount of 0 gives e = 0 and 6 particles; beyond `k` the clamp holds
    // 24.
    const float t = static_cast<float>(amount) / k;
    const float u = t - 1.0f;
    const float e = 1.0f + u * u * u * u * u;
    return Mathf::TruncToInt(6.0f + (24.0f - 6.0f) * Mathf::Clamp01(e));
}

// ---------------------------------------------------------------------------------------
// Shop, prices and hero growth

Tuning::IntArray Tuning::ShopGemOrder() {
    return {ShopGemOrder_0, ShopGemOrder_1, ShopGemOrder_2, ShopGemOrder_3, ShopGemOrder_4, ShopGemOrder_5};
}
// List getters like this one collect numbered scalars into a new list at the call. The scalars can
// be set remotely one by one, and the position in the list is the number in the name, so the order
// must be kept.
Tuning::IntArray Tuning::ShopGemPackages() {
    return {ShopGemPackages_0, ShopGemPackages_1, ShopGemPackages_2,
            ShopGemPackages_3, ShopGemPackages_4, ShopGemPackages_5};
}
Tuning::IntArray Tuning::ShopGemPackagesPrice() {
    return {ShopGemPackagesPrice_0, ShopGemPackagesPrice_1, ShopGemPackagesPrice_2,
            ShopGemPackagesPrice_3, ShopGemPackagesPrice_4, ShopGemPackagesPrice_5};
}
Tuning::IntArray Tuning::ShopGemPackages_sale() {
    return {ShopGemPackages_0_sale, ShopGemPackages_1_sale, ShopGemPackages_2_sale,
            ShopGemPackages_3_sale, ShopGemPackages_4_sale, ShopGemPackages_5_sale};
}
Tuning::IntArray Tuning::ShopCoinPackages() { return {ShopCoinPackages_0, ShopCoinPackages_1, ShopCoinPackages_2}; }
Tuning::IntArray Tuning::ShopCoinPackagesPrices() {
    return {ShopCoinPackagesPrices_0, ShopCoinPackagesPrices_1, ShopCoinPackagesPrices_2};
}
Tuning::IntArray Tuning::DarkShopCoinPackages() {
    return {DarkShopCoinPackages_0, DarkShopCoinPackages_1, DarkShopCoinPackages_2};
}
Tuning::IntArray Tuning::DarkShopCoinPackagesPrices() {
    return {DarkShopCoinPackagesPrices_0, DarkShopCoinPackagesPrices_1, DarkShopCoinPackagesPrices_2};
}
Tuning::IntArray Tuning::NewUserPrices() { return {NewUserRewardPrice_0, NewUserRewardPrice_1, NewUserRewardPrice_2}; }
Tuning::IntArray Tuning::GiftTimePayPrices() { return {GiftTimePayRewardPrice_0}; }
Tuning::IntArray Tuning::PassPayPrices() {
    return {PassPayPrice_0, PassPayPrice_1, PassPayPrice_2, PassPayPrice_3, PassPayPrice_4};
}
Tuning::IntArray Tuning::SecPassPayPrices() {
    return {SecPassPayPrice_0, SecPassPayPrice_1, SecPassPayPrice_2, SecPassPayPrice_3, SecPassPayPrice_4};
}
Tuning::IntArray Tuning::KeyStorePayPrices() {
    return {KeyStorePayPrice_0,  KeyStorePayPrice_1,  KeyStorePayPrice_2,  KeyStorePayPrice_3,  KeyStorePayPrice_4,
            KeyStorePayPrice_5,  KeyStorePayPrice_6,  KeyStorePayPrice_7,  KeyStorePayPrice_8,  KeyStorePayPrice_9,
            KeyStorePayPrice_10, KeyStorePayPrice_11, KeyStorePayPrice_12, KeyStorePayPrice_13, KeyStorePayPrice_14,
            KeyStorePayPrice_15, KeyStorePayPrice_16, KeyStorePayPrice_17};
}
Tuning::IntArray Tuning::StagePayPrices() {
    return {StagePayPrice_0, StagePayPrice_1, StagePayPrice_2, StagePayPrice_3,
            StagePayPrice_4, StagePayPrice_5, StagePayPrice_6, StagePayPrice_7};
}
Tuning::IntArray Tuning::DailyTimePrices() { return {DailyTimePrice_0}; }
Tuning::IntArray Tuning::ShootUpPrices() {
    return {ShootUpPrice_0, ShootUpPrice_1, ShootUpPrice_2, ShootUpPrice_3, ShootUpPrice_4};
}
Tuning::IntArray Tuning::GoldGradePayPrices() {
    return {GoldGradePayPrice_0, GoldGradePayPrice_1, GoldGradePayPrice_2, GoldGradePayPrice_3};
}
Tuning::IntArray Tuning::GoldGradePayValue() {
    return {GoldGradePayValue_0, GoldGradePayValue_1, GoldGradePayValue_2, GoldGradePayValue_3};
}
Tuning::IntArray Tuning::EvoGradePayPrices() {
    return {EvoGradePayPrice_0,  EvoGradePayPrice_1,  EvoGradePayPrice_2,  EvoGradePayPrice_3,  EvoGradePayPrice_4,
            EvoGradePayPrice_5,  EvoGradePayPrice_6,  EvoGradePayPrice_7,  EvoGradePayPrice_8,  EvoGradePayPrice_9,
            EvoGradePayPrice_10, EvoGradePayPrice_11, EvoGradePayPrice_12, EvoGradePayPrice_13, EvoGradePayPrice_14,
            EvoGradePayPrice_15, EvoGradePayPrice_16, EvoGradePayPrice_17, EvoGradePayPrice_18, EvoGradePayPrice_19,
            EvoGradePayPrice_20, EvoGradePayPrice_21, EvoGradePayPrice_22, EvoGradePayPrice_23, EvoGradePayPrice_24};
}
Tuning::IntArray Tuning::EvoPrices() { return {EvoPrice_0, EvoPrice_1, EvoPrice_2, EvoPrice_3, EvoPrice_4}; }
bool Tuning::IsSlashPriceOn() { return ShowSlashedPrices != 0; }

// Package and price lists must belong together position by position, since CoinConversion divides
// one by the other.
int Tuning::GetPriceOfCoinConversion(int coins) {
    return CoinConversion(coins, ShopCoinPackages(), ShopCoinPackagesPrices());
}

int Tuning::GetPriceOfDarkCoinConversion(int darkCoins) {
    return CoinConversion(darkCoins, DarkShopCoinPackages(), DarkShopCoinPackagesPrices());
}

// Three quarters of the normal price, cut to a whole number, plus a fixed 5: a price of 48 gives
// 36 + 5 = 41. As the conversion gives at least 1, the lowest result is 0 + 5 = 5.
int Tuning::GetSpeedUpCost(int missingCoins) {
    return Mathf::TruncToInt(static_cast<float>(GetPriceOfCoinConversion(missingCoins)) * 0.75f) + 5;
}

// Five consecutive items share a base price and the index is added on top: item 7 costs the second
// price plus 7. Items past the last group keep the last price.
int Tuning::GetEvoPrice(int evoIndex) {
    const IntArray prices = EvoPrices();
    // A negative index (no evo item) prices as the first group.
    const int group = Mathf::Clamp(evoIndex / 5, 0, static_cast<int>(prices.size()) - 1);
    return prices[static_cast<std::size_t>(group)] + evoIndex;
}

// Multiplying by 5 lands on the first evo item of the group with the same number: spice 2 takes
// the price of evo 10, the third group price plus 10, times the ratio, cut to a whole number.
int Tuning::GetSpicePrice(int spiceIndex) {
    return Mathf::TruncToInt(static_cast<float>(GetEvoPrice(spiceIndex * 5)) * SpicePriceRatioToEvoPrice);
}

int Tuning::GetHeroUnlockFigurineRequirement(int tierValue, int heroIndex) {
    // Filled at the call because the scalars may have been changed remotely. Tier 5 has no scalar
    // and needs 0.
    const int table[] = {HeroUnlockFigurineRequirement_0, HeroUnlockFigurineRequirement_1,
                         HeroUnlockFigurineRequirement_2, HeroUnlockFigurineRequirement_3,
                         HeroUnlockFigurineRequirement_4, 0};
    if (tierValue < 0 || tierValue > 5) {
        Log::Warning("HERO TIER OUT OF RANGE: " + std::to_string(tierValue));
        return 0;
    }
    int need = table[tierValue];
    const auto& reduced = HeroData::FigReducedHeroList();
    // Heroes in the reduced list need five fewer, but not less than none: 20 becomes 15 and 3
    // becomes 0. The hero index is compared as a LevelDrop, the type of that list.
    if (std::find(reduced.begin(), reduced.end(), static_cast<Enums::LevelDrop>(heroIndex)) != reduced.end())
        need = std::max(0, need - 5);
    return need;
}

// ---------------------------------------------------------------------------------------
// Market and bundles

Tuning::IntArray Tuning::ShopTokenCost() {
    return {ShopTokenCost_0, ShopTokenCost_1, ShopTokenCost_2, ShopTokenCost_3, ShopTokenCost_4};
}
Tuning::IntArray Tuning::ShopFigurineCost() {
    return {ShopFigurineCost_0, ShopFigurineCost_1, ShopFigurineCost_2, ShopFigurineCost_3, ShopFigurineCost_4};
}
Tuning::IntArray Tuning::ShopFigurineCostIncremental() {
    return {ShopFigurineCostIncremental_0, ShopFigurineCostIncremental_1, ShopFigurineCostIncremental_2,
            ShopFigurineCostIncremental_3, ShopFigurineCostIncremental_4};
}
Tuning::IntArray Tuning::ShopKeyPrices() {
    return {ShopKeyPrices_0, ShopKeyPrices_1, ShopKeyPrices_2, ShopKeyPrices_3, ShopKeyPrices_4, ShopKeyPrices_5};
}
// A row holds energy, gold and the base price in gems, in that order; readers find the fields by
// position.
Tuning::IntTable Tuning::FigBundlePackages() {
    return {{FigBundleEnergy_0, FigBundlePackagesGold_0, FigBundlePriceBaseInGems_0},
            {FigBundleEnergy_1, FigBundlePackagesGold_1, FigBundlePriceBaseInGems_1},
            {FigBundleEnergy_2, FigBundlePackagesGold_2, FigBundlePriceBaseInGems_2},
            {FigBundleEnergy_3, FigBundlePackagesGold_3, FigBundlePriceBaseInGems_3}};
}
// Same columns as FigBundlePackages, with dark gold in the middle.
Tuning::IntTable Tuning::DarkFigBundlePackages() {
    return {{DarkFigBundleEnergy_0, DarkFigBundlePackagesDarkGold_0, DarkFigBundlePriceBaseInGems_0},
            {DarkFigBundleEnergy_1, DarkFigBundlePackagesDarkGold_1, DarkFigBundlePriceBaseInGems_1},
            {DarkFigBundleEnergy_2, DarkFigBundlePackagesDarkGold_2, DarkFigBundlePriceBaseInGems_2},
            {DarkFigBundleEnergy_3, DarkFigBundlePackagesDarkGold_3, DarkFigBundlePriceBaseInGems_3}};
}
Tuning::IntArray Tuning::BundleFigCosts() { return {BundleFigCost_0, BundleFigCost_1, BundleFigCost_2, BundleFigCost_3}; }
Tuning::IntArray Tuning::DarkBundleFigCosts() {
    return {DarkBundleFigCost_0, DarkBundleFigCost_1, DarkBundleFigCost_2, DarkBundleFigCost_3};
}
// A row holds energy, gold, gems and price; unlike the figurine bundles, the price is the fourth
// column.
Tuning::IntTable Tuning::ChestBundles() {
    return {{ChestBundleEnergy_0, ChestBundleGold_0, ChestBundleGems_0, ChestBundlePrice_0},
            {ChestBundleEnergy_1, ChestBundleGold_1, ChestBundleGems_1, ChestBundlePrice_1},
            {ChestBundleEnergy_2, ChestBundleGold_2, ChestBundleGems_2, ChestBundlePrice_2},
            {ChestBundleEnergy_3, ChestBundleGold_3, ChestBundleGems_3, ChestBundlePrice_3}};
}
Tuning::IntTable Tuning::DarkChestBundles() {
    return {{DarkChestBundleEnergy_0, DarkChestBundleGold_0, DarkChestBundleGems_0, DarkChestBundlePrice_0},
            {DarkChestBundleEnergy_1, DarkChestBundleGold_1, DarkChestBundleGems_1, DarkChestBundlePrice_1},
            {DarkChestBundleEnergy_2, DarkChestBundleGold_2, DarkChestBundleGems_2, DarkChestBundlePrice_2},
            {DarkChestBundleEnergy_3, DarkChestBundleGold_3, DarkChestBundleGems_3, DarkChestBundlePrice_3}};
}

// Grows by one base cost per refresh counted: the base at counter 0, three times the base at
// counter 2.
int Tuning::GetRefreshLootCost() { return RefreshLootCost * (1 + PlayerRecord::Get().GetLootRefreshCounter()); }

// The more heroes are still locked, the fewer rolls: 4 locked give 3, 5 give 2, 10 give 1 and 20
// give 0. The limits are tested upwards, so their order matters.
int Tuning::GetEnergyMarketRolls(int lockedHeroes) {
    if (lockedHeroes < 5) return 3;
    if (lockedHeroes < 10) return 2;
    if (lockedHeroes < 20) return 1;
    return 0;
}

int Tuning::GetEnergyMarketRolls() { return GetEnergyMarketRolls(HeroDB::LockedHeroesCount()); }

bool Tuning::IsMarketUnlocked() { return PlayerRecord::Get().XPLevel() >= MarketUnlockLevel; }

// ---------------------------------------------------------------------------------------
// Chests

Tuning::IntArray Tuning::GemChestCosts() { return {GemChestCosts_0, GemChestCosts_1}; }
Tuning::IntArray Tuning::GemChestRewardsGold() { return {GemChestRewardsGold_0, GemChestRewardsGold_1}; }
Tuning::IntArray Tuning::GemChestRewardsFigurines() { return {GemChestRewardsFigurines_0, GemChestRewardsFigurines_1}; }
Tuning::IntArray Tuning::GemChestRewardsIngredients() {
    return {GemChestRewardsIngredients_0, GemChestRewardsIngredients_1};
}
Tuning::IntArray Tuning::GemChestRewardsTokens() { return {GemChestRewardsTokens_0, GemChestRewardsTokens_1}; }
Tuning::IntArray Tuning::GemChestCosts_Dark() { return {GemChestCosts_Dark_0, GemChestCosts_Dark_1}; }
Tuning::IntArray Tuning::GemChestRewardsGold_Dark() { return {GemChestRewardsGold_Dark_0, GemChestRewardsGold_Dark_1}; }
Tuning::IntArray Tuning::GemChestRewardsFigurines_Dark() {
    return {GemChestRewardsFigurines_Dark_0, GemChestRewardsFigurines_Dark_1};
}
Tuning::IntArray Tuning::GemChestRewardsIngredients_Dark() {
    return {GemChestRewardsIngredients_Dark_0, GemChestRewardsIngredients_Dark_1};
}
Tuning::IntArray Tuning::GemChestRewardsTokens_Dark() {
    return {GemChestRewardsTokens_Dark_0, GemChestRewardsTokens_Dark_1};
}

// Linear in the chest level: level 0 needs the base, and a further level adds one increment.
int Tuning::ShopGoldChestLevelUpRequirement() {
    return ShopGoldChestLevelUpRequirementBase + ShopGoldChestLevelUpIncremental * PlayerRecord::Get().ChestLevel();
}

// Replaces the table, so row pointers from StageRows taken earlier no longer hold.
void Tuning::InitChestProbabilityData() {
    const ConfigReader& reader = ConfigReader::Instance();
    ChestProbabilityData = reader.ParseToList(reader.ReadJsonByResources(DataPath), DataPath);
}

// Epic heroes are tested first: two of them give "2" whatever the rare count. One epic and two
// rare heroes give "1", one of each gives "0". The text has to match the table's "stage" cells
// exactly.
std::string Tuning::ChestStageFor(int epicHeroes, int rareHeroes) {
    if (epicHeroes >= 2) return "2";
    return rareHeroes < 2 ? "0" : "1";
}

std::string Tuning::PlayerChestStage() {
    return ChestStageFor(HeroDB::GetHeroNum(Enums::HeroTier::Epic), HeroDB::GetHeroNum(Enums::HeroTier::Rare));
}

// Loads the table before the lookup. GetFigNums, GetFigTier and GetOdds do not load it, so a
// direct call with a stage depends on an earlier load.
Tuning::IntArray Tuning::GetChestLastestFigNum() {
    EnsureChestTable();
    return GetFigNums(PlayerChestStage());
}

Tuning::TierArray Tuning::GetChestLastestFigTier() {
    EnsureChestTable();
    return GetFigTier(PlayerChestStage());
}

Tuning::IntTable Tuning::GetChestTierRarityOdds() {
    EnsureChestTable();
    return GetOdds(PlayerChestStage());
}

// The result has three entries whatever the table holds; slots without a row, or with a cell that
// is no number, are 0.
Tuning::IntArray Tuning::GetFigNums(std::string_view stage) {
    IntArray nums(3, 0);
    auto rows = StageRows(stage);
    for (std::size_t i = 0; i < rows.size(); ++i) nums[i] = ChestCell(*rows[i], "guaranteed");
    return nums;
}

// Slots start as Stock and keep it when the row is missing or its image number is no defined tier,
// so the caller gets three tiers to index.
Tuning::TierArray Tuning::GetFigTier(std::string_view stage) {
    TierArray tiers(3, Enums::HeroTier::Stock);
    auto rows = StageRows(stage);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const int image = ChestCell(*rows[i], "image");
        const auto tier = static_cast<Enums::HeroTier>(image);
        if (!Enums::IsDefined(tier)) {
            Log::Error("CHEST PROBABILITY TABLE ERROR: image " + std::to_string(image) + " is no hero tier");
            continue;
        }
        tiers[i] = tier;
    }
    return tiers;
}

Tuning::IntTable Tuning::GetOdds(std::string_view stage) {
    IntTable odds(3);
    auto rows = StageRows(stage);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // Boxes are matched by the "box" cell, not by row position as in the two methods above, so
        // the order of the rows within a stage does not matter here.
        const std::string box = std::to_string(i);
        const ConfigRow* found = nullptr;
        for (const ConfigRow* row : rows) {
            auto it = row->find("box");
            if (it != row->end() && it->second == box) {
                found = row;
                break;
            }
        }
        if (!found) {
            Log::Error("CHEST PROBABILITY TABLE ERROR: stage " + std::string(stage) + " has no box " + box);
            // The slot of a box that was not found stays an empty list, so a reader has to check
            // its size before indexing.
            continue;
        }
        // The columns go in from probability3 down to probability0, so position 0 holds
        // probability3.
        odds[i] = {ChestCell(*found, "probability3"), ChestCell(*found, "probability2"),
                   ChestCell(*found, "probability1"), ChestCell(*found, "probability0")};
    }
    return odds;
}

bool Tuning::IsChestAssistanceEnabled(int lockedHeroes, int allHeroes) {
    // Drawn ahead of the early returns, so a call uses up one random number whatever its outcome.
    const float r = Random::Value();
    if (allHeroes <= 0) return false;
    // The filter is stored in single precision (0.9 reads as 0.8999999762): the comparison
    // allows for that, so that exactly a tenth locked passes the default filter.
    const double share = static_cast<double>(lockedHeroes) / static_cast<double>(allHeroes);
    // With the default filter of 0.9, 5 locked of 50 is a share of 0.1 and passes, while 4 of 50
    // is 0.08 and ends here.
    if (share < 1.0 - static_cast<double>(ChestAssistanceFilter) - 1e-6) return false;
    // The odds run in a straight line from ChestAssistanceOddsMin at share 0 to 1 at share 1. With
    // a minimum of 0.5, a share of 0.1 gives 0.9 * 0.5 + 0.1 = 0.55.
    return r < (1.0 - share) * static_cast<double>(ChestAssistanceOddsMin) + share;
}

// The locked count and the total must come from the same roster, dark or normal, or the share
// would mean nothing.
bool Tuning::IsChestAssistanceEnabled(bool isDark) {
    const int all = static_cast<int>(isDark ? HeroDB::GetAllData_Dark().size() : HeroDB::GetAllData().size());
    return IsChestAssistanceEnabled(HeroDB::GetHeroesLockedCount(isDark), all);
}

// ---------------------------------------------------------------------------------------
// Rewards, stalls and arena

int Tuning::GetHeroXpReward(int stars) { return XpRewardHeroBase + XpRewardHeroBaseIncremental * (stars - 1); }

// Picks a number by the size of the total; the limits are tested upwards and the first that fits
// decides. 4 tokens give 1 without a draw, 10 give 2 or 3. A total of 0 falls into the lowest
// band, and types without bands give 1.
int Tuning::GetRewardDistributionMax(Enums::ItemType type, int total) {
    // The bands below name both their ends; the + 1 turns that into the form Range is called with.
    auto between = [](int least, int most) { return Random::Range(least, most + 1); };
    switch (type) {
        case Enums::ItemType::Token:
            if (total <= 4) return 1;
            if (total <= 10) return between(2, 3);
            if (total <= 20) return between(3, 5);
            if (total <= 100) return between(4, 7);
            return between(7, 9);
        case Enums::ItemType::Spice:
            if (total <= 5) return between(1, 2);
            if (total <= 10) return between(2, 3);
            if (total <= 30) return between(4, 5);
            return between(6, 7);
        case Enums::ItemType::Material:
            if (total <= 4) return 1;
            if (total <= 9) return 2;
            if (total <= 19) return 3;
            return 4;
        default:
            return 1;
    }
}

// Dark mode turns the chance off whatever value is set, remote ones included.
float Tuning::GetGiftEnergyChance() { return GameSession::DarkMode ? 0.0f : GiftEnergyChance; }
float Tuning::GetGiftGemChance() { return GameSession::DarkMode ? 0.0f : GiftGemChance; }

Tuning::FloatArray Tuning::StoreEarningsAddOn() {
    return {StoreEarningsAddOn_0, StoreEarningsAddOn_1, StoreEarningsAddOn_2,
            StoreEarningsAddOn_3, StoreEarningsAddOn_4, StoreEarningsAddOn_5};
}
Tuning::IntArray Tuning::StoreDurationAddOn() {
    return {StoreDurationAddOn_0, StoreDurationAddOn_1, StoreDurationAddOn_2,
            StoreDurationAddOn_3, StoreDurationAddOn_4, StoreDurationAddOn_5};
}

// Star 2 at level index 4 has base 7: 4 * 0.15 * 7 + 7 = 11.2, cut to 11. Stars 0 and 6 have base
// 0 and so need nothing, as does star 1 at level index 0, which would otherwise need 4.
int Tuning::GetStoreXpLevelRequired(int starLevel, int levelIndex) {
    if (starLevel < 0 || (starLevel == 1 && levelIndex == 0)) return 0;
    static const int bases[] = {0, 4, 7, 10, 12, 14, 0};
    // Must stand before the lookup, since `bases` has entries for 0 to 6.
    if (starLevel > 6) return 0;  // the stall model keeps stars within 0 ... 6
    const float base = static_cast<float>(bases[starLevel]);
    return Mathf::TruncToInt(static_cast<float>(levelIndex) * 0.15f * base + base);
}

// With no current floor the answer is false, so the arena rewards below fall back to the normal
// slot.
bool Tuning::CurrentFloorIsBoss() {
    auto floor = CurrentArenaFloor::Get();
    return floor && floor->IsBoss();
}

int Tuning::GetArenaXPReward() {
    return ArenaValue(ArenaXPLevelReward, ArenaXLevelRewardIncremental, CurrentFloorIsBoss() ? 1 : 0);
}
int Tuning::GetArenaGemsReward() {
    return ArenaValue(ArenaGemsLevelReward, ArenaGemsLevelRewardIncremental, CurrentFloorIsBoss() ? 1 : 0);
}
int Tuning::GetArenaEnergyReward() {
    return ArenaValue(ArenaEnergyLevelReward, ArenaEnergyLevelRewardIncremental, CurrentFloorIsBoss() ? 1 : 0);
}
// The multiplier applies to the sum of base and progress, and the cut to a whole number comes
// last: 65 at a multiplier of 0.5 gives 32.
int Tuning::GetArenaGoldReward(bool isDark) {
    const int gold = ArenaValue(ArenaGoldLevelReward, ArenaGoldLevelRewardIncremental, CurrentFloorIsBoss() ? 1 : 0);
    if (!isDark) return gold;
    return Mathf::TruncToInt(static_cast<float>(gold) * ArenaDarkGoldRewardMultiplier);
}
// Does not grow with the arena progress, unlike the experience, gem, energy and gold rewards.
int Tuning::GetArenaFigurinesReward() { return At(ArenaFigurinesReward, CurrentFloorIsBoss() ? 1 : 0); }
int Tuning::GetArenaTokensReward() { return At(ArenaTokensReward, CurrentFloorIsBoss() ? 1 : 0); }
int Tuning::ArenaTokensRewardQuantity() { return CurrentFloorIsBoss() ? 2 : 1; }

int Tuning::GetArenaCoinPrize(int index, int arena) {
    // Both lists are indexed, so a prize needs an entry in each; otherwise it is 0.
    if (index < 0 || index >= static_cast<int>(ArenaCoinPrizes.size()) ||
        index >= static_cast<int>(ArenaCoinPrizesIncremental.size()))
        return 0;
    const std::size_t i = static_cast<std::size_t>(index);
    // The whole-number division comes before the multiplication, which rounds down to a step: with
    // prize 12, increment 3, arena 2 and multiplier 5, 18 / 5 = 3 and the result is 15, not 18.
    // Reordering the factors would change the prizes.
    return (ArenaCoinPrizes[i] + arena * ArenaCoinPrizesIncremental[i]) / 5 * ArenaCoinPrizeMultiplier;
}

}  // namespace qm
