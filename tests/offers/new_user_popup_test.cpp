// The new-user packs' popup, which nothing in the game opens, as it works when its screen
// state is entered: the first unbought pack with its large reward (a hero, a random hero, any
// other reward) and tiles, a pack bought once, an answer granting the pack it names, no pack
// left, and the pictures.
#include "data/HeroDB.h"
#include "offers/catalogue/tables/Quillmoor_NewUserRewardDB.h"
#include "offers/popups/frame/OfferRewardArt.h"
#include "offers/popups/newuser/UI_NewUserGiftPopup.h"
#include "tests/offers/single_pack_test_support.h"

namespace qm::test {
namespace {

using S = Enums::ScreenState;
using IT = Enums::ItemType;
using DB = Quillmoor_NewUserRewardDB;

// The row count includes the large reward, so n rows leave n - 1 tiles: four rows give tiles 0 to
// 2, two rows give one centred tile. The step is not the spacing itself: with four rows, 60 puts
// the outer tiles at 100 and 35 puts them at 75. Five rows and one row are refused.
TEST(OfferRewardTiles, ThePacksPlaceTwoToFourRowsAndLeaveOtherCounts) {
    struct Case {
        int n;
        float step;
        std::vector<float> xs;  // empty: not placed
    };
    const Case cases[] = {
        {4, 60, {-100, 0, 100}}, {3, 60, {-60, 60}}, {2, 60, {0}}, {4, 35, {-75, 0, 75}}, {5, 60, {}}, {1, 60, {}},
    };
    // The max makes the one-row case call TileX once; with n - 1 alone the loop would run zero
    // times and the refusal would go untested.
    for (const Case& c : cases)
        for (int i = 0; i < std::max(1, c.n - 1); ++i) {
            // No case expects 1234, so a call that reports a tile as placed without writing x
            // fails the comparison below.
            float x = 1234;
            const bool placed = OfferRewardArt::TileX(i, c.n, c.step, x);
            EXPECT_EQ(placed, !c.xs.empty() && i < c.n - 1) << c.n << " rows, tile " << i;
            if (placed) {
                EXPECT_EQ(x, c.xs[static_cast<std::size_t>(i)]) << c.n << " rows, tile " << i;
            }
        }
}

// Loads a small table of three packs before each test, one for each kind of large reward. A pack's
// first row is its large reward and the later rows are its tiles, so the order of rows matters to
// the expectations. The gem counts differ (100, 200, 300), so a change in gems tells which pack
// was granted.
class NewUserPopupTest : public SinglePackPopupTest {
protected:
    static constexpr int kHero = 10;
    void SetUp() override {
        SinglePackPopupTest::SetUp();
        popup = "UI Root/Camera/PopupNest/NewUserPopup";
        HeroDB::Init();
        DB::Table().Clear();
        // Pack 1: a hero and three more rows; pack 2: a random hero and two; pack 3: gems alone.
        const std::string table = "[" + Pack(1, {Row(IT::Figurine, 1, kHero), Row(IT::Gems, 100, -1), Row(IT::Gold, 5000, -1),
                                                 Row(IT::Energy, 20, -1)}) +
                                  "," + Pack(2, {Row(IT::Figurine, 3, -1), Row(IT::Gems, 200, -1), Row(IT::Evo, 5, 0)}) +
                                  "," + Pack(3, {Row(IT::Gems, 300, -1)}) + "]";
        // A failed load is fatal here, and googletest then skips the test body, so no test runs
        // against an empty table.
        ASSERT_TRUE(DB::Table().LoadText(table, "test new-user table"));
        DB::saveNewUserReWard();
    }
    // Builds one pack as JSON from rows that are already JSON. The comma depends on whether
    // anything has been joined yet, so the rows must not be empty strings. Prices are the same in
    // every pack.
    static std::string Pack(int id, const std::vector<std::string>& rows) {
        std::string joined;
        for (const std::string& r : rows) joined += (joined.empty() ? "" : ",") + r;
        return R"({"id":)" + std::to_string(id) + R"(,"ordmoney":18,"money":6,"reward":[)" + joined + "]}";
    }
    // The assertion returns from Open alone; the calling test carries on after a failure.
    void Open() {
        Enter(S::NewUser);
        ASSERT_TRUE(UI_NewUserGiftPopup::Instance());
    }
    // Pack ids start at 1 and the product list at 0, so pack 1 reads element 0. An id of 0 would
    // wrap to a huge index.
    static std::string Product(int pack) { return Purchaser::kProductIDNewUserGiftStandard()[static_cast<std::size_t>(pack - 1)]; }
};

TEST_F(NewUserPopupTest, TheFirstUnboughtPackShowsItsLargeRewardAndItsTiles) {
    std::shared_ptr<HeroData> hero = HeroDB::GetData(kHero);
    ASSERT_TRUE(hero);
    struct Case {
        int pack;
        std::vector<float> tileXs;
    };
    for (const Case& c : {Case{1, {-100, 0, 100}}, Case{2, {-60, 60}}, Case{3, {}}}) {
        SCOPED_TRACE(c.pack);
        // Sets all three states on each pass, so nothing carries over from the last: for pack 2,
        // pack 1 is bought (2) while packs 2 and 3 are open (0).
        for (int id = 1; id <= 3; ++id) DB::SetNewUserReWard(id, id < c.pack ? 2 : 0);
        Open();
        EXPECT_EQ(Text("Window/Header/Title"), LanguageManager::Get("NewUserGift" + std::to_string(c.pack)));
        EXPECT_EQ(Text("PriceHolder/BuyButton/Face/Caption"), OfferPopupFrame::PriceText(Product(c.pack)));
        EXPECT_EQ(Text("ListPrice/Money"), OfferPopupFrame::OriginalPriceText(Product(c.pack)));
        // Goes over all three tile slots, not just the used ones, so a tile left showing from a
        // larger pack is caught: pack 2 needs Tile2 hidden, pack 3 needs all of them hidden.
        for (std::size_t i = 0; i < 3; ++i) {
            const std::string tile = "Tiles/Tile" + std::to_string(i);
            EXPECT_EQ(ShownIn(tile), i < c.tileXs.size()) << tile;
            if (i < c.tileXs.size()) {
                EXPECT_EQ(X(tile), c.tileXs[i]) << tile;
            }
        }
        if (c.pack == 1) {
            // A known hero: upper-case name, class line, count, and its starting stars of its
            // most, left-aligned on the bar.
            EXPECT_EQ(SpriteAt("Headline/BigIcon")->SpriteName(), "fig_" + hero->Prefix);
            EXPECT_FLOAT_EQ(Find(In("Headline/BigIcon"))->transform().LocalScale().x, 1.2f);
            EXPECT_EQ(Text("FigName"), OfferRewardArt::DrawReward(Enums::ToInt(IT::Figurine), 0, kHero).caption);
            EXPECT_NE(Text("FigInfo").find(LanguageManager::Get(Enums::ToString(hero->Class))), std::string::npos);
            EXPECT_EQ(Text("BigNum"), "x1");
            EXPECT_FALSE(ShownIn("OtherInfo"));
            // Each star is 36 wide. With a most of 5 and a start of 2, the background would be 180
            // wide, the filled part 72, and its x -90, half the background to the left of centre.
            EXPECT_EQ(SpriteAt("Stars/StarBg")->Width(), hero->StarMax * 36);
            EXPECT_EQ(SpriteAt("Stars/Star")->Width(), hero->StarStart * 36);
            EXPECT_EQ(X("Stars/Star"), static_cast<float>(-(hero->StarMax * 36 / 2)));
            // Tile 0 is the pack's second row, the 100 gems, and tile 1 its third, the gold,
            // because the hero took the first.
            EXPECT_EQ(Text("Tiles/Tile0/Amount"), "x100");
            EXPECT_EQ(Find(In("Tiles/Tile1/Art/Icon"))->GetComponent<Sprite>()->SpriteName(), "CoinIconUI3_1.5x");
        } else if (c.pack == 2) {
            // A random hero: its picture at 0.9, "randomFig" with the count, no stars.
            EXPECT_TRUE(ShownIn("Headline/BigRandom"));
            EXPECT_EQ(SpriteAt("Headline/BigRandom")->SpriteName(), "fig_random");
            EXPECT_FLOAT_EQ(Find(In("Headline/BigRandom"))->transform().LocalScale().x, 0.9f);
            EXPECT_EQ(Text("OtherInfo"), LanguageManager::Get("randomFig"));
            EXPECT_EQ(Text("OtherNum"), "x3");
            EXPECT_FALSE(ShownIn("Stars/StarBg"));
            EXPECT_FALSE(ShownIn("FigName"));
            // The evolution row in its own slot, the plain one hidden.
            EXPECT_EQ(Find(In("Tiles/Tile1/Art/Other"))->GetComponent<Sprite>()->Alpha(), 1);
            // The unused slot is hidden by its alpha, not by deactivating it, so the alpha is what
            // gets tested.
            EXPECT_EQ(Find(In("Tiles/Tile1/Art/Icon"))->GetComponent<Sprite>()->Alpha(), 0);
        } else {
            // One row: the large reward alone.
            EXPECT_EQ(SpriteAt("Headline/BigIcon")->SpriteName(), "icon_gems");
            EXPECT_EQ(Text("OtherNum"), "x300");
            EXPECT_EQ(Text("OtherInfo"), LanguageManager::Get("Gems"));
        }
        ToLobby();
    }
}

TEST_F(NewUserPopupTest, APackIsBoughtOnceAndTheNextOpeningShowsTheNextPack) {
    Open();
    const int gems = UserProfile::Gems();
    TapOn(In("PriceHolder/BuyButton"));
    TapOn(In("PriceHolder/BuyButton"));  // with payments off the grant came inside the first tap
    Frames(3);
    EXPECT_EQ(DB::GetSimpleStateNewUserReward(1), 2);
    EXPECT_FALSE(DB::GetNewUserRewardCDData()) << "no further pack today";
    EXPECT_EQ(UserProfile::Gems(), gems + 100) << "pack 1's gems, once";
    // One price in total shows that the second tap charged nothing either.
    EXPECT_FLOAT_EQ(UserProfile::TotalPay(), OfferPopupFrame::Price(Product(1)));
    Frames(Seconds(0.3f));
    EXPECT_FALSE(UI_NewUserGiftPopup::Instance()) << "it closes under the reward popup";
    CloseReward();
    EXPECT_EQ(StateManager::ScreenState(), S::MainLobby);

    Open();
    // The day's limit checked above does not stop an opening through the screen state: pack 1 is
    // at 2, so pack 2 is shown.
    EXPECT_EQ(UI_NewUserGiftPopup::Instance()->nowGiftID, 2);
    EXPECT_EQ(Text("Window/Header/Title"), LanguageManager::Get("NewUserGift2"));
}

TEST_F(NewUserPopupTest, APaidPackIsGrantedOnceAlsoWhenTheOrderIsReplayed) {
    OnPhone();
    Open();
    const int gems = UserProfile::Gems();
    TapOn(In("PriceHolder/BuyButton"));
    // On the phone the tap does not grant by itself; the pack arrives with this reply, which
    // carries the product's pay id and the order number.
    JavaSide::Reply(JavaSide::Pay(1, PayId(Product(1)), "ORD-N1"));
    Frames(3);
    EXPECT_EQ(DB::GetSimpleStateNewUserReward(1), 2);
    EXPECT_EQ(UserProfile::Gems(), gems + 100);
    EXPECT_EQ(acks, 1);
    // Both replays keep the order number and differ in their first argument, so the repeat has to
    // be recognised under either value.
    JavaSide::Reply(JavaSide::Pay(1, PayId(Product(1)), "ORD-N1"));
    JavaSide::Reply(JavaSide::Pay(2, PayId(Product(1)), "ORD-N1"));
    Frames(3);
    EXPECT_EQ(UserProfile::Gems(), gems + 100) << "a replayed order is not granted again";
    EXPECT_FLOAT_EQ(UserProfile::TotalPay(), OfferPopupFrame::Price(Product(1)));
}

TEST_F(NewUserPopupTest, APurchaseAnswerGrantsThePackItsProductNamesNotThePackShown) {
    Open();
    // Pack 1 must be the one showing, otherwise the answer for pack 2 would prove nothing about
    // which pack is chosen.
    ASSERT_EQ(UI_NewUserGiftPopup::Instance()->nowGiftID, 1);
    const int gems = UserProfile::Gems();
    // Pack 2's answer while pack 1 shows (payments off: the answer comes inside the call).
    GeneralManager::Purchaser->BuyNewUserGift(1);
    Frames(3);
    EXPECT_EQ(DB::GetSimpleStateNewUserReward(2), 2);
    EXPECT_EQ(DB::GetSimpleStateNewUserReward(1), 0);
    // BuyNewUserGift counts from 0, so 1 means pack 2 and its 200 gems; granting the pack on show
    // would have added 100.
    EXPECT_EQ(UserProfile::Gems(), gems + 200);
    EXPECT_FLOAT_EQ(UserProfile::TotalPay(), OfferPopupFrame::Price(Product(2)));
}

TEST_F(NewUserPopupTest, WithNoPackLeftItSellsNothingAndGoesBackToTheLobby) {
    for (int id = 1; id <= 3; ++id) DB::SetNewUserReWard(id, 2);
    // Goes to the state directly because Open would fail: it asserts that the popup exists.
    StateManager::GoTo(S::NewUser);
    Frames(2);
    EXPECT_EQ(StateManager::ScreenState(), S::MainLobby);
    // The state returns to the lobby within two frames, but the popup gets half a second to go
    // before it is looked for.
    Frames(Seconds(0.5f));
    EXPECT_FALSE(UI_NewUserGiftPopup::Instance());
    EXPECT_FLOAT_EQ(UserProfile::TotalPay(), 0);
}

TEST_F(NewUserPopupTest, ScreenshotsInBothModesAndLanguages) {
    OnPhone();
    // Open is passed as a callback, so the popup is opened from inside Shots and not beforehand.
    Shots("quillmoor_newuser", [this] { Open(); });
}

}  // namespace
}  // namespace qm::test
