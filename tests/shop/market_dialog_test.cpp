// The dialog's market screen over the shop tab as the store builds it: the amount moves
// between 1 and the units left, the main button buys that amount at the card's escalating
// price once, and a player short of gold converts exactly the missing gold with gems and then
// buys, the purchase reported as completed after the conversion.
#include <gtest/gtest.h>

#include "data/Quillmoor_ItemForGame.h"
#include "data/Tuning.h"
#include "platform/ui/Sprite.h"
#include "profile/UserProfile.h"
#include "shop/UI_ConfirmationPopup.h"
#include "shell/text/LanguageManager.h"
#include "shop/UI_MarketItem.h"
#include "shop/UI_ShopPopup.h"
#include "tests/shop/store_test_support.h"

namespace qm::test {
namespace {

using T = UI_ConfirmationPopup::ScreenType;

class MarketDialog : public StoreTest {
protected:
    void SetUp() override {
        StoreTest::SetUp();
        Quillmoor_ItemForGame::GetInstance().Init();
        UserProfile::Init();
        UserProfile::SetXPLevel(Tuning::MarketUnlockLevel);
        UserProfile::ResetDailyMarket(false);
        UI_ConfirmationPopup::Reset();
        dialog = UI_ConfirmationPopup::Build(*camera);
    }
    void TearDown() override {
        UI_ConfirmationPopup::Reset();
        StoreTest::TearDown();
    }
    // The light shop tab's first card with more than one unit left, as a tap opens it.
    UI_MarketItem* OpenCard() {
        UI_ShopPopup* shop = OpenShop();
        if (!shop) return nullptr;
        for (UI_MarketItem* card : shop->MarketCards(false))
            if (card->Data() && card->Data()->ItemsLeft > 2) {
                card->ButtonClicked();
                Frames(10);
                return card;
            }
        return nullptr;
    }
    UI_ConfirmationPopup* dialog = nullptr;
};

TEST_F(MarketDialog, TheChosenAmountIsBoughtOnceAtItsEscalatedPrice) {
    UserProfile::SetGold(10000000);
    UI_MarketItem* card = OpenCard();
    ASSERT_NE(card, nullptr);
    ASSERT_TRUE(dialog->ConfirmationState >= T::MarketItemToken && dialog->ConfirmationState <= T::MarketItemEnergy);
    const int left = card->Data()->ItemsLeft;
    dialog->ToggleMaxButton(false);
    EXPECT_EQ(dialog->MarketItemAmount(), 1) << "never below one";
    for (int i = 0; i < left + 2; ++i) dialog->ToggleMaxButton(true);
    EXPECT_EQ(dialog->MarketItemAmount(), left) << "never above the units left";
    dialog->ToggleMaxButton(false);
    const int amount = left - 1;
    const int total = card->Data()->GetItemBudget(amount);
    const int gold = UserProfile::Gold();
    dialog->MainButtonClicked();
    dialog->MainButtonClicked();  // the dialog is closed: nothing more is bought
    EXPECT_EQ(UserProfile::Gold(), gold - total);
    EXPECT_EQ(card->Data()->ItemsLeft, 1);
    EXPECT_EQ(dialog->ConfirmationState, T::None);
}

TEST_F(MarketDialog, AShortfallOfGoldIsConvertedThenTheItemsAreBought) {
    UserProfile::SetGold(0);
    UserProfile::SetGems(100000);
    UI_MarketItem* card = OpenCard();
    ASSERT_NE(card, nullptr);
    const T market = dialog->ConfirmationState;
    const int left = card->Data()->ItemsLeft;
    dialog->ToggleMaxButton(true);
    const int total = card->Data()->GetItemBudget(2);
    const int gems = Tuning::GetPriceOfCoinConversion(total);
    dialog->MainButtonClicked();
    ASSERT_EQ(dialog->ConfirmationState, T::ConvertGemToCoins) << "the market screen " << static_cast<int>(market);
    EXPECT_EQ(dialog->PendingConversion().missing, total);
    Frames(10);
    dialog->MainButtonClicked();
    EXPECT_EQ(UserProfile::Gems(), 100000 - gems);
    EXPECT_EQ(UserProfile::Gold(), 0) << "exactly the missing gold, all spent on the items";
    EXPECT_EQ(card->Data()->ItemsLeft, left - 2) << "both items bought after the conversion";
    EXPECT_EQ(dialog->ConfirmationState, T::None);
}

// The price's coin: an arena item shows the skull coin; the market screen after it shows the
// gold coin again.
TEST_F(MarketDialog, AfterAnArenaItemTheMarketShowsTheGoldCoinAgain) {
    UserProfile::SetGold(10000000);
    dialog->LaunchBuyArenaItem({100, 20, 0, Enums::ItemType::Energy, 0});
    ASSERT_NE(dialog->priceIcon.Get(), nullptr);
    EXPECT_TRUE(dialog->priceIcon->gameObject().ActiveInHierarchy());
    EXPECT_EQ(dialog->priceIcon->SpriteName(), "skull_coin");
    EXPECT_FALSE(dialog->goldCoin);
    dialog->CallItQuits();
    Frames(10);
    ASSERT_NE(OpenCard(), nullptr);
    EXPECT_TRUE(dialog->priceIcon->gameObject().ActiveInHierarchy());
    EXPECT_EQ(dialog->priceIcon->SpriteName(), "CoinIconUI3_1.5x");
    EXPECT_TRUE(dialog->goldCoin);
    // A screen without a coin price hides it.
    dialog->LaunchOutOfGems();
    EXPECT_FALSE(dialog->priceIcon->gameObject().ActiveInHierarchy());
}

}  // namespace
}  // namespace qm::test

