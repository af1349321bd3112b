#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "battle_test_support.h"
#include "platform/render/Screenshot.h"
#include "platform/ui/Label.h"
#include "platform/core/Application.h"
#include "platform/device/DeviceServices.h"
#include "platform/device/JavaBridge.h"
#include "sdk/OrsinaSDKForAndroid.h"
#include "sdk/OrsinaSDKManager.h"
#include "sdk/OrsinaSDK_AndroidUtil.h"
#include "shell/popups/PopupTemplates.h"
#include "tests/battle/battle_registration_support.h"
#include "framework/core/StandInCalls.h"

namespace qm::test {
namespace {

// The board with its popup and store nests, the popup templates and a listener that counts
// the revives the popup raises.
class RevivePopupTest : public BoardTest {
protected:
    void SetUp() override {
        BoardTest::SetUp();
        HintsOff();
        RegisterBattleScreens();
        PopupTemplates::EnsureRegistered();
        OpenBoard();
        board->PopupNest = GameObject::Create("PopupNest", root).Get()->GetHandle();
        board->StoreNest = GameObject::Create("StoreNest", root).Get()->GetHandle();
        revived = Events::Instance()->On_Revived.Subscribe([this] { ++revives; });
    }
    void TearDown() override {
        revived = {};
        BoardTest::TearDown();
    }

    // Opens the offer and plays its entrance.
    UI_RevivePopup* Offer() {
        auto* p = PopupHelper::LoadPopup<UI_RevivePopup>(Enums::Popups::RevivePopup, board->PopupNest.Get());
        Frames(40);
        return p;
    }
    GameObject* Child(const Handle<GameObject>& nest, Enums::Popups kind) const {
        return nest ? nest->FindChild(Enums::ToString(kind)) : nullptr;
    }

    Subscription revived;
    int revives = 0;
};

TEST_F(RevivePopupTest, ThePriceDoublesWithEveryReviveOfTheBattle) {
    const int prices[] = {100, 200, 400, 800, 1600};
    for (int count = 0; count < 5; ++count) {
        UI_RevivePopup::RevivedCount = count;
        EXPECT_EQ(UI_RevivePopup::cost(), prices[count]) << count;
    }
    Tuning::ReviveCost = 150;
    UI_RevivePopup::RevivedCount = 2;
    EXPECT_EQ(UI_RevivePopup::cost(), 600);
}

TEST_F(RevivePopupTest, GemsPayTheReviveAtTheDoubledPriceAndTooFewOpenTheShopChargingNothing) {
    UserProfile::SetGems(300);
    UI_RevivePopup* p = Offer();
    ASSERT_NE(p, nullptr);
    EXPECT_TRUE(UI_RevivePopup::IsOn);
    EXPECT_EQ(p->gemCostLabels[0]->Text(), "100");
    EXPECT_EQ(p->gemHudLabels[0]->Text(), "300");
    EXPECT_TRUE(p->reviveHighlight->ActiveSelf());
    p->ReviveClicked();
    p->ReviveClicked();  // once
    Frames(60);
    EXPECT_EQ(UserProfile::Gems(), 200);
    EXPECT_EQ(UI_RevivePopup::RevivedCount, 1);
    EXPECT_EQ(revives, 1);
    EXPECT_EQ(Child(board->PopupNest, Enums::Popups::RevivePopup), nullptr) << "destroyed after the flash";
    EXPECT_FALSE(UI_RevivePopup::IsOn);

    // The second defeat asks 200; with 199 nothing is charged and the shop opens.
    UserProfile::SetGems(199);
    p = Offer();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->gemCostLabels[0]->Text(), "200");
    EXPECT_FALSE(p->reviveHighlight->ActiveSelf());
    EXPECT_EQ(p->gemCostLabels[0]->GetColor(), (Color{1, 0, 0, 1}));
    p->ReviveClicked();
    Frames(5);
    EXPECT_EQ(UserProfile::Gems(), 199);
    EXPECT_EQ(UI_RevivePopup::RevivedCount, 1);
    EXPECT_EQ(revives, 1);
    GameObject* shop = Child(board->StoreNest, Enums::Popups::ShopPopup);
    ASSERT_NE(shop, nullptr);

