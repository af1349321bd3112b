// The price list and the level-skip stars table: the cell rules, the lookups and their miss
// values, the currency, and the shipped tables' invariants.
#include <set>

#include "offers/catalogue/tables/Quillmoor_PassLevelPowerDB.h"
#include "tests/offers/offers_test_support.h"

namespace qm::test {
namespace {

using PC = Quillmoor_PayConfig;
// LoadText skips three lines before it takes data: the column names, the types and one more line.
// The column names also give the order of the ten cells in the rows below: id, name, product name,
// bundle type, dark flag, then the prices and the offers.
constexpr const char* kHeader =
    "action_id,payGameName,productName,bundleType,isDark,price,price_us,originalPrice,originalPrice_us,offers\n"
    "int,text,text,int,bool,f,f,f,f,f\n"
    "ignored line,,,,,,,,,\n";

TEST_F(OffersTest, PriceListRowsFollowTheCellRulesAndLookupsAnswerTheFirstMatch) {
    // The text opens with a UTF-8 byte order mark, which must not spoil the first header line. The
    // cells around gems00 carry spaces that have to be trimmed for the name lookup to hit, and the
    // flag words come as TRUE, false and False to show that their letter case does not matter.
    PC::LoadText(std::string("\xEF\xBB\xBF") + kHeader +
                 "11, gems00 ,Gems,0,TRUE,6,0.99,12,1.99,0\n"
                 "12,gems00,Later,7,false,30,4.99,30,4.99,0\n"
                 "13,short,row,0,false,6\n"
                 "14,odd,Odd,6.0,1,abc,0.99,,,2.5\n"
                 "\n"
                 "15,monthcardpay,Month card,7,False,30,4.99,98,14.99,300\n");
    // Six lines follow the header. Row 13 has six of the ten cells and one line is blank, so rows
    // 11, 12, 14 and 15 remain.
    ASSERT_EQ(PC::Rows().size(), 4u) << "the row with too few cells is absent";
    struct Case {
        const char* name;
        int id;
        int bundle;
        bool dark;
        float price;
        std::string shown;
    };
    const Case cases[] = {
        {"gems00", 11, 0, true, 6, "¥6"},        // the first of two rows with the same name
        {"odd", 14, 0, false, 0, "¥0"},           // 6.0 is no whole number, 1 is no flag word, abc no number
        {"monthcardpay", 15, 7, false, 30, "¥30"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The name leads to the id, and the id then drives the other lookups. The last check goes
        // back from id to name, so both directions must land on the same row.
        EXPECT_EQ(PC::GetPayIDByPayName(c.name), c.id);
        EXPECT_EQ(PC::GetPayBundleTypeByPayID(c.id), c.bundle);
        EXPECT_EQ(PC::GetPayIsDarkeByPayID(c.id), c.dark);
        EXPECT_FLOAT_EQ(PC::GetPriceByPayName(c.name), c.price);
        EXPECT_EQ(PC::GetShowPriceByPayName(c.name), c.shown);
        EXPECT_EQ(PC::GetPayGameNameByPayID(c.id), c.name);
    }
    EXPECT_FLOAT_EQ(PC::GetOriginalPrice("monthcardpay"), 98);
    EXPECT_FLOAT_EQ(PC::GetPayOffersByPayName("monthcardpay"), 300);
    // Row 12 shares its name with row 11, so lookups by name stop at 11, but its own id still
    // reaches it: bundle type 7, not the 0 of row 11.
    EXPECT_EQ(PC::GetPayGameNameByPayID(12), "gems00");
    EXPECT_EQ(PC::GetPayBundleTypeByPayID(12), 7);

    // Misses.
    EXPECT_EQ(PC::GetPayIDByPayName("Gems00"), 0) << "names compare with their letter case";
    // An unknown name shows no text at all, which keeps it apart from a listed product whose price
    // reads as 0 and shows ¥0.
    EXPECT_EQ(PC::GetShowPriceByPayName("none"), "");
    EXPECT_EQ(PC::GetPayGameNameByPayID(99), "");
    // The miss value is -1 because 0 is a real bundle type, the one gems00 has.
    EXPECT_EQ(PC::GetPayBundleTypeByPayID(99), -1);
    EXPECT_FALSE(PC::GetPayIsDarkeByPayID(99));
    EXPECT_FLOAT_EQ(PC::GetPayGamePriceByPayID(99), 0);

    // The switch comes last because the checks above expect yuan. The list is not loaded again:
    // the same rows now answer from their _us columns, so gems00 goes from ¥6 to $0.99.
    OrsinaSDK_ConfigData::SetIsUSPayPrice(true);
    EXPECT_EQ(PC::GetUnit(), "$");
    EXPECT_EQ(PC::GetShowPriceByPayName("gems00"), "$0.99");
    EXPECT_FLOAT_EQ(PC::GetOriginalPriceByPayID(15), 14.99f);
    EXPECT_FLOAT_EQ(PC::GetPayGamePriceByPayID(15), 4.99f);
}

TEST_F(OffersTest, APriceListWithoutDataRowsAnswersEveryLookupWithItsMissValue) {
    PC::LoadText(kHeader);
    EXPECT_TRUE(PC::Rows().empty());
    EXPECT_EQ(PC::GetPayIDByPayName("gems00"), 0);
    // Here even the header lines are absent, so skipping them must cope with a text that ends at
    // once.
    PC::LoadText("");
    EXPECT_EQ(PC::GetPayBundleTypeByPayID(2001), -1);
}

TEST_F(OffersTest, TheShippedPriceListHoldsEveryProductOnceWithBothPrices) {
    // The expected names are built by hand, 144 in all, and compared with the table at the end. A
    // product added to or taken from the shipped list needs the same change here.
    std::vector<std::string> names;
    for (int i = 0; i < 6; ++i) names.push_back("gems0" + std::to_string(i));
    // Lookups compare whole names exactly, so gems_03_sale keeps the underscore that its
    // neighbours do not have.
    for (const char* n : {"gems00_sale", "gems01_sale", "gems02_sale", "gems_03_sale", "gems04_sale", "gems05_sale",
                          "newuser00", "newuser01", "newuser02", "dailytimepay00", "gifttimepay00", "starterbundle",
                          "starterbundle_dark", "starterbundle_sale", "starterbundle_dark_sale", "monthcardpay",
                          "weekcardpay"})
        names.push_back(n);
    // Pads to two digits: 7 gives "07" and 24 stays "24".
    auto two = [](int k) { return (k < 10 ? "0" : "") + std::to_string(k); };
    for (int k = 0; k < 24; ++k) names.push_back("keystorepay" + two(k));
    for (int k = 0; k < 18; ++k) names.push_back("Darkkeystorepay" + two(k));
    for (int k = 0; k < 8; ++k) names.push_back("stagepay" + two(k));
    for (int k = 0; k < 6; ++k)
        for (const char* p : {"GrowthFund", "passpay", "secpasspay"}) names.push_back(p + two(k));
    for (const char* suffix : {"", "_sale", "_dark", "_dark_sale"})
        for (int k = 0; k < 4; ++k) names.push_back("bundle" + two(k) + suffix);
    // From here on the numbering starts at 1, so shootup runs from 01 to 05, while the groups
    // above start at 00.
    for (int k = 1; k <= 5; ++k) names.push_back("shootup" + two(k));
    for (int k = 1; k <= 4; ++k) names.push_back("goldGrade" + two(k));
    for (int k = 1; k <= 25; ++k) names.push_back("evoGrade" + two(k));
    for (int k = 1; k <= 3; ++k) names.push_back("spriterRain" + two(k));

    std::set<std::string> seenNames;
    std::set<int> seenIds;
    // insert().second is false when the value was already in the set, so a repeated name or id
    // fails on its second row and is named in the message.
    for (const auto& g : PC::Rows()) {
        EXPECT_TRUE(seenNames.insert(g.payGameName).second) << g.payGameName;
        EXPECT_TRUE(seenIds.insert(g.action_id).second) << g.action_id;
        EXPECT_GE(g.bundleType, 0);
        EXPECT_LE(g.bundleType, 18);
        // A price cell that is no number reads as 0, as the row "odd" shows above, so asking for
        // more than 0 also catches a mistyped price.
        EXPECT_GT(g.price, 0) << g.payGameName;
        EXPECT_GT(g.price_us, 0) << g.payGameName;
        // The test-pay shift (5000) never lands on another product.
        EXPECT_FALSE(seenIds.count(g.action_id - 5000));
    }
    // An id of 0 means the name was not found. With each name found, no name repeated in the rows
    // and the two sizes equal, the table holds exactly this list and nothing else.
    for (const std::string& n : names) EXPECT_NE(PC::GetPayIDByPayName(n), 0) << n;
    EXPECT_EQ(PC::Rows().size(), names.size());
    EXPECT_EQ(PC::GetPayBundleTypeByPayID(PC::GetPayIDByPayName("monthcardpay")), 7);
    EXPECT_TRUE(PC::GetPayIsDarkeByPayID(PC::GetPayIDByPayName("bundle02_dark")));
}

TEST_F(OffersTest, LevelSkipStarsFollowThePowerThresholds) {
    Quillmoor_PassLevelPowerDB& db = Quillmoor_PassLevelPowerDB::GetInstance();
    db.LoadText(R"([{"levelID": 5, "star0": 100, "star1": 200, "star2": 300},
                    {"levelID": 6, "star0": 150.7, "star1": 200, "star2": 300},
                    {"levelID": 5, "star0": 1, "star1": 2, "star2": 3},
                    {"levelID": 7, "star0": "x", "star1": 2, "star2": 3}])");
    EXPECT_EQ(Errors("LEVEL SKIP ROW SKIPPED"), 2) << "a repeated level and a bad threshold";
    // Each threshold counts as reached at its own value: 199 gives one star, 200 gives two. The 0
    // at power 99 also shows that the first row of level 5 stands, since the repeated row, with
    // thresholds 1 to 3, would give three stars.
    const std::pair<int, int> cases[] = {{99, 0}, {100, 1}, {199, 1}, {200, 2}, {299, 2}, {300, 3}, {100000, 3}};
    for (const auto& [power, stars] : cases) EXPECT_EQ(db.GetNowLevelPassStar(5, power), stars) << power;
    // The fraction is cut off, not rounded: a threshold of 151 would leave power 150 without a
    // star.
    EXPECT_EQ(db.GetNowLevelPassStar(6, 150), 1) << "150.7 acts as 150";
    // Level 7 has a row in the text, but its bad threshold dropped the whole row, so it answers
    // like level 8, which has none.
    EXPECT_EQ(db.GetNowLevelPassStar(7, 100000), 0) << "a level without a row always fails";
    EXPECT_EQ(db.GetNowLevelPassStar(8, 100000), 0);
}

TEST_F(OffersTest, TheShippedLevelSkipTableCoversEveryLevelWithAscendingThresholds) {
    Quillmoor_PassLevelPowerDB& db = Quillmoor_PassLevelPowerDB::GetInstance();
    db.Init();
    // No Wait stands between Init and these lookups, so HasLevel has to answer from the parsed
    // rows by itself.
    for (int level : {1, 24, 345, 1001}) {
        SCOPED_TRACE(level);
        ASSERT_TRUE(db.HasLevel(level));
        int last = 0;
        // The sweep climbs in steps of 7 up to 99995. Stars may stay or rise but not fall, and
        // must have reached 3 by the end.
        for (int power = 0; power < 100000; power += 7) {
            const int stars = db.GetNowLevelPassStar(level, power);
            EXPECT_GE(stars, last);
            last = stars;
        }
        EXPECT_EQ(last, 3);
    }
    EXPECT_FALSE(db.HasLevel(0));
    EXPECT_FALSE(db.HasLevel(346));
    // Read again while its parse runs, then replaced by a text before its rows were taken:
    // the text's rows stand, and a last Init brings the shipped rows back.
    db.Init();
    db.Init();
    db.LoadText(R"([{"levelID": 5000, "star0": 1, "star1": 2, "star2": 3}])");
    // Level 1 is in the shipped table, so finding it here would mean that a parse started earlier
    // had overwritten the text.
    EXPECT_FALSE(db.HasLevel(1));
    EXPECT_EQ(db.GetNowLevelPassStar(5000, 2), 2);
    db.Init();
    db.Wait();
    EXPECT_TRUE(db.HasLevel(1));
    // Init replaces the rows and does not merge them: the level that came from the text is gone.
    EXPECT_FALSE(db.HasLevel(5000));
}

TEST_F(OffersTest, ALevelSkipTableThatIsNoArrayFailsEverySkip) {
    Quillmoor_PassLevelPowerDB& db = Quillmoor_PassLevelPowerDB::GetInstance();
    // The first text is valid JSON but an object, so only the array error is due. The second
    // breaks off in the middle, so it gives a parse error as well as the array error.
    const std::pair<const char*, int> cases[] = {{"{\"levelID\": 1}", 0}, {"[{\"levelID\": 1,", 1}};
    for (const auto& [text, parseWarnings] : cases) {
        SCOPED_TRACE(text);
        db.Init();  // its parse superseded by the text below
        // The counts are taken before the load and compared as differences, because the error log
        // keeps growing over both rounds.
        const int notArray = Errors("LEVEL SKIP TABLE IS NO JSON ARRAY"), unparsed = Errors("JSON PARSE ERROR in data/Store/PassLevelPowerDB");
        db.LoadText(text);
        EXPECT_EQ(Errors("LEVEL SKIP TABLE IS NO JSON ARRAY") - notArray, 1);
        EXPECT_EQ(Errors("JSON PARSE ERROR in data/Store/PassLevelPowerDB") - unparsed, parseWarnings);
        // Both texts mention level 1 and the shipped table has it too, so a false answer rules out
        // a half-read row as well as leftover shipped rows.
        EXPECT_FALSE(db.HasLevel(1));
        EXPECT_EQ(db.GetNowLevelPassStar(1, 100000), 0);
    }
}

}  // namespace
}  // namespace qm::test
