// The save: the whole profile as one JSON object of string values, members in a fixed
// order, nested lists and maps as texts of their own inside the values.
#include <charconv>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "framework/storage/OrsinaSDK_StorageMgr.h"
#include "profile/ProfileState.h"
#include "profile/SaveLoadManager.h"
#include "profile/UserProfile.h"

namespace qm {
namespace {

// How a nested JSON array's quotes are written: plain in a text of its own, escaped
// inside the profile object's string values.
constexpr std::string_view kPlainQuote = "\"";
constexpr std::string_view kInnerQuote = "\\\"";

// The writers of the nested texts. None of them produces a character that needs escaping
// other than the quotes they are given.
class Nested {
public:
    Nested(std::string& out, std::string_view quote) : out_(out), q_(quote) {}

    // [ "a", "b" ] with one element written by f per call; [  ] when empty.
    template <class F>
    void Array(std::size_t count, F&& element) {
        out_ += "[ ";
        for (std::size_t i = 0; i < count; ++i) {
            if (i) out_ += ", ";
            out_ += q_;
            element(i);
            out_ += q_;
        }
        out_ += " ]";
    }

    void List(const std::vector<int>& list) {
        Array(list.size(), [&](std::size_t i) { ProfileText::AppendInt(out_, list[i]); });
    }

    template <class K>
    void Pairs(const ProfileMap<K, int>& map, bool named) {
        out_ += "[ ";
        bool first = true;
        map.ForEach([&](const K& key, int value) {
            out_ += first ? "" : ", ";
            first = false;
            out_ += q_;
            if constexpr (std::is_enum_v<K>) {
                if (named)
                    out_ += Enums::ToString(key);
                else
                    ProfileText::AppendInt(out_, Enums::ToInt(key));
            } else {
                ProfileText::AppendInt(out_, key);
            }
            out_.push_back(',');
            ProfileText::AppendInt(out_, value);
            out_ += q_;
        });
        out_ += " ]";
    }

    // A stall's text is made of its kind, stars, starting time (its milliseconds) and bubbles
    // only, and a save mostly finds all but a stall or two as the last one wrote them: the
    // text last written for each place in the list is kept with the values it was written
    // from, and appended again while they match.
    void Stalls(const std::vector<StoreData>& stores) {
        struct Written {
            Enums::EnemyType type;
            int stars;
            std::int64_t wall;
            int bubbles;
            bool operator==(const Written&) const = default;
        };
        struct Kept {
            Written from;
            std::string text;
        };
        thread_local std::vector<Kept> kept;
        if (kept.size() < stores.size()) kept.resize(stores.size());
        Array(stores.size(), [&](std::size_t i) {
            const StoreData& s = stores[i];
            const Written now{s.Type, s.Stars(), s.StartingTime().WallMilliseconds(), s.EnemyBubbles()};
            Kept& k = kept[i];
            if (k.text.empty() || !(k.from == now)) {
                k.from = now;
                k.text.clear();
                k.text += Enums::ToString(s.Type);
                k.text.push_back(',');
                ProfileText::AppendInt(k.text, s.Stars());
                k.text.push_back(',');
                ProfileText::AppendDateTime(k.text, s.StartingTime());
                k.text.push_back(',');
                ProfileText::AppendInt(k.text, s.EnemyBubbles());
            }
            out_ += k.text;
        });
    }

    void Heroes(const ProfileMap<int, UserProfile::HeroProgress>& heroes) {
        out_ += "[ ";
        bool first = true;
        heroes.ForEach([&](int index, const UserProfile::HeroProgress& p) {
            out_ += first ? "" : ", ";
            first = false;
            out_ += q_;
            ProfileText::AppendInt(out_, index);
            out_.push_back(',');
            ProfileText::AppendInt(out_, p.Stars);
            out_.push_back(',');
            ProfileText::AppendInt(out_, p.Level);
            out_.push_back(',');
            out_ += q_;
        });
        out_ += " ]";
    }

