// Free claims that open the reward popup (a month card's day, a battle pass reward, a growth
// fund reward, an online gift, a spend milestone), as the game opens their screens: a run
// killed between the tap and the reward popup's grant keeps the reward claimable with nothing
// granted, one killed after the grant keeps both; a second tap before the grant claims nothing
// more; and a claim made while a paid order waits in the hand-over leaves that order to its
// own grant, which comes once, and so does a purchase granted with payments switched off.
#include <signal.h>
#include <unistd.h>

#include <functional>
#include <sstream>
#include <string>

#include "data/HeroDB.h"
#include "data/Quillmoor_ItemForGame.h"
#include "data/Tuning.h"
#include "offers/catalogue/packs/Quillmoor_FirstPayDB.h"
#include "offers/catalogue/packs/Quillmoor_PassPayDB.h"
#include "offers/catalogue/packs/Quillmoor_TotalPayDB.h"
#include "offers/catalogue/tables/Quillmoor_NewUserRewardDB.h"
#include "offers/catalogue/tables/GrowthFundDB.h"
#include "offers/catalogue/tables/Quillmoor_OnLineDB.h"
#include "offers/catalogue/tables/Quillmoor_UpUpDB.h"
#include "offers/popups/cards/UI_CardPayPopup.h"
#include "offers/popups/funds/GrowFundItem.h"
#include "offers/popups/funds/UI_GrowthFundPopup.h"
#include "offers/popups/newuser/UI_NewUserGiftPopup.h"
#include "offers/popups/online/UI_OnLineGiftItem.h"
#include "offers/popups/online/UI_OnLineGiftPopup.h"
#include "offers/popups/pass/PassPayCell.h"
#include "offers/popups/pass/UI_PassPayGiftPopup.h"
#include "offers/popups/totalpay/UI_TotalPayGiftItem.h"
#include "offers/popups/totalpay/UI_TotalPayGiftPopup.h"
#include "profile/SaveLoadManager.h"
#include "sdk/OrsinaSDK_GrantedOrders.h"
#include "tests/offers/offer_popup_test_support.h"
#include "tests/offers/single_pack_test_support.h"
#include "tests/sdk/forked_round.h"
#include "tests/shell/pay_round_store.h"

