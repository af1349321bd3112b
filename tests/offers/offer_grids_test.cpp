// The lobby's two offer grids as the lobby builds them, on the phone with payments open: the
// stack without gaps, the pay switch, dark mode, the taps, and the automatic pop on entering
// the main lobby (what pops, in which order, once, and never under a tutorial, a dialog or a
// pending order delivery); and the time-limited gifts' countdown objects on the frame clock.
#include <algorithm>

#include "offers/catalogue/grids/Quillmoor_LeftStoreGridWidget.h"
#include "offers/catalogue/grids/Quillmoor_StoreGridWidget.h"
#include "offers/catalogue/packs/Quillmoor_DailyTimePayDB.h"
#include "offers/catalogue/packs/Quillmoor_GoldGradePayDB.h"
#include "offers/catalogue/packs/Quillmoor_KeyStorePayDB.h"
#include "offers/catalogue/packs/Quillmoor_SpriterRainPayDB.h"
#include "data/HeroDB.h"
#include "offers/catalogue/packs/Quillmoor_StagePayDB.h"
#include "offers/catalogue/state/OfferState.h"
#include "offers/catalogue/tables/Quillmoor_UpUpDB.h"
#include "offers/catalogue/timers/Quillmoor_GoldGradePayOutTime.h"
#include "offers/popups/timegift/Quillmoor_TimeGiftPayIcon.h"
#include "offers/catalogue/timers/Quillmoor_EvoGradePayOutTime.h"
#include "offers/catalogue/packs/Quillmoor_EvoGradePayDB.h"
#include "offers/catalogue/timers/Quillmoor_SpriterRainPayOutTime.h"
#include "offers/catalogue/timers/Quillmoor_KeyStorePayOutTime.h"
#include "data/Quillmoor_ActionLimitDB.h"
#include "data/Tuning.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "shop/UI_ConfirmationPopup.h"
#include "tutorial/TutorialManager.h"
#include "tests/offers/offer_popup_test_support.h"

