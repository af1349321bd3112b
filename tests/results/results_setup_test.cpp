// The results popup's set-up as the battle's end builds it: where its button row rests, what
// a defeat and a weak victory leave for the lobby to offer, the captured enemies' row, the
// chest of the quick-loot lesson, the chests shortcut's report and what the popup hands back
// to the store when it goes.
#include <random>
#include <string>
#include <vector>

#include "data/Quillmoor_ControllerDB.h"
#include "data/Tuning.h"
#include "platform/core/Random.h"
#include "platform/core/Resources.h"
#include "platform/ui/EventTrigger.h"
#include "platform/ui/Label.h"
#include "platform/ui/Input.h"
#include "platform/ui/Widget.h"
#include "profile/UserProfile.h"
#include "reporting/events/Quillmoor_DataUpLoading.h"
#include "results/UI_ResultsEnergy_Widget.h"
#include "results/UI_ResultsGems_Widget.h"
#include "results/UI_ResultsPopup.h"
#include "shell/boot/GeneralManager.h"
#include "shell/popups/PopupTemplates.h"
#include "shell/state/StateManager.h"
#include "shell/util/ScreenX.h"
#include "shop/UI_ChestPopup.h"
#include "shop/UI_ShopPopup.h"
#include "framework/core/StandInCalls.h"
#include "tests/battle/battle_registration_support.h"
#include "tests/battle/battle_test_support.h"
#include "tests/battle/results_scene_support.h"
#include "tutorial/TutorialManager.h"

