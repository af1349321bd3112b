// The lobby of scene 1 as the game builds it (its scene, templates and the game's
// registration), on the game clock of the loopback time server: the entry sequence and the
// dot rules over profile set-ups, the light/dark switch's gating and cool-down, the daily
// chest's stamp and question, the XP level-up chain, and energy regained while the player
// waits in the lobby.
#include <gtest/gtest.h>

#include <map>

#include <algorithm>
#include <functional>
#include <cmath>
#include <string>
#include <vector>

#include "tests/reporting/report_views.h"
#include "framework/core/StandInCalls.h"
#include "lobby/LobbyScene.h"
#include "lobby/UI_DailyPopup.h"
#include "results/UI_ResultsPopup.h"
#include "lobby/UI_DarkModeButton.h"
#include "lobby/UI_MainScreen.h"
#include "lobby/map/UI_ZonePopup.h"
#include "heroes/roster/UI_HeroesPopup.h"
#include "results/UI_ResultsEnergy_Widget.h"
#include "results/UI_ResultsGems_Widget.h"
#include "shop/UI_NewStore.h"
#include "lobby/UI_TipTicker.h"
#include "lobby/UI_XpLevelUpPopup.h"
#include "results/UI_RewardItem.h"
#include "battle/effects/FXManager.h"
#include "battle/effects/CollectionFXobj.h"
#include "shell/hud/UI_HUD.h"
#include "platform/core/SceneManager.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Widget.h"
#include "platform/ui/UIRoot.h"
#include "platform/core/Application.h"
#include "profile/ProfileState.h"
#include "results/UI_GiftWidget.h"
#include "shop/Quillmoor_VideoTime.h"
#include "shop/UI_ConfirmationPopup.h"
#include "shell/boot/GeneralManager.h"
#include "tests/app/app_test_support.h"
#include "tests/platform/ui_test_support.h"
#include "tutorial/Tutorial.h"
#include "tutorial/TutorialManager.h"