namespace qm::test {
namespace {

using S = Enums::ScreenState;
const std::string kLeft = "UI Root/Camera/LeftStoreGrid";
const std::string kRight = "UI Root/Camera/StoreGrid";

class OfferGridsTest : public OfferPopupTest {
protected:
    void SetUp() override {
        OfferPopupTest::SetUp();
        OrsinaSDK_TimeTool::SetDeviceClock([] { return ClockAt(2026, 5, 4, 10, 0, 0); });
        Quillmoor_UpUpDB::Init();
        Quillmoor_KeyStorePayDB::Init();
        TutorialManager::Reset();
        Quillmoor_LeftStoreGridWidget::Reset();
        Quillmoor_StoreGridWidget::Reset();
        Quillmoor_KeyStorePayOutTime::ResetForTests();
        UserProfile::SetIsFirstShootUpGuideOver(true);
        GameObject::Create("GeneralManager")->AddComponent<GeneralManager>();
    }
    void TearDown() override {
        Tuning::payOutAwardID = -1;
        GeneralManager::ToStrongScreen = S::None;
        GeneralManager::NowStagePayIndex.clear();
        Quillmoor_StagePayDB::ResetForTests();
        Quillmoor_GoldGradePayOutTime::PageOpen = nullptr;
        Quillmoor_KeyStorePayOutTime::PopupOpen = nullptr;
        Quillmoor_KeyStorePayOutTime::ResetForTests();
        Quillmoor_ActionLimitDB::ResetForTests();
        TutorialManager::Reset();
        OfferPopupTest::TearDown();
    }
    // The grids and countdown objects under the lobby's camera, past their first frame.
    void BuildGrids() {
        GameObject* camera = Find("UI Root/Camera");
        left = Quillmoor_LeftStoreGridWidget::Build(*camera);
        right = Quillmoor_StoreGridWidget::Build(*camera);
        Frames(2);
    }
    // A scene object under the camera, shown or not.
    static GameObject* Obj(const std::string& path) {
        const std::string camera = "UI Root/Camera";
        GameObject* o = Find(camera)->FindChild(path.substr(camera.size() + 1));
        EXPECT_NE(o, nullptr) << path;
        return o;
    }
    static Vec3 At(const std::string& path) { return Obj(path)->transform().LocalPosition(); }
    // Enters the main lobby afresh (from the loading screen) and lets `seconds` of frames run.
    void EnterLobby(float seconds) {
        StateManager::SetScreenState(S::Loading);
        StateManager::GoTo(S::MainLobby);
        Frames(Seconds(seconds));
    }
    LogCapture log_;
    Quillmoor_LeftStoreGridWidget* left = nullptr;
    Quillmoor_StoreGridWidget* right = nullptr;
};

TEST_F(OfferGridsTest, VisibleButtonsStackWithoutGapsWhateverTheirOrder) {
    OnPhone();
    BuildGrids();
    struct Case {
        std::vector<std::string> hidden;
        std::vector<std::string> expectedOrder;
    };
    const Case cases[] = {
        {{"StageAllPay", "GrowthFund"}, {"PassPayGift", "CardPayGift", "KeyStorePay"}},
        {{"PassPayGift", "KeyStorePay"}, {"CardPayGift", "StageAllPay", "GrowthFund"}},
        {{"CardPayGift", "StageAllPay"}, {"PassPayGift", "KeyStorePay", "GrowthFund"}},
    };
    for (const Case& c : cases) {
        for (const auto& child : Obj(kLeft)->Children()) child->SetActive(true);
        for (const std::string& name : c.hidden) Obj(kLeft + "/" + name)->SetActive(false);
        left->reflashWidget();
        for (std::size_t k = 0; k < c.expectedOrder.size(); ++k)
            EXPECT_EQ(At(kLeft + "/" + c.expectedOrder[k]), (Vec3{0, -46.0f * static_cast<float>(k), 0}))
                << c.expectedOrder[k];
    }
    // The right grid stacks the time gift's button in place of its holder.
    for (const auto& child : Obj(kRight)->Children()) child->SetActive(true);
    Obj(kRight + "/TimePayGiftCode/TimePayGift")->SetActive(true);
    Obj(kRight + "/FirstPayGift")->SetActive(false);
    right->reflashWidget();
    EXPECT_EQ(At(kRight + "/TotalPayGift"), (Vec3{0, 0, 0}));
    EXPECT_EQ(At(kRight + "/TimePayGiftCode"), (Vec3{0, 0, 0}));
    EXPECT_EQ(At(kRight + "/TimePayGiftCode/TimePayGift"), (Vec3{0, -46, 0}));
}

TEST_F(OfferGridsTest, WithPaymentsOffBothGridsHideAndNothingPops) {
    UserProfile::SetIsFirstShootUpGuideOver(false);
    BuildGrids();
    EXPECT_FALSE(Shown(kLeft));
    EXPECT_FALSE(Shown(kRight));
    EXPECT_TRUE(log_.Contains(LogLevel::Info, "支付开关关闭"));
    Quillmoor_StoreGridWidget::UpdateCheckButton();
    EnterLobby(1.5f);
    EXPECT_EQ(StateManager::ScreenState(), S::MainLobby) << "the hidden grid never subscribed to the lobby";
    EXPECT_EQ(right->DispatchesStarted(), 0);
}

TEST_F(OfferGridsTest, ButtonsShowByTheirOffersAndDotWhatCanBeClaimed) {
    OnPhone();
    BuildGrids();
    // Nothing bought: the free card day, the key store's first pack and the ShootUp gift are dotted.
    EXPECT_TRUE(Shown(kLeft + "/CardPayGift/Notification"));
    EXPECT_TRUE(Shown(kLeft + "/KeyStorePay/Notification"));
    EXPECT_TRUE(Shown(kRight + "/FirstPayGift/Notification"));
    EXPECT_EQ(Obj(kRight + "/FirstPayGift/FirstPayLabel/Label")->GetComponent<Label>()->Text(),
              LanguageManager::Get("ShootUp1"));
    // The gift's line stays clear of the button stacked under its own.
    {
        float lineBottom = 1e9f, lineLeft = 1e9f, lineRight = -1e9f, nextTop = -1e9f, nextLeft = 1e9f;
        for (const Vec3& c : Obj(kRight + "/FirstPayGift/FirstPayLabel/Label")->GetComponent<Label>()->WorldCorners()) {
            lineBottom = std::min(lineBottom, c.y);
            lineLeft = std::min(lineLeft, c.x);
            lineRight = std::max(lineRight, c.x);
        }
        for (const Vec3& c : Obj(kRight + "/TotalPayGift")->GetComponent<Sprite>()->WorldCorners()) {
            nextTop = std::max(nextTop, c.y);
            nextLeft = std::min(nextLeft, c.x);
        }
        EXPECT_TRUE(lineBottom >= nextTop || lineRight <= nextLeft)
            << "the line [" << lineLeft << ".." << lineRight << "] down to " << lineBottom
            << " meets the next button from " << nextLeft << " down from " << nextTop;
    }
    // No stage pack on sale and no time gift running: those buttons stay hidden.
    EXPECT_FALSE(Shown(kLeft + "/StageAllPay"));
    EXPECT_FALSE(Shown(kRight + "/TimePayGiftCode/TimePayGift"));

    // Gift 1 bought: the button offers gift 2; the free day claimed and the pack taken undot.
    Quillmoor_UpUpDB::SetDailTimePayLocal("ShootUpData1", 1);
    UserProfile::SetCanGetFreeCardDay(false);
    Quillmoor_KeyStorePayDB::SetSimpleStateKeyStore(1, 1, false);
    Quillmoor_StoreGridWidget::UpdateCheckButton();
    Quillmoor_LeftStoreGridWidget::UpdateCheckButton();
    EXPECT_EQ(Obj(kRight + "/FirstPayGift/FirstPayLabel/Label")->GetComponent<Label>()->Text(),
              LanguageManager::Get("ShootUp2"));
    EXPECT_FALSE(Shown(kLeft + "/CardPayGift/Notification"));
    EXPECT_FALSE(Shown(kLeft + "/KeyStorePay/Notification"));

    // All five bought: the ShootUp button goes, and the milestone button moves up into its place.
    for (int g = 2; g <= 5; ++g) Quillmoor_UpUpDB::SetDailTimePayLocal("ShootUpData" + std::to_string(g), 1);
    Quillmoor_StoreGridWidget::UpdateCheckButton();
    EXPECT_FALSE(Shown(kRight + "/FirstPayGift"));
    EXPECT_EQ(At(kRight + "/TotalPayGift"), (Vec3{0, 0, 0}));
}

TEST_F(OfferGridsTest, TheDailyPacksRollOverOnALaterDayRefreshesBothGrids) {
    OnPhone();
    BuildGrids();
    ASSERT_TRUE(Shown(kLeft + "/CardPayGift/Notification"));
    Quillmoor_DailyTimePayDB::Buy();
    UserProfile::SetCanGetFreeCardDay(false);
    Quillmoor_UpUpDB::SetDailTimePayLocal("ShootUpData1", 1);
    Quillmoor_DailyTimePayDB::SaveDailyTimeCDData(LocalDateTime::FromFields(2026, 5, 4, 23));
    EXPECT_EQ(Quillmoor_DailyTimePayDB::GetDailyTimePayLocal(), 2) << "bought today: no roll-over";
    EXPECT_TRUE(Shown(kLeft + "/CardPayGift/Notification")) << "nothing refreshed";
    Quillmoor_DailyTimePayDB::SaveDailyTimeCDData(LocalDateTime::FromFields(2026, 5, 5, 0, 0, 1));
    EXPECT_EQ(Quillmoor_DailyTimePayDB::GetDailyTimePayLocal(), 0);
    EXPECT_TRUE(Quillmoor_DailyTimePayDB::GetDailyTimeRewardCDData());
    EXPECT_FALSE(Shown(kLeft + "/CardPayGift/Notification")) << "the left grid refreshed";
    EXPECT_EQ(Obj(kRight + "/FirstPayGift/FirstPayLabel/Label")->GetComponent<Label>()->Text(),
              LanguageManager::Get("ShootUp2"))
        << "the right grid refreshed";
}

TEST_F(OfferGridsTest, TapsOpenTheOfferScreensOnlyFromThePlainLobby) {
    OnPhone();
    BuildGrids();
    StateManager::GoTo(S::MainLobby);
    Frames(2);
    const std::pair<std::string, S> taps[] = {
        {kLeft + "/PassPayGift", S::PassPay}, {kLeft + "/CardPayGift", S::CardPay},
        {kLeft + "/KeyStorePay", S::KeyStorePay}, {kLeft + "/GrowthFund", S::GrowthFund},
        {kRight + "/FirstPayGift", S::FirstPay},  {kRight + "/TotalPayGift", S::TotalPay},
    };
    for (const auto& [path, state] : taps) {
        TapOn(path);
        EXPECT_EQ(StateManager::ScreenState(), state) << path;
        // Back to the plain lobby: the opened screen goes.
        for (const auto& popup : Find("UI Root/Camera/PopupNest")->Children()) Destroy(popup.get());
        StateManager::GoTo(S::MainLobby);
        Frames(2);
    }
    // Under a tutorial the lobby buttons do nothing; the growth fund's does not ask.
    StateManager::GoTo(S::MainLobby);
    Frames(2);
    TutorialManager::SetTutorialMoment(Enums::TutorialMoment::FirstTreasureChest);
    TapOn(kLeft + "/PassPayGift");
    EXPECT_EQ(StateManager::ScreenState(), S::MainLobby);
    TapOn(kLeft + "/GrowthFund");
    EXPECT_EQ(StateManager::ScreenState(), S::GrowthFund);
}

TEST_F(OfferGridsTest, DarkModeKeepsTheKeyStoreAndTheFundsAndHidesTheRightGrid) {
    OnPhone();
    UserProfile::SetTutorialMomentState(Enums::TutorialMoment::DarkModeIntro);
    BuildGrids();
    StateManager::ToggleDarkMode(true);
    Frames(1);
    EXPECT_TRUE(Shown(kLeft + "/KeyStorePay"));
    EXPECT_TRUE(Shown(kLeft + "/GrowthFund"));
    EXPECT_FALSE(Shown(kLeft + "/PassPayGift"));
    EXPECT_FALSE(Shown(kLeft + "/CardPayGift"));
    EXPECT_FALSE(Shown(kLeft + "/KeyStorePay/Notification")) << "no key-store dot in dark mode";
    EXPECT_EQ(Obj(kLeft + "/KeyStorePay")->GetComponent<Sprite>()->SpriteName(), "OfferKeyStore_dark");
    EXPECT_EQ(At(kLeft + "/KeyStorePay"), (Vec3{0, 0, 0}));
    EXPECT_EQ(At(kLeft + "/GrowthFund"), (Vec3{0, -46, 0}));
    EXPECT_FALSE(Shown(kRight));
    EXPECT_TRUE(Quillmoor_LeftStoreGridWidget::GetIsHasDarkObj());

    StateManager::ToggleDarkMode(false);
    Frames(1);
    EXPECT_TRUE(Shown(kRight));
    EXPECT_TRUE(Shown(kLeft + "/PassPayGift"));
    EXPECT_EQ(Obj(kLeft + "/KeyStorePay")->GetComponent<Sprite>()->SpriteName(), "OfferKeyStore");
}

TEST_F(OfferGridsTest, TheShootUpGiftPopsOnceAfterASecondUnlessAnotherScreenWasAsked) {
    OnPhone();
    UserProfile::SetIsFirstShootUpGuideOver(false);
    BuildGrids();
    EnterLobby(0.9f);
    EXPECT_EQ(StateManager::ScreenState(), S::MainLobby) << "not before half a second after half a second";
    Frames(Seconds(0.3f));
    EXPECT_EQ(StateManager::ScreenState(), S::FirstPay);
    EXPECT_EQ(GeneralManager::ToStrongScreen, S::None);
    EXPECT_EQ(right->DispatchesStarted(), 1);

    // A shortfall dialog asked for the key store first: the ShootUp gift waits.
    GeneralManager::ToStrongScreen = S::KeyStorePay;
    EnterLobby(1.2f);
    EXPECT_EQ(StateManager::ScreenState(), S::KeyStorePay);
}

TEST_F(OfferGridsTest, AStagePackBeatsTheGoldGiftWhoseArmingStaysForTheNextEntry) {
    OnPhone();
    Quillmoor_GoldGradePayDB::Init();
    // A real pack queued: a queue of packs that cannot be shown sends the pager straight back.
    HeroDB::Init();
    Quillmoor_StagePayDB::Init();
    BuildGrids();
    UserProfile::SetTotalPay(400);
    GeneralManager::Instance()->isAblePopupGoldGrade = true;
    GeneralManager::NowStagePayIndex = {1};
    EnterLobby(1.2f);
    EXPECT_EQ(StateManager::ScreenState(), S::StagePay);
    EXPECT_TRUE(GeneralManager::Instance()->isAblePopupGoldGrade);

    GeneralManager::NowStagePayIndex.clear();
    EnterLobby(1.2f);
    EXPECT_EQ(StateManager::ScreenState(), S::TimeGiftPay);
    EXPECT_EQ(GeneralManager::Instance()->timeGiftScreen, S::None) << "the carousel opened on the gold gift and took it";
    EXPECT_FALSE(GeneralManager::Instance()->isAblePopupGoldGrade);
    EXPECT_EQ(Quillmoor_GoldGradePayDB::GetGoldGradeShowState(), 1) << "the gift's countdown started";
    EXPECT_TRUE(Quillmoor_GoldGradePayOutTime::Instance()->Counting());
    EXPECT_TRUE(Shown(kRight + "/TimePayGiftCode/TimePayGift"));
}

TEST_F(OfferGridsTest, ADialogATutorialOrAPendingDeliveryHoldsTheRequestForTheNextEntry) {
    OnPhone();
    UserProfile::SetIsFirstShootUpGuideOver(false);
    BuildGrids();
    GameObject* dialog = GameObject::Create("ConfirmationPopup", Find("UI Root/Camera")).Get();
    dialog->AddComponent<UI_ConfirmationPopup>();
    struct Case {
        const char* what;
        std::function<void(bool)> block;
    };
    const Case cases[] = {
        {"dialog", [dialog](bool on) { dialog->SetActive(on); }},
        {"tutorial",
         [](bool on) {
             TutorialManager::SetTutorialMoment(on ? Enums::TutorialMoment::FirstTreasureChest : Enums::TutorialMoment::None);
         }},
        {"delivery", [](bool on) { Tuning::payOutAwardID = on ? 7 : -1; }},
    };
    for (const Case& c : cases) {
        dialog->SetActive(false);
        c.block(true);
        EnterLobby(1.5f);
        EXPECT_EQ(StateManager::ScreenState(), S::MainLobby) << c.what;
        EXPECT_EQ(GeneralManager::ToStrongScreen, S::FirstPay) << c.what << ": kept for the next entry";
        c.block(false);
    }
    EnterLobby(1.2f);
    EXPECT_EQ(StateManager::ScreenState(), S::FirstPay);

    // In dark mode nothing is dispatched and the arming flags are dropped.
    GeneralManager::ToStrongScreen = S::None;
    GeneralManager::Instance()->isAblePopupSpriteRain = true;
    StateManager::SetDarkMode(true);
    EnterLobby(1.5f);
    EXPECT_EQ(StateManager::ScreenState(), S::MainLobby);
    EXPECT_FALSE(GeneralManager::Instance()->isAblePopupSpriteRain);
}

TEST_F(OfferGridsTest, TheRightGridMovesDownFromTheGiftLevel) {
    OnPhone();
    UserProfile::SetXPLevel(2);
    BuildGrids();
    const float base = At(kRight).y;
    Destroy(&right->gameObject());
    Destroy(&left->gameObject());
    Frames(1);
    UserProfile::SetXPLevel(3);
    BuildGrids();
    EXPECT_FLOAT_EQ(At(kRight).y, base - 49);
}

TEST_F(OfferGridsTest, AGoldGiftEndsOnItsFirstTestOnceItsDayHasPassedUnlessItsPageIsOpen) {
    OnPhone();
    Quillmoor_GoldGradePayDB::Init();
    OfferState::SetInt("GoldGradeShowData", 1);
    OfferState::SetInt("GoldGradePopData", 0);
    // Started a day and a second ago, while the game was closed.
    UserProfile::setOtherLocalStorage("GoldGradeGetTimeData", "2026-05-03 09:59:59");
    bool pageOpen = true;
    Quillmoor_GoldGradePayOutTime::PageOpen = [&pageOpen] { return pageOpen; };
    BuildGrids();
    Frames(Seconds(2));
    EXPECT_EQ(Quillmoor_GoldGradePayDB::GetGoldGradeShowState(), 1) << "the open page holds it";
    EXPECT_TRUE(Shown(kRight + "/TimePayGiftCode/TimePayGift"));
    pageOpen = false;
    Frames(1);
    EXPECT_EQ(Quillmoor_GoldGradePayDB::GetGoldGradeShowState(), 0);
    EXPECT_EQ(Quillmoor_GoldGradePayDB::GetGoldGradePopState(), 0) << "cooling until the new-day handler";
    EXPECT_FALSE(Shown(kRight + "/TimePayGiftCode/TimePayGift"));
}

// The key store's weekly refresh beside the grids: a refresh time whose week has passed is
// renewed (with the lapsed periods reset) within the object's first second, not while the
// key-store popup is open, and never while the key store is closed to the player.
TEST_F(OfferGridsTest, TheKeyStoreRefreshesWithinItsFirstSecondOnceItsWeekHasPassed) {
    OnPhone();
    using K = Quillmoor_KeyStorePayDB;
    using T = Quillmoor_KeyStorePayOutTime;
    auto refreshTime = [] { return LocalDateTime::Parse(UserProfile::getOtherLocalStorage(K::kRefreshTime))->ToString(); };
    const std::string now = LocalDateTime::FromFields(2026, 5, 4, 10).ToString();
    const std::string old = LocalDateTime::FromFields(2026, 4, 27, 9).ToString();
    UserProfile::setOtherLocalStorage(K::kRefreshTime, old);
    K::SetSimpleStateKeyStore(1, 1, false);
    BuildGrids();
    EXPECT_EQ(refreshTime(), now);
    EXPECT_EQ(K::GetSimpleStateKeyStore(1), 0) << "the lapsed day's pack is buyable again";
    // Next: 00:00 of the 11th, 6 days and 14 hours away.
    EXPECT_NEAR(T::KeyStoreTimeCountDown(), 6 * 86400 + 14 * 3600, 1.0);

    bool popupOpen = true;
    T::PopupOpen = [&popupOpen] { return popupOpen; };
    UserProfile::setOtherLocalStorage(K::kRefreshTime, old);
    T::CalcuSubTime();
    Frames(Seconds(2));
    EXPECT_EQ(refreshTime(), old) << "the open popup refreshes by its own clock";
    popupOpen = false;
    Frames(1);
    EXPECT_EQ(refreshTime(), now) << "tested again on the next frame";

    // A new player has not reached the key store: nothing runs.
    Quillmoor_ActionLimitDB::GetInstance().Init();
    ASSERT_FALSE(Quillmoor_ActionLimitDB::GetInstance().JudgeLimit("KeyStorePay"));
    UserProfile::setOtherLocalStorage(K::kRefreshTime, old);
    T::CalcuSubTime();
    Frames(Seconds(2));
    EXPECT_EQ(refreshTime(), old);
}

// The right grid carries the lobby's gift clock: the running gifts' countdown objects register
// their time left on their first frame, the clock under the time-gift button shows the gift
// ending first, and a bought or ended gift leaves it.
TEST_F(OfferGridsTest, TheRunningGiftsShowOnTheLobbyClockUntilBoughtOrEnded) {
    OnPhone();
    Quillmoor_GoldGradePayDB::Init();
    Quillmoor_EvoGradePayDB::Init();
    OfferState::SetInt("GoldGradeShowData", 1);
    OfferState::SetInt("GoldGradePopData", 0);
    UserProfile::setOtherLocalStorage("GoldGradeGetTimeData", "2026-05-04 08:00:00");  // 22 h left
    OfferState::SetInt("EvoGradeShowData", 1);
    OfferState::SetInt("EvoGradePopData", 0);
    UserProfile::setOtherLocalStorage("EvoGradeGetTimeData", "2026-05-03 12:30:00");  // 2 h 30 left
    BuildGrids();
    Quillmoor_TimeGiftPayIcon* clock = Quillmoor_TimeGiftPayIcon::Instance().Get();
    ASSERT_NE(clock, nullptr) << "the grid builds the lobby's clock";
    const std::string face = kRight + "/TimePayGiftCode/TimePayGift/TimeGiftPayIcon/TimeGiftClock";
    EXPECT_TRUE(Shown(face));
    EXPECT_EQ(clock->NowTimeDownName(), "EvoGradePay");
    EXPECT_EQ(clock->ClockLabels.front()->Text().substr(0, 5), "02:29");

    Quillmoor_EvoGradePayOutTime::Instance()->DealBuy();
    Frames(Seconds(1.1f));
    EXPECT_EQ(clock->NowTimeDownName(), "GoldGradePay") << "the bought gift left the clock";
    EXPECT_EQ(clock->ClockLabels.front()->Text().substr(0, 5), "21:59");

    Quillmoor_GoldGradePayOutTime::Instance()->DealOverShow();
    EXPECT_FALSE(clock->Running()) << "the ended gift left it too: nothing has time left";
    EXPECT_FALSE(Shown(face));
}

TEST_F(OfferGridsTest, TheSpiritGiftMayPopAgainADayAfterItsStartWhetherBoughtOrNot) {
    OnPhone();
    Quillmoor_SpriterRainPayDB::Init();
    OfferState::SetInt("SpriterRainShowData", 0);
    OfferState::SetInt("SpriterRainPopData", 0);
    UserProfile::setOtherLocalStorage("SpriterRainGetTimeData", "2026-05-03 10:00:02");
    BuildGrids();
    Quillmoor_SpriterRainPayOutTime* timer = Quillmoor_SpriterRainPayOutTime::Instance().Get();
    ASSERT_NE(timer, nullptr);
    EXPECT_TRUE(timer->CountingNewPop());
    Frames(Seconds(1));
    EXPECT_EQ(Quillmoor_SpriterRainPayDB::GetSpriterRainPopState(), 0);
    Frames(Seconds(2));
    EXPECT_EQ(Quillmoor_SpriterRainPayDB::GetSpriterRainPopState(), 1);
    EXPECT_EQ(Quillmoor_SpriterRainPayDB::GetSpriterRainIndex(), -1);
    EXPECT_FALSE(timer->CountingNewPop());
}

}  // namespace
}  // namespace qm::test