namespace qm::test {
namespace {

// The battle scene the results open in as the battle's end opens them.
class ResultsSetupTest : public ResultsSceneTest {
protected:
    // The popup after its first frame (its set-up laid out, a battle's result not booked yet).
    UI_ResultsPopup* OpenFirstFrame(int stars) {
        LevelManager::Stars = stars;
        UI_ResultsPopup::GrantedBattle = {};
        LevelManager::LoadResultsPopup();
        Frames(1);
        return Results();
    }
    UI_ResultsPopup* Open(int stars) {
        UI_ResultsPopup* popup = OpenFirstFrame(stars);
        Frames(1);
        return popup;
    }
    void Close(UI_ResultsPopup* popup) {
        Destroy(&popup->gameObject());
        UI_ResultsPopup::Instance.Reset();
        Frames(1);
    }
    static float Y(const Handle<GameObject>& h) { return h->transform().LocalPosition().y; }
};

// The button row rests at the foot of the screen (a notch lifts it) whatever the screen's
// height; it starts 260 lower and the tap tip stands 300 above its resting height. The energy
// panel's dimmer covers the screen.
TEST_F(ResultsSetupTest, TheButtonRowAndTheEnergyDimmerFollowTheScreensHeight) {
    for (int height : {1280, 1600, 2400}) {
        SCOPED_TRACE(height);
        ScreenX::_height = height;
        UI_ResultsPopup* popup = Open(0);
        ASSERT_NE(popup, nullptr);
        const float foot = -static_cast<float>(height) / 2;
        EXPECT_FLOAT_EQ(popup->buttonPos, foot);
        EXPECT_FLOAT_EQ(popup->buttonPosOut, foot - 260);
        EXPECT_FLOAT_EQ(Y(popup->ButtonRow), foot - 260) << "the row starts hidden";
        EXPECT_FLOAT_EQ(Y(popup->TapTip), foot + 300);
        const Widget* dim = popup->EnergyFader->FindChild("Blackout")->GetComponent<Widget>();
        EXPECT_EQ(dim->Height(), height);
        EXPECT_EQ(dim->Width(), ScreenX::Width());
        // A defeat's row rises at once to its resting height; its button stays on the screen.
        Frames(60);
        EXPECT_FLOAT_EQ(Y(popup->ButtonRow), foot);
        const Vec3 quit = popup->MainButton->transform().Position();
        EXPECT_GT(quit.y - 48, foot) << "the Quit button is clear of the bottom edge";
        Close(popup);
    }
}

// What a result leaves the lobby to offer on the return: a defeat or a light 1-star victory
// queues the stage packs and asks for the first-pay offer (its guide flags written); a dark
// result asks for nothing; a defeat hides the energy and gem counters it cannot spend.
TEST_F(ResultsSetupTest, ADefeatOrALightVictoryAsksTheLobbyForTheFirstPayOffer) {
    struct Case {
        int stars;
        bool dark;
        bool firstPay;
        bool counters;
    };
    for (const Case c : {Case{0, false, true, false}, Case{1, false, true, true}, Case{3, false, true, true},
                         Case{0, true, false, false}, Case{2, true, false, true}}) {
        SCOPED_TRACE(std::to_string(c.stars) + (c.dark ? " dark" : " light"));
        StateManager::SetDarkMode(c.dark);
        GeneralManager::ToStrongScreen = Enums::ScreenState::None;
        UserProfile::SetIsShootUpGuideOver(-1);
        UserProfile::SetIsShootUpPayGuideOver(true);
        UI_ResultsPopup* popup = Open(c.stars);
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(GeneralManager::ToStrongScreen == Enums::ScreenState::FirstPay, c.firstPay);
        EXPECT_EQ(UserProfile::IsShootUpGuideOver(), c.firstPay ? 1 : -1);
        EXPECT_EQ(UserProfile::IsShootUpPayGuideOver(), !c.firstPay);
        EXPECT_EQ(popup->EnergyCounter->gameObject().ActiveSelf(), c.counters);
        EXPECT_EQ(popup->GemCounter->gameObject().ActiveSelf(), c.counters);
        Close(popup);
    }
    StateManager::SetDarkMode(false);
}

// The popup's first frame shows its panels and books nothing; the next books the result in
// one save. Whatever acts on the popup before then (a button, its going) books it first, and
// the result is booked once whichever comes first.
TEST_F(ResultsSetupTest, TheResultIsBookedOnceInThePopupsSecondFrameOrWhenActedOnBefore) {
    enum class Then { NextFrame, ButtonPressed, PopupGone };
    for (const Then then : {Then::NextFrame, Then::ButtonPressed, Then::PopupGone}) {
        SCOPED_TRACE(static_cast<int>(then));
        const int gold = UserProfile::Gold(), saves = UserProfile::SavesWritten();
        UI_ResultsPopup* popup = OpenFirstFrame(3);
        ASSERT_NE(popup, nullptr);
        EXPECT_TRUE(popup->TitleLabel->gameObject().ActiveInHierarchy());
        EXPECT_EQ(UserProfile::Gold(), gold) << "the first frame books nothing";
        EXPECT_EQ(UserProfile::SavesWritten(), saves);
        switch (then) {
            case Then::NextFrame: Frames(1); break;
            case Then::ButtonPressed: popup->SkipBtn->GetComponent<EventTrigger>()->onClick.Execute(); break;
            case Then::PopupGone: DestroyImmediate(&popup->gameObject()); break;
        }
        const int booked = UserProfile::Gold();
        EXPECT_GT(booked, gold);
        EXPECT_EQ(UserProfile::SavesWritten(), saves + 1) << "the grants and the last level in one save";
        Frames(30);
        EXPECT_EQ(UserProfile::Gold(), booked) << "booked once";
        if (UI_ResultsPopup* open = Results())
            Close(open);
        else
            Frames(1);
    }
}

// A level's booking, a frame after the set-up, draws no random number, light or dark: the
// game's draws keep the order they had when the set-up booked at once.
TEST_F(ResultsSetupTest, ALevelsBookingDrawsNoRandomNumber) {
    for (const bool dark : {false, true}) {
        SCOPED_TRACE(dark ? "dark" : "light");
        StateManager::SetDarkMode(dark);
        UI_ResultsPopup* popup = OpenFirstFrame(3);
        ASSERT_NE(popup, nullptr);
        const int gold = UserProfile::Gold(), darkGold = UserProfile::DarkGold();
        const std::mt19937 before = Random::Engine();
        popup->EnsureBooked();
        EXPECT_TRUE(UserProfile::Gold() > gold || UserProfile::DarkGold() > darkGold) << "booked";
        EXPECT_TRUE(Random::Engine() == before);
        Close(popup);
    }
    StateManager::SetDarkMode(false);
}

// The first frame already shows what the booking leaves of the look, light and dark: the
// chest drawn, its glows, the title's colour and the sharing button gone.
TEST_F(ResultsSetupTest, ThePopupsFirstFrameShowsTheChestAndTheLookTheBookingLeaves) {
    for (const bool dark : {false, true}) {
        SCOPED_TRACE(dark ? "dark" : "light");
        StateManager::SetDarkMode(dark);
        UI_ResultsPopup* popup = OpenFirstFrame(3);
        ASSERT_NE(popup, nullptr);
        struct Look {
            std::string chest;
            Color glow, open, title;
            bool share;
        };
        auto look = [popup] {
            return Look{popup->Chest->SpriteName(), popup->ChestGlow->GetColor(), popup->ChestOpenGlow->GetColor(),
                        popup->TitleLabel->GetColor(), popup->shareButton->ActiveSelf()};
        };
        const Look first = look();
        Frames(1);
        const Look booked = look();
        EXPECT_EQ(first.chest, booked.chest);
        EXPECT_EQ(first.glow, booked.glow);
        EXPECT_EQ(first.open, booked.open);
        EXPECT_EQ(first.title, booked.title);
        EXPECT_FALSE(first.share);
        EXPECT_FALSE(booked.share);
        Close(popup);
    }
    StateManager::SetDarkMode(false);
}

// One bubble per captured kind, centred and 40 apart, its count shown only above 1.
TEST_F(ResultsSetupTest, TheCapturedEnemiesStandFortyApartInACentredRow) {
    LevelManager::DefeatedEnemies = {{Enums::EnemyType::Blob, 3}, {Enums::EnemyType::Mushroom, 1}, {Enums::EnemyType::Bat, 2}};
    UI_ResultsPopup* popup = Open(0);
    ASSERT_NE(popup, nullptr);
    std::vector<float> xs;
    std::vector<bool> counts;
    for (int i = 1; GameObject* b = popup->CapturedRow->FindChild("Bubble" + std::to_string(i)); ++i) {
        xs.push_back(b->transform().LocalPosition().x);
        counts.push_back(b->FindChild("Count")->ActiveSelf());
    }
    ASSERT_EQ(xs.size(), 3u);
    EXPECT_FLOAT_EQ(xs[0], -40);
    EXPECT_FLOAT_EQ(xs[1], 0);
    EXPECT_FLOAT_EQ(xs[2], 40);
    EXPECT_EQ(std::count(counts.begin(), counts.end(), false), 1) << "the kind captured once shows no count";
    EXPECT_TRUE(LevelManager::DefeatedEnemies.empty()) << "the tally is taken";
}

// While the quick-loot lesson is the last tutorial moment the chest is gold, whatever the
// draw: its gems and key come between the gold and the drop.
TEST_F(ResultsSetupTest, TheQuickLootLessonsChestIsGold) {
    TutorialManager::SetLastTutorialMoment(Enums::TutorialMoment::Quickloot);
    const int gems = UserProfile::Gems(), keys = UserProfile::Keys();
    UI_ResultsPopup* popup = Open(2);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->chestType, Enums::ChestTypes::Gold);
    EXPECT_EQ(popup->chestSprite, "chest_02");
    ASSERT_GE(UI_ResultsPopup::prizes.size(), 4u);
    EXPECT_EQ(UI_ResultsPopup::prizes[2].ItemType, Enums::ItemType::Gems);
    EXPECT_EQ(UI_ResultsPopup::prizes[3].ItemType, Enums::ItemType::Key);
    EXPECT_EQ(UserProfile::Gems(), gems + Tuning::GemsLevelReward);
    EXPECT_EQ(UserProfile::Keys(), keys + 1);
}

// A victory at the stage's last level offers no Next: as after a defeat, the single main
// button is the one shown, the level buttons and their greyed twins invisible.
TEST_F(ResultsSetupTest, TheStagesLastLevelShowsOnlyTheMainButton) {
    LevelManager::CurrentLevelIndex = 1;
    UI_ResultsPopup* popup = Open(3);
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->MainButton->ActiveSelf());
    for (const Handle<GameObject>& b : {popup->LevelMainButton, popup->LevelMainHideButton, popup->LevelNextButton,
                                        popup->LevelNextHideButton})
        EXPECT_FALSE(b->ActiveSelf()) << b->Name();
}

