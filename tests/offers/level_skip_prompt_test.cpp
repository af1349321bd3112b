// The level-skip prompt as the battle's button opens it without a month card: it uses up the
// day's advert prompt, holds off the pause screen while it exists, and closes once on Back or
// Escape, clearing the forced pause.
#include "battle/flow/BattleStatsProfile.h"
#include "battle/popups/UI_PausePopup.h"
#include "offers/popups/cards/UI_BuyMonthPassLevelPopup.h"
#include "shop/Quillmoor_VideoTime.h"
#include "tests/offers/offer_popup_test_support.h"

namespace qm::test {
namespace {

const std::string kPrompt = "UI Root/Camera/PopupNest/BuyMonthPassLevelPopup";

TEST_F(OfferPopupTest, TheLevelSkipPromptBlocksThePauseAndClosesOnceOnBackOrEscape) {
    for (bool escape : {false, true}) {
        SCOPED_TRACE(escape ? "Escape" : "Back");
        Quillmoor_VideoTime::GetInstance().SetIsMonthADPop(true);
        auto* prompt = PopupHelper::LoadPopup<UI_BuyMonthPassLevelPopup>(Enums::Popups::BuyMonthPassLevelPopup, nullptr);
        ASSERT_NE(prompt, nullptr);
        Frames(Seconds(0.4f));
        EXPECT_FALSE(Quillmoor_VideoTime::GetInstance().IsMonthADPop()) << "the day's advert prompt is used up";
        BattleStatsProfile::ForcePause = true;  // the game came back from the background meanwhile
        EXPECT_FALSE(UI_PausePopup::PauseAllowed()) << "no pause screen under the prompt";
        if (escape) {
            Input::QueueKeyTap(KeyCode::Escape);
            Frames(1);
        } else {
            TapOn(kPrompt + "/ContentFader/Window/BackButton");
        }
        EXPECT_FALSE(BattleStatsProfile::ForcePause);
        prompt->BackClicked();  // a second answer: nothing
        Frames(Seconds(0.4f));
        EXPECT_FALSE(UI_BuyMonthPassLevelPopup::Instance()) << "closed";
        EXPECT_EQ(Find(kPrompt), nullptr);
    }
}

}  // namespace
}  // namespace qm::test