namespace qm::test {
namespace {

// A moment that holds its overlay until the scene ends.
Routine HoldOverlay(Handle<Tutorial>) {
    for (;;) co_await Wait::NextFrame();
}

using SS = Enums::ScreenState;
using IT = Enums::ItemType;

class LobbyTest : public GameHudTest {
protected:
    void SetUp() override {
        GameHudTest::SetUp();
        UI_MainScreen::Reset();
        UI_DailyPopup::Reset();
        UI_DarkModeButton::Reset();
        TutorialManager::Reset();
        GeneralManager::Reset();
        StandInCalls::Clear();
        LobbyScene::Register();
        // A player past the first battle whose daily chest was taken just now.
        UserProfile::SetXPLevel(2);
        Profile().dailyGiftTime = Now();
        Profile().energy = 30;
    }
    void TearDown() override {
        UI_MainScreen::Reset();
        UI_DailyPopup::Reset();
        UI_DarkModeButton::Reset();
        TutorialManager::Reset();
        GameHudTest::TearDown();
    }
    // The lobby loads and runs its first frames (the entry sequence waits one).
    UI_MainScreen* Enter() {
        SceneManager::LoadSceneNow(LobbyScene::kBuildIndex);
        Frames(3);
        return UI_MainScreen::Instance().Get();
    }
    // The dark-mode intro done unlocks dark mode at any level.
    static void UnlockDarkMode() { Profile().tutorialMomentState = Enums::TutorialMoment::DarkModeIntro; }
    static bool Active(const Handle<Sprite>& s) { return s && s->gameObject().ActiveSelf(); }
};

TEST_F(LobbyTest, TheEntrySequenceOpensTheLevelUpAndTheDailyChestByTheirOwnRules) {
    struct Case {
        const char* name;
        bool levellingUp, dailyReady, tutorialOn, stallWaiting;
        bool expectLevelUp;
        SS expectState;
    };
    const std::vector<Case> cases = {
        {"plain lobby", false, false, false, false, false, SS::MainLobby},
        {"level-up only", true, false, false, false, true, SS::MainLobby},
        {"daily only", false, true, false, false, false, SS::Daily},
        {"both in the same frame", true, true, false, false, true, SS::Daily},
        {"a stall waits at zero stars: no daily chest", false, true, false, true, false, SS::MainLobby},
        {"a tutorial runs: neither", true, true, true, false, false, SS::MainLobby},
    };
    // The lobby's tutorial shows the pending moment's overlay; the player is past the onboarding.
    Tutorial::RegisterTemplate();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StateManager::Reset();
        // A player past the onboarding steps: only the pending moment can start a tutorial.
        UserProfile::SetTutorialFlow(Enums::TutorialFlow::Finished);
        UserProfile::SetXPLevel(3);
        Profile().xp = c.levellingUp ? UserProfile::XpRequired() : 0;
        Profile().dailyGiftTime = c.dailyReady ? ProfileText::MinDateTime() : Now();
        Profile().stores.clear();
        if (c.stallWaiting) {
            Profile().stores.emplace_back(Enums::EnemyType::Blob, 0, "", 0);
        }
        TutorialManager::SetTutorialMoment((c.tutorialOn) ? Enums::TutorialMoment::Quickloot : Enums::TutorialMoment::None);
        // The lobby's tutorial manager shows the pending moment; its overlay holds the popups.
        Tutorial::RegisterTemplate();
        Tutorial::SetMomentRoutine(Enums::TutorialMoment::Quickloot, &HoldOverlay);
        ASSERT_NE(Enter(), nullptr);
        EXPECT_EQ(static_cast<bool>(UI_XpLevelUpPopup::Instance()), c.expectLevelUp);
        EXPECT_EQ(StateManager::ScreenState(), c.expectState);
        EXPECT_EQ(static_cast<bool>(UI_DailyPopup::Instance()), c.expectState == SS::Daily);
        TutorialManager::SetTutorialMoment(Enums::TutorialMoment::None);
    }
}

TEST_F(LobbyTest, TheShopDotsLightAtExactlyTheCostAndTheDarkOnesOnlyOnceUnlocked) {
    struct Case {
        const char* name;
        bool dark;
        int xpLevel;
        bool bundleNotify;
        int keys, gemKeys, darkKeys;
        bool lightDot, darkDot;
    };
    const std::vector<Case> cases = {
        {"two keys", false, 4, true, 2, 0, 3, false, false},
        {"exactly three keys", false, 4, true, 3, 0, 0, true, false},
        {"one gem key", false, 4, true, 0, 1, 0, true, false},
        {"level 5: the bundle notice", false, 5, true, 0, 0, 0, true, false},
        {"dark keys while dark mode is locked", false, 4, true, 0, 0, 3, false, false},
        {"dark keys once unlocked", true, 4, true, 0, 0, 3, false, true},
        {"two dark keys once unlocked", true, 4, true, 0, 0, 2, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        UserProfile::Reset();
        if (c.dark) UnlockDarkMode();
        // The market's moment is behind this player: its notice does not light the dot.
        TutorialManager::CompleteTutorialMoment(Enums::TutorialMoment::MarketUnlock);
        UserProfile::SetXPLevel(c.xpLevel);
        Preferences::SetInt("bundle_notify", c.bundleNotify ? 1 : 0);
        Profile().dailyGiftTime = Now();
        Profile().keys = c.keys;
        Profile().gemKeys = c.gemKeys;
        Profile().darkKeys = c.darkKeys;
        // Today's free gold and the four free video chests are taken, and the market's lesson
        // is had (its notice would light the dot): only the keys count.
        UserProfile::SetTutorialMomentState(UserProfile::TutorialMomentState() | Enums::TutorialMoment::MarketUnlock);
        Quillmoor_VideoTime& video = Quillmoor_VideoTime::GetInstance();
        video.SetGoldFreeGet(false);
        video.SetGoldChestADTimeGet(false);
        video.SetDarkGoldChestADTimeGet(false);
        video.SetGemChestADTimeGet(false);
        video.SetDarkGemChestADTimeGet(false);
        UI_MainScreen* lobby = Enter();
        ASSERT_NE(lobby, nullptr);
        EXPECT_EQ(Active(lobby->shopNotification), c.lightDot);
        EXPECT_EQ(Active(lobby->shopNotificationDark), c.darkDot);
        EXPECT_FALSE(Active(lobby->chestNotification)) << "every free video chest is taken";
    }
}

TEST_F(LobbyTest, TheBottomBarEntersEveryScreenStateAndSettingsOpensOverTheLobby) {
    UI_MainScreen* lobby = Enter();
    ASSERT_NE(lobby, nullptr);
    ASSERT_EQ(StateManager::ScreenState(), SS::MainLobby);
    struct Case {
        void (UI_MainScreen::*press)();
        SS state;
    };
    for (const Case& c : {Case{&UI_MainScreen::GoToZoneSelection, SS::Zone}, Case{&UI_MainScreen::OpenHeroes, SS::Heroes},
                          Case{&UI_MainScreen::OpenShop, SS::Shop}, Case{&UI_MainScreen::OpenChests, SS::Chests},
                          Case{&UI_MainScreen::SettingsClicked, SS::Settings}}) {
        (lobby->*c.press)();
        EXPECT_EQ(StateManager::ScreenState(), c.state);
        Frames(2);
        const bool covering = c.state != SS::Settings;
        EXPECT_EQ(lobby->fader->Alpha(), covering ? 0.0f : 1.0f) << Enums::ToString(c.state);
        // A press outside the lobby does nothing.
        lobby->OpenHeroes();
        EXPECT_EQ(StateManager::ScreenState(), c.state);
        StateManager::GoTo(SS::MainLobby);
        Frames(1);
        EXPECT_EQ(lobby->fader->Alpha(), 1.0f);
    }
    const auto openings = ReportViews::PopupOpenings();
    EXPECT_EQ(std::count(openings.begin(), openings.end(), "ChestPopupOpen"), 1);
}

// The lobby's backdrop, the settings popup's dimmer and the heroes' frame reach the screen's
// top and bottom edges on every phone shape from 16:9 to 20:9: no band of the clear colour or
// of the lobby above or below.
TEST_F(LobbyTest, TheBackdropAndThePopupDimmerCoverEveryScreenFrom16By9To20By9) {
    struct Case {
        int width, height;
    };
    for (const Case c : {Case{720, 1280}, Case{1080, 2400}, Case{1440, 2560}}) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        TearDown();
        SetUp();
        Application::SetScreenSize(c.width, c.height);
        UI_MainScreen* lobby = Enter();
        ASSERT_NE(lobby, nullptr);
        const auto [bottom, top] = EdgesOnScreen("UI Root/Camera/Background");
        EXPECT_LE(bottom, 0);
        EXPECT_GE(top, static_cast<float>(c.height));
        lobby->SettingsClicked();
        Frames(30);
        const auto [dimBottom, dimTop] = EdgesOnScreen("UI Root/Camera/PopupNest/SettingsPopup/Blackout");
        EXPECT_LE(dimBottom, 0);
        EXPECT_GE(dimTop, static_cast<float>(c.height));
        // The heroes' stone frame, which covers the lobby.
        StateManager::GoTo(SS::MainLobby);
        Frames(2);
        lobby->OpenHeroes();
        Frames(60);
        const Handle<UI_HeroesPopup> roster = UI_HeroesPopup::Instance();
        ASSERT_TRUE(roster && roster->bgFaderLight);
        GameObject* frame = roster->bgFaderLight->gameObject().FindChild("BG");
        ASSERT_NE(frame, nullptr);
        const auto corners = frame->GetComponent<Widget>()->WorldCorners();
        const UIRoot* ui = UIRoot::Of(frame);
        EXPECT_LE(ui->WorldToScreen(corners[0]).y, 0) << "the heroes' frame reaches the foot";
        EXPECT_GE(ui->WorldToScreen(corners[1]).y, static_cast<float>(c.height)) << "and the top";
    }
}

// The map's bottom buttons and the store's tab bar keep to the screen's foot on every phone
// shape from 16:9 to 20:9, as the lobby's bottom bar does: on a tall screen they do not float
// above the light/dark switch in the middle of the screen.
TEST_F(LobbyTest, TheMapsButtonsAndTheStoresTabsKeepToTheScreensFootFrom16By9To20By9) {
    struct Screen {
        int width, height;
    };
    struct Case {
        const char* name;
        void (UI_MainScreen::*press)();
        std::function<Widget*()> widget;
    };
    const std::vector<Case> cases{
        {"the map's back button", &UI_MainScreen::GoToZoneSelection,
         [] {
             const Handle<UI_ZonePopup> zone = UI_ZonePopup::Instance();
             GameObject* face = zone && zone->backButton ? zone->backButton->FindChild("Face") : nullptr;
             return face ? face->GetComponent<Widget>() : nullptr;
         }},
        {"the store's tab bar", &UI_MainScreen::OpenShop,
         [] {
             const Handle<UI_NewStore> store = UI_NewStore::instance();
             GameObject* tabs = store ? store->gameObject().FindChild("Tabs") : nullptr;
             GameObject* bar = tabs ? tabs->FindChild("ButtonsBG") : nullptr;
             return bar ? bar->GetComponent<Widget>() : nullptr;
         }},
    };
    for (const Case& c : cases)
        for (const Screen s : {Screen{720, 1280}, Screen{1080, 2400}, Screen{1440, 2560}}) {
            SCOPED_TRACE(std::string(c.name) + " at " + std::to_string(s.width) + "x" + std::to_string(s.height));
            TearDown();
            SetUp();
            Application::SetScreenSize(s.width, s.height);
            UI_MainScreen* lobby = Enter();
            ASSERT_NE(lobby, nullptr);
            (lobby->*c.press)();
            Frames(60);
            const Widget* w = c.widget();
            ASSERT_NE(w, nullptr);
            ASSERT_TRUE(w->gameObject().ActiveInHierarchy());
            const float bottom = UIRoot::Of(&w->gameObject())->WorldToScreen(w->WorldCorners()[0]).y;
            // Screen pixels per design unit: the design's 720 across the screen's width.
            const float perUnit = static_cast<float>(s.width) / 720.0f;
            EXPECT_GT(bottom, 0) << "on the screen";
            EXPECT_LT(bottom, 120 * perUnit) << "at the foot, not floating above it";
        }
}

// The results' energy and gem counters keep to the screen's top on every phone shape from 16:9
// to 20:9, as their button row keeps to its foot (here the daily chest's results).
TEST_F(LobbyTest, TheResultsCountersKeepToTheScreensTopFrom16By9To20By9) {
    struct Case {
        int width, height;
    };
    for (const Case c : {Case{720, 1280}, Case{1080, 2400}, Case{1440, 2560}}) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        TearDown();
        SetUp();
        Application::SetScreenSize(c.width, c.height);
        UserProfile::SetXPLevel(3);
        Profile().dailyGiftTime = ProfileText::MinDateTime();
        Enter();
        UI_DailyPopup* daily = UI_DailyPopup::Instance().Get();
        ASSERT_NE(daily, nullptr);
        Run(2);
        daily->ButtonClicked();
        Run(1.5);
        auto* results = dynamic_cast<UI_ResultsPopup*>(UI_ResultsPopup::Instance.Get());
        ASSERT_NE(results, nullptr);
        for (GameObject* counter : {&results->EnergyCounter->gameObject(), &results->GemCounter->gameObject()}) {
            GameObject* bg = counter->FindChild("Bg");
            ASSERT_NE(bg, nullptr);
            const Widget* w = bg->GetComponent<Widget>();
            const float top = UIRoot::Of(bg)->WorldToScreen(w->WorldCorners()[1]).y;
            const float perUnit = static_cast<float>(c.width) / 720.0f;
            EXPECT_LE(top, static_cast<float>(c.height)) << "on the screen";
            EXPECT_GT(top, static_cast<float>(c.height) - 60 * perUnit) << "at the top, not floating under it";
        }
    }
}