// A pointer held down from the star bar on continues the entrance and then opens the chest
// without being lifted; while the pause screen is on it does neither.
TEST_F(ResultsSetupTest, AHeldPointerOpensTheChestUnlessThePauseScreenIsOn) {
    for (bool paused : {true, false}) {
        SCOPED_TRACE(paused ? "paused" : "not paused");
        UI_PausePopup::IsOn = paused;
        UI_ResultsPopup* popup = Open(3);
        ASSERT_NE(popup, nullptr);
        Input::QueuePointerDown({100, 100});
        Frames(60 * 6);
        EXPECT_EQ(popup->chestRevealed, !paused);
        Input::QueuePointerUp({100, 100});
        Frames(1);
        UI_PausePopup::IsOn = false;
        Close(popup);
    }
}

// On the dark side the level chests' glows take their own strengths: bronze faint, silver
// full with a stronger open glow, gold a quarter.
TEST_F(ResultsSetupTest, DarkLevelChestsGlowByTheirKind) {
    struct Case {
        float gold, silver;  // the draw's two bounds
        Enums::ChestTypes chest;
        float glow, open;
    };
    const float gold = Tuning::goldChestChance, silver = Tuning::silverChestChance;
    StateManager::SetDarkMode(true);
    for (const Case c : {Case{0, 0, Enums::ChestTypes::Bronze, 0.3f, 0.15f}, Case{0, 1, Enums::ChestTypes::Silver, 1, 0.4f},
                         Case{1, 1, Enums::ChestTypes::Gold, 0.25f, 0.4f}}) {
        SCOPED_TRACE(Enums::ToString(c.chest));
        Tuning::goldChestChance = c.gold;
        Tuning::silverChestChance = c.silver;
        UI_ResultsPopup* popup = Open(3);
        ASSERT_NE(popup, nullptr);
        ASSERT_EQ(popup->chestType, c.chest);
        EXPECT_FLOAT_EQ(popup->ChestGlow->GetColor().a, c.glow);
        EXPECT_FLOAT_EQ(popup->ChestOpenGlow->GetColor().a, c.open);
        Close(popup);
    }
    Tuning::goldChestChance = gold;
    Tuning::silverChestChance = silver;
    StateManager::SetDarkMode(false);
}

