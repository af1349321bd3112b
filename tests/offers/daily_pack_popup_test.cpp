// The daily pack's popup, which nothing in the game opens, as it works when its screen state
// is entered: its large reward (a named hero by its picture alone, a random one with its
// text, a key named "Key") and tiles, the bought state, a pack bought once a day, a tile's
// information, and the pictures.
#include "data/HeroDB.h"
#include "offers/catalogue/packs/Quillmoor_DailyTimePayDB.h"
#include "offers/popups/dailypack/UI_DailyTimePayGiftPopup.h"
#include "offers/popups/UI_ItemForGameInfoPopup.h"
#include "tests/offers/single_pack_test_support.h"

namespace qm::test {
namespace {

using S = Enums::ScreenState;
using IT = Enums::ItemType;
using DB = Quillmoor_DailyTimePayDB;

// The tests set up the daily table, either with rows of their own through Load or with DB::Init,
// then let Open enter the DailyTimePay state and check what the popup shows. SetUp puts the
// popup's path into the inherited popup field, and the inherited helpers take paths relative to
// it, such as "Tiles/Tile0". The table and the bought state are reached through static calls and
// outlive a popup, so the fixture resets them before and after each test. Tests that open the
// popup several times in a loop go back to the lobby in between, so that each Open enters the
// state anew.
class DailyPackPopupTest : public SinglePackPopupTest {
protected:
    void SetUp() override {
        SinglePackPopupTest::SetUp();
        popup = "UI Root/Camera/PopupNest/DailyTimePayPopup";
        HeroDB::Init();
        DB::ResetForTests();
        Find("Manager")->AddComponent<GeneralManager>();
        // Gives the manager just added a frame to run before a test opens anything.
        Frames(1);
    }
    void TearDown() override {
        DB::ResetForTests();
        SinglePackPopupTest::TearDown();
    }
    // Joins the rows with commas into one pack with id 1: rows a and b give
    // [{"id":1,"reward":[a,b]}]. It returns void because a fatal assertion may only stand in such
    // a function; a failure ends this helper, not the test that called it.
    static void Load(const std::vector<std::string>& rows) {
        std::string joined;
        for (const std::string& r : rows) joined += (joined.empty() ? "" : ",") + r;
        // The cases of one test load one after another, each as pack 1, so the previous pack has
        // to go first.
        DB::Table().Clear();
        ASSERT_TRUE(DB::Table().LoadText(R"([{"id":1,"reward":[)" + joined + "]}]", "test daily table"));
    }
    void Open() {
        Enter(S::DailyTimePay);
        ASSERT_TRUE(UI_DailyTimePayGiftPopup::Instance());
    }
    static std::string Product() { return Purchaser::kProductIDDailyTimePayGiftStandard()[0]; }
};

TEST_F(DailyPackPopupTest, TheLargeRewardAndTilesByRowCountAndKind) {
    struct Case {
        const char* what;
        std::vector<std::string> rows;
        // The expected x of each tile from the left. The size is also the number of tiles shown,
        // one less than the rows, since the first row becomes the large reward: four rows give
        // -75, 0, 75, three give -35, 35, and two a single tile at 0.
        std::vector<float> tileXs;
        const char* shownIcon;  // the large reward's slot
        std::string info, num;  // empty info: the texts hidden
    };
    const Case cases[] = {
        {"a random hero and three tiles", {Row(IT::Figurine, 2, -1), Row(IT::Gems, 60, -1), Row(IT::Gold, 900, -1), Row(IT::Energy, 5, -1)},
         {-75, 0, 75}, "Headline/BigRandom", LanguageManager::Get("randomFig"), "x2"},
        {"a named hero by its picture alone", {Row(IT::Figurine, 1, 10), Row(IT::Gems, 60, -1), Row(IT::Gold, 900, -1)},
         {-35, 35}, "Headline/BigIcon", "", ""},
        {"a dark key reads Key", {Row(IT::DarkKey, 4, -1, 1), Row(IT::Gems, 60, -1)}, {0}, "Headline/BigIcon",
         LanguageManager::Get("Key"), "x4"},
        {"one row: the large reward alone", {Row(IT::Gems, 60, -1)}, {}, "Headline/BigIcon", LanguageManager::Get("Gems"), "x60"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Load(c.rows);
        Open();
        EXPECT_TRUE(ShownIn(c.shownIcon));
        EXPECT_FALSE(ShownIn("FigName")) << "the daily pack never names a hero";
        EXPECT_FALSE(ShownIn("Stars/StarBg"));
        EXPECT_EQ(ShownIn("OtherInfo"), !c.info.empty());
        if (!c.info.empty()) {
            EXPECT_EQ(Text("OtherInfo"), c.info);
            EXPECT_EQ(Text("OtherNum"), c.num);
        }
        // Runs over all three tiles whatever the row count, so the surplus ones are checked as
        // hidden; with one row that is all three.
        for (std::size_t i = 0; i < 3; ++i) {
            const std::string tile = "Tiles/Tile" + std::to_string(i);
            EXPECT_EQ(ShownIn(tile), i < c.tileXs.size()) << tile;
            if (i < c.tileXs.size()) {
                EXPECT_EQ(X(tile), c.tileXs[i]) << tile;
            }
        }
        ToLobby();
    }
}

TEST_F(DailyPackPopupTest, BoughtTodayTheBoughtMarkerReplacesBuyHintAndPrice) {
    DB::Init();
    // 0 is not bought and 2 is bought today, the value a purchase leaves behind in the tests
    // below.
    for (int state : {0, 2}) {
        SCOPED_TRACE(state);
        DB::SetDailyTimePayLocal(state);
        Open();
        EXPECT_EQ(ShownIn("PriceHolder/BuyButton"), state == 0);
        EXPECT_EQ(ShownIn("PriceHolder"), state == 0);
        EXPECT_EQ(ShownIn("ButtonTip"), state == 0);
        EXPECT_EQ(ShownIn("AlreadyBuyButton"), state != 0);
        EXPECT_TRUE(ShownIn("ListPrice/Money")) << "the list price shows either way";
        EXPECT_EQ(Text("ListPrice/Money"), OfferPopupFrame::OriginalPriceText(Product()));
        EXPECT_TRUE(UserProfile::IsFirstPopDailyTimePayOver());
        ToLobby();
    }
}

TEST_F(DailyPackPopupTest, ThePackIsBoughtOnceAndThenShowsBought) {
    DB::Init();
    Open();
    const int gems = UserProfile::Gems();
    // The number of the first row of pack 1, read from the table so that the expected gems follow
    // its data.
    const int rowGems = DB::GetSimpleDailyTimeItemInfromatinoByName(1, 0, {Enums::MatchDBItemPro::num})[0];
    TapOn(In("PriceHolder/BuyButton"));
    TapOn(In("PriceHolder/BuyButton"));  // with payments off the grant came inside the first tap
    Frames(3);
    EXPECT_EQ(DB::GetDailyTimePayLocal(), 2);
    EXPECT_FALSE(DB::GetDailyTimeRewardCDData());
    EXPECT_EQ(UserProfile::Gems(), gems + rowGems) << "the pack's gems, once";
    EXPECT_FLOAT_EQ(UserProfile::TotalPay(), OfferPopupFrame::Price(Product()));
    Frames(Seconds(0.3f));
    // The popup has closed by itself while the reward is still waiting to be closed.
    EXPECT_FALSE(UI_DailyTimePayGiftPopup::Instance());
    CloseReward();
    Open();
    EXPECT_TRUE(ShownIn("AlreadyBuyButton"));
    EXPECT_FALSE(ShownIn("PriceHolder/BuyButton"));
}

TEST_F(DailyPackPopupTest, APaidPackIsGrantedOnceAlsoWhenTheOrderIsReplayed) {
    DB::Init();
    OnPhone();
    Open();
    const int gems = UserProfile::Gems();
    TapOn(In("PriceHolder/BuyButton"));
    JavaSide::Reply(JavaSide::Pay(1, PayId(Product()), "ORD-D1"));
    Frames(3);
    EXPECT_EQ(DB::GetDailyTimePayLocal(), 2);
    const int granted = UserProfile::Gems() - gems;
    // Without this the comparison after the replay would also pass if nothing had been granted at
    // all.
    EXPECT_GT(granted, 0);
    JavaSide::Reply(JavaSide::Pay(1, PayId(Product()), "ORD-D1"));
    JavaSide::Reply(JavaSide::Pay(2, PayId(Product()), "ORD-D1"));
    Frames(3);
    EXPECT_EQ(UserProfile::Gems(), gems + granted);
    EXPECT_FLOAT_EQ(UserProfile::TotalPay(), OfferPopupFrame::Price(Product()));
}

TEST_F(DailyPackPopupTest, ATileTapOpensItsItemInformation) {
    Load({Row(IT::Gems, 60, -1), Row(IT::Gold, 900, -1)});
    Open();
    // The gems row is the large reward, so Tile0 holds the second row, the gold.
    TapOn(In("Tiles/Tile0"));
    Frames(Seconds(0.5f));
    EXPECT_TRUE(Shown("UI Root/Camera/PopupNest/ItemForGameInfoPopup"));
}

TEST_F(DailyPackPopupTest, ScreenshotsInBothModesAndLanguages) {
    DB::Init();
    OnPhone();
    // The opening is passed as a callback, so Shots decides when the popup opens for its pictures.
    Shots("quillmoor_dailypack", [this] { Open(); });
}

}  // namespace
}  // namespace qm::test