// A daily chest's reveal has the skip button: pressed, the reveal ends at once, once, and the
// prizes settle as the final grid (the last prize on the first tile), shown one after the
// other.
TEST_F(LobbyTest, TheDailyChestsSkipEndsTheRevealOnceWithTheFinalGrid) {
    UserProfile::SetXPLevel(3);
    Profile().dailyGiftTime = ProfileText::MinDateTime();
    Enter();
    UI_DailyPopup* daily = UI_DailyPopup::Instance().Get();
    ASSERT_NE(daily, nullptr);
    Run(2);
    daily->ButtonClicked();
    // Into the reveal: the chest has dropped and opened, the first cards are on their way.
    Run(1.5);
    auto* results = dynamic_cast<UI_ResultsPopup*>(UI_ResultsPopup::Instance.Get());
    ASSERT_NE(results, nullptr);
    ASSERT_TRUE(UI_ResultsPopup::Opening);
    GameObject* skip = results->SkipBtn.Get();
    ASSERT_NE(skip, nullptr);
    EXPECT_TRUE(skip->ActiveSelf());
    const std::vector<RewardItemData> prizes = UI_ResultsPopup::prizes;
    ASSERT_GE(results->items.size(), 2u);
    results->SkipProcess();
    EXPECT_FALSE(UI_ResultsPopup::Opening);
    EXPECT_FALSE(skip->ActiveSelf());
    results->SkipProcess();  // a second press finds the reveal ended
    Run(0.15 * static_cast<double>(results->items.size()) + 0.2);
    const std::size_t n = results->items.size();
    for (std::size_t i = 0; i < n; ++i) {
        SCOPED_TRACE(i);
        UI_RewardItem* card = results->items[i].Get();
        ASSERT_NE(card, nullptr);
        EXPECT_TRUE(card->gameObject().ActiveSelf()) << "every tile shown";
        EXPECT_FALSE(UI_RewardItem::Animating);
    }
    // The last prize takes the first tile, top left.
    const Vec3 first = results->items[n - 1]->gameObject().transform().LocalPosition();
    const Vec3 last = results->items[0]->gameObject().transform().LocalPosition();
    EXPECT_LT(first.x, last.x + (n > 4 ? 1000.0f : 0.0f));
    EXPECT_GE(first.y, last.y);
    EXPECT_EQ(UI_ResultsPopup::prizes, prizes) << "skipping draws nothing again";
}

