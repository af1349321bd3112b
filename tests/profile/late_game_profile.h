/*
 * Builds one long stored-profile string that a load test can feed to the loader and compare,
 * character for character, with what the profile saves again. Text() runs Build() on a fresh
 * object, which adds key and value pairs to a list, and Join() then turns that list into the final
 * object text. Small helpers write the repeated forms: level books, quoted lists and combined
 * flags. The order of the Add calls is the order of the members in the text, so moving one changes
 * the result even when the values stay the same.
 */
#pragma once
// The stored text of a late-game player with every list full, written out member by member
// from the save format's table (not by the profile's writer): three books of six stages, every
// hero owned with tokens, every spice, gemstone, evo and amulet, thirty upgraded stalls, both
// markets, a full arena shop and every flag set.
#include <string>
#include <utility>
#include <vector>

#include "data/Enums.h"

namespace qm::test {

class LateGameProfile {
public:
    static std::string Text() {
        LateGameProfile p;
        p.Build();
        return p.Join();
    }

private:
    using Members = std::vector<std::pair<std::string, std::string>>;

    // Writes each record as ",stars,flag_" and puts "/" between stages but not after the last.
    // Stars cycle through 1 to 3 and shift with the stage, while the flag is False where (i +
    // seed) is a multiple of 4, the same in each stage. With seed 1, stage 0 begins ",2,True_" and
    // its record 3 is ",2,False_".
    static std::string Book(int stages, int records, int seed) {
        std::string out;
        for (int k = 0; k < stages; ++k) {
            for (int i = 0; i < records; ++i)
                out += "," + std::to_string(1 + (i + k + seed) % 3) + "," + ((i + seed) % 4 ? "True" : "False") + "_";
            if (k + 1 < stages) out += "/";
        }
        return out;
    }
    // The quotes are left bare here because Join() escapes them later; escaping them here too
    // would corrupt the text. An empty list gives "[  ]" with two spaces.
    static std::string Array(const std::vector<std::string>& elements) {
        std::string out = "[ ";
        for (std::size_t i = 0; i < elements.size(); ++i) out += (i ? ", \"" : "\"") + elements[i] + "\"";
        return out + " ]";
    }
    // Gives 61 ids in three ranges (20 + 16 + 25), the number of hero entries the load test
    // expects. The recipe items in Build() take their ids from outside these ranges.
    static std::vector<int> Heroes() {
        std::vector<int> out;
        for (int i = 0; i <= 19; ++i) out.push_back(i);
        for (int i = 43; i <= 58; ++i) out.push_back(i);
        for (int i = 63; i <= 87; ++i) out.push_back(i);
        return out;
    }
    template <class E>
    static std::string AllFlags() {
        // Ors the enumerators into one integer and converts it back, so the text is what
        // Enums::ToString gives for the combined value.
        std::int32_t all = 0;
        for (E v : Enums::Values<E>()) all |= Enums::ToInt(v);
        return Enums::ToString(static_cast<E>(all));
    }

    // Appends without looking for the key, so adding a key twice writes it twice.
    void Add(std::string key, std::string value) { m_.emplace_back(std::move(key), std::move(value)); }