namespace qm::test {
namespace {

// The left label of each of the light shop's cards: tokens, figurines and keys count down
// what would be left after the chosen amount, the energy potions show the units on offer.
TEST_F(MarketDialog, TheLeftLabelCountsWhatTheChosenAmountLeaves) {
    UserProfile::SetGold(10000000);
    // A day whose market sells energy (the draw decides the slots).
    auto sellsEnergy = [] {
        for (int slot = 0; slot < 3; ++slot)
            if (const MarketItemData* d = UserProfile::GetMarketItemData(slot); d && d->Type == Enums::ItemType::Energy)
                return true;
        return false;
    };
    for (int day = 0; day < 50 && !sellsEnergy(); ++day) UserProfile::ResetDailyMarket(false);
    ASSERT_TRUE(sellsEnergy());
    UI_ShopPopup* shop = OpenShop();
    ASSERT_NE(shop, nullptr);
    bool energySeen = false;
    for (UI_MarketItem* card : shop->MarketCards(false)) {
        if (!card->Data() || card->Data()->ItemsLeft < 2) continue;
        card->ButtonClicked();
        Frames(10);
        dialog->ToggleMaxButton(true);
        const bool energy = dialog->ConfirmationState == T::MarketItemEnergy;
        energySeen = energySeen || energy;
        SCOPED_TRACE(static_cast<int>(dialog->ConfirmationState));
        const int left = card->Data()->ItemsLeft - (energy ? 0 : 2);
        const std::string key = dialog->ConfirmationState == T::MarketItemToken      ? "confirm_tokensleft"
                                : dialog->ConfirmationState == T::MarketItemFigurine ? "confirm_figurinesleft"
                                : dialog->ConfirmationState == T::MarketItemKey      ? "confirm_keysleft"
                                                                                     : "shop_market_left";
        const std::string text = dialog->Text ? dialog->Text->Text() : "";
        EXPECT_EQ(text.substr(0, text.find('\n')), std::to_string(left) + " " + LanguageManager::Get(key));
        dialog->OnCancelClicked();
        Frames(10);
    }
    EXPECT_TRUE(energySeen) << "the light market sells energy";
}

}  // namespace
}  // namespace qm::test