TEST_F(LobbyTest, TheSwitchExistsOnlyOnceUnlockedAndCoolsDownBetweenTaps) {
    Enter();
    EXPECT_FALSE(UI_DarkModeButton::Instance()) << "dark mode locked: no switch";
    EXPECT_FALSE(GameObject::Find("DarkModeButton"));

    UnlockDarkMode();
    Enter();
    UI_DarkModeButton* button = UI_DarkModeButton::Instance().Get();
    ASSERT_NE(button, nullptr);
    UI_MainScreen* lobby = UI_MainScreen::Instance().Get();
    ASSERT_FALSE(StateManager::DarkMode());
    button->ButtonClicked();
    EXPECT_FALSE(StateManager::DarkMode()) << "the toggle is hidden on the lobby";

    StateManager::GoTo(SS::Zone);
    Frames(1);
    button->ButtonClicked();
    EXPECT_TRUE(StateManager::DarkMode());
    Frames(static_cast<int>(0.3 / kFrame));
    button->ButtonClicked();
    EXPECT_TRUE(StateManager::DarkMode()) << "0.3 s later the second tap is ignored";
    Frames(static_cast<int>(1.4 / kFrame));
    ASSERT_TRUE(button->IsAnimDone());
    button->ButtonClicked();
    EXPECT_FALSE(StateManager::DarkMode()) << "after the cool-down and the faces";
    EXPECT_EQ(lobby->buttonsFader->Alpha(), 1.0f);
    EXPECT_EQ(lobby->buttonsFaderDark->Alpha(), 0.0f);

    // The lobby's mode button switches only in the lobby.
    StateManager::GoTo(SS::MainLobby);
    Frames(1);
    button->StoreButtonClicked();
    EXPECT_TRUE(StateManager::DarkMode());
    EXPECT_EQ(lobby->buttonsFaderDark->Alpha(), 1.0f);
    EXPECT_EQ(lobby->buttonsFader->Alpha(), 0.0f);
}

