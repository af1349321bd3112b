// The lobby's gift button and the gift popup it opens, as the game loads them, through the
// frame loop: the checkpoint of a claim, the countdown of the next period, the refusal of an
// early tap.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "data/Tuning.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "results/UI_GiftPopup.h"
#include "results/UI_GiftWidget.h"
#include "shell/util/Core.h"
#include "sdk/OrsinaSDKManager.h"
#include "tests/offers/offer_popup_test_support.h"

namespace qm::test {
namespace {

// A platform object that records the checkpoints reported through it.
class RecordingPlatform : public OrsinaSDKBase {
public:
    void CustomEventDot(const std::string& key) override { dots.push_back(key); }
    std::vector<std::string> dots;
};

// The recorder is installed anew for each test, so its list starts empty, and the fixture shares
// ownership to read it after handing it over. The XP level is set before the lobby opens and the
// button is built.
class GiftWidgetTest : public OfferPopupTest {
protected:
    void SetUp() override {
        OfferPopupTest::SetUp();
        platform = std::make_shared<RecordingPlatform>();
        OrsinaSDKManager::GetInstance()->SetSdk(platform);
        UserProfile::SetXPLevel(Tuning::GiftXpLevelRequirement);
        StateManager::GoTo(Enums::ScreenState::MainLobby);
        Frames(1);
    }
    // The frame after the build lets the button update once before a test reads its state.
    UI_GiftWidget* Place() {
        UI_GiftWidget* widget = UI_GiftWidget::Build(*Find("UI Root"));
        Frames(1);
        return widget;
    }
    // A sprite under an inactive parent counts as hidden, and so does an empty handle.
    static bool Showing(const Handle<Sprite>& s) { return s && s->gameObject().ActiveInHierarchy(); }
    std::shared_ptr<RecordingPlatform> platform;
};

TEST_F(GiftWidgetTest, ATapOnTheDueGiftOpensItAndTheButtonCountsDownTheNextPeriod) {
    UI_GiftWidget* widget = Place();
    ASSERT_NE(widget, nullptr);
    EXPECT_TRUE(Showing(widget->notificationIcon)) << "the first gift at the XP requirement is due";
    EXPECT_FALSE(Showing(widget->labelBg));
    // The stocks are read before the tap, because the gift is granted while the popup opens.
    const int gold = UserProfile::Gold(), gems = UserProfile::Gems(), keys = UserProfile::Keys();
    TapOn("UI Root/GiftWidget/Icon");
    EXPECT_EQ(std::count(platform->dots.begin(), platform->dots.end(), "onlineRewards"), 1);
    EXPECT_EQ(StateManager::ScreenState(), Enums::ScreenState::Gift);
    Frames(Seconds(1));
    ASSERT_TRUE(UI_GiftPopup::Instance);
    // A drop may be of a kind outside these three stocks, such as a material, so a drawn kind also
    // counts as proof.
    EXPECT_TRUE(UserProfile::Gold() != gold || UserProfile::Gems() != gems || UserProfile::Keys() != keys ||
                dynamic_cast<UI_GiftPopup*>(UI_GiftPopup::Instance.Get())->dropType != Enums::ItemType::None)
        << "the gift was drawn and granted";
    // The button counts the next period down, and does not turn ready again.
    for (int second = 0; second < 3; ++second) {
        SCOPED_TRACE(second);
        EXPECT_FALSE(Showing(widget->notificationIcon));
        EXPECT_TRUE(Showing(widget->labelBg));
        // A fresh light period is 10800 seconds and the loop looks at it within its first few, so
        // 10790 leaves room for the frames run since the claim.
        EXPECT_GT(widget->_remaining, 3 * 3600 - 10);
        // The expected text goes through the same formatter as the profile's remaining time, so
        // the check holds whatever the format.
        EXPECT_EQ(widget->label->Text(), Core::TimerFromSeconds(UserProfile::HourlyGiftSecs()));
        Frames(Seconds(1));
    }
}

TEST_F(GiftWidgetTest, AnEarlyTapFlashesRedAndOpensNothing) {
    // Restarting the period before the button is built makes it start out counting down instead of
    // ready.
    UserProfile::ResetHourlyGift();
    UI_GiftWidget* widget = Place();
    ASSERT_NE(widget, nullptr);
    Frames(Seconds(0.5f));
    EXPECT_FALSE(Showing(widget->notificationIcon));
    EXPECT_GT(widget->_remaining, 0);
    TapOn("UI Root/GiftWidget/Icon");
    // A refused tap must not report the checkpoint, which marks a claim.
    EXPECT_EQ(std::count(platform->dots.begin(), platform->dots.end(), "onlineRewards"), 0);
    EXPECT_EQ(StateManager::ScreenState(), Enums::ScreenState::MainLobby);
    const Color flash = widget->icon->GetColor();
    // White has equal red and green, so a lead of 0.2 shows a real tint. The colours are read
    // straight after the tap, before the flash has faded.
    EXPECT_GT(flash.r, flash.g + 0.2f) << "the icon flashes red";
    EXPECT_GT(widget->label->GetColor().r, widget->label->GetColor().g + 0.2f) << "and so does the countdown";
    Frames(Seconds(1.2f));
    EXPECT_NEAR(widget->label->GetColor().g, 1, 0.01) << "both back to their colours";
}

TEST_F(GiftWidgetTest, BelowTheXpRequirementTheButtonLeavesTheLobby) {
    UserProfile::SetXPLevel(Tuning::GiftXpLevelRequirement - 1);
    // The returned pointer is dropped because the button may be gone after its first frame; the
    // check looks it up by path instead.
    Place();
    Frames(1);
    EXPECT_EQ(Find("UI Root/GiftWidget"), nullptr);
}

}  // namespace
}  // namespace qm::test
