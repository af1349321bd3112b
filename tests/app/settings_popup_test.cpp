/*
 * Drives the settings popup in a test scene and checks its layout, toggles, pages, language change
 * and ways out. The fixture opens the popup through PopupHelper, runs frames until the opening has
 * played and finds child objects by path for the taps. Some handlers are called directly instead,
 * mostly to make a request that the popup must refuse. The popup's clicked flag is up during a
 * transition and turns further requests away, so the tests run frames to let one sequence end
 * before they start the next. The checks read the popup's own fields, which are valid only between
 * Open and the popup's destruction.
 */
#include <string>
#include <vector>

#include "platform/tween/Tweens.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Widget.h"
#include "sdk/CDKeyManager.h"
#include "lobby/UI_MainScreen.h"
#include "shell/boot/GameServicesManager.h"
#include "shell/boot/QuillmoorIntro.h"
#include "framework/core/StandInCalls.h"
#include "shell/popups/UI_SettingsPopup.h"
#include "shell/util/iPhoneXAutoOffset.h"
#include "tests/app/app_test_support.h"

namespace qm::test {
namespace {

using SS = Enums::ScreenState;

// The settings popup opened from the lobby as the popup manager opens it, in a scene with
// the lobby's popup nest; pages are driven through the touch router.
class Settings : public GamePopupTest {
protected:
    // The screen state starts at the lobby, so that the change to Settings in Open is made from
    // there, and the checks after closing can look for the same lobby state.
    void SetUp() override {
        GamePopupTest::SetUp();
        CDKeyManager::Reset();
        StateManager::SetScreenState(SS::MainLobby);
    }
    // The code manager is reset on both sides of a test, so redeem state neither comes in from an
    // earlier test nor leaks into a later one.
    void TearDown() override {
        CDKeyManager::Reset();
        GamePopupTest::TearDown();
    }
    // The state changes before the popup is loaded, and 0.6 s of frames then let the opening
    // finish, so callers find the anchors and alphas at rest. Each call loads another popup and
    // points the field at it; the one before must be closed or destroyed by the test.
    UI_SettingsPopup* Open() {
        StateManager::SetScreenState(SS::Settings);
        popup = PopupHelper::LoadPopup<UI_SettingsPopup>(Enums::Popups::SettingsPopup, nullptr);
        EXPECT_NE(popup, nullptr);
        Frames(Seconds(0.6f));
        return popup;
    }
    // The path is relative to the popup's root. A missing popup or child records a failure with
    // the path and gives back null, so a caller that uses the result directly relies on the object
    // being there.
    GameObject* At(const std::string& path) const {
        GameObject* o = popup ? popup->gameObject().FindChild(path) : nullptr;
        EXPECT_NE(o, nullptr) << path;
        return o;
    }
    // Prefix of the main page's controls. The back button and the other pages lie outside it and
    // are addressed by their full paths.
    static std::string Content(const std::string& rest) { return "Fader/OffsetNode/Content/" + rest; }
    void TapAt(const std::string& path) {
        // The null check keeps a wrong path at one reported failure; the test goes on without the
        // tap.
        if (GameObject* o = At(path)) Tap(*o);
    }
    // Taps, then lets the page's sequence end.
    void TapAndSettle(const std::string& path) {
        TapAt(path);
        Frames(Seconds(1.0f));
    }
    // An empty handle gives -1, which matches neither the 0 nor the 1 the tests expect, so a
    // widget that was not wired fails the check instead of crashing it.
    static float AlphaOf(const Handle<Widget>& w) { return w ? w->Alpha() : -1; }
    std::string DiagonalsText() const { return popup->DiagonalsLabels[0]->Text(); }