namespace qm::test {
namespace {

using S = Enums::ScreenState;
using Pass = Quillmoor_PassPayDB;
using Fund = GrowthFundDB;
using Online = Quillmoor_OnLineDB;
using Milestones = Quillmoor_TotalPayDB;

// One kind of claim: how its reward is made claimable, the screen its button is on, the
// button's handler, whether the reward is claimable, the currency it grants and how much, and
// whether the screen shows it claimed.
struct Claim {
    const char* name;
    std::function<void()> prepare;
    S screen;
    std::function<void()> tap;
    std::function<bool()> claimable;
    std::function<int()> currency;
    int gain;
    std::function<bool()> shownClaimed;
};

GameObject* CardButton(const char* name) {
    return GameObject::Find(std::string("UI Root/Camera/PopupNest/CardPayPopup/ContentFader/Window/MonthCard/") + name);
}

bool ActiveChild(const GameObject* o, const char* child) {
    const GameObject* c = o ? o->FindChild(child) : nullptr;
    return c && c->ActiveSelf();
}

// The shown cell's reward item of a pass level or fund row, under a list's wrap.
template <class Cell>
GameObject* ListItem(const std::string& popup, int id, const char* column) {
    GameObject* wrap = GameObject::Find(popup + "/ContentFader/Window/ListAnchor/List/Wrap");
    if (!wrap) return nullptr;
    for (const auto& child : wrap->Children()) {
        auto* cell = child->GetComponent<Cell>();
        if (cell && child->ActiveInHierarchy() && cell->_data.id == id) return child->FindChild(column);
    }
    return nullptr;
}

// The row of a gift id under a popup's parent of rows.
template <class Row>
GameObject* RowOf(GameObject* parent, int id) {
    if (!parent) return nullptr;
    for (const auto& child : parent->Children()) {
        auto* row = child->GetComponent<Row>();
        if (row && child->ActiveInHierarchy() && row->giftID == id) return child.get();
    }
    return nullptr;
}

const std::string kPassPopup = "UI Root/Camera/PopupNest/PassPayPopup";
const std::string kFundPopup = "UI Root/Camera/PopupNest/GrowthFundPopup";

const Claim kClaims[] = {
    {"the month card's day",
     [] {
         Quillmoor_MonthCardPayDB::BuyMonthCard();
         Quillmoor_MonthCardPayDB::setCanGetMonthCardDay(true);
     },
     S::CardPay, [] { UI_CardPayPopup::Instance()->MonthGetRewardClicked(); },
     [] { return Quillmoor_MonthCardPayDB::getCanGetMonthCardDay(); }, [] { return UserProfile::Gems(); },
     Tuning::MonthCardReward_Daily,
     [] {
         GameObject* claimed = CardButton("AlreadGetButton");
         GameObject* get = CardButton("GetButton");
         return claimed && claimed->ActiveInHierarchy() && !(get && get->ActiveInHierarchy());
     }},
    {"a battle pass reward",
     [] {
         UserProfile::SetLevelProgress(Enums::ModeType::Light, Enums::StageType{},
                                       std::vector<UserProfile::LevelProgress>(12));
         Pass::CheckData();
     },
     S::PassPay, [] { UI_PassPayGiftPopup::Instance()->GetSimpleReward(1, 1, Enums::MatchDBPassPayGiftType::free); },
     [] { return Pass::GetPassPayStageLevelItemRewardState(1, 1, 0) == 1; }, [] { return UserProfile::Gold(); }, 500,
     [] { return ActiveChild(ListItem<PassPayCell>(kPassPopup, 1, "Free"), "Claimed"); }},
    {"a growth fund reward", [] {}, S::GrowthFund,
     [] { UI_GrowthFundPopup::Instance()->GetSimpleReward(0, 1, Enums::MatchDBGrowthFundType::free); },
     [] { return Fund::GetGrowthFundRewardState(0, 5, 0) == 1; }, [] { return UserProfile::Gems(); }, 10,
     [] { return ActiveChild(ListItem<GrowFundItem>(kFundPopup, 1, "Free"), "Claimed"); }},
    {"an online gift",
     [] {
         UserProfile::setOtherLocalStorage(Online::kAccumulated, "0");
         Online::setOnLineReWard(1, 1);
     },
     S::OnLine, [] { UI_OnLineGiftPopup::Instance()->OutPopup(1); },
     [] { return Online::GetSimpleStateOnLineReward(1) == 1; }, [] { return UserProfile::Gems(); }, 10,
     [] {
         GameObject* cell = GameObject::Find("UI Root/Camera/PopupNest/OnLinePopup/ContentFader/Window/Items/Gift1");
         UI_OnLineGiftItem* item = cell ? cell->GetComponent<UI_OnLineGiftItem>() : nullptr;
         return item && item->readlyGameObject && item->readlyGameObject->ActiveSelf();
     }},
    {"a spend milestone",
     [] {
         UserProfile::SetTotalPay(12);
         Milestones::CheckData();
     },
     S::TotalPay, [] { UI_TotalPayGiftPopup::Instance()->OutPopup(1); },
     [] { return Milestones::GetSimpleStateTotalPayReward(1) == 1; }, [] { return UserProfile::Gems(); }, 50,
     [] {
         GameObject* row = RowOf<UI_TotalPayGiftItem>(
             GameObject::Find("UI Root/Camera/PopupNest/TotalPayPopup/ContentFader/Window/ListAnchor/List/Wrap"), 1);
         return ActiveChild(row, "ReadyButton") && !ActiveChild(row, "GetButton");
     }},
};

class ClaimTest : public OfferPopupTest {
protected:
    void SetUp() override {
        OfferPopupTest::SetUp();
        UserProfile::SetXPLevel(10);
        LoadTables();
    }
    void TearDown() override {
        Quillmoor_ItemForGame::ResetForTests();
        Pass::ResetForTests();
        Fund::ResetForTests();
        Online::ResetForTests();
        Milestones::ResetForTests();
        OfferPopupTest::TearDown();
    }
    // The tables and offer states as a start of the game reads them from the profile.
    static void LoadTables() {
        Quillmoor_PayConfig::Init();
        Quillmoor_ItemForGame::ResetForTests();
        Quillmoor_ItemForGame::GetInstance().Init();
        HeroDB::Init();
        Quillmoor_MonthCardPayDB::ResetForTests();
        Quillmoor_MonthCardPayDB::Init();
        Pass::ResetForTests();
        Pass::Init();
        Fund::ResetForTests();
        Fund::Init();
        Online::ResetForTests();
        Online::Init();
        Milestones::ResetForTests();
        Milestones::Init();
    }
    void OpenScreen(const Claim& c) {
        StateManager::GoTo(c.screen);
        Frames(Seconds(0.8f));  // past the rows' fade-in
    }
    // The star-up gift 1 paid for on the phone (order "ORD-UP1"), its popup waiting to open the
    // reward popup for it, the order in the hand-over; the player's gems and gold before it.
    struct Before {
        int gems, gold;
    };
    Before PayStarUpGiftOne() {
        Quillmoor_UpUpDB::Init();
        Quillmoor_FirstPayDB::Init();
        EXPECT_GE(Quillmoor_UpUpDB::ShootUpHero(), 0);
        if (auto hero = HeroDB::GetData(Quillmoor_UpUpDB::ShootUpHero())) hero->Stars = 0;
        for (int g = 1; g <= 5; ++g) Quillmoor_UpUpDB::SetDailTimePayLocal("ShootUpData" + std::to_string(g), 0);
        OnPhone();
        manager = GameObject::Create("GeneralManager")->AddComponent<GeneralManager>();
        StateManager::GoTo(S::FirstPay);
        Frames(Seconds(0.6f));
        const std::string shootUp = "UI Root/Camera/PopupNest/ShootUpPopUp/ContentFader/buyReward";
        EXPECT_TRUE(Shown(shootUp));
        const Before before{UserProfile::Gems(), UserProfile::Gold()};
        TapOn(shootUp);
        JavaSide::Reply(JavaSide::Pay(1, PayId(Purchaser::kProductIDShootUp()[0]), "ORD-UP1"));
        Frames(1);
        EXPECT_EQ(GeneralManager::PayOrderId, "ORD-UP1") << "the order waits in the hand-over for its reward popup";
        return before;
    }
    // After the star-up popup's close delay its own reward popup grants gift 1 once: its gems
    // and record, the order recorded and acknowledged, the hand-over empty; gold as given.
    void ExpectStarUpGrantedOnce(const Before& before, int gold) {
        Frames(Seconds(0.3f));
        EXPECT_TRUE(OrsinaSDK_GrantedOrders::WasGranted("ORD-UP1"));
        EXPECT_EQ(acks, 1);
        EXPECT_EQ(Quillmoor_UpUpDB::getFirstPayLocal(1), 1);
        EXPECT_EQ(UserProfile::Gems(), before.gems + 60) << "gift 1's gems, once";
        EXPECT_EQ(UserProfile::Gold(), gold);
        EXPECT_TRUE(GeneralManager::PayOrderId.empty());
    }
    GeneralManager* manager = nullptr;
};

// Where a run dies: once the tap's own saves are on the disk but before the reward popup's
// first frame, or once its grant is on the disk.
enum class KillAt { BeforeGrant, AfterGrant };

// Each run of the game is a forked process, and the test's own process runs no frames between
// them: what a run saw comes back as lines, "state CLAIMABLE CURRENCY".
class ClaimKill : public ClaimTest {
protected:
    static void WriteState(int out, const Claim& c) {
        WriteLine(out, "state " + std::to_string(c.claimable() ? 1 : 0) + " " + std::to_string(c.currency()));
    }
    // A run that makes the reward claimable, saves, claims it and is killed at `at`.
    void Killed(const Claim& c, KillAt at, int out) {
        Log::SetEnabled(false);
        OpenRoundStore(dir);
        UserProfile::SetXPLevel(10);
        LoadTables();
        c.prepare();
        UserProfile::Save();
        SaveLoadManager::WaitUntilDurable();
        WriteState(out, c);
        OpenScreen(c);
        c.tap();
        if (at == KillAt::AfterGrant) Frames(2);
        SaveLoadManager::WaitUntilDurable();
        ::raise(SIGKILL);
    }
    // The next run: what it finds, then, when the reward is claimable, what its claim leaves.
    void Next(const Claim& c, int out) {
        Log::SetEnabled(false);
        OpenRoundStore(dir);
        LoadTables();
        WriteState(out, c);
        if (!c.claimable()) return;
        OpenScreen(c);
        c.tap();
        Frames(2);
        WriteState(out, c);
        Preferences::Close();
    }
    struct State {
        bool claimable;
        int currency;
    };
    static std::vector<State> States(const std::string& output) {
        std::vector<State> states;
        std::istringstream lines(output);
        for (std::string verb; lines >> verb;) {
            State s{};
            int claimable = 0;
            if (verb == "state" && lines >> claimable >> s.currency) {
                s.claimable = claimable != 0;
                states.push_back(s);
            }
        }
        return states;
    }

