// The dialog's not-enough list as its template builds it inside the dialog: the rows of a gold
// and of a spirit-rain shortfall, their texts, heights and gem price, the reuse of rows between
// lists, and a row's tap routing through the dialog's main button (the gold row to the shop's
// gold page); which shortfalls show the list in the dialog's window's place.
#include <gtest/gtest.h>

#include "data/Quillmoor_ItemForGame.h"
#include "data/Tuning.h"
#include "platform/ui/Label.h"
#include "profile/UserProfile.h"
#include "shop/UI_ConfirmationPopup.h"
#include "shop/UI_NewStore.h"
#include "shop/UI_NotEnoughPopup.h"
#include "shop/UI_ShopPopup.h"
#include "tests/shop/store_test_support.h"

namespace qm::test {
namespace {

using T = UI_ConfirmationPopup::ScreenType;
using Kind = NotEnoughItem::NOT_ENOUGH;

// Fixture that builds the real dialog on the base fixture's camera and takes the not-enough list
// out of it, so the tests can drive the list directly through UpdateView or through the dialog's
// static launch call.
class NotEnoughList : public StoreTest {
protected:
    void SetUp() override {
        // The base setup runs first because Build needs its camera. The dialog's state is static,
        // so Reset clears what an earlier test left before a new dialog is built.
        StoreTest::SetUp();
        Quillmoor_ItemForGame::GetInstance().Init();
        UserProfile::Init();
        UI_ConfirmationPopup::Reset();
        dialog = UI_ConfirmationPopup::Build(*camera);
        list = dialog->notEnoughList.Get();
        // A fatal failure here makes GoogleTest skip the test body, so the tests use list without
        // checking it for null.
        ASSERT_NE(list, nullptr);
        Frames(1);
    }
    void TearDown() override {
        // The dialog goes before the base fixture tears down the scene it was built in.
        UI_ConfirmationPopup::Reset();
        StoreTest::TearDown();
    }
    // Plain pointers that own nothing; GoogleTest creates a fresh fixture for each test, so both
    // start null and are filled in SetUp.
    UI_ConfirmationPopup* dialog = nullptr;
    UI_NotEnoughPopup* list = nullptr;
};

// Runs three lists through the same popup, of five, two and five rows. The order matters: the
// third pass shows that rows the two-row list did not need come back as the same objects.
TEST_F(NotEnoughList, EachShortfallListsItsRowsWithTheirScreensAndTheGemPriceFirst) {
    UserProfile::SetXPLevel(1);  // the arena is not open yet
    ASSERT_FALSE(UserProfile::IsArenaPossible());
    struct Case {
        const char* name;
        Kind kind;
        int gems, gemCost;
        std::string priceText;
        std::string textPrefix;
        std::vector<T> screens;
        // True only when gems are below gemCost: 100 against 250 is red, while 1500 against 1500
        // is exactly enough and is not.
        bool priceRed;
    };
    const Case cases[] = {
        {"gold", Kind::Gold, 100, 250, "250", "not_enought_fillup_gold_",
         {T::ConvertGemToCoins, T::OutOfGold, T::OutOfMain, T::OutOfGrowthFund, T::OutOfMoppingUp}, true},
        {"spirit rain, arena closed", Kind::Spirite, 1500, 1500, "1,500", "not_enought_fillup_spiritRain_",
         {T::ConvertGemToSpirite, T::OutOfKeyGift}, false},
        {"gold again", Kind::Gold, 1500, 1250, "1,250", "not_enought_fillup_gold_",
         {T::ConvertGemToCoins, T::OutOfGold, T::OutOfMain, T::OutOfGrowthFund, T::OutOfMoppingUp}, false},
    };
    // Row pointers of the first list, compared by address with the rows of later lists.
    std::vector<NotEnoughItem*> first;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        UserProfile::SetGems(c.gems);
        list->UpdateView(c.kind, c.gemCost);
        const auto rows = list->ShownItems();
        // Fatal on a mismatch, since the loop below indexes screens by row and the price check
        // reads row 0.
        ASSERT_EQ(rows.size(), c.screens.size());
        for (std::size_t i = 0; i < rows.size(); ++i) {
            EXPECT_EQ(rows[i]->Type(), c.screens[i]) << "row " << i;
            // Rows stack downwards 35 units apart from zero, so the fifth gold row sits at -140.
            EXPECT_EQ(rows[i]->gameObject().transform().LocalPosition().y, -35.0f * static_cast<float>(i));
            // The text key ends in the row's position, so the spirit-rain list's second row reads
            // not_enought_fillup_spiritRain_1.
            EXPECT_EQ(Text(*rows[i], "laber"), LanguageManager::Get(c.textPrefix + std::to_string(i)));
            // Only the first row converts gems, so it shows the price label; the other rows show
            // the go-to label instead.
            const bool gemRow = i == 0;
            EXPECT_EQ(rows[i]->gameObject().FindChild("clickBtn/Face/GemLabel")->ActiveSelf(), gemRow);
            EXPECT_EQ(rows[i]->gameObject().FindChild("clickBtn/Face/GoToLabel")->ActiveSelf(), !gemRow);
        }
        Label* price = rows[0]->gameObject().FindChild("clickBtn/Face/GemLabel")->GetComponent<Label>();
        EXPECT_EQ(price->Text(), c.priceText);
        // The 0.3 margin makes red mean clearly redder than green, without fixing the exact
        // colour.
        EXPECT_EQ(price->GetColor().r > price->GetColor().g + 0.3f, c.priceRed);
        // Later lists reuse the rows the first one made.
        if (first.empty()) first = rows;
        else
            for (std::size_t i = 0; i < rows.size() && i < first.size(); ++i) EXPECT_EQ(rows[i], first[i]);
    }
    EXPECT_EQ(list->TitleLabel()->Text(), LanguageManager::Get("confirm_notenoughgold"));
}

TEST_F(NotEnoughList, TheShopRowOpensTheShopOnItsGoldPage) {
    // Starting in the lobby makes the Shop state checked below a result of the tap.
    StateManager::SetScreenState(Enums::ScreenState::MainLobby);
    UserProfile::SetGems(0);
    UserProfile::SetGold(0);
    UI_ConfirmationPopup::LaunchConvertCoins({}, 1000, false, UI_ConfirmationPopup::NOT_ENOUGH::Gold);
    Frames(Seconds(1.0f));  // past the dialog's opening lock
    // Row 1 is the OutOfGold screen in the gold list, the one that leads to the shop.
    Tap(*list->ShownItems()[1]->gameObject().FindChild("clickBtn"));
    Frames(2);
    EXPECT_EQ(StateManager::ScreenState(), Enums::ScreenState::Shop);
    EXPECT_EQ(UI_ShopPopup::ShopPage, UI_ShopPopup::ShopPages::BuyCoins);
    EXPECT_FALSE(dialog->IsOn()) << "the dialog closed";
}

// The list and the window exclude each other: each launch must show one and hide the other. Dark
// gold keeps the window.
TEST_F(NotEnoughList, LightGoldAndSpiritRainShortfallsShowTheListInTheWindowsPlace) {
    struct Case {
        const char* name;
        bool dark;
        UI_ConfirmationPopup::NOT_ENOUGH type;
        bool list;
        std::size_t rows;
    };
    const Case cases[] = {
        {"light gold", false, UI_ConfirmationPopup::NOT_ENOUGH::Gold, true, 5},
        {"spirit rain", false, UI_ConfirmationPopup::NOT_ENOUGH::Spirite, true, 2},
        {"dark gold", true, UI_ConfirmationPopup::NOT_ENOUGH::Gold, false, 0},
    };
    // Only light gold is emptied here; the other two cases use the balances the setup leaves.
    UserProfile::SetGold(0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        UI_ConfirmationPopup::LaunchConvertCoins({}, 1000, c.dark, c.type);
        EXPECT_EQ(list->gameObject().ActiveSelf(), c.list);
        EXPECT_EQ(dialog->window->ActiveSelf(), !c.list);
        // The row count is compared only while the list is shown.
        if (c.list) {
            EXPECT_EQ(list->ShownItems().size(), c.rows);
        }
    }
    // Any other screen brings the window back.
    dialog->LaunchOutOfGems();
    EXPECT_FALSE(list->gameObject().ActiveSelf());
    EXPECT_TRUE(dialog->window->ActiveSelf());
}

TEST_F(NotEnoughList, TheGemRowConvertsOnceOrLeadsToTheOutOfGemsScreen) {
    StateManager::SetScreenState(Enums::ScreenState::MainLobby);
    // Counted across both passes, so the final value of 1 also proves that the pass without gems
    // never resumed the action.
    int resumed = 0;
    for (const int gems : {0, 100000}) {
        SCOPED_TRACE(gems);
        UserProfile::SetGold(0);
        UserProfile::SetGems(gems);
        UI_ConfirmationPopup::LaunchConvertCoins([&resumed] { ++resumed; }, 1000, false,
                                                 UI_ConfirmationPopup::NOT_ENOUGH::Gold);
        Frames(Seconds(1.0f));  // past the dialog's opening lock
        Tap(*list->ShownItems()[0]->gameObject().FindChild("clickBtn"));
        Frames(2);
        if (gems == 0) {
            EXPECT_EQ(dialog->ConfirmationState, T::OutOfGems);
            EXPECT_TRUE(dialog->window->ActiveSelf()) << "the out-of-gems screen is the window's";
            EXPECT_EQ(UserProfile::Gold(), 0);
            EXPECT_EQ(resumed, 0);
            // Closes the out-of-gems screen and lets a second pass, so the next launch starts from
            // a closed dialog.
            dialog->CallItQuits();
            Frames(Seconds(1.0f));
        } else {
            // The balance was 0 and the cost 1000, so the conversion adds exactly the missing
            // amount.
            EXPECT_EQ(UserProfile::Gold(), 1000);
            EXPECT_LT(UserProfile::Gems(), gems);
            EXPECT_EQ(resumed, 1) << "the interrupted action goes on once";
            EXPECT_FALSE(dialog->IsOn());
        }
    }
}

}  // namespace
}  // namespace qm::test
