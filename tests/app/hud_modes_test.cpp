/*
 * Drives a complete HUD bar through its modes, mostly by raising the events that screens raise,
 * and checks where the bar stands and what its counters show. A mode change sets CurrentType
 * within the call, while slides, fades and counting need engine time, so the tests read the mode
 * at once and the positions and alphas after Run. The same pattern covers dark mode, profile
 * changes, reward pulses and the message banner. Tests that look for a tween first let earlier
 * ones end or clear them, or an old tween would be taken for a new one.
 */
#include <string>

#include "data/ColorList.h"
#include "lobby/UI_XpLevelUpPopup.h"
#include "offers/catalogue/grids/Quillmoor_LeftStoreGridWidget.h"
#include "offers/catalogue/grids/Quillmoor_StoreGridWidget.h"
#include "platform/core/Log.h"
#include "platform/ui/Widget.h"
#include "shell/util/VectorX.h"
#include "tests/app/app_test_support.h"
#include "tutorial/TutorialManager.h"

namespace qm::test {
namespace {

using HUDtypes = UI_HUD::HUDtypes;

class HudModesTest : public GameHudTest {
protected:
    void SetUp() override {
        GameHudTest::SetUp();
        // Set before the HUD is built, so that slides run at their usual speed and end within the
        // 0.5 s the tests wait. The slow first slide is switched on where it is tested.
        StateManager::SetFirstsy(false);
        hud_ = MakeHud();
    }
    // The grids hold static state that the dark mode test changes, so it is reset here.
    void TearDown() override {
        Quillmoor_LeftStoreGridWidget::Reset();
        Quillmoor_StoreGridWidget::Reset();
        GameHudTest::TearDown();
    }
    // Tells whether the bar is in view: 590 when shown, 810 when hidden above the screen.
    float TopY() const { return hud_->topNode->transform().LocalPosition().y; }
    static Events& Hub() { return *Events::Instance(); }
    static float Alpha(const Handle<UI_HUD_widget>& c) { return c->fader->Alpha(); }
    UI_HUD* hud_ = nullptr;
};

TEST_F(HudModesTest, TheBarStartsHiddenAndSlidesWithTheScreens) {
    EXPECT_EQ(UI_HUD::CurrentType(), HUDtypes::None);
    EXPECT_EQ(hud_->topPosY, 590);        // (1280 - 100) / 2
    EXPECT_EQ(hud_->topHiddenPosY, 810);
    EXPECT_EQ(TopY(), 810);
    // The side nodes sit at half the width of 720 on either side of the centre.
    EXPECT_EQ(hud_->LeftNode->transform().LocalPosition().x, -360);
    EXPECT_EQ(hud_->RightNode->transform().LocalPosition().x, 360);
    EXPECT_EQ(hud_->age->transform().LocalPosition(), (Vec3{35, 610, 0}));
    EXPECT_EQ(hud_->noticationsBtTopNode->transform().LocalPosition(), (Vec3{-120, 590, 0}));

    Hub().UI_LAUNCH_LOBBY(true);
    EXPECT_EQ(UI_HUD::CurrentType(), HUDtypes::Full);
    Run(0.5);
    EXPECT_EQ(TopY(), 590);
    Run(0.5);
    EXPECT_EQ(hud_->DailiesNode->transform().LocalPosition(), (Vec3{0, 0, 0}));
    EXPECT_EQ(hud_->LeftDailiesNode->transform().LocalPosition(), (Vec3{0, 0, 0}));

    Hub().UI_LAUNCH_RESULTS(true);
    EXPECT_EQ(UI_HUD::CurrentType(), HUDtypes::None);
    Run(0.5);
    EXPECT_EQ(TopY(), 810);
    Hub().UI_LAUNCH_RESULTS(false);
    EXPECT_EQ(UI_HUD::CurrentType(), HUDtypes::Full);

    Hub().UI_LAUNCH_LEVELS(true);
    EXPECT_EQ(UI_HUD::CurrentType(), HUDtypes::Energy);
    Run(0.5);
    EXPECT_EQ(Alpha(hud_->gemsHUD), 0);
    EXPECT_EQ(Alpha(hud_->xpHUD), 0);
    EXPECT_EQ(Alpha(hud_->SettingHUD), 0);
    EXPECT_EQ(Alpha(hud_->energyHUD), 1);

    // The item screen keeps the mode it found and puts it back.
    Hub().UI_LAUNCH_LOBBY(true);
    // Entered from Full on purpose: had the bar been in Energy already, a missing restore could
    // not be told from a working one.
    Hub().UI_LAUNCH_ITEM(true, Enums::LevelDrop::None);
    EXPECT_EQ(UI_HUD::CurrentType(), HUDtypes::Energy);
    Hub().UI_LAUNCH_ITEM(false, Enums::LevelDrop::None);
    EXPECT_EQ(UI_HUD::CurrentType(), HUDtypes::Full);
    EXPECT_EQ(hud_->itemPopupSave, HUDtypes::None);

    Hub().UI_LAUNCH_ZONE(false);  // any value hides
    EXPECT_EQ(UI_HUD::CurrentType(), HUDtypes::None);
    Hub().UI_LAUNCH_LEVELDETAILS(true, nullptr);
    EXPECT_EQ(UI_HUD::CurrentType(), HUDtypes::Full);
    Hub().UI_LEVELUP_HERO_SCREEN_LAUNCH();
    EXPECT_EQ(UI_HUD::CurrentType(), HUDtypes::None);
    Hub().UI_LEVELUP_HERO(nullptr);
    EXPECT_EQ(UI_HUD::CurrentType(), HUDtypes::Full);

    // A disabled bar hears nothing.
    hud_->SetEnabled(false);
    // While the bar was enabled this event led to None, so staying at Full shows that it was not
    // received.
    Hub().UI_LAUNCH_RESULTS(true);
    EXPECT_EQ(UI_HUD::CurrentType(), HUDtypes::Full);
}

TEST_F(HudModesTest, EnteringTheCurrentModeDoesNothing) {
    // The second after this call lets the slide finish, so a tween found after the repeated calls
    // could only come from them. The repeats cover both argument values.
    hud_->ShowEnergyOnly(true);
    Run(1);
    hud_->ShowEnergyOnly(true);
    hud_->ShowEnergyOnly(false);
    EXPECT_FALSE(Tweens::IsTweening(hud_->topNode.Get()));
    hud_->TurnOff();
    Run(1);
    hud_->TurnOff();
    EXPECT_FALSE(Tweens::IsTweening(hud_->topNode.Get()));

    // The first lobby of the run slides in slowly.
    StateManager::SetFirstsy(true);
    // The bar starts from 810 after TurnOff. A usual slide would be done by 0.5 s; this one is
    // still between the two heights after 1 s and arrives within 2.5 s.
    hud_->ShowAllTops();
    Run(1);
    EXPECT_LT(TopY(), 810);
    EXPECT_GT(TopY(), 590);
    Run(1.5);
    EXPECT_EQ(TopY(), 590);
}

TEST_F(HudModesTest, TheSecondaryCoinsShowOnlyOnceDarkModeIsUnlocked) {
    // Its row stays faded out until a screen asks for it.
    EXPECT_EQ(hud_->darkCoinFader->Alpha(), 0);
    hud_->secondaryCoinsHUD->SetActive(false);
    hud_->ShowAllTops();
    // Switching off in between makes the next ShowAllTops a real mode change, since entering the
    // current mode does nothing.
    hud_->TurnOff();
    hud_->ShowAllTops();
    Run(0.5);
    EXPECT_FALSE(hud_->secondaryCoinsHUD->Active());
    EXPECT_EQ(Alpha(hud_->secondaryCoinsHUD), 0);
    hud_->TurnOff();
    UserProfile::SetTutorialMomentState(Enums::TutorialMoment::DarkModeIntro);
    ASSERT_TRUE(UserProfile::IsDarkModeUnlocked());
    hud_->ShowAllTops();
    Run(0.5);
    EXPECT_TRUE(hud_->secondaryCoinsHUD->Active());
    // The counter's own fader and the row's darkCoinFader are separate: this one is at 1 from the
    // mode change, the row's follows the calls below.
    EXPECT_EQ(Alpha(hud_->secondaryCoinsHUD), 1);

    // The auto-hide restarts its delay when asked again.
    hud_->ShowSecondaryCoinsHUD(true);
    Run(0.5);
    hud_->HideSecondaryCoinsHUDInTime(2);
    Run(1);
    // The second request comes 1 s into the first delay. At the next check 2.75 s have passed
    // since the first request but 1.75 s since the second, so a delay that was not restarted would
    // have hidden the row. It is gone 2.5 s after the second.
    hud_->HideSecondaryCoinsHUDInTime(2);
    Run(1.75);
    EXPECT_EQ(hud_->darkCoinFader->Alpha(), 1);
    Run(0.75);
    EXPECT_EQ(hud_->darkCoinFader->Alpha(), 0);
}

TEST_F(HudModesTest, DarkModeRestylesTheCounters) {
    UserProfile::SetGold(1500);
    UserProfile::SetDarkGold(40);
    Run(1);
    Hub().UI_TOGGLE_DARKMODE(true);
    Run(0.5);
    // The two coin counters trade types, and with them the amounts, so the primary one shows the
    // currency of the current mode.
    EXPECT_EQ(hud_->primaryCoinsHUD->type, HUDtypes::DarkCoins);
    EXPECT_EQ(hud_->secondaryCoinsHUD->type, HUDtypes::Coins);
    EXPECT_EQ(hud_->primaryCoinsHUD->labels.front()->Text(), "40");
    EXPECT_EQ(hud_->secondaryCoinsHUD->labels.front()->Text(), "1,500");
    EXPECT_EQ(hud_->primaryCoinsHUD->icon->SpriteName(), "CoinIconUI3_1.5x_dark");
    for (const auto* c : {&hud_->xpHUD, &hud_->gemsHUD, &hud_->primaryCoinsHUD, &hud_->secondaryCoinsHUD, &hud_->energyHUD})
        EXPECT_EQ((*c)->bg->SpriteName(), "HeroBoxSquareDark");
    EXPECT_EQ(hud_->noticationsBtTopNode->transform().LocalPosition(), (Vec3{-220, 590, 0}));

    // Gold now reaches the counter that shows it.
    UserProfile::SetGold(1600);
    // The update is routed by type and not by a fixed counter: 1600 lands on the secondary one and
    // the dark 40 stays.
    Run(1);
    EXPECT_EQ(hud_->secondaryCoinsHUD->labels.front()->Text(), "1,600");
    EXPECT_EQ(hud_->primaryCoinsHUD->labels.front()->Text(), "40");

    Quillmoor_LeftStoreGridWidget::SetIsHasDarkObj(true);
    Hub().UI_TOGGLE_DARKMODE(false);
    Run(0.5);
    EXPECT_EQ(hud_->primaryCoinsHUD->type, HUDtypes::Coins);
    EXPECT_EQ(hud_->gemsHUD->bg->SpriteName(), "HeroBoxSquare");
    EXPECT_EQ(hud_->noticationsBtTopNode->transform().LocalPosition(), (Vec3{-120, 590, 0}));
}

TEST_F(HudModesTest, ProfileChangesAnimateTheirCounters) {
    UserProfile::SetGems(120);
    UserProfile::SetXP(30);
    Run(0.25);
    // Kept as a copy, because the label goes on counting while the test runs.
    const std::string midway = hud_->gemsHUD->labels.front()->Text();
    EXPECT_NE(midway, "0");
    EXPECT_NE(midway, "120");
    Run(1);
    EXPECT_EQ(hud_->gemsHUD->labels.front()->Text(), "120");
    EXPECT_EQ(hud_->xpHUD->labels.front()->Text(), "30[CACACAFF]/75");
    EXPECT_EQ(hud_->Shown("UpdateGems"), 120);

    LogCapture log;
    // An unknown routine name ends in a logged warning, so a misspelt name shows up in the log.
    // The capture has to exist before the call.
    hud_->StartCoroutine("UpdateNothing", 3);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "HUD HAS NO ROUTINE: UpdateNothing"));