    // A raw pointer that is not cleared when the popup is destroyed. Tests that wait for the popup
    // to go take a Handle to its object first and ask that instead.
    UI_SettingsPopup* popup = nullptr;
};

TEST_F(Settings, SetUpPlacesTheAnchorsForTheScreenAndTheNotch) {
    struct Case {
        int w, h;
        bool notch;
        float cdKeyScale;
        Vec3 back, top, bottomRight;
    };
    // The back button sits at minus half the screen, the top anchor a quarter of the height up,
    // and the bottom right anchor a quarter of each side out: 720 x 1280 gives -360, -640, then
    // 320, then 180, -320. The redeem page shrinks on a screen lower than 1280 (1136 / 1280 =
    // 0.8875) but does not grow at 1920. The notch lifts the back button by 58 and lowers the top
    // anchor by 29, leaving the bottom right one alone.
    const Case cases[] = {
        {720, 1280, false, 1, {-360, -640, 0}, {0, 320, 0}, {180, -320, 0}},
        {640, 1136, false, 0.8875f, {-320, -568, 0}, {0, 284, 0}, {160, -284, 0}},
        {720, 1280, true, 1, {-360, -582, 0}, {0, 291, 0}, {180, -320, 0}},
        {1080, 1920, false, 1, {-540, -960, 0}, {0, 480, 0}, {270, -480, 0}},
        // Odd sizes: the anchors are placed in whole units, the back button is not.
        {721, 1281, false, 1, {-360.5f, -640.5f, 0}, {0, 320, 0}, {180, -320, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h) + (c.notch ? " notch" : ""));
        ResetScreens();
        PopupTemplates::EnsureRegistered();
        // Size and notch are set before Open because the popup places its anchors while it opens.
        ScreenX::_width = c.w;
        ScreenX::_height = c.h;
        Boot::SetIsiPhoneX(c.notch);
        Open();
        EXPECT_NEAR(popup->cdKeyFader->transform().LocalScale().x, c.cdKeyScale, 1e-5);
        EXPECT_EQ(popup->backButtonPos, c.back);
        // The hidden place of the back button is 180 units straight below its shown place; the
        // pages move the button between the two.
        EXPECT_EQ(popup->backButtonPosOff, (c.back + Vec3{0, -180, 0}));
        EXPECT_EQ(popup->bottomLeftAnchor->transform().LocalPosition(), c.back) << "slid in by the opening";
        EXPECT_EQ(popup->topAnchor->transform().LocalPosition(), c.top);
        EXPECT_EQ(popup->bottomRightAnchor->transform().LocalPosition(), c.bottomRight);
        EXPECT_FALSE(popup->bottomRightAnchor->ActiveSelf());
        EXPECT_EQ(popup->blackout->Width(), c.w);
        EXPECT_EQ(popup->blackout->Height(), c.h);
        // Destroyed at once, without the outro, so the next case does not open beside this popup.
        DestroyImmediate(&popup->gameObject());
    }
}

TEST_F(Settings, TheOpeningShowsTheMainPageAndHidesTheButtonsTheGameDoesNotUse) {
    Open();
    EXPECT_FALSE(popup->creditsButton->ActiveSelf());
    EXPECT_FALSE(popup->customPageButton->ActiveSelf());
    EXPECT_TRUE(popup->customQQ->ActiveSelf());
    // The pages share one popup and are told apart by alpha: only the main page is opaque after
    // the opening.
    EXPECT_FLOAT_EQ(AlphaOf(popup->contentFader), 1);
    EXPECT_FLOAT_EQ(AlphaOf(popup->creditsFader), 0);
    EXPECT_FLOAT_EQ(AlphaOf(popup->languageFader), 0);
    EXPECT_FLOAT_EQ(AlphaOf(popup->fader), 1);
    EXPECT_NEAR(popup->blackout->Alpha(), 0.9f, 1e-5);
    EXPECT_TRUE(popup->rateFairy->ActiveSelf());
    EXPECT_EQ(At(Content("MusicButton/Label"))->GetComponent<Label>()->Text(), "Music On");
    EXPECT_EQ(At(Content("SuggestionButton/Label"))->GetComponent<Label>()->Text(), "Hints: On");
}

TEST_F(Settings, TheRateFairyStaysAwayOnceThePlayerHasRated) {
    // Written before Open, since the popup decides about the fairy while it opens.
    Preferences::SetInt(UI_SettingsPopup::kRateUsKey, 1);
    Open();
    EXPECT_FALSE(popup->rateFairy->ActiveSelf());
}

TEST_F(Settings, DiagonalSwapsAreStoredInTheProfileAndShown) {
    Open();
    ASSERT_FALSE(UserProfile::IsDiagonals());
    EXPECT_EQ(DiagonalsText(), "DIAGONALS - Off");
    EXPECT_EQ(popup->DiagonalsButtonSprite->SpriteName(), "diagonals_off");
    // Each label has a colour of its own, paired by index with the off and on colour lists, so
    // both indices are checked.
    EXPECT_EQ(popup->DiagonalsLabels[0]->GetColor(), popup->DiagonalsOffColors[0]);
    EXPECT_EQ(popup->DiagonalsLabels[1]->GetColor(), popup->DiagonalsOffColors[1]);

    TapAt(Content("DiagonalsButton"));
    EXPECT_TRUE(UserProfile::IsDiagonals());
    EXPECT_EQ(DiagonalsText(), "DIAGONALS - On");
    EXPECT_EQ(popup->DiagonalsLabels[1]->Text(), "DIAGONALS - On");
    EXPECT_EQ(popup->DiagonalsButtonSprite->SpriteName(), "diagonals_on");
    EXPECT_EQ(popup->DiagonalsLabels[0]->GetColor(), popup->DiagonalsOnColors[0]);
    // The button flashes after a tap; 0.4 s is enough for its colour to settle.
    Frames(Seconds(0.4f));
    EXPECT_EQ(popup->DiagonalsButton->GetColor(), (Color{0.95f, 0.9f, 1, 1})) << "the flash ends on the on colour";

    // The profile saved it: a fresh load reads it back.
    UserProfile::Load();
    EXPECT_TRUE(UserProfile::IsDiagonals());
    TapAt(Content("DiagonalsButton"));
    Frames(Seconds(0.4f));
    EXPECT_FALSE(UserProfile::IsDiagonals());
    EXPECT_EQ(popup->DiagonalsButton->GetColor(), (Color{0.63f, 0.59f, 0.67f, 1}));
}

TEST_F(Settings, TogglesOnThePopupAreStoredForTheNextOpening) {
    Open();
    TapAt(Content("MusicButton"));
    TapAt(Content("SuggestionButton"));
    // The fallbacks are -1 and true, the opposite of what is expected, so an entry that was not
    // written cannot pass for a stored off.
    EXPECT_EQ(OrsinaSDK_StorageMgr::GetInstance().GetInt(SoundManager::kMusicKey, -1, true), 0);
    EXPECT_FALSE(OrsinaSDK_StorageMgr::GetInstance().GetBool(UI_SoundMusicButtons::kSuggestionKey, true, false));
    TapAt("BottomLeftAnchor/BackButton");
    Frames(Seconds(0.5f));
    // This is a second popup, so its flags can only come from storage. Sound was not tapped and
    // must still be on.
    Open();
    EXPECT_FALSE(popup->musicOn);
    EXPECT_TRUE(popup->soundOn);
    EXPECT_FALSE(popup->suggestionOn);
    EXPECT_EQ(At(Content("MusicButton/Label"))->GetComponent<Label>()->Text(), "Music Off");
}

TEST_F(Settings, BackReturnsToTheLobbyOnceAndClosesThePopup) {
    Open();
    // Taken while the popup lives: the outro destroys the object, and only the handle can tell
    // that afterwards.
    Handle<GameObject> self = popup->gameObject().GetHandle();
    TapAt("BottomLeftAnchor/BackButton");
    EXPECT_EQ(StateManager::ScreenState(), SS::MainLobby);
    EXPECT_TRUE(popup->clicked);
    popup->BackClicked();  // a second tap during the outro changes nothing
    // Had the second call changed the state again, the lobby itself could have become the previous
    // state.
    EXPECT_EQ(StateManager::PreviousState(), SS::Settings);
    Frames(Seconds(0.5f));
    EXPECT_TRUE(self.IsNull());
}

TEST_F(Settings, PagesOpenOneAtATimeAndNotDuringATransition) {
    Open();
    TapAt(Content("Languages"));
    EXPECT_TRUE(popup->languageOn);
    EXPECT_TRUE(popup->clicked);
    // Called directly, because the request has to arrive while the language page is still fading
    // in.
    popup->CDKeyClicked();  // during the transition and with another page open
    EXPECT_FALSE(popup->cdKeyOn);
    Frames(Seconds(1.0f));
    EXPECT_FALSE(popup->clicked);
    EXPECT_FLOAT_EQ(AlphaOf(popup->languageFader), 1);
    EXPECT_FLOAT_EQ(AlphaOf(popup->contentFader), 0);
    EXPECT_EQ(popup->bottomLeftAnchor->transform().LocalPosition(), popup->backButtonPosOff);
    // The transition is over and clicked is down, so now the open language page alone is what
    // refuses the other two.
    popup->CDKeyClicked();
    popup->CreditsClicked();
    EXPECT_FALSE(popup->cdKeyOn);
    EXPECT_FALSE(popup->creditsOn);

    TapAndSettle("Fader/OffsetNode/Languages/QuitButton");
    EXPECT_FALSE(popup->languageOn);
    EXPECT_FLOAT_EQ(AlphaOf(popup->languageFader), 0);
    EXPECT_FLOAT_EQ(AlphaOf(popup->contentFader), 1);
    EXPECT_EQ(popup->bottomLeftAnchor->transform().LocalPosition(), popup->backButtonPos);

    TapAndSettle(Content("Redeem"));
    EXPECT_TRUE(popup->cdKeyOn);
    EXPECT_FLOAT_EQ(AlphaOf(popup->cdKeyFader), 1);
    // The redeem page also fades out the popup's background, which must be back once the page is
    // closed.
    EXPECT_FLOAT_EQ(popup->bgSprite->Alpha(), 0);
    popup->LanguageClicked();
    popup->CreditsClicked();
    EXPECT_FALSE(popup->languageOn);
    EXPECT_FALSE(popup->creditsOn);
    TapAndSettle("Fader/OffsetNode/CDKey/QuitButton");
    EXPECT_FALSE(popup->cdKeyOn);
    EXPECT_FLOAT_EQ(AlphaOf(popup->cdKeyFader), 0);
    EXPECT_FLOAT_EQ(popup->bgSprite->Alpha(), 1);

    // The credits page has no button of its own in this game; its handler still works.
    popup->CreditsClicked();
    Frames(Seconds(1.0f));
    EXPECT_TRUE(popup->creditsOn);
    EXPECT_FLOAT_EQ(AlphaOf(popup->creditsFader), 1);
    TapAndSettle("Fader/OffsetNode/Credits/QuitButton");
    EXPECT_FALSE(popup->creditsOn);
    EXPECT_FLOAT_EQ(AlphaOf(popup->creditsFader), 0);
    EXPECT_FLOAT_EQ(AlphaOf(popup->contentFader), 1);
}

TEST_F(Settings, TheBackKeyClosesTheCreditsPageElseThePopup) {
    Open();
    popup->CreditsClicked();
    Frames(Seconds(1.0f));
    Input::QueueKeyTap(KeyCode::Escape);
    // A full second lets the page's closing sequence end; the tap on Redeem that follows would
    // otherwise fall into the transition.
    Frames(Seconds(1.0f));
    EXPECT_FALSE(popup->creditsOn);
    EXPECT_EQ(StateManager::ScreenState(), SS::Settings) << "only the page closed";

    TapAndSettle(Content("Redeem"));
    ASSERT_TRUE(popup->cdKeyOn);
    Handle<GameObject> self = popup->gameObject().GetHandle();
    Input::QueueKeyTap(KeyCode::Escape);
    Frames(Seconds(0.5f));
    EXPECT_EQ(StateManager::ScreenState(), SS::MainLobby);
    EXPECT_TRUE(self.IsNull()) << "the back key with the redeem page open closes the whole popup";
}

TEST_F(Settings, TheLanguageListHasTheEnglishTemplateAndOneCopyBelowIt) {
    struct Case {
        LanguageManager::Locations current;
        bool chineseHighlighted;
    };
    for (const Case c : {Case{LanguageManager::Locations::English, false},
                         Case{LanguageManager::Locations::ChineseSimplified, true}}) {
        SCOPED_TRACE(LanguageManager::ToString(c.current));
        LanguageManager::SetLanguage(c.current);
        Open();
        // Position and colours are read before the language page opens, because opening it moves
        // the highlight when the copied button is the current language.
        const Vec3 highlightBefore = popup->langButtonHighlight->transform().LocalPosition();
        const Color highlight = popup->langButtonHighlight->GetColor();
        const Color plain = popup->langButtonLabels[0]->GetColor();
        TapAndSettle(Content("Languages"));
        GameObject* english = At("Fader/OffsetNode/Languages/LangButton");
        GameObject* chinese = At("Fader/OffsetNode/Languages/LangButton_ChineseSimplified");
        ASSERT_TRUE(english && chinese);
        EXPECT_EQ(english->GetComponentInChildren<Label>()->Text(), "ENGLISH");
        EXPECT_EQ(popup->langButtonLabels[0]->Text(), "ENGLISH");
        EXPECT_EQ(popup->langButtonLabels[0]->GetColor(), plain) << "the template's colour is restored";
        Label* chineseLabel = chinese->FindChild("Label")->GetComponent<Label>();
        EXPECT_EQ(chineseLabel->Text(), "简体中文");
        // The copy hangs 50 units below the template, the same step that the popup keeps in gap.
        EXPECT_EQ(chinese->transform().LocalPosition(), (english->transform().LocalPosition() - Vec3{0, 50, 0}));
        EXPECT_EQ(popup->gap, 50);
        if (c.chineseHighlighted) {
            EXPECT_EQ(chineseLabel->GetColor(), highlight);
            // The highlight follows the current language and sits 8 units below the centre of its
            // button.
            EXPECT_FLOAT_EQ(popup->langButtonHighlight->transform().LocalPosition().y,
                            chinese->transform().LocalPosition().y - 8);
        } else {
            EXPECT_EQ(chineseLabel->GetColor(), plain);
            EXPECT_EQ(popup->langButtonHighlight->transform().LocalPosition(), highlightBefore);
        }
        // A second opening makes no more buttons.
        TapAndSettle("Fader/OffsetNode/Languages/QuitButton");
        TapAndSettle(Content("Languages"));
        EXPECT_EQ(popup->gap, 50);
        int buttons = 0;
        // Counts the siblings whose names begin with LangButton: the template and its one copy
        // make 2, and a list built again would make more.
        for (const auto& child : english->Parent()->Children())
            if (child->Name().rfind("LangButton", 0) == 0) ++buttons;
        EXPECT_EQ(buttons, 2);
        DestroyImmediate(&popup->gameObject());
    }
}

TEST_F(Settings, ChoosingALanguageSwitchesItOnceAndHandsOverToTheLogo) {
    int logos = 0;
    // Replaces the logo by a stub that counts how often it is built and leaves a LogoMark child to
    // find it by.
    Templates::Register(UI_SettingsPopup::kLogoTemplate, [&logos](GameObject& root) {
        ++logos;
        GameObject::Create("LogoMark", &root);
    });
    QuillmoorIntro::Reset();
    // Any value other than 1 would do here: the check further down then proves that the language
    // change wrote the scene to load.
    QuillmoorIntro::SceneToLoad = 4;
    // The lobby's entry sequence runs first: with no level-up due and the daily chest taken
    // it only enters the lobby.
    UserProfile::SetXPLevel(1);
    UserProfile::ResetDailyGift();
    // The logo is attached under this screen, so it has to exist before a language is chosen.
    GameObject::Create("Lobby", root)->AddComponent<UI_MainScreen>();
    Frames(2);
    Open();
    TapAndSettle(Content("Languages"));
    TapAt("Fader/OffsetNode/Languages/LangButton_ChineseSimplified");
    EXPECT_TRUE(popup->changingLanguage);
    // Both calls come while changingLanguage is up. The language must still end as Chinese,
    // although English was asked for last.
    popup->ChangeLanguageTo(LanguageManager::Locations::English);  // a second choice is ignored
    popup->QuitLanguage();                                          // and the page stays
    EXPECT_TRUE(popup->languageOn);
    EXPECT_EQ(logos, 0) << "the logo comes after the fade";
    Frames(Seconds(0.5f));
    EXPECT_TRUE(QuillmoorIntro::Intro);
    EXPECT_EQ(QuillmoorIntro::SceneToLoad, 1);
    EXPECT_NE(GameObject::Find("UI Root/Lobby/QuillmoorLogo(Clone)/LogoMark"), nullptr) << "under the lobby's screen";
    EXPECT_EQ(LanguageManager::Language(), LanguageManager::Locations::ChineseSimplified);
    EXPECT_EQ(Preferences::GetString(LanguageManager::kLanguageKey, ""), "ChineseSimplified");
    EXPECT_EQ(logos, 1);
    // Even after the hand-over, another click on the language button must not build a second logo.
    popup->LanguageClicked();
    EXPECT_EQ(logos, 1);
}

TEST_F(Settings, AchievementsAndLeaderboardsAskTheGameServicesAfterATenthOfASecond) {
    Open();
    TapAt(Content("Achievements"));
    EXPECT_TRUE(popup->clicked);
    popup->LeaderboardClicked();  // ignored while the first runs
    // Twice the tenth of a second that the request waits, so the delayed step has run by the
    // check.
    Frames(Seconds(0.2f));
    EXPECT_FALSE(popup->clicked) << "without a game-services manager only the flag is reset";
}

TEST_F(Settings, TheSocialLinkOpensTheBrowser) {
    Open();
    const std::size_t before = Application::OpenedURLs().size();
    TapAt(Content("Twitter"));
    // Compared with the count taken before the tap, as earlier entries may be in the list. The
    // assert stops the test before back() could be called on an empty one.
    ASSERT_EQ(Application::OpenedURLs().size(), before + 1);
    EXPECT_EQ(Application::OpenedURLs().back(), UI_SettingsPopup::SocialPageUrl);
}

TEST_F(Settings, TheRateFairyAsksForTheRatingAndReturnsToTheLobby) {
    Open();
    Handle<GameObject> self = popup->gameObject().GetHandle();
    // Cleared after the opening, so the count covers this tap alone.
    StandInCalls::Clear();
    TapAt(Content("RateFairy/Collider"));
    EXPECT_EQ(StandInCalls::Count("UI_ConfirmationPopup.LaunchRateUs"), 1);
    // The state is back at the lobby right after the tap, while the popup itself goes only once
    // its outro has played.
    EXPECT_EQ(StateManager::ScreenState(), SS::MainLobby);
    Frames(Seconds(0.5f));
    EXPECT_TRUE(self.IsNull());
}

}  // namespace
}  // namespace qm::test