// The hourly gift's button is part of the lobby from the gift's XP level on: below it the
// button takes itself away; a due gift's tap opens the gift over the lobby.
TEST_F(LobbyTest, TheHourlyGiftsButtonStandsInTheLobbyFromItsLevelAndOpensTheGift) {
    Enter();
    EXPECT_FALSE(GameObject::Find("GiftWidget")) << "XP level 2: no gift yet";

    UserProfile::SetXPLevel(Tuning::GiftXpLevelRequirement);
    Enter();
    GameObject* button = GameObject::Find("GiftWidget");
    ASSERT_NE(button, nullptr);
    auto* gift = button->GetComponent<UI_GiftWidget>();
    ASSERT_NE(gift, nullptr);
    ASSERT_TRUE(gift->notificationIcon && gift->notificationIcon->gameObject().ActiveSelf()) << "never taken: due";
    // The lobby keeps the confirmation dialog built and hidden: only the open dialog holds taps.
    UI_ConfirmationPopup* dialog = UI_ConfirmationPopup::Instance().Get();
    ASSERT_NE(dialog, nullptr);
    dialog->gameObject().SetActive(true);
    gift->OnIconClicked();
    EXPECT_EQ(StateManager::ScreenState(), SS::MainLobby) << "ignored while the dialog is open";
    dialog->gameObject().SetActive(false);
    gift->OnIconClicked();
    EXPECT_EQ(StateManager::ScreenState(), SS::Gift);
}