    ScopedTempFolder folder{"qm_claim_kill_"};
    const std::filesystem::path& dir = folder.path();
};

TEST_F(ClaimKill, AClaimAndItsGrantSurviveAKillTogetherOrNotAtAll) {
    for (const Claim& c : kClaims)
        for (KillAt at : {KillAt::BeforeGrant, KillAt::AfterGrant}) {
            const bool before = at == KillAt::BeforeGrant;
            SCOPED_TRACE(std::string(c.name) + (before ? ", killed before the grant" : ", killed after the grant"));
            std::filesystem::remove_all(dir);
            std::filesystem::create_directories(dir);
            const ForkedRound killed = RunForkedRound([&](int out) { Killed(c, at, out); });
            ASSERT_TRUE(killed.killed);
            const std::vector<State> first = States(killed.output);
            ASSERT_EQ(first.size(), 1u) << killed.output;
            ASSERT_TRUE(first[0].claimable);
            const int start = first[0].currency;

            const ForkedRound next = RunForkedRound([&](int out) { Next(c, out); });
            ASSERT_FALSE(next.killed);
            const std::vector<State> found = States(next.output);
            ASSERT_EQ(found.size(), before ? 2u : 1u) << next.output;
            EXPECT_EQ(found[0].claimable, before) << "the claim's record goes with its grant";
            EXPECT_EQ(found[0].currency, start + (before ? 0 : c.gain));
            if (before) {
                EXPECT_FALSE(found[1].claimable) << "the next run claims it";
                EXPECT_EQ(found[1].currency, start + c.gain) << "once";
            }
        }
}

TEST_F(ClaimTest, ASecondTapBeforeTheGrantClaimsNothingAndTheScreenShowsTheClaimOnceGranted) {
    for (const Claim& c : kClaims) {
        SCOPED_TRACE(c.name);
        c.prepare();
        OpenScreen(c);
        ASSERT_TRUE(c.claimable());
        const int start = c.currency();
        c.tap();
        c.tap();  // in the same frame, before the reward popup's first
        Frames(2);
        EXPECT_FALSE(c.claimable());
        EXPECT_EQ(c.currency(), start + c.gain) << "one grant";
        EXPECT_TRUE(c.shownClaimed());
        c.tap();  // claimed: nothing
        Frames(2);
        EXPECT_EQ(c.currency(), start + c.gain);
        CloseReward();
        StateManager::GoTo(S::MainLobby);
        Frames(Seconds(0.5f));
    }
}

// A redeem-code gift spent at the server while a claim waits for its grant is not refused:
// it opens once the claim is granted, and both are granted once.
TEST_F(ClaimTest, ARedeemGiftArrivingWhileAClaimWaitsOpensOnceThatClaimIsGranted) {
    const Claim& c = kClaims[0];
    c.prepare();
    OpenScreen(c);
    auto* manager = GameObject::Create("GeneralManager")->AddComponent<GeneralManager>();
    const int start = c.currency(), gold = UserProfile::Gold();
    c.tap();
    ASSERT_TRUE(GeneralManager::ClaimWaiting());
    manager->FreeCDKeyReward({{{"itemID", 2001}, {"num", 5}}});  // 5 gold
    Frames(3);
    EXPECT_EQ(c.currency(), start + c.gain) << "the claim, once";
    EXPECT_FALSE(c.claimable());
    EXPECT_EQ(UserProfile::Gold(), gold + 5) << "then the gift, once";
    EXPECT_FALSE(GeneralManager::ClaimWaiting());
    Frames(Seconds(0.5f));
    EXPECT_EQ(c.currency(), start + c.gain);
    EXPECT_EQ(UserProfile::Gold(), gold + 5);
}

// The star-up gift is paid for on the phone; while its popup waits to open the reward popup
// for it, a free redeem-code gift opens the reward popup. The gift's grant leaves the order in
// the hand-over: the ledger does not hold it and the payer does not hear of it until the
// star-up's own grant, which gives its gems and records the order once.
TEST_F(ClaimTest, AClaimMadeWhileAPaidOrderWaitsInTheHandOverLeavesThatOrderToItsOwnGrant) {
    const Before before = PayStarUpGiftOne();
    ASSERT_EQ(GeneralManager::PayOrderId, "ORD-UP1");
    ASSERT_FALSE(UI_RewardPopup::Instance);

    manager->FreeCDKeyReward({{{"itemID", 2001}, {"num", 5}}});  // 5 gold
    Frames(2);
    ASSERT_TRUE(UI_RewardPopup::Instance) << "the gift's reward popup";
    EXPECT_EQ(UserProfile::Gold(), before.gold + 5) << "the gift granted";
    EXPECT_FALSE(OrsinaSDK_GrantedOrders::WasGranted("ORD-UP1")) << "the gift records no order";
    EXPECT_EQ(acks, 0) << "nor acknowledges one";
    EXPECT_EQ(GeneralManager::PayOrderId, "ORD-UP1");
    EXPECT_EQ(Quillmoor_UpUpDB::getFirstPayLocal(1), 0) << "nor makes the star-up's own step";
    EXPECT_EQ(UserProfile::Gems(), before.gems);

    ExpectStarUpGrantedOnce(before, before.gold + 5);
}

// Payments are switched off while the star-up gift's paid order waits in the hand-over for its
// reward popup, and a new-user pack is bought then: it is granted without an order, through a
// reward popup of its own, and neither takes, records nor acknowledges the waiting order, nor
// runs its record. The star-up's own grant then gives its gems and its record once, records
// the order and acknowledges it after the commit.
TEST_F(ClaimTest, APurchaseWithPaymentsSwitchedOffLeavesAPaidOrderInTheHandOverToItsOwnGrant) {
    Quillmoor_UpUpDB::Init();
    Quillmoor_FirstPayDB::Init();
    Quillmoor_NewUserRewardDB::Table().Clear();
    ASSERT_TRUE(Quillmoor_NewUserRewardDB::Table().LoadText(
        R"([{"id":1,"ordmoney":18,"money":6,"reward":[)" + Row(Enums::ItemType::Gold, 700, -1) + "]}]", "test packs"));
    Quillmoor_NewUserRewardDB::saveNewUserReWard();
    const Before before = PayStarUpGiftOne();
    ASSERT_EQ(GeneralManager::PayOrderId, "ORD-UP1");
    ASSERT_TRUE(GeneralManager::PayOutStep);

    auto* pack = PopupHelper::LoadPopup<UI_NewUserGiftPopup>(Enums::Popups::NewUserPopup, nullptr);
    ASSERT_NE(pack, nullptr);
    Frames(1);
    java.integers["isOpenPay"] = 1;  // payments switched off, at once
    pack->buyGift();
    EXPECT_EQ(GeneralManager::PayOrderId, "ORD-UP1") << "the unpaid purchase leaves the hand-over as it was";
    EXPECT_TRUE(GeneralManager::PayOutStep);
    Frames(2);
    ASSERT_TRUE(UI_RewardPopup::Instance) << "the pack's reward popup";
    EXPECT_EQ(UserProfile::Gold(), before.gold + 700) << "the pack granted";
    EXPECT_EQ(Quillmoor_NewUserRewardDB::GetSimpleStateNewUserReward(1), 2) << "and recorded as bought";
    EXPECT_FALSE(OrsinaSDK_GrantedOrders::WasGranted("ORD-UP1")) << "the unpaid grant records no order";
    EXPECT_EQ(acks, 0) << "nor acknowledges one";
    EXPECT_EQ(GeneralManager::PayOrderId, "ORD-UP1");
    EXPECT_EQ(Quillmoor_UpUpDB::getFirstPayLocal(1), 0) << "nor makes the star-up's own record";
    EXPECT_EQ(UserProfile::Gems(), before.gems);

    ExpectStarUpGrantedOnce(before, before.gold + 700);
    EXPECT_FALSE(GeneralManager::PayOutStep);
}

}  // namespace
}  // namespace qm::test