    void Build() {
        // Dates are month first: this is 7 March, and the load test expects it back as Date(2024,
        // 3, 7, 13, 0, 0) for a stall.
        const std::string t = "03/07/2024 13:00:00";
        Add("normal_dropTime", "03/07/2024 10:00:00");
        Add("stars_normal", "820");
        Add("chapterProgress_Normal", "5,5,5,5,5,5");
        Add("subLevels_Normal", Book(6, 58, 1));
        std::vector<std::string> chapters;
        for (int i = 0; i < 30; ++i) chapters.push_back(std::to_string(i));
        Add("gemRewards_normal", Array(chapters));
        Add("canGetFreeCardDay", "False");
        Add("nowTime", "03/07/2024 00:00:00");
        // 1234.5 has an exact float value, so it can be compared and written back without
        // rounding.
        Add("totalPay", "1234.5");
        for (const char* k : {"isGetFirstPay", "isFirstCollectStoreOver", "isFirstOpenStoreOver", "isFirstNextLevelOver"})
            Add(k, "True");
        Add("levelStarLast", "3");
        Add("levelIDLast", "1342");
        for (const char* k : {"isGetFirstDouble", "isFirstPrimmGuideOver", "isFirstPopFirstPayOver",
                              "isFirstPopKeyStorePayOver", "isFirstPopDailyTimePayOver", "isFirstGemChestGuideOver",
                              "isFirstShootUpGuideOver"})
            Add(k, "True");
        Add("spriterLevel", "37");
        Add("energy", "88");
        for (const char* k : {"energytimer", "bundletimer", "hourlytimer", "hourlytimer_Dark", "dailytimer",
                              "arenaKeyTimer", "droptimer", "dark_droptimer"})
            Add(k, t);
        Add("gold", "1234567");
        Add("dark_keys", "4");
        Add("dark_gemKeys", "2");
        Add("dark_superGemKeys", "1");
        Add("keys", "12");
        Add("gemKeys", "6");
        Add("superGemKeys", "3");
        Add("gems", "98765");
        Add("xp", "4321");
        // Above the 696 stars that the records of the "subLevels" book add up to, so a repair that
        // raises a low counter has nothing to raise.
        Add("stars", "1010");
        Add("stars_dark", "700");
        Add("xplevel", "60");
        Add("timesPlayed", "0");
        Add("chestLevel", "4");
        Add("chestCounter", "17");
        Add("chapterProgress", "5,5,5,5,5,5");
        Add("chapterProgress_Dark", "5,5,5,4,3,1");
        Add("subLevels", Book(6, 58, 0));
        Add("subLevels_Dark", Book(6, 40, 2));
        Add("spriterRains", Array({"103,250"}));
        std::vector<std::string> tokens, figs, recipe, evos, counters, amulets, refresh, heroes;
        // One pass fills both lists, so tokens and progress cover the same heroes. Hero 87 gets
        // "87,97" and "87,5,67,"; the comma at the end of a progress entry belongs to the format.
        for (int h : Heroes()) {
            tokens.push_back(std::to_string(h) + "," + std::to_string(10 + h));
            heroes.push_back(std::to_string(h) + ",5," + std::to_string(60 + h % 40) + ",");
        }
        for (int h = 0; h < 10; ++h) figs.push_back(std::to_string(63 + h) + "," + std::to_string(h + 1));
        // Each id range has its own amount (9, 4 or 2), so a lookup that lands in the wrong range
        // shows up as a wrong number.
        for (int d = 20; d <= 39; ++d) recipe.push_back(std::to_string(d) + ",9");
        for (int d = 59; d <= 62; ++d) recipe.push_back(std::to_string(d) + ",4");
        for (int d = 88; d <= 102; ++d) recipe.push_back(std::to_string(d) + ",2");
        // None is skipped because it is no real evo. Amounts follow the enum value, so neighbours
        // differ: Evo_Green_05, which the load test expects to hold 32, has value 29, and its
        // counter is 29 % 5 = 4.
        for (Enums::Evos e : Enums::Values<Enums::Evos>()) {
            if (e == Enums::Evos::None) continue;
            evos.push_back(Enums::ToString(e) + "," + std::to_string(3 + Enums::ToInt(e)));
            counters.push_back(Enums::ToString(e) + "," + std::to_string(Enums::ToInt(e) % 5));
        }
        for (Enums::HeroClass c : Enums::Values<Enums::HeroClass>())
            if (c != Enums::HeroClass::None) amulets.push_back(Enums::ToString(c) + "," + std::to_string(9));
        for (int d = 0; d < 40; ++d) refresh.push_back(std::to_string(d) + "," + std::to_string(d % 4));
        Add("tokens", Array(tokens));
        Add("figurines", Array(figs));
        Add("recipeItems", Array(recipe));
        Add("evos", Array(evos));
        Add("evoCounter", Array(counters));
        Add("amulets", Array(amulets));
        std::vector<std::string> stalls;
        // Stall types are every third EnemyType value, from 0 to 87. The fields after the type are
        // stars, starting time and bubbles, so the stall at i = 1 has 6 stars and 1 bubble.
        for (int i = 0; i < 30; ++i)
            stalls.push_back(Enums::ToString(static_cast<Enums::EnemyType>(3 * i)) + ",6," + t + "," + std::to_string(i));
        Add("restaurantStatus", Array(stalls));
        Add("heroProgress", Array(heroes));
        // The ids in the three decks all come from Heroes(), so no deck names a hero the player
        // lacks.
        Add("deck", "12,3,7,15,19");
        Add("darkdeck", "63,70,71,80,87");
        Add("arenadeck", "45,46,47,48,49");
        Add("market", ",0,5,2/,6,13,1/,7,0,0");
        // Three entries split by "/", each with a leading comma. The load test reads the last one,
        // ",8,0,2", as an Energy item.
        Add("darkmarket", ",0,63,1/,6,70,0/,8,0,2");
        Add("refreshTokens", Array(refresh));
        Add("gemRewards_dark", Array(chapters));
        Add("gemRewards", Array(chapters));
        // Both chest lists have all three pages; the load fills up a shorter list with zeros, and
        // the saved text would then differ.
        Add("chestLastNumList", Array({"3", "1", "7"}));
        Add("chestLastNumList_Dark", Array({"0", "2", "5"}));
        Add("doubleGems", Array({"1", "1", "0", "1", "0", "1"}));
        Add("tutorialMoment", AllFlags<Enums::TutorialMoment>());
        Add("tutorialFlow", "Finished");
        Add("achievements", AllFlags<Enums::Achievement>());
        Add("arenaKeys", "3");
        Add("arenaCoins", "4567");
        Add("arenaProgress", "4");
        Add("arenaLevelProgress", "7");
        Add("arenaTimer", t);
        std::vector<std::string> shop;
        // The varied fields give sold and unsold, zero and non-zero mixes. Item 3, for example, is
        // "600,5,0,23,1,3,".
        for (int i = 0; i < 8; ++i)
            shop.push_back(std::to_string(300 + 100 * i) + ",5," + std::to_string(i % 3 == 0 ? 0 : 5) + "," +
                           std::to_string(20 + i) + "," + (i % 2 ? "1" : "0") + "," + std::to_string(i % 5) + ",");
        Add("arenaShopItems", Array(shop));
        Add("arenaBonusColor", "3");
        Add("arenaBonusClass", "5");
        Add("darkgold", "87654");
        Add("bundleDataIndex", "14");
        Add("bundleDataIndex_Dark", "2");
        Add("bundleType", "2");
        Add("bundleType_Dark", "3");
        std::vector<std::string> history;
        for (int i = 0; i < 20; ++i) history.push_back(std::to_string(i));
        Add("bundleHistory", Array(history));
        Add("bundleHistory_Dark", Array({"63", "64", "65"}));
        // Kept as 5 in the saved text, although BundleChestIndex() reports 3 for it.
        Add("BundleChestIndex", "5");
        Add("BundleChestIndexDark", "2");
        Add("BundlePurchased", "True");
        Add("BundlePurchased_Dark", "False");
        Add("starterBundleAvailable", "False");
        Add("starterBundleAvailable_Dark", "False");
        Add("chestsOpenedCounter", "211");
        Add("isdiagonals", "True");
    }

    std::string Join() const {
        std::string out = "{";
        for (std::size_t i = 0; i < m_.size(); ++i) {
            if (i) out += ", ";
            std::string value;
            // Escapes double quotes and nothing else, so a value must not contain a backslash. The
            // list [ "3" ] becomes [ \"3\" ] inside its quoted value.
            for (char c : m_[i].second) value += c == '"' ? std::string("\\\"") : std::string(1, c);
            out += "\"" + m_[i].first + "\":\"" + value + "\"";
        }
        return out + "}";
    }

    // A vector rather than a map, because the members must keep the order in which they were
    // added.
    Members m_;
};

}  // namespace qm::test