    // Adds to the amount on display, 120 + 30, and shows the sum without waiting for a frame.
    hud_->AddFakeGems(30);
    EXPECT_EQ(hud_->gemsHUD->labels.front()->Text(), "150");

    // A new level refreshes the offer buttons of both grids once (the grids' own answer is
    // tested with the offers).
    UserProfile::SetXPLevel(4);
    int refreshes = 0;
    // The hook is static and the replacement refers to a local counter. The old function must be
    // put back before the test ends, or a later call would reach a variable that is gone.
    const auto installed = UI_HUD::RefreshOfferButtons;
    UI_HUD::RefreshOfferButtons = [&refreshes] { ++refreshes; };
    hud_->UpdateLevelDisplay();
    UI_HUD::RefreshOfferButtons = installed;
    EXPECT_EQ(hud_->xpLevelLabels.front()->Text(), "4");
    EXPECT_EQ(refreshes, 1);
}

TEST_F(HudModesTest, PulsesAndTargetsForRewardAnimations) {
    hud_->ShowAllTops();
    Run(1);
    // Removes the tweens left by the slide, so the checks below see pulses alone.
    Tweens::Reset();
    hud_->HighlightGold();
    EXPECT_TRUE(Tweens::IsTweening(&hud_->primaryCoinsHUD->icon->gameObject()));
    hud_->HighlightDarkGold();
    EXPECT_TRUE(Tweens::IsTweening(&hud_->secondaryCoinsHUD->icon->gameObject()));
    EXPECT_FALSE(Tweens::IsTweening(&hud_->xpHUD->icon->gameObject()));

    // With the level-up popup open, its icon takes the XP pulse.
    UI_XpLevelUpPopup* popup = GameObject::Create("XpLevelUp")->AddComponent<UI_XpLevelUpPopup>();
    hud_->HighlightXP();
    EXPECT_EQ(popup->Highlights(), 1);
    EXPECT_FALSE(Tweens::IsTweening(&hud_->xpHUD->icon->gameObject()));
    // Pulses wait while a battle is played.
    StateManager::SetScreenState(Enums::ScreenState::Gameplay);
    hud_->HighlightGems();
    EXPECT_FALSE(Tweens::IsTweening(&hud_->gemsHUD->icon->gameObject()));

    const Vec3 gems = hud_->gemsHUD->IconPos();
    EXPECT_EQ(hud_->GetGemsPos(), VectorX::AddOffsetX(-20, gems));
    EXPECT_EQ(hud_->GetEnergyPos(), VectorX::AddOffsetX(20, hud_->energyHUD->IconPos()));
    // The comparison above uses the offset helper itself, so a wrong sign in it would cancel out.
    // This line checks the direction independently.
    EXPECT_LT(hud_->GetGemsPos().x, gems.x);
}

