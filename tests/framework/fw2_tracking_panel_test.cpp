/*
 * Drives the debug inspector through queued touches and direct calls. The fixture creates a UI
 * root and fetches the manager; the tests then follow the corner gesture from counted touches to
 * an opened panel, and work that panel's buttons against the shared storage. The panel's static
 * instance() is null while it is closed, so it serves as the open or closed probe.
 */
#include "tests/framework/fw2_test_support.h"

#if QM_DEBUG_TOOLS
#include "framework/ui/OrsinaSDK_BuriedPointInfoManager.h"
#include "framework/ui/OrsinaSDK_BuriedPointInfoPanel.h"
#include "framework/ui/OrsinaSDK_CanvasDontDestory.h"
#include "framework/storage/OrsinaSDK_StorageMgr.h"
#include "platform/ui/Label.h"

namespace qm::test {

class Fw2Inspector : public Fw2Test {
protected:
    void SetUp() override {
        Fw2Test::SetUp();
        OrsinaSDK_GlobalValue::SetIsAudit(false);
        UIRoot::Create("UI Root");
        manager = OrsinaSDK_CanvasDontDestory::GetInstance()->GetOtherInstance<OrsinaSDK_BuriedPointInfoManager>();
    }
    // One touch in the top-left corner (y up), each in frames of its own.
    static void CornerTouch() {
        Input::QueuePointerDown({50, 1230});
        Input::QueuePointerUp({50, 1230});
        Frames(2);
    }
    OrsinaSDK_BuriedPointInfoManager* manager = nullptr;
};

TEST_F(Fw2Inspector, FifteenCornerTouchesWithinTheWindowOpenIt) {
    for (int i = 0; i < 14; ++i) CornerTouch();
    EXPECT_EQ(OrsinaSDK_BuriedPointInfoPanel::instance(), nullptr);
    // Fourteen is one short of the threshold, so the count must still stand; the fifteenth touch
    // opens the panel and sets it back to 0.
    EXPECT_EQ(manager->touchTimes(), 14);
    CornerTouch();
    ASSERT_NE(OrsinaSDK_BuriedPointInfoPanel::instance(), nullptr);
    EXPECT_EQ(manager->touchTimes(), 0);
}

TEST_F(Fw2Inspector, HeldTouchCountsOnceAndTheWindowRunsOut) {
    Input::QueuePointerDown({50, 1230});
    Frames(10);
    EXPECT_EQ(manager->touchTimes(), 1);
    Input::QueuePointerUp({50, 1230});
    Frames(1);
    for (int i = 0; i < 5; ++i) CornerTouch();
    EXPECT_EQ(manager->touchTimes(), 6);
    // Holding added 1 and the five taps 5. These 2.6 s alone outlast the window, whatever the
    // earlier frames took.
    RunFor(2.6);  // 2.5 s after the first touch
    EXPECT_EQ(manager->touchTimes(), 0);
    // Touches outside the corner do not count.
    Input::QueuePointerDown({300, 1230});
    Input::QueuePointerUp({300, 1230});
    Frames(2);
    EXPECT_EQ(manager->touchTimes(), 0);
}

TEST_F(Fw2Inspector, PanelListsKeysAndItsActionsWork) {
    auto& storage = OrsinaSDK_StorageMgr::GetInstance();
    storage.SetString(OrsinaSDK_GlobalValue::Key_Gold, "5");
    storage.SetInt("other", 3);
    manager->ShowBuriedPointBtn(true);
    ASSERT_NE(manager->showBuriedPointInfoBtnObj(), nullptr);
    manager->ShowLogBtn(true);
    manager->ShowBuriedPointInfoPanel();
    auto* panel = OrsinaSDK_BuriedPointInfoPanel::instance();
    ASSERT_NE(panel, nullptr);
    EXPECT_FALSE(manager->showBuriedPointInfoBtnObj()->ActiveSelf());
    GameObject* rows = panel->itemPa.Get();
    ASSERT_EQ(rows->ChildCount(), 1);  // only the listed key
    EXPECT_EQ(rows->Child(0)->GetComponent<OrsinaSDK_BuriedPointInfoItem>()->edi_val()->Text(), "5");
    panel->tog_isShowAllKeyBtn = true;
    panel->ShowStorageInfo();
    // The registry holds at least the gold key and "other", which the short list left out.
    EXPECT_EQ(rows->ChildCount(), static_cast<int>(storage.GetAllKey().Entries().size()));
    EXPECT_GE(rows->ChildCount(), 2);
    panel->edi_AddGoldVal->SetText("12");
    panel->ButtonClick("addCoin");
    // The balance reads 12 and not 17, so the "5" stored as text above does not enter the sum.
    EXPECT_EQ(OrsinaSDK_CoinData::coin(), 12);
    // Trailing text rejects the whole entry; reading just the leading 12 would give 24.
    panel->edi_AddGoldVal->SetText("12x");
    panel->ButtonClick("addCoin");
    EXPECT_EQ(OrsinaSDK_CoinData::coin(), 12);
    panel->ButtonClick("changeTestVideoStatue");
    EXPECT_TRUE(OrsinaSDK_GlobalValue::isTestVideo());
    EXPECT_EQ(panel->lab_videoTestStatue->Text(), "Test");
    manager->ShowLogBtn(false);
    // The removed button is gone after a frame, and the other button must survive it.
    Frames(1);
    EXPECT_EQ(manager->showLogBtnObj(), nullptr);
    EXPECT_NE(manager->showBuriedPointInfoBtnObj(), nullptr);
    // Closing also brings back the button that opening had hidden.
    panel->ButtonClick("close");
    Frames(1);
    EXPECT_EQ(OrsinaSDK_BuriedPointInfoPanel::instance(), nullptr);
    EXPECT_TRUE(manager->showBuriedPointInfoBtnObj()->ActiveSelf());
}

}  // namespace qm::test
#endif
