// The offer popup frame and the card popup as the game opens them: the fit to small screens,
// the price captions, the card sides' buttons, a card bought through the Java side of the
// phone and granted once however often its answer comes, the daily claims, the click guard
// and where Back leads.
#include "offers/popups/cards/UI_CardPayPopup.h"
#include "offers/popups/frame/OfferPopupFrame.h"
#include "framework/storage/OrsinaSDK_ConfigData.h"
#include "offers/popups/cards/UI_BuyMonthADPopup.h"
#include "shop/Quillmoor_VideoTime.h"
#include "platform/ui/Label.h"
#include "shell/text/LanguageManager.h"
#include "tests/offers/offer_popup_test_support.h"

namespace qm::test {
namespace {

using S = Enums::ScreenState;
// These scene paths must match the node names the popup builds, because the tests reach it only
// through lookups by path. The two paid sides use the same child names, so one loop can append
// "/Lock" or "/BuyButton" to either.
const std::string kPopup = "UI Root/Camera/PopupNest/CardPayPopup";
const std::string kMonth = kPopup + "/ContentFader/Window/MonthCard";
const std::string kWeek = kPopup + "/ContentFader/Window/WeekCard";
const std::string kFree = kPopup + "/ContentFader/Window/FreeCard";

// A missing object or label yields a marker holding the path instead of a null dereference, so a
// failed comparison says which node was not found.
std::string Text(const std::string& path) {
    GameObject* o = GameObject::Find(path);
    Label* l = o ? o->GetComponent<Label>() : nullptr;
    return l ? l->Text() : "<missing " + path + ">";
}

// The smaller of the width and height ratios decides, is capped at 1 and then multiplies the
// current scale. At 1440 x 1000 the ratios are 2 and 0.78125, so a current scale of 2 becomes
// 1.5625.
TEST(OfferPopupFrameFit, ScalesDownOnlyForScreensSmallerThanTheDesign) {
    struct Case {
        int w, h;
        float current, expected;
    };
    const Case cases[] = {
        {640, 1136, 1, 0.8875f},  // min(640/720, 1136/1280)
        {720, 1000, 1, 1000.0f / 1280},
        {720, 1280, 1, 1},
        {1080, 1920, 1, 1},  // never enlarged
        {1440, 1000, 2, 2 * 1000.0f / 1280},
    };
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(OfferPopupFrame::FitScale(c.w, c.h, c.current), c.expected) << c.w << "x" << c.h;
}

// The same product is read three times while only global settings change: payments off, then yuan,
// then dollars. The captions must therefore be worked out at each call and not kept from an
// earlier one.
TEST_F(OfferPopupTest, PriceCaptionsFollowThePaySwitchAndTheCurrency) {
    const std::string month = Purchaser::kProductIDMonthCadSale();
    // Without a publisher platform the pay switch reads off.
    EXPECT_EQ(OfferPopupFrame::PriceText(month), "Claim") << "the free-claim caption with payments off";
    EXPECT_EQ(OfferPopupFrame::OriginalPriceText(month), "¥98") << "the original price whatever the switch";

    OnPhone();
    EXPECT_EQ(OfferPopupFrame::PriceText(month), "¥30");
    EXPECT_EQ(OfferPopupFrame::OriginalPriceText(month), "¥98");
    EXPECT_EQ(OfferPopupFrame::PriceText("no.such.product"), "¥0") << "an unknown product is priced 0";
    // The currency flag is static and outlives this block, so it is put back at the end. The
    // checks between are EXPECTs, which do not return on failure, so the reset is reached even
    // when one of them fails.
    OrsinaSDK_ConfigData::SetIsUSPayPrice(true);
    EXPECT_EQ(OfferPopupFrame::PriceText(month), "$4.99");
    EXPECT_EQ(OfferPopupFrame::OriginalPriceText(month), "$14.99");
    OrsinaSDK_ConfigData::SetIsUSPayPrice(false);
}

TEST_F(OfferPopupTest, TheShippedCardTablesGrantTheGemsTheirLabelsShow) {
    // The labels show the balance values; the purchase grants row 1 of the card's table.
    using Pro = Enums::MatchDBItemPro;
    // The key order sets the order of the returned values: item id first, then count. The expected
    // pairs below depend on it.
    const OfferTable::Keys keys{Pro::id, Pro::num};
    const std::vector<int> month = Quillmoor_MonthCardPayDB::GetSimpleMonthCardPayItemInfromatinoByName(1, 0, keys);
    const std::vector<int> week = Quillmoor_WeekCardPayDB::GetSimpleWeekCardPayItemInfromatinoByName(1, 0, keys);
    // A count of one matters because only the first item is compared; a second item in the row
    // would be granted without any label showing it.
    ASSERT_EQ(Quillmoor_MonthCardPayDB::GetMonthCardPayItemCountByIndex(1), 1);
    ASSERT_EQ(Quillmoor_WeekCardPayDB::GetWeekCardPayItemCountByIndex(1), 1);
    EXPECT_EQ(month, (std::vector<int>{Enums::ToInt(Enums::ItemType::Gems), Tuning::MonthCardReward_Free}));
    EXPECT_EQ(week, (std::vector<int>{Enums::ToInt(Enums::ItemType::Gems), Tuning::WeekCardReward_Free}));
}

TEST_F(OfferPopupTest, ANewPlayerSeesBothCardsLockedAndTheFreeClaimOpen) {
    OnPhone();
    StateManager::GoTo(S::CardPay);
    // The popup is built and launched over the following frames, so the state change alone is not
    // enough to look up its nodes.
    Frames(Seconds(0.5f));
    ASSERT_TRUE(UI_CardPayPopup::Instance());
    for (const std::string& side : {kMonth, kWeek}) {
        SCOPED_TRACE(side);
        EXPECT_TRUE(Shown(side + "/Lock"));
        EXPECT_FALSE(Shown(side + "/UnLock"));
        EXPECT_TRUE(Shown(side + "/BuyButton"));
        EXPECT_FALSE(Shown(side + "/GetButton"));
        EXPECT_FALSE(Shown(side + "/AlreadGetButton"));
        EXPECT_EQ(Text(side + "/Days"), "30 days") << "the week card's duration reads 30 days too";
        EXPECT_FALSE(Shown(side + "/Info1")) << "the notes show only in Simplified Chinese";
    }
    EXPECT_EQ(Text(kMonth + "/BuyButton/Face/Caption"), "¥30");
    EXPECT_EQ(Text(kWeek + "/BuyButton/Face/Caption"), "¥12");
    EXPECT_EQ(Text(kMonth + "/BuyGems"), "2000");
    EXPECT_EQ(Text(kMonth + "/DailyGems"), "300");
    EXPECT_EQ(Text(kWeek + "/BuyGems"), "1000");
    EXPECT_EQ(Text(kWeek + "/DailyGems"), "150");
    EXPECT_EQ(Text(kFree + "/DailyGems"), "10");
    EXPECT_TRUE(Shown(kFree + "/GetButton"));
    EXPECT_FALSE(Shown(kFree + "/AlreadGetButton"));
    // This is the caption's place while the note above is hidden; in Simplified Chinese the same
    // node sits at -31.8.
    EXPECT_FLOAT_EQ(Find(kFree + "/Info2")->transform().LocalPosition().x, -52.5f);

    // The free claim: gems at once, then shown as taken.
    UserProfile::SetGems(0);
    TapOn(kFree + "/GetButton");
    // The balance was set to 0 just before the tap, so it equals the claim itself and a second
    // grant would show as a doubled amount.
    EXPECT_EQ(UserProfile::Gems(), Tuning::FreeCard_Daily);
    EXPECT_FALSE(UserProfile::CanGetFreeCardDay());
    EXPECT_FALSE(Shown(kFree + "/GetButton"));
    EXPECT_TRUE(Shown(kFree + "/AlreadGetButton"));
}

TEST_F(OfferPopupTest, InSimplifiedChineseTheNotesShowAndTheFreeCaptionMoves) {
    // The language is chosen before the screen opens, so the popup is built with it and no live
    // switch is tested here.
    LanguageManager::SetLanguage(LanguageManager::Locations::ChineseSimplified);
    StateManager::GoTo(S::CardPay);
    Frames(Seconds(0.5f));
    EXPECT_TRUE(Shown(kMonth + "/Info1"));
    EXPECT_TRUE(Shown(kFree + "/Info1"));
    EXPECT_FLOAT_EQ(Find(kFree + "/Info2")->transform().LocalPosition().x, -31.8f);
    EXPECT_EQ(Text(kMonth + "/Days"), "30天");
}

// The purchase goes through three stages: the tap starts an order, the Java side's reply confirms
// it, and the frames after that carry out the grant. Card state, gems, total spend and
// acknowledgement are checked together, because a replayed answer must change none of them again.
TEST_F(OfferPopupTest, AMonthCardBoughtOnThePhoneIsGrantedOnceThenClaimedDaily) {
    OnPhone();
    // The reply names the product by this numeric id, so it has to come from the same product the
    // tapped button sells.
    const int payId = PayId(Purchaser::kProductIDMonthCadSale());
    UserProfile::SetGems(0);
    StateManager::GoTo(S::CardPay);
    Frames(Seconds(0.5f));

    TapOn(kMonth + "/BuyButton");
    EXPECT_FALSE(Quillmoor_MonthCardPayDB::getMonthCardPayState()) << "nothing before the answer";
    EXPECT_EQ(UserProfile::Gems(), 0);
    // The first argument is the outcome: 1 is a paid order, 0 in the failed-payment test is a
    // refusal, and 2 below is the order issued again. The order id is what ties the repeats to the
    // first answer.
    JavaSide::Reply(JavaSide::Pay(1, payId, "ORD-M1"));
    Frames(2);
    EXPECT_TRUE(Quillmoor_MonthCardPayDB::getMonthCardPayState());
    EXPECT_EQ(UserProfile::Gems(), Tuning::MonthCardReward_Free) << "row 1 of the month card's table";
    // The amount added is the price on the caption, ¥30, counted once per order.
    EXPECT_FLOAT_EQ(UserProfile::TotalPay(), 30);
    EXPECT_EQ(acks, 1) << "the payer hears of the delivery once the grant is in";
    EXPECT_TRUE(UI_RewardPopup::Instance);
    EXPECT_TRUE(Shown(kMonth + "/GetButton")) << "the purchase day's claim is open";
    EXPECT_FALSE(Shown(kMonth + "/BuyButton"));

    // The same order answered again, and re-issued: nothing more.
    JavaSide::Reply(JavaSide::Pay(1, payId, "ORD-M1"));
    JavaSide::Reply(JavaSide::Pay(2, payId, "ORD-M1"));
    Frames(2);
    EXPECT_EQ(UserProfile::Gems(), Tuning::MonthCardReward_Free);
    EXPECT_FLOAT_EQ(UserProfile::TotalPay(), 30);
    EXPECT_TRUE(replays.empty()) << "a delivered order is not offered for a grant again";

    // Today's claim, once.
    TapOn(kMonth + "/GetButton");
    // By the amounts on the labels this is 2000 for the purchase plus 300 for the day, 2300 in
    // all.
    EXPECT_EQ(UserProfile::Gems(), Tuning::MonthCardReward_Free + Tuning::MonthCardReward_Daily);
    EXPECT_FALSE(Quillmoor_MonthCardPayDB::getCanGetMonthCardDay());
    EXPECT_TRUE(Shown(kMonth + "/AlreadGetButton"));
    EXPECT_FALSE(Shown(kMonth + "/GetButton"));
    // The button is hidden by now, so the handler is called directly. It has to check the claim
    // flag itself and cannot rely on the button being out of reach.
    Find(kPopup)->GetComponent<UI_CardPayPopup>()->MonthGetRewardClicked();
    EXPECT_EQ(UserProfile::Gems(), Tuning::MonthCardReward_Free + Tuning::MonthCardReward_Daily)
        << "a claim that is not open does nothing";
}

TEST_F(OfferPopupTest, AFailedPaymentLeavesThePopupAsItWasAndBackAnswersAfterTheGuard) {
    OnPhone();
    const int payId = PayId(Purchaser::kProductIDWeekCadSale());
    StateManager::GoTo(S::CardPay);
    Frames(Seconds(0.5f));
    // The raw pointer lets the test call Back without a button. It is good only until the popup is
    // destroyed, so no call through it may follow the last run of frames.
    UI_CardPayPopup* popup = UI_CardPayPopup::Instance().Get();
    ASSERT_NE(popup, nullptr);

    TapOn(kWeek + "/BuyButton");
    // No frame runs between the tap and this call, so it falls inside the click guard that Buy has
    // just started.
    popup->BackClicked();
    EXPECT_EQ(StateManager::ScreenState(), S::CardPay) << "Back within 0.2 s of Buy is ignored";
    JavaSide::Reply(JavaSide::Pay(0, payId));
    // A quarter of a second outlasts the 0.2 s guard, so the next Back is accepted, and it also
    // gives the failed answer time to be handled.
    Frames(Seconds(0.25f));
    EXPECT_FALSE(Quillmoor_WeekCardPayDB::getWeekCardPayState());
    EXPECT_FLOAT_EQ(UserProfile::TotalPay(), 0);
    EXPECT_TRUE(Shown(kWeek + "/BuyButton"));
    EXPECT_FALSE(UI_RewardPopup::Instance);

    popup->BackClicked();
    EXPECT_EQ(StateManager::ScreenState(), S::MainLobby);
    // This second call has to come before the frames below, while the closing popup still exists.
    popup->BackClicked();  // the state is no longer the popup's own: ignored
    Frames(Seconds(0.5f));
    EXPECT_FALSE(UI_CardPayPopup::Instance()) << "closed once, by its launch notice";
    EXPECT_EQ(Find(kPopup), nullptr);
}

TEST_F(OfferPopupTest, WithPaymentsOffBuyActivatesTheCardAtOnceAndAddsTheListedPrice) {
    // Without a publisher platform the pay switch reads off.
    StateManager::GoTo(S::CardPay);
    Frames(Seconds(0.5f));
    EXPECT_EQ(Text(kWeek + "/BuyButton/Face/Caption"), "Claim");
    UserProfile::SetGems(0);
    // No Java reply follows this tap: with payments off the grant does not wait for an answer.
    TapOn(kWeek + "/BuyButton");
    EXPECT_TRUE(Quillmoor_WeekCardPayDB::getWeekCardPayState());
    EXPECT_EQ(UserProfile::Gems(), Tuning::WeekCardReward_Free);
    // The listed ¥12 counts towards total spend even though no order was paid, so anything driven
    // by that total moves forward as well.
    EXPECT_FLOAT_EQ(UserProfile::TotalPay(), 12);
    EXPECT_TRUE(Shown(kWeek + "/GetButton"));
}

// Two values decide where Back leads. A cancel screen other than None wins over the previous
// state: in the advert case the previous state is the lobby, yet Back goes to the level details.
TEST_F(OfferPopupTest, BackReturnsToTheScreenThePopupWasOpenedFrom) {
    struct Case {
        const char* name;
        S previous;
        S cancelScreen;
        S expected;
    };
    const Case cases[] = {
        {"from the lobby", S::MainLobby, S::None, S::MainLobby},
        {"from level details", S::LevelDetails, S::None, S::LevelDetails},
        {"through the advert prompt", S::MainLobby, S::LevelDetails, S::LevelDetails},
        {"from the level list", S::Levels, S::None, S::Levels},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StateManager::GoTo(S::CardPay);
        Frames(Seconds(0.5f));
        ASSERT_TRUE(UI_CardPayPopup::Instance());
        // Both values are set once the popup is open, because it is the close that acts on them.
        StateManager::SetPreviousState(c.previous);
        GeneralManager::ToMonthADCancelScreen = c.cancelScreen;
        TapOn(kPopup + "/ContentFader/CloseButton");
        EXPECT_EQ(StateManager::ScreenState(), c.expected);
        // The cancel screen is used up by one close; left in place, it would redirect the next
        // close too, including one that never came through the advert.
        EXPECT_EQ(GeneralManager::ToMonthADCancelScreen, S::None);
        Frames(Seconds(0.5f));
        EXPECT_FALSE(UI_CardPayPopup::Instance());
        // Each case starts from the lobby, whichever screen the one before ended on.
        StateManager::GoTo(S::MainLobby);
    }
}

TEST_F(OfferPopupTest, ClosingTheRewardOfAClaimClosesTheCardPopupToo) {
    StateManager::GoTo(S::CardPay);
    Frames(Seconds(0.5f));
    TapOn(kFree + "/GetButton");
    ASSERT_TRUE(UI_RewardPopup::Instance);
    EXPECT_TRUE(UI_CardPayPopup::Instance()) << "the card popup stays under the reward";
    CloseReward();
    EXPECT_EQ(StateManager::ScreenState(), S::MainLobby);
    Frames(Seconds(0.5f));
    EXPECT_FALSE(UI_CardPayPopup::Instance());
}

}  // namespace
}  // namespace qm::test