// The defeat's chests shortcut reports the chests page opened from the results, once.
TEST_F(ResultsSetupTest, TheChestsShortcutReportsThePageOpenedFromTheResultsOnce) {
    UI_ResultsPopup* popup = Open(0);
    ASSERT_NE(popup, nullptr);
    Quillmoor_DataUpLoading::Reset();
    popup->GoChestClicked();
    popup->GoChestClicked();
    const auto reports = Quillmoor_DataUpLoading::GetInstance().Reports("ChestPopupOpen");
    ASSERT_EQ(reports.size(), 1u);
    ASSERT_FALSE(reports[0].args.empty());
    EXPECT_EQ(reports[0].args.back(), static_cast<int>(DataUpEnums::WindowIDBeforeOpen::ResultPop));
    EXPECT_EQ(GeneralManager::ToStrongScreen, Enums::ScreenState::Chests);
}

// When the popup goes the bundle's chest is over and the store waits again for its next chest.
TEST_F(ResultsSetupTest, GoingAwayEndsTheBundleChestAndTheStoreWaitsAgain) {
    UI_ResultsPopup* popup = Open(0);
    ASSERT_NE(popup, nullptr);
    UI_ShopPopup::BundleChestPurchased = Enums::ChestTypes::ShopGem;
    UI_ShopPopup::IsWaitingForReturn = UI_ChestPopup::IsWaitingForReturn = false;
    Destroy(&popup->gameObject());
    Frames(1);
    EXPECT_EQ(UI_ShopPopup::BundleChestPurchased, Enums::ChestTypes::None);
    EXPECT_TRUE(UI_ShopPopup::IsWaitingForReturn);
    EXPECT_TRUE(UI_ChestPopup::IsWaitingForReturn);
}

}  // namespace
}  // namespace qm::test