    void Shop(const std::vector<ArenaShopItemData>& items) {
        Array(items.size(), [&](std::size_t i) {
            const ArenaShopItemData& d = items[i];
            ProfileText::AppendInt(out_, d.Price);
            out_.push_back(',');
            ProfileText::AppendInt(out_, d.Amount);
            out_.push_back(',');
            ProfileText::AppendInt(out_, Enums::ToInt(d.Type));
            out_.push_back(',');
            ProfileText::AppendInt(out_, d.ItemIndex);
            out_.push_back(',');
            out_.push_back(d.Purchased ? '1' : '0');
            out_.push_back(',');
            ProfileText::AppendInt(out_, d.TierArrayIndex);
            out_.push_back(',');
        });
    }

private:
    std::string& out_;
    std::string_view q_;
};

void AppendIntArray(std::string& out, const std::vector<int>& array) {
    for (std::size_t i = 0; i < array.size(); ++i) {
        if (i) out.push_back(',');
        ProfileText::AppendInt(out, array[i]);
    }
}

// Stage k of the text is key k of the book. Stages are written up to the highest key, so a
// book with a missing stage in between keeps its later stages (the missing one reads back
// as open and empty).
void AppendBook(std::string& out, const UserProfile::Book& book) {
    if (book.empty()) return;
    const int last = Enums::ToInt(book.rbegin()->first);
    for (int k = 0; k <= last; ++k) {
        auto it = book.find(static_cast<Enums::StageType>(k));
        if (it != book.end()) {
            for (const auto& r : it->second) {
                // ",3,True_": one append per level, the stars written as AppendInt writes them.
                char buf[40];
                std::size_t n = 0;
                buf[n++] = ',';
                const auto digits = std::to_chars(buf + n, buf + 24, r.Stars);
                n = static_cast<std::size_t>(digits.ptr - buf);
                buf[n++] = ',';
                const std::string_view flag = r.DropAvailable ? "True_" : "False_";
                flag.copy(buf + n, flag.size());
                out.append(buf, n + flag.size());
            }
        }
        if (k < last) out.push_back('/');
    }
}

void AppendMarket(std::string& out, const std::optional<UserProfile::Market>& market) {
    if (!market) return;
    bool first = true;
    for (const auto& slot : *market) {
        // A slot is never empty once a market is loaded or drawn; an empty one is left out.
        if (!slot) continue;
        if (!first) out.push_back('/');
        first = false;
        out.push_back(',');
        ProfileText::AppendInt(out, Enums::ToInt(slot->Type));
        out.push_back(',');
        ProfileText::AppendInt(out, slot->Index);
        out.push_back(',');
        ProfileText::AppendInt(out, slot->Consumed);
    }
}

// The object: {"key":"value", "key2":"value2"}. The members' names are taken as views, so a
// name written as a literal comes with its length and is not measured again at every save.
class ObjectWriter {
public:
    explicit ObjectWriter(std::string& out) : out_(out) { out_.push_back('{'); }
    void Finish() { out_.push_back('}'); }

    // ', "key":"' (no comma before the first member) in one append.
    std::string& Begin(std::string_view key) {
        char buf[80];
        std::size_t n = 0;
        if (!first_) buf[n++] = ',', buf[n++] = ' ';
        first_ = false;
        if (key.size() > sizeof buf - 6) {  // longer than any member's name: appended apart
            out_.append(buf, n).push_back('"');
            out_.append(key).append("\":\"");
            return out_;
        }
        buf[n++] = '"';
        key.copy(buf + n, key.size());
        n += key.size();
        buf[n++] = '"', buf[n++] = ':', buf[n++] = '"';
        return out_.append(buf, n);
    }
    void End() { out_.push_back('"'); }