namespace qm::test {
namespace {

// The advert prompt: one answer, each action at most once, the day's prompt used up.
TEST_F(OfferPopupTest, TheAdvertPromptAnswersOnceAndConfirmOpensTheCardPopup) {
    struct Case {
        const char* name;
        bool confirm;
    };
    for (const Case& c : {Case{"confirm", true}, Case{"cancel", false}}) {
        SCOPED_TRACE(c.name);
        // The day's prompt is made available again for each case, since showing it uses it up.
        Quillmoor_VideoTime::GetInstance().SetIsMonthADPop(true);
        int went = 0, cancelled = 0;
        Component* made = GeneralManager::CreateBuyMonthADPopup([&went] { ++went; }, [&cancelled] { ++cancelled; });
        ASSERT_NE(made, nullptr);
        Frames(Seconds(0.5f));
        EXPECT_FALSE(Quillmoor_VideoTime::GetInstance().IsMonthADPop()) << "at most once a day";
        const std::string prompt = "UI Root/Camera/PopupNest/BuyMonthADPopup/ContentFader/Window/";
        // The button is looked up only to prove it is there; the answer itself goes through the
        // handlers, so both can be called in the same frame.
        GameObject* button = Find(prompt + (c.confirm ? "ConfirmButton" : "BackButton"));
        ASSERT_NE(button, nullptr);
        // The cast is unchecked and relies on the creator returning this popup type.
        auto* popup = static_cast<UI_BuyMonthADPopup*>(made);
        if (c.confirm) popup->GoMonthCardPop();
        else popup->BackClicked();
        // Later answers before the prompt is gone do nothing.
        popup->GoMonthCardPop();
        // Both handlers run again before any frame can destroy the prompt, so the counters show
        // whether the first answer alone took effect.
        popup->BackClicked();
        Frames(2);
        EXPECT_EQ(went, c.confirm ? 1 : 0);
        EXPECT_EQ(cancelled, c.confirm ? 0 : 1);
        EXPECT_EQ(Find("UI Root/Camera/PopupNest/BuyMonthADPopup"), nullptr) << "destroyed by its first answer";
        EXPECT_EQ(static_cast<bool>(UI_CardPayPopup::Instance()), c.confirm);
        // Only confirm opened the card popup, so only that case has a screen to leave.
        if (c.confirm) StateManager::GoTo(S::MainLobby);
        Frames(Seconds(0.5f));
    }
}

}  // namespace
}  // namespace qm::test