TEST_F(LobbyTest, TheDailyChestStampsTheGameClockWhenOpenedAndKeepsTheAnswer) {
    UnlockDarkMode();
    UserProfile::SetXPLevel(3);
    Profile().dailyGiftTime = ProfileText::MinDateTime();
    Enter();
    UI_DailyPopup* daily = UI_DailyPopup::Instance().Get();
    ASSERT_NE(daily, nullptr);
    Run(2);
    EXPECT_TRUE(daily->darkIsSelected) << "the first question starts on dark";
    daily->ClickedLight();
    EXPECT_EQ(Preferences::GetInt(UI_DailyPopup::kOptionKey, 1), 0);
    EXPECT_FALSE(UI_DailyPopup::IsDailyOptionDark());

    const LocalDateTime opened = Now();
    daily->ButtonClicked();
    EXPECT_EQ(Profile().dailyGiftTime, opened);
    EXPECT_EQ(UserProfile::DailyGiftSecs(), Tuning::DailyRewardDuration * 3600);
    EXPECT_FALSE(UserProfile::IsDailyRewardReady());
    // The results popup opens the light golden chest of level 0 and grants its draw once.
    Frames(2);
    ASSERT_TRUE(UI_ResultsPopup::Instance);
    EXPECT_TRUE(UI_ResultsPopup::ShopChest);
    const std::vector<RewardItemData> prizes = UI_ResultsPopup::prizes;
    std::map<IT, int> sums;
    for (const auto& p : prizes) sums[p.ItemType] += p.Amount;
    // The test's hero table may hold no hero of the drawn tier: that slot stays empty.
    EXPECT_EQ(sums[IT::Spice], 3);
    EXPECT_EQ(sums[IT::Token], 5);
    EXPECT_LE(sums[IT::Figurine], 1);
    EXPECT_EQ(sums.size(), sums.count(IT::Figurine) + 2u) << "a golden chest has no gold pile";
    daily->ButtonClicked();
    EXPECT_EQ(StateManager::ScreenState(), SS::Daily) << "locked for 2 s after opening";
    Run(6);  // the button change and the chest's reveal
    EXPECT_FALSE(UI_ResultsPopup::Opening);
    daily->ButtonClicked();
    Run(1);
    EXPECT_FALSE(UI_DailyPopup::Instance());
    EXPECT_EQ(StateManager::ScreenState(), SS::MainLobby);
    EXPECT_TRUE(UI_DailyPopup::DailyShown());
    EXPECT_FALSE(UI_ResultsPopup::Instance) << "collected with the daily popup";
    EXPECT_EQ(UI_ResultsPopup::prizes, prizes) << "drawn once";
    // The player had no tokens or spices: the profile holds exactly the chest's, once.
    std::map<int, int> tokens, spices;
    for (const auto& p : prizes) {
        if (p.ItemType == IT::Token) tokens[Enums::ToInt(p.LevelDrop)] += p.Amount;
        if (p.ItemType == IT::Spice) spices[Enums::ToInt(p.LevelDrop)] += p.Amount;
    }
    for (const auto& [hero, n] : tokens) EXPECT_EQ(UserProfile::GetTokens(hero), n) << "hero " << hero;
    for (const auto& [spice, n] : spices)
        EXPECT_EQ(UserProfile::GetRecipeItem(static_cast<Enums::LevelDrop>(spice)), n) << "spice " << spice;

    // The next day's chest asks again, starting on the kept answer.
    Profile().dailyGiftTime = ProfileText::MinDateTime();
    StateManager::Reset();
    Enter();
    Run(2);
    ASSERT_TRUE(UI_DailyPopup::Instance());
    EXPECT_FALSE(UI_DailyPopup::Instance()->darkIsSelected);
}