    // Gems bought in the shop: when it closes the offer comes back, payable.
    UserProfile::SetGems(1000);
    Destroy(shop);
    Frames(30);
    EXPECT_EQ(p->gemHudLabels[0]->Text(), "1,000");
    EXPECT_TRUE(p->reviveHighlight->ActiveSelf());
    EXPECT_EQ(p->gemCostLabels[0]->GetColor(), p->gemColor);
    p->ReviveClicked();
    Frames(60);
    EXPECT_EQ(UserProfile::Gems(), 800);
    EXPECT_EQ(UI_RevivePopup::RevivedCount, 2);
    EXPECT_EQ(revives, 2);
}

TEST_F(RevivePopupTest, AVideoRevivesOncePerLevelThroughThePublisherVideo) {
    // The phone: the Java side plays the video and answers the receiver object.
    Application::SetPlatform(RuntimePlatform::Android);
    JavaBridge::SetHandler(OrsinaSDK_AndroidUtil::kJsUtilClass, "callPay", [](const JavaBridge::Args&) {
        return JavaValue{};
    });
    OrsinaSDKManager::GetInstance()->SetSdk(std::make_shared<OrsinaSDKForAndroid>());
    OrsinaSDK_AndroidUtil::GetInstance();
    DeviceServices::InstallFrameHooks();  // Java replies arrive with the frames
    auto answer = [](int flag) {
        JavaBridge::SendMessage(OrsinaSDK_AndroidUtil::kReceiverObjectName, OrsinaSDK_AndroidUtil::kReceiverMethod,
                                R"({"code":2200,"flag":)" + std::to_string(flag) + "}");
    };
    auto* manager = GameObject::Create("GeneralManager").Get()->AddComponent<GeneralManager>();
    ASSERT_NE(manager, nullptr);
    Frames(1);
    UserProfile::SetGems(0);
    GeneralManager::ReviveADNum = 1;
    UI_RevivePopup* p = Offer();
    ASSERT_NE(p, nullptr);
    EXPECT_TRUE(p->videoButton->ActiveSelf());
    EXPECT_FALSE(p->canelButton->ActiveSelf());

    // A skipped video: no revive, the mask lifts, the video stays offered.
    p->ReviveADClicked();
    EXPECT_TRUE(p->Mask->ActiveSelf());
    ASSERT_TRUE(OrsinaSDKManager::RewardVideoPending());
    EXPECT_EQ(JavaBridge::CountCalls(OrsinaSDK_AndroidUtil::kJsUtilClass, "callPay"), 1);
    answer(0);
    Frames(90);
    EXPECT_EQ(revives, 0);
    EXPECT_FALSE(p->Mask->ActiveSelf());
    EXPECT_EQ(GeneralManager::ReviveADNum, 1);

    // Two taps while the video plays: the second is refused and leaves nothing waiting
    // beside the first; one watched video revives once; the count and the next price go up.
    p->ReviveADClicked();
    Frames(30);
    p->ReviveADClicked();
    EXPECT_EQ(JavaBridge::CountCalls(OrsinaSDK_AndroidUtil::kJsUtilClass, "callPay"), 2);
    EXPECT_TRUE(GeneralManager::WaitForAds) << "the first video still waits for its answer";
    answer(1);
    Frames(120);
    EXPECT_EQ(revives, 1);
    EXPECT_EQ(UI_RevivePopup::RevivedCount, 1);
    EXPECT_EQ(GeneralManager::ReviveADNum, 0);
    EXPECT_EQ(UserProfile::Gems(), 0);
    // A repeated answer finds nothing waiting.
    answer(1);
    Frames(60);
    EXPECT_EQ(revives, 1);

    // The next defeat of the level offers no video.
    p = Offer();
    ASSERT_NE(p, nullptr);
    EXPECT_FALSE(p->videoButton->ActiveSelf());
    EXPECT_TRUE(p->canelButton->ActiveSelf());
    EXPECT_EQ(p->gemCostLabels[0]->Text(), "200");
    DeviceServices::RemoveFrameHooks();
    Application::SetPlatform(RuntimePlatform::Desktop);
}

TEST_F(RevivePopupTest, GivingUpLeadsToTheResults) {
    LevelManager::DeadEnemies.push_back(Handle<Enemy>());
    UI_RevivePopup* p = Offer();
    ASSERT_NE(p, nullptr);
    p->GiveUpClicked();
    Frames(30);
    EXPECT_TRUE(LevelManager::DeadEnemies.empty());
    EXPECT_NE(Child(board->PopupNest, Enums::Popups::ResultsPopup), nullptr);
    EXPECT_EQ(Child(board->PopupNest, Enums::Popups::RevivePopup), nullptr);
    EXPECT_EQ(revives, 0);
}

// A picture of the offer, drawn headless (QM_SHOT_DIR, else the temporary folder).
TEST_F(RevivePopupTest, ScreenshotOfTheOffer) {
    const char* dir = std::getenv("QM_SHOT_DIR");
    const auto folder = dir ? std::filesystem::path(dir) : std::filesystem::temp_directory_path();
    UserProfile::SetGems(1250);
    ASSERT_NE(Offer(), nullptr);
    Frames(60);
    const std::string shot = (folder / "quillmoor_revive.png").string();
    ASSERT_TRUE(Screenshot::Save(shot));
    EXPECT_GT(std::filesystem::file_size(shot), 1000u);
}

}  // namespace
}  // namespace qm::test