TEST_F(HudModesTest, TheBannerSlidesInStaysAndLeaves) {
    GameObject* mover = hud_->_msgMover.Get();
    ASSERT_NE(mover, nullptr);
    EXPECT_FALSE(mover->ActiveSelf());
    // The flag picks the colours: false takes the msgOn pair, true the msgOff pair.
    hud_->ShowTopMessage("Saved", false);
    EXPECT_TRUE(mover->ActiveSelf());
    EXPECT_EQ(mover->transform().LocalPosition().y, 50);
    EXPECT_EQ(hud_->messagerLabel->Text(), "Saved");
    EXPECT_EQ(hud_->messagerBg->GetColor(), hud_->msgOnColor);
    EXPECT_EQ(hud_->messagerLabel->EffectColor(), hud_->msgOnColorSec);
    EXPECT_EQ(hud_->messagerBg->Width(), 720);
    Run(1);
    EXPECT_EQ(mover->transform().LocalPosition().y, 0);

    // A second banner starts over with its own text and colours.
    hud_->ShowTopMessage("Not available right now.", true);
    EXPECT_EQ(mover->transform().LocalPosition().y, 50);
    EXPECT_EQ(hud_->messagerBg->GetColor(), hud_->msgOffColor);
    EXPECT_EQ(hud_->messagerLabel->EffectColor(), hud_->msgOffColorSec);
    // Timed from the second banner, which came 1 s after the first. A timer left over from the
    // first would be 3.5 s old here and would already have hidden the banner, as it leaves by 3.25
    // s.
    Run(2.5);
    EXPECT_TRUE(mover->ActiveSelf());
    Run(0.75);
    EXPECT_FALSE(mover->ActiveSelf());
}

}  // namespace
}  // namespace qm::test