TEST_F(LobbyTest, XpLevelUpsChainTheirPopupsWithOneReport) {
    UserProfile::SetXPLevel(1);
    Profile().xp = 300;  // requirements 75, 150, 225: two levels, 75 left
    Profile().energy = 0;
    Enter();
    Quillmoor_DataUpLoading::Reset();
    for (int collect = 0; collect < 2; ++collect) {
        UI_XpLevelUpPopup* popup = UI_XpLevelUpPopup::Instance().Get();
        ASSERT_NE(popup, nullptr) << "collect " << collect;
        Run(1);
        popup->CallItQuits();
        popup->CallItQuits();  // a second tap is ignored
        Run(1);
    }
    EXPECT_FALSE(UI_XpLevelUpPopup::Instance());
    EXPECT_EQ(UserProfile::XPLevel(), 3);
    EXPECT_EQ(UserProfile::XP(), 75);
    std::vector<std::vector<int>> levelUps;
    for (const auto& r : Quillmoor_DataUpLoading::GetInstance().Reports())
        if (r.event == "PlayerUp") levelUps.push_back(r.args);
    ASSERT_EQ(levelUps.size(), 1u);
    EXPECT_EQ(levelUps[0][0], 1);
    EXPECT_EQ(levelUps[0][1], 3);
    EXPECT_FALSE(GeneralManager::needNextLevelUp);
}

TEST_F(LobbyTest, EnergySpentComesBackWhileThePlayerWaitsInTheLobby) {
    Profile().energy = 10;
    Profile().energyTime = Now();
    Enter();
    ASSERT_TRUE(UI_HUD::Instance());
    Run(3600);
    // 3600 s / 420 s per unit: 8 whole units.
    EXPECT_EQ(UserProfile::Energy(), 18);
    EXPECT_EQ(UI_HUD::Instance()->Shown("UpdateEnergy"), 18);
}