    void Int(std::string_view key, std::int64_t v) {
        ProfileText::AppendInt(Begin(key), v);
        End();
    }
    void Bool(std::string_view key, bool v) {
        ProfileText::AppendBool(Begin(key), v);
        End();
    }
    void Float(std::string_view key, float v) {
        ProfileText::AppendFloat(Begin(key), v);
        End();
    }
    void Date(std::string_view key, const LocalDateTime& v) {
        ProfileText::AppendDateTime(Begin(key), v);
        End();
    }
    void Text(std::string_view key, std::string_view v) {
        ProfileText::AppendEscaped(Begin(key), v);
        End();
    }
    void Raw(std::string_view key, std::string_view v) {
        Begin(key) += v;
        End();
    }
    void IntArray(std::string_view key, const std::vector<int>& v) {
        AppendIntArray(Begin(key), v);
        End();
    }
    void List(std::string_view key, const std::vector<int>& v) {
        Nested(Begin(key), kInnerQuote).List(v);
        End();
    }
    template <class K>
    void Pairs(std::string_view key, const ProfileMap<K, int>& map, bool named = false) {
        Nested(Begin(key), kInnerQuote).Pairs(map, named);
        End();
    }
    void Book(std::string_view key, const UserProfile::Book& book) {
        AppendBook(Begin(key), book);
        End();
    }
    void Market(std::string_view key, const std::optional<UserProfile::Market>& market) {
        AppendMarket(Begin(key), market);
        End();
    }
    Nested NestedIn(std::string_view key) { return Nested(Begin(key), kInnerQuote); }

private:
    std::string& out_;
    bool first_ = true;
};

void WriteProfile(std::string& out) {
    const ProfileState& s = Profile();
    out.clear();
    ObjectWriter w(out);
    // The Normal book's members are written whatever the "Normal" switch says, so that a save
    // made while the switch is off keeps the Normal progress.
    w.Date("normal_dropTime", s.normalDropTime);
    w.Int("stars_normal", s.starCountNormal);
    w.IntArray("chapterProgress_Normal", s.chapterProgressNormal);
    w.Book("subLevels_Normal", s.levelProgressNormal);
    w.List("gemRewards_normal", s.chapterRewardsNormal);
    w.Bool("canGetFreeCardDay", s.canGetFreeCardDay);
    w.Text("nowTime", s.nowTime);
    w.Float("totalPay", s.totalPay);
    w.Bool("isGetFirstPay", s.isGetFirstPay);
    w.Bool("isFirstCollectStoreOver", s.isFirstCollectStoreOver);
    w.Bool("isFirstOpenStoreOver", s.isFirstOpenStoreOver);
    w.Bool("isFirstNextLevelOver", s.isFirstNextLevelOver);
    w.Int("levelStarLast", s.levelStarLast);
    w.Int("levelIDLast", s.levelIDLast);
    w.Bool("isGetFirstDouble", s.isGetFirstDouble);
    w.Bool("isFirstPrimmGuideOver", s.isFirstPrimmGuideOver);
    w.Bool("isFirstPopFirstPayOver", s.isFirstPopFirstPayOver);
    w.Bool("isFirstPopKeyStorePayOver", s.isFirstPopKeyStorePayOver);
    w.Bool("isFirstPopDailyTimePayOver", s.isFirstPopDailyTimePayOver);
    w.Bool("isFirstGemChestGuideOver", s.isFirstGemChestGuideOver);
    w.Bool("isFirstShootUpGuideOver", s.isFirstShootUpGuideOver);
    w.Int("spriterLevel", s.spriterLevel);
    w.Int("energy", s.energy);
    w.Date("energytimer", s.energyTime);
    w.Date("bundletimer", s.bundleStartTime);
    w.Date("hourlytimer", s.hourlyGiftTime);
    w.Date("hourlytimer_Dark", s.hourlyGiftTimeDark);
    w.Date("dailytimer", s.dailyGiftTime);
    w.Date("arenaKeyTimer", s.arenaKeyTime);
    w.Date("droptimer", s.dropTime);
    w.Date("dark_droptimer", s.darkDropTime);
    w.Int("gold", s.gold);
    w.Int("dark_keys", s.darkKeys);
    w.Int("dark_gemKeys", s.darkGemKeys);
    w.Int("dark_superGemKeys", s.darkSuperGemKeys);
    w.Int("keys", s.keys);
    w.Int("gemKeys", s.gemKeys);
    w.Int("superGemKeys", s.superGemKeys);
    w.Int("gems", s.gems);
    w.Int("xp", s.xp);
    w.Int("stars", s.starCount);
    w.Int("stars_dark", s.starCountDark);
    w.Int("xplevel", s.xplevel);
    w.Int("timesPlayed", s.timesPlayed);
    w.Int("chestLevel", s.chestLevel);
    w.Int("chestCounter", s.chestCounter);
    w.IntArray("chapterProgress", s.chapterProgress);
    w.IntArray("chapterProgress_Dark", s.chapterProgressDark);
    w.Book("subLevels", s.levelProgressLight);
    w.Book("subLevels_Dark", s.levelProgressDark);
    w.Pairs("spriterRains", s.spriterRains);
    w.Pairs("tokens", s.tokens);
    w.Pairs("figurines", s.unlockFigurines);
    w.Pairs("recipeItems", s.recipeItems);
    w.Pairs("evos", s.evos, true);
    w.Pairs("evoCounter", s.evoDropCounter, true);
    w.Pairs("amulets", s.amulets, true);
    w.NestedIn("restaurantStatus").Stalls(s.stores);
    w.End();
    w.NestedIn("heroProgress").Heroes(s.heroProgress);
    w.End();
    w.IntArray("deck", s.deck);
    w.IntArray("darkdeck", s.darkdeck);
    w.IntArray("arenadeck", s.arenadeck);
    w.Market("market", s.marketSlots);
    w.Market("darkmarket", s.darkMarketSlots);
    w.Pairs("refreshTokens", s.refreshCounter);
    w.List("gemRewards_dark", s.chapterRewardsDark);
    w.List("gemRewards", s.chapterRewards);
    w.List("chestLastNumList", s.chestLastNum);
    w.List("chestLastNumList_Dark", s.chestLastDarkNum);
    w.List("doubleGems", s.doubleGemList);
    w.Raw("tutorialMoment", Enums::ToString(s.tutorialMomentState));
    w.Raw("tutorialFlow", Enums::ToString(s.tutorialFlow));
    w.Raw("achievements", Enums::ToString(s.achievements));
    w.Int("arenaKeys", s.arenaKeys);
    w.Int("arenaCoins", s.arenaCoins);
    w.Int("arenaProgress", s.arenaProgress);
    w.Int("arenaLevelProgress", s.arenaLevelProgress);
    w.Date("arenaTimer", s.arenaStartTime);
    w.NestedIn("arenaShopItems").Shop(s.arenaShopItems);
    w.End();
    w.Int("arenaBonusColor", Enums::ToInt(s.arenaBonusColor));
    w.Int("arenaBonusClass", Enums::ToInt(s.arenaBonusClass));
    w.Int("darkgold", s.darkgold);
    w.Int("bundleDataIndex", s.bundleDataIndex);
    w.Int("bundleDataIndex_Dark", s.bundleDataIndexDark);
    w.Int("bundleType", Enums::ToInt(s.bundleType));
    w.Int("bundleType_Dark", Enums::ToInt(s.bundleTypeDark));
    w.List("bundleHistory", s.bundleHistory);
    w.List("bundleHistory_Dark", s.bundleHistoryDark);
    w.Int("BundleChestIndex", s.bundleChestIndex);
    w.Int("BundleChestIndexDark", s.bundleChestIndexDark);
    w.Bool("BundlePurchased", s.bundlePurchased);
    w.Bool("BundlePurchased_Dark", s.bundlePurchasedDark);
    w.Bool("starterBundleAvailable", s.starterBundleAvailable);
    w.Bool("starterBundleAvailable_Dark", s.starterBundleAvailableDark);
    w.Int("chestsOpenedCounter", s.chestsOpenedCounter);
    w.Bool("isdiagonals", s.isDiagonals);
    w.Finish();
}

}  // namespace

const std::string& UserProfile::SaveText() {
    WriteProfile(Profile().saveText);
    return Profile().saveText;
}

void UserProfile::Save() {
    ProfileState& s = Profile();
    // A load saves once, when every member has its value.
    if (s.loading) return;
    if (s.saveScopes > 0) {
        s.savePending = true;
        return;
    }
    ++s.savesWritten;
    WriteProfile(s.saveText);
    // The publisher-storage copy goes first so that the preference commit at the end of the
    // preference copy holds both: a save cut off at any point leaves both copies as one
    // completed save left them.
    OrsinaSDK_StorageMgr::GetInstance().SetString(UserSelfKey, s.saveText, false);
    SaveLoadManager::Save(UserKey, s.saveText);
}

std::string UserProfile::ListToString(const std::vector<int>& list) {
    std::string out;
    Nested(out, kPlainQuote).List(list);
    return out;
}

std::string UserProfile::BookToString(const Book& book) {
    std::string out;
    AppendBook(out, book);
    return out;
}

std::string UserProfile::LevelProgressToString(bool isDark, Enums::LevelMode mode) {
    const ProfileState& s = Profile();
    if (mode == Enums::LevelMode::Normal) return BookToString(s.levelProgressNormal);
    return BookToString(isDark ? s.levelProgressDark : s.levelProgressLight);
}

std::string UserProfile::RestaurantToString() {
    std::string out;
    Nested(out, kPlainQuote).Stalls(Profile().stores);
    return out;
}

std::string UserProfile::HeroProgressToString() {
    std::string out;
    Nested(out, kPlainQuote).Heroes(Profile().heroProgress);
    return out;
}

std::string UserProfile::MarketToString() {
    std::string out;
    AppendMarket(out, Profile().marketSlots);
    return out;
}

std::string UserProfile::DarkMarketToString() {
    std::string out;
    AppendMarket(out, Profile().darkMarketSlots);
    return out;
}

std::string UserProfile::ArenaShopItemsToString() {
    std::string out;
    Nested(out, kPlainQuote).Shop(Profile().arenaShopItems);
    return out;
}

}  // namespace qm