TEST_F(LobbyTest, TheTipStripWrapsAtBothEnds) {
    Enter();
    auto* tips = GameObject::Find("TipTicker")->GetComponent<UI_TipTicker>();
    ASSERT_NE(tips, nullptr);
    tips->current = 4;
    tips->ClickRight();
    EXPECT_EQ(tips->TipLabel->Text(), LanguageManager::Get("tip_doubledamage"));
    tips->ClickLeft();
    EXPECT_EQ(tips->TipLabel->Text(), LanguageManager::Get("tip_stars"));
    EXPECT_EQ(tips->Bg->Width(), ScreenX::Width() / 2 + 30);
}

TEST_F(LobbyTest, WhatTheDialogSoldFliesFromItToItsCountersWhenItCloses) {
    using T = UI_ConfirmationPopup::ScreenType;
    enum Counter { Gold, DarkGold, Gems, Energy };
    struct Case {
        const char* name;
        std::function<void(UI_ConfirmationPopup&)> buy;  // leaves the screen the close flies from
        std::map<Counter, bool> lands;                   // which counters it flies to
    };
    const std::vector<Case> cases = {
        {"gold pouch", [](auto& d) { d.LaunchBuyCoins(0); Frames(10); d.MainButtonClicked(); },
         {{Gold, true}, {DarkGold, false}, {Gems, false}, {Energy, false}}},
        {"dark-gold pouch", [](auto& d) { d.LaunchBuyDarkCoins(0); Frames(10); d.MainButtonClicked(); },
         {{Gold, false}, {DarkGold, true}, {Gems, false}, {Energy, false}}},
        {"energy pack", [](auto& d) { d.OpenOutOfEnergy(); Frames(10); d.MainButtonClicked(); },
         {{Gold, false}, {DarkGold, false}, {Gems, false}, {Energy, true}}},
        {"starter bundle on its Continue", [](auto& d) {
             d.LaunchPurchasedGemsSuccessful(-1, true, false);
             Frames(10);  // past the opening
             d.ContinueClicked();
         },
         {{Gold, true}, {DarkGold, false}, {Gems, true}, {Energy, true}}},
        {"gem pack with nothing else", [](auto& d) {
             d.LaunchPurchasedGemsSuccessful(0, false, false);
             Frames(10);
             d.ContinueClicked();
         },
         {{Gold, false}, {DarkGold, false}, {Gems, true}, {Energy, false}}},
    };
    ASSERT_NE(Enter(), nullptr);
    FXManager* fx = FXManager::Instance().Get();
    ASSERT_NE(fx, nullptr);
    // Each counter's flights by the icon the flying item shows.
    const std::map<std::string, Counter> icons = {{"CoinIconUI3_1.5x", Gold}, {"CoinIconUI3_1.5x_dark", DarkGold},
                                                  {"icon_gems", Gems}, {"icon_energy", Energy}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        UserProfile::SetGems(1000);
        UI_ConfirmationPopup* dialog = UI_ConfirmationPopup::Instance().Get();
        ASSERT_NE(dialog, nullptr);
        c.buy(*dialog);
        EXPECT_EQ(dialog->ConfirmationState, T::None);
        EXPECT_EQ(dialog->purchaseAmount + dialog->purchaseAmountSecondary + dialog->purchaseAmountEnergy, 0);
        Frames(1);
        std::map<Counter, bool> landed = {{Gold, false}, {DarkGold, false}, {Gems, false}, {Energy, false}};
        for (const auto& h : fx->CollectionPool)
            if (CollectionFXobj* o = h.Get(); o && o->gameObject().ActiveInHierarchy()) {
                const auto icon = icons.find(o->Icon ? o->Icon->SpriteName() : "");
                ASSERT_NE(icon, icons.end()) << (o->Icon ? o->Icon->SpriteName() : "no icon");
                landed[icon->second] = true;
            }
        Frames(240);  // the flights end before the next purchase
        EXPECT_EQ(landed, c.lands);
    }
}

}  // namespace
}  // namespace qm::test
