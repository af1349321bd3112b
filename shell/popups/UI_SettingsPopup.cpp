/*
 * Runs the settings popup: its main content, the credits, language and redeem-code pages, the
 * diagonals switch and the message bar. Start sets up the positions and buttons and then plays the
 * intro. Page changes are coroutines that fade whole pages by alpha; `clicked` is set when one
 * begins and released when it ends, so taps in between are ignored, and creditsOn, languageOn and
 * cdKeyOn tell which page is open. Callbacks that can outlive the popup hold a handle to it.
 * Changing the language ends in the logo or in a fresh load of the lobby.
 */
#include "shell/popups/UI_SettingsPopup.h"

#include <algorithm>

#include "data/ColorList.h"
#include "platform/core/Application.h"
#include "platform/core/Log.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Templates.h"
#include "platform/core/Time.h"
#include "platform/device/Preferences.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Input.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Widget.h"
#include "platform/ui/WidgetTweens.h"
#include "profile/UserProfile.h"
#include "sdk/CDKeyManager.h"
#include "shell/audio/AudioConfig.h"
#include "shell/boot/Boot.h"
#include "shell/util/Core.h"
#include "shell/boot/GameServicesManager.h"
#include "shell/boot/GeneralManager.h"
#include "shell/util/PunchScaleHelp.h"
#include "shell/boot/QuillmoorIntro.h"
#include "shell/util/ScreenX.h"
#include "shell/audio/SoundManager.h"
#include "framework/core/StandInCalls.h"
#include "shell/state/StateManager.h"
#include "shell/text/UI_FontScaler.h"
#include "shell/hud/UI_HUD.h"
#include "shell/popups/UI_SettingsPopupTemplate.h"
#include "shell/util/VelbrookTools.h"
#include "shell/util/iPhoneXAutoOffset.h"

namespace qm {

namespace {

// Changes only the bytes a to z, independent of the locale, so UTF-8 text such as the Chinese
// language name passes through intact.
std::string UpperAscii(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; });
    return text;
}

// Without a sound manager in the scene the clip is skipped silently.
void PlaySfx(const char* clip, bool low = false) {
    if (SoundManager* sound = SoundManager::Instance().Get()) sound->PlaySfx(clip, low);
}

// Completes the running tweens of one part of a widget's object before a new tween of it.
void CompleteOn(GameObject* o, TweenPart part) {
    if (o) Tweens::Complete(o, part);
}

// Fades from the alpha the widget has. Completing the running colour tween first makes that the
// old tween's end value and keeps two tweens from writing the same alpha.
void FadeTo(Widget* w, float alpha, float duration, Ease ease) {
    if (!w) return;
    CompleteOn(&w->gameObject(), TweenPart::Color);
    WidgetTweens::Alpha(*w, alpha, duration)->SetEase(ease);
}

void FadeFromTo(Widget* w, float from, float alpha, float duration, Ease ease) {
    if (!w) return;
    CompleteOn(&w->gameObject(), TweenPart::Color);
    WidgetTweens::Alpha(*w, from, alpha, duration)->SetEase(ease);
}

// A punch swings around the scale it starts from and returns to it. Completing the running
// transform tween first puts the object at its resting scale; a punch begun in mid-swing would
// settle at a wrong size.
void Punch(GameObject* o, float strength, float duration, int vibrato, float elasticity) {
    if (!o) return;
    CompleteOn(o, TweenPart::Transform);
    Tweens::PunchScale(*o, Vec3{strength, strength, strength}, duration, vibrato, elasticity);
}

void PunchHelp(PunchScaleHelp* help, float strength, float duration, int vibrato, float elasticity) {
    if (help) help->Play(Vec3{strength, strength, strength}, duration, vibrato, elasticity);
}

void MoveTo(GameObject* o, Vec3 to, float duration, Ease ease) {
    if (!o) return;
    CompleteOn(o, TweenPart::Transform);
    Tweens::MoveLocal(*o, to, duration)->SetEase(ease);
}

// A colour tween still running would overwrite the alpha on its next step, so it is completed
// before the write.
void SetAlpha(Widget* w, float a) {
    if (!w) return;
    CompleteOn(&w->gameObject(), TweenPart::Color);
    w->SetAlpha(a);
}

// Gives null for a missing object as well as for one without a widget; the fade helpers above
// accept null, so callers need no check.
Widget* WidgetOf(const Handle<GameObject>& o) { return o ? o->GetComponent<Widget>() : nullptr; }

GameObject* MessageNode(const Handle<Sprite>& bg) { return bg ? &bg->gameObject() : nullptr; }

}  // namespace

// The order here is the order of the buttons. English stands first because the template button
// itself serves as the English one and the others are placed below it.
const std::vector<std::pair<LanguageManager::Locations, std::string>>& UI_SettingsPopup::Languages() {
    static const std::vector<std::pair<LanguageManager::Locations, std::string>> languages = {
        {LanguageManager::Locations::English, "ENGLISH"},
        {LanguageManager::Locations::ChineseSimplified, "简体中文"},
    };
    return languages;
}

// ---- First frame ----

void UI_SettingsPopup::Start() {
    SetupHelper();
    Setup();
    SetupSoundMusicButtons();
    // Needs Setup done: the animation slides the back button to backButtonPos, which is computed
    // there.
    StartCoroutine(OpeningAnimation());
    if (UI_HUD* hud = UI_HUD::Instance().Get()) hud->TurnOff();
}

void UI_SettingsPopup::Setup() {
    Handle<UI_SettingsPopup> self = GetHandle<UI_SettingsPopup>();
    // Registers a member function as a button callback through a handle. A button the template
    // left out is skipped, so not every handle has to be wired.
    auto reg = [self](const Handle<GameObject>& button, void (UI_SettingsPopup::*handler)(), bool autoButton) {
        if (!button) return;
        RegisterButton(button.Get(), [self, handler] {
            if (UI_SettingsPopup* p = self.Get()) (p->*handler)();
        }, autoButton);
    };
    reg(backButton, &UI_SettingsPopup::BackClicked, true);
    reg(achievementButton, &UI_SettingsPopup::AchievementClicked, true);
    reg(leaderboardButton, &UI_SettingsPopup::LeaderboardClicked, true);
    reg(creditsButton, &UI_SettingsPopup::CreditsClicked, true);
    reg(creditsQuitButton, &UI_SettingsPopup::QuitCredits, false);
    if (twitterCollider) reg(twitterCollider->gameObject().GetHandle(), &UI_SettingsPopup::OpenTwitterLink, false);
    reg(cdKeyButton, &UI_SettingsPopup::CDKeyClicked, true);
    reg(cdKeyQuitButton, &UI_SettingsPopup::QuitCDKey, false);
    reg(cdKeySureButton, &UI_SettingsPopup::SureCDKeyClicked, true);
    reg(languagesButton, &UI_SettingsPopup::LanguageClicked, true);
    reg(languagesQuitButton, &UI_SettingsPopup::QuitLanguage, false);
    if (DiagonalsButton) reg(DiagonalsButton->gameObject().GetHandle(), &UI_SettingsPopup::ToggleDiagonals, false);
    if (rateFairy) reg(rateFairyCollider, &UI_SettingsPopup::OnRateUs, false);

    if (creditsButton) creditsButton->SetActive(false);
    if (customQQ) customQQ->SetActive(true);
    if (customPageButton) customPageButton->SetActive(false);

    const int W = ScreenX::Width(), H = ScreenX::Height();
    const float a = static_cast<float>(W) / static_cast<float>(GeneralManager::DesigerWidth);
    const float c = static_cast<float>(H) / static_cast<float>(GeneralManager::DesigerHeight);
    // Only the code page is shrunk to a small screen, by the smaller ratio: for a 720 x 1280
    // design, a 576 x 1280 screen gives 0.8 and 1, so the page is scaled by 0.8.
    if ((a < 1 || c < 1) && cdKeyFader) {
        Transform& t = cdKeyFader->transform();
        t.SetLocalScale(t.LocalScale().x * std::min(a, c));
    }
    if (blackout) blackout->SetDimensions(W, H);

    const float d = Boot::IsiPhoneX() ? static_cast<float>(iPhoneXAutoOffset::OffsetSize) : 0.0f;
    // Positions count from the screen centre. At 720 x 1280 without the iPhone X inset the resting
    // place is (-360, -640), the lower left corner, and the hidden one (-360, -820), 180 units
    // below the edge. The page routines move the button between the two.
    backButtonPos = Vec3{static_cast<float>(-W) / 2, d - static_cast<float>(H) / 2, 0};
    backButtonPosOff = backButtonPos + Vec3{0, -180, 0};
    if (bottomLeftAnchor) bottomLeftAnchor->transform().SetLocalPosition(backButtonPosOff);
    if (bottomRightAnchor) {
        bottomRightAnchor->transform().SetLocalPosition(
            Vec3{static_cast<float>(W / 4), static_cast<float>(-H / 4), 0});
        bottomRightAnchor->SetActive(false);
    }
    // Half of the 58 unit inset: at a height of 1280 the top anchor sits at 320, or at 291 on an
    // iPhone X.
    const int e = Boot::IsiPhoneX() ? 58 / 2 : 0;
    if (topAnchor) topAnchor->transform().SetLocalPosition(Vec3{0, static_cast<float>(H / 4 - e), 0});

    // Pages are shown and hidden by alpha, so the popup begins with its main content opaque and
    // these two pages transparent.
    SetAlpha(languageFader.Get(), 0);
    SetAlpha(creditsFader.Get(), 0);
    SetAlpha(contentFader.Get(), 1);
    // The preference store's boolean (1 once the player has rated).
    if (rateFairy) rateFairy->SetActive(Preferences::GetInt(kRateUsKey, 0) == 0);
    UpdateDiagonals();
}

// Starts all intro tweens at once and waits for none of them.
Routine UI_SettingsPopup::OpeningAnimation() {
    FadeFromTo(blackout.Get(), 0.1f, 0.9f, 0.3f, Ease::OutQuad);
    FadeFromTo(fader.Get(), 0, 1, 0.3f, Ease::OutQuad);
    if (fader) Punch(&fader->gameObject(), 0.3f, 0.5f, 10, 1);
    if (Sprite* b = border.Get()) FadeFromTo(b, 1, 0, 2, Ease::OutQuart);
    MoveTo(bottomLeftAnchor.Get(), backButtonPos, 0.5f, Ease::InOutQuart);
    // This statement is what makes the function a coroutine, as it contains no co_await.
    co_return;
}

// ---- Diagonal swaps ----

void UI_SettingsPopup::UpdateDiagonals() {
    const bool on = UserProfile::IsDiagonals();
    // Only the first word is put in capitals; the on or off text appears as the language file has
    // it.
    const std::string text =
        UpperAscii(LanguageManager::Get("diagonals")) + " - " + LanguageManager::Get(on ? "on" : "off");
    const Color* colors = on ? DiagonalsOnColors : DiagonalsOffColors;
    for (std::size_t i = 0; i < DiagonalsLabels.size(); ++i) {
        Label* l = DiagonalsLabels[i].Get();
        if (!l) continue;
        l->SetText(text);
        // The colour tables are read at 0 and 1 only, so further labels get the text but keep
        // their own colour.
        if (i < 2) l->SetColor(colors[i]);
    }
    if (Sprite* s = DiagonalsButtonSprite.Get()) {
        s->SetSpriteName(std::string("diagonals_") + (on ? "on" : "off"));
        // Resizes the widget to the sprite just set, as the on and off pictures need not share a
        // size.
        s->MakePixelPerfect();
    }
    if (Sprite* b = DiagonalsButton.Get()) {
        // A quick second tap finds the flash of ToggleDiagonals still running; completed here, it
        // can no longer overwrite the new colour.
        Tweens::Complete(&b->gameObject());
        b->SetColor(on ? Color{0.95f, 0.9f, 1, 1} : Color{0.63f, 0.59f, 0.67f, 1});
    }
}

void UI_SettingsPopup::ToggleDiagonals() {
    UserProfile::SetIsDiagonals(!UserProfile::IsDiagonals());
    // Must come before the flash: it sets the colour for the new state, which is read below as the
    // flash's end value.
    UpdateDiagonals();
    if (Sprite* b = DiagonalsButton.Get()) {
        const Color now = b->GetColor();
        // Starts at three times the colour and falls back in 0.2 s. For the off state the red
        // channel runs from 1.89 to 0.63.
        VelbrookTools::DoColor(*b, now * 3.0f, now, 0.2f);
        Tweens::PunchScale(b->gameObject(), Vec3{0.05f, 0.05f, 0.05f}, 0.3f, 10, 1);
    }
}

// ---- Closing, back key, rate us ----

void UI_SettingsPopup::BackClicked() {
    // Ignored while a page is moving, because `clicked` is then set, and once another screen state
    // has been entered.
    if (StateManager::ScreenState() != Enums::ScreenState::Settings || clicked) return;
    clicked = true;
    // Ends a RedeemWait that is still running, so the mask does not stay up for its full time.
    isWaitOver = true;
    StateManager::GoTo(Enums::ScreenState::MainLobby);
    QuitPopup(true);
}

void UI_SettingsPopup::Update() {
    if (!Input::GetKeyDown(KeyCode::Escape)) return;
    // The key closes the credits page alone; with the language or code page open it goes to
    // BackClicked, which closes the whole popup.
    if (creditsOn) QuitCredits();
    else BackClicked();
}

// The popup closes and the lobby state is entered whether or not the prompt could be shown.
void UI_SettingsPopup::OnRateUs() {
    LaunchRateUs();
    StateManager::GoTo(Enums::ScreenState::MainLobby);
    QuitPopup(true);
}

// ---- Achievements, leaderboards, links ----

void UI_SettingsPopup::AchievementClicked() {
    if (clicked) return;
    clicked = true;
    AnimateButtonSimpleClick(WidgetOf(achievementButton), 0.1f);
    PlaySfx(AudioConfig::ClickSmall);
    // `clicked` stays set until this routine releases it, so a second tap cannot open the service
    // twice.
    StartCoroutine(DelayedGameServices(true));
}

void UI_SettingsPopup::LeaderboardClicked() {
    if (clicked) return;
    clicked = true;
    AnimateButtonSimpleClick(WidgetOf(leaderboardButton), 0.1f);
    PlaySfx(AudioConfig::ClickSmall);
    StartCoroutine(DelayedGameServices(false));
}

Routine UI_SettingsPopup::DelayedGameServices(bool achievements) {
    // As long as the button's click animation, which therefore finishes before the service opens.
    co_await Wait::Seconds(0.1f);
    if (GameServicesManager* services = GameServicesManager::Instance().Get()) {
        if (achievements) services->OpenAchievements();
        else services->OpenLeaderboards();
    }
    // Released even when there is no services manager; otherwise every guarded button would stay
    // dead.
    clicked = false;
}

void UI_SettingsPopup::OpenTwitterLink() {
    // The touch area flashes at half alpha and fades to 1/255, one step above fully transparent.
    if (Widget* w = twitterCollider.Get()) FadeFromTo(w, 0.5f, 1.0f / 255, 0.1f, Ease::OutQuad);
    Application::OpenURL(SocialPageUrl);
}

void UI_SettingsPopup::CustomPageClicked() {}

// ---- Pages ----

void UI_SettingsPopup::CreditsClicked() {
    // Opens only from the main content with no transition running, so two pages never fade in over
    // each other.
    if (clicked || languageOn || cdKeyOn) return;
    clicked = true;
    creditsOn = true;
    StartCoroutine(OpenCreditsPage());
}

void UI_SettingsPopup::DiagonalsClicked() {
    if (clicked || languageOn) return;
    clicked = true;
    creditsOn = true;
    StartCoroutine(OpenCreditsPage());
}

void UI_SettingsPopup::QuitCredits() {
    if (clicked || !creditsOn) return;
    clicked = true;
    // Cleared before the fade has finished, but `clicked` keeps the other pages and the back
    // button blocked until CloseCreditsPage ends.
    creditsOn = false;
    StartCoroutine(CloseCreditsPage());
    PlaySfx(AudioConfig::ClickSmall);
}

void UI_SettingsPopup::LanguageClicked() {
    if (clicked || creditsOn || cdKeyOn || changingLanguage) return;
    clicked = true;
    languageOn = true;
    // The buttons are built on the first opening only; building them again would stack duplicates.
    if (!created) CreateLanguageButtons();
    StartCoroutine(OpenLanguagePage());
}

void UI_SettingsPopup::QuitLanguage() {
    // A language change in progress cannot be left: the popup stays on this page until the logo or
    // the lobby takes over.
    if (clicked || changingLanguage || !languageOn) return;
    clicked = true;
    languageOn = false;
    StartCoroutine(CloseLanguagePage());
    PlaySfx(AudioConfig::ClickSmall);
}

void UI_SettingsPopup::CDKeyClicked() {
    if (clicked || creditsOn || languageOn) return;
    clicked = true;
    cdKeyOn = true;
    StartCoroutine(OpenCDKeyPage());
}

void UI_SettingsPopup::QuitCDKey() {
    if (clicked || !cdKeyOn) return;
    clicked = true;
    cdKeyOn = false;
    StartCoroutine(CloseCDKeyPage());
    PlaySfx(AudioConfig::ClickSmall);
}

Routine UI_SettingsPopup::OpenCreditsPage() {
    // Completes whatever fade is still running on the background and the code page, so neither can
    // drift back into view during the transition.
    SetAlpha(bgSprite.Get(), 1);
    SetAlpha(cdKeyFader.Get(), 0);
    // The quit button starts hidden and appears 0.2 s later, when the page is mostly in.
    SetAlpha(WidgetOf(creditsQuitButton), 0);
    co_await Wait::NextFrame();
    MoveTo(bottomLeftAnchor.Get(), backButtonPosOff, 0.2f, Ease::InQuint);
    FadeTo(contentFader.Get(), 0, 0.15f, Ease::OutQuad);
    FadeFromTo(creditsFader.Get(), 0, 1, 0.25f, Ease::InQuint);
    if (creditsFader) Punch(&creditsFader->gameObject(), 0.1f, 0.3f, 0, 1);
    FadeTo(border.Get(), 1, 0.5f, Ease::OutQuad);
    PunchHelp(offsetNode.Get(), 0.1f, 0.2f, 1, 1);
    co_await Wait::Seconds(0.2f);
    FadeTo(WidgetOf(creditsQuitButton), 1, 0.2f, Ease::OutQuad);
    Punch(creditsQuitButton.Get(), 0.5f, 0.4f, 10, 1);
    // Together with the wait above, input is locked for about 0.7 s, until the 0.5 s border fade
    // and the quit button's punch are over.
    co_await Wait::Seconds(0.5f);
    clicked = false;
}

Routine UI_SettingsPopup::CloseCreditsPage() {
    SetAlpha(bgSprite.Get(), 1);
    if (Widget* q = WidgetOf(creditsQuitButton)) {
        // DoColor is called directly and not through the fade helpers, so the running colour tween
        // has to be completed by hand.
        CompleteOn(&q->gameObject(), TweenPart::Color);
        VelbrookTools::DoColor(*q, ColorList::Bleach(), Color::White(), 0.5f);
    }
    // This punch lasts 1 s, longer than the 0.7 s lock. A page reopened meanwhile is still fine,
    // since its own Punch completes this one first.
    Punch(creditsQuitButton.Get(), 0.5f, 1, 10, 1);
    co_await Wait::NextFrame();
    MoveTo(bottomLeftAnchor.Get(), backButtonPos, 0.15f, Ease::OutQuint);
    FadeTo(creditsFader.Get(), 0, 0.15f, Ease::OutQuad);
    FadeTo(contentFader.Get(), 1, 0.25f, Ease::InQuint);
    if (contentFader) Punch(&contentFader->gameObject(), 0.1f, 0.3f, 0, 1);
    FadeTo(border.Get(), 0, 0.5f, Ease::OutQuad);
    PunchHelp(offsetNode.Get(), 0.1f, 0.2f, 1, 1);
    // Outlasts the 0.5 s border fade, the longest of the page tweens started after the first
    // frame.
    co_await Wait::Seconds(0.7f);
    clicked = false;
}

Routine UI_SettingsPopup::OpenLanguagePage() {
    SetAlpha(bgSprite.Get(), 1);
    SetAlpha(cdKeyFader.Get(), 0);
    SetAlpha(WidgetOf(languagesQuitButton), 0);
    co_await Wait::NextFrame();
    MoveTo(bottomLeftAnchor.Get(), backButtonPosOff, 0.2f, Ease::InQuint);
    FadeTo(contentFader.Get(), 0, 0.15f, Ease::OutQuad);
    if (Widget* f = languageFader.Get()) {
        // Starts from the page's present alpha and not from 0, so a page that is still partly
        // visible does not jump.
        FadeFromTo(f, f->Alpha(), 1, 0.25f, Ease::InQuint);
        // The tween is made directly because its OnComplete is needed, so the completing step of
        // Punch is repeated here.
        CompleteOn(&f->gameObject(), TweenPart::Transform);
        Handle<GameObject> page = f->gameObject().GetHandle();
        Tweens::PunchScale(f->gameObject(), Vec3{0.1f, 0.1f, 0.1f}, 0.3f, 0, 1)->OnComplete([page] {
            // Sets the scale to exactly 1 after the swing; the handle covers a page destroyed
            // before the tween ends.
            if (GameObject* o = page.Get()) o->transform().SetLocalScale(1);
        });
    }
    FadeTo(border.Get(), 1, 0.5f, Ease::OutQuad);
    PunchHelp(offsetNode.Get(), 0.1f, 0.2f, 1, 1);
    co_await Wait::Seconds(0.2f);
    FadeTo(WidgetOf(languagesQuitButton), 1, 0.2f, Ease::OutQuad);
    Punch(languagesQuitButton.Get(), 0.5f, 0.4f, 10, 1);
    co_await Wait::Seconds(0.5f);
    clicked = false;
}

Routine UI_SettingsPopup::CloseLanguagePage() {
    SetAlpha(bgSprite.Get(), 1);
    if (Widget* q = WidgetOf(languagesQuitButton)) {
        CompleteOn(&q->gameObject(), TweenPart::Color);
        VelbrookTools::DoColor(*q, ColorList::Bleach(), Color::White(), 0.5f);
    }
    Punch(languagesQuitButton.Get(), 0.5f, 1, 10, 1);
    co_await Wait::NextFrame();
    MoveTo(bottomLeftAnchor.Get(), backButtonPos, 0.15f, Ease::OutQuint);
    FadeTo(languageFader.Get(), 0, 0.15f, Ease::OutQuad);
    FadeTo(contentFader.Get(), 1, 0.25f, Ease::InQuint);
    if (contentFader) Punch(&contentFader->gameObject(), 0.1f, 0.3f, 0, 1);
    FadeTo(border.Get(), 0, 0.5f, Ease::OutQuad);
    // Shakes through the component on the popup's own object, where the other page routines use
    // offsetNode; without the component there is no shake.
    if (auto* own = gameObject().GetComponent<PunchScaleHelp>()) PunchHelp(own, 0.1f, 0.2f, 1, 1);
    co_await Wait::Seconds(0.7f);
    clicked = false;
}

Routine UI_SettingsPopup::OpenCDKeyPage() {
    co_await Wait::NextFrame();
    MoveTo(bottomLeftAnchor.Get(), backButtonPosOff, 0.2f, Ease::InQuint);
    FadeTo(contentFader.Get(), 0, 0.15f, Ease::OutQuad);
    // Unlike the other two pages, this one also fades out the shared background; CloseCDKeyPage
    // brings it back.
    FadeTo(bgSprite.Get(), 0, 0.15f, Ease::OutQuad);
    FadeTo(cdKeyFader.Get(), 1, 0.25f, Ease::InQuint);
    if (cdKeyFader) PunchHelp(cdKeyFader->gameObject().GetComponent<PunchScaleHelp>(), 0.1f, 0.3f, 0, 1);
    FadeTo(cdKeyBorder.Get(), 0, 0.5f, Ease::OutQuad);
    PunchHelp(offsetNode.Get(), 0.1f, 0.2f, 1, 1);
    // Shorter than for the other pages, as no quit button follows in a second step.
    co_await Wait::Seconds(0.5f);
    clicked = false;
}

Routine UI_SettingsPopup::CloseCDKeyPage() {
    // Stops a message still on show together with its callback. Leaving the page during the
    // success message therefore keeps the popup open; the reward was granted before the message
    // began.
    HideTopMessage();
    // Emptied so that the page does not open next time with the old code in it.
    if (InputField* input = cdKeyInput.Get()) input->SetValue("");
    co_await Wait::NextFrame();
    MoveTo(bottomLeftAnchor.Get(), backButtonPos, 0.15f, Ease::OutQuint);
    FadeTo(bgSprite.Get(), 1, 0.25f, Ease::InQuint);
    if (bgSprite) Punch(&bgSprite->gameObject(), 0.1f, 0.3f, 0, 1);
    FadeTo(cdKeyFader.Get(), 0, 0.15f, Ease::OutQuad);
    FadeTo(contentFader.Get(), 1, 0.25f, Ease::InQuint);
    if (contentFader) Punch(&contentFader->gameObject(), 0.1f, 0.3f, 0, 1);
    FadeTo(cdKeyBorder.Get(), 0, 0.5f, Ease::OutQuad);
    PunchHelp(offsetNode.Get(), 0.1f, 0.2f, 1, 1);
    co_await Wait::Seconds(0.7f);
    clicked = false;
}

// ---- Language list ----

void UI_SettingsPopup::CreateLanguageButtons() {
    // Set before the checks, so a missing template is logged once and not at every opening.
    created = true;
    GameObject* tmpl = langButton.Get();
    Label* first = langButtonLabels.empty() ? nullptr : langButtonLabels[0].Get();
    if (!tmpl || !first) {
        Log::Warning("SETTINGS: NO LANGUAGE BUTTON TEMPLATE");
        return;
    }
    UI_FontScaler* scalerOfFirst = first->gameObject().GetComponent<UI_FontScaler>();
    fontScaler_ = scalerOfFirst ? scalerOfFirst->GetHandle<UI_FontScaler>() : Handle<UI_FontScaler>();
    // The template's look is changed for each copy below, so its own colour is kept to be restored
    // at the end.
    const Color remembered = first->GetColor();
    Handle<UI_SettingsPopup> self = GetHandle<UI_SettingsPopup>();
    const LanguageManager::Locations current = LanguageManager::Language();
    int i = 0;
    for (const auto& [location, name] : Languages()) {
        const LanguageManager::Locations loc = location;
        auto handler = [self, loc] {
            if (UI_SettingsPopup* p = self.Get()) p->ChangeLanguageTo(loc);
        };
        // No copy for English: the template button gets this handler itself and stays at the top
        // of the list.
        if (loc == LanguageManager::Locations::English) {
            RegisterButton(tmpl, handler, true);
        } else {
            const bool isCurrent = loc == current;
            // Colour, scaler and text are set on the template before it is duplicated, so that the
            // copy inherits them. The order matters: changes made after Duplicate would not reach
            // the copy.
            first->SetColor(isCurrent && langButtonHighlight ? langButtonHighlight->GetColor() : remembered);
            // The scaler is on from the seventh entry, as i counts from 0 and includes English;
            // with the two languages listed it stays off.
            if (UI_FontScaler* scaler = fontScaler_.Get()) scaler->SetEnabled(i > 5);
            Core::RenameLabelArray(langButtonLabels, UpperAscii(name));
            Handle<GameObject> copy = Core::Duplicate(tmpl);
            if (GameObject* c = copy.Get()) {
                c->SetName(tmpl->Name() + "_" + LanguageManager::ToString(loc));
                RegisterButton(c, handler, true);
                // gap adds up over the loop, so each copy sits gapY further below the template
                // than the one before.
                gap += gapY;
                c->transform().SetLocalPosition(tmpl->transform().LocalPosition() - Vec3{0, static_cast<float>(gap), 0});
                if (isCurrent && langButtonHighlight) {
                    Transform& h = langButtonHighlight->transform();
                    // The highlight keeps its x and moves 8 units below the copy's origin. With
                    // English current, no copy matches and it stays where the template put it.
                    h.SetLocalPosition({h.LocalPosition().x, c->transform().LocalPosition().y - 8, 0});
                }
            }
        }
        ++i;
    }
    // Undoes the temporary changes, so the template reads as the English button again.
    first->SetColor(remembered);
    if (UI_FontScaler* scaler = fontScaler_.Get()) scaler->SetEnabled(false);
    Core::RenameLabelArray(langButtonLabels, "ENGLISH");
}

void UI_SettingsPopup::ChangeLanguageTo(LanguageManager::Locations location) {
    if (changingLanguage) return;
    // Nothing below clears the flag, so one popup starts at most one language change.
    changingLanguage = true;
    StartCoroutine(LanguageChange(location));
}

Routine UI_SettingsPopup::LanguageChange(LanguageManager::Locations location) {
    Handle<Widget> screenBlackout;
    if (UI_HUD* hud = UI_HUD::Instance().Get()) screenBlackout = hud->MainBlackout;
    if (Widget* b = screenBlackout.Get()) {
        b->gameObject().SetActive(true);
        // Black with alpha 0, so the fade starts from an invisible sheet whatever colour was left
        // on it.
        b->SetColor(Color{0, 0, 0, 0});
        FadeTo(b, 1, 0.35f, Ease::OutQuad);
    }
    co_await Wait::Seconds(0.1f);
    PrepareLogo();
    // The template is built in code, so its load completes on the next frame.
    co_await Wait::NextFrame();
    // Waits for the rest of the 0.35 s fade, so that the change of texts happens behind black. The
    // handle is tested every frame: without a HUD, or once the blackout is destroyed, the loop
    // ends at once.
    while (screenBlackout && Tweens::IsTweening(&screenBlackout->gameObject(), TweenPart::Color))
        co_await Wait::NextFrame();
    // Set before the logo appears, because the lobby loaded after it must already find the new
    // language.
    LanguageManager::SetLanguage(location);
    ShowLogo();
}

// ---- Redeem codes ----

void UI_SettingsPopup::SureCDKeyClicked() {
    if (creditsOn || languageOn) return;
    if (Mask) Mask->SetActive(true);
    // Reset before the wait starts; a value left from an earlier request would lift the mask
    // almost at once.
    isWaitOver = false;
    // Without an input field an empty code is sent, and the service decides on it.
    const std::string code = cdKeyInput ? cdKeyInput->Value() : std::string();
    Handle<UI_SettingsPopup> self = GetHandle<UI_SettingsPopup>();
    // Started ahead of the request, so the time limit already runs if the reply comes within the
    // call.
    StartCoroutine(RedeemWait());
    CDKeyManager::Instance().ReqCdkey(
        code,
        [self](const RedeemCodeDataContent& reply) {
            if (UI_SettingsPopup* p = self.Get()) p->OnRedeemAccepted(reply);
        },
        [self](OrsinaSDKCdkeyErr error) {
            if (UI_SettingsPopup* p = self.Get()) p->OnRedeemFailed(error);
        });
}

Routine UI_SettingsPopup::RedeemWait() {
    // Counted in frame time: the mask lifts after 5 s whatever the frame rate.
    float t = 5;
    while (true) {
        if (t <= 0) {
            if (Mask) Mask->SetActive(false);
            co_return;
        }
        // Ends the wait early: t drops to 0 or below here, and the check at the top lifts the mask
        // on the next frame.
        if (isWaitOver) t = 0;
        t -= Time::DeltaTime();
        co_await Wait::NextFrame();
    }
}

void UI_SettingsPopup::OnRedeemFailed(OrsinaSDKCdkeyErr error) {
    if (Mask) Mask->SetActive(false);
    // An error that is neither of the two named ones gets the text of CDKey_error2.
    const char* key = error == OrsinaSDKCdkeyErr::codeErr  ? "CDKey_error3"
                      : error == OrsinaSDKCdkeyErr::reqErr ? "CDKey_error1"
                                                           : "CDKey_error2";
    PlaySfx(AudioConfig::Error, true);
    ShowTopMessage(LanguageManager::Get(key), true, nullptr);
}

void UI_SettingsPopup::OnRedeemAccepted(const RedeemCodeDataContent& reply) {
    // The reward is granted now, inside the redeem service's success step, so that it is
    // saved in the same commit as the code's "used" record: a popup closed or destroyed
    // during the message can no longer lose a code the service has already spent.
    if (reply.type == 1) CDKeyManager::Instance().CdkKeySuccPayOut();
    else GrantFreeGift(reply.uniqueId, reply.goodsNum);
    Handle<UI_SettingsPopup> self = GetHandle<UI_SettingsPopup>();
    // The popup closes only after the message has played; until then the mask stays up, at most
    // for the time RedeemWait allows.
    GetCDKeyReward([self] {
        if (UI_SettingsPopup* p = self.Get()) {
            p->BackClicked();
            // BackClicked sets this too, but not when its guards turn the call away; repeated
            // here, it makes the mask lift in that case as well.
            p->isWaitOver = true;
        }
    });
}

void UI_SettingsPopup::GetCDKeyReward(std::function<void()> callback) {
    ShowTopMessage(LanguageManager::Get("CDKey_sure"), false, std::move(callback));
}

// The bar's resting height, 100 or 158 on an iPhone X. The slide-in, the slide-out and
// HideTopMessage share it, so the bar always returns to where it started.
float UI_SettingsPopup::MessageStartY() const {
    return 100.0f + (Boot::IsiPhoneX() ? 58.0f : 0.0f);
}

void UI_SettingsPopup::ShowTopMessage(const std::string& text, bool isError, std::function<void()> callback) {
    if (Label* l = messagerLabel.Get()) {
        l->SetText(text);
        l->SetEffectColor(isError ? msgOffColorSec : msgOnColorSec);
    }
    if (Sprite* bg = messagerBg.Get()) bg->SetColor(isError ? msgOffColor : msgOnColor);
    // One message at a time: the new one replaces the old, and the old one's callback is never
    // called.
    if (messageCoroutine_) StopCoroutine(messageCoroutine_);
    messageCoroutine_ = StartCoroutine(TopMessage(isError, std::move(callback)));
}

void UI_SettingsPopup::HideTopMessage() {
    if (messageCoroutine_) StopCoroutine(messageCoroutine_);
    messageCoroutine_ = {};
    if (GameObject* node = MessageNode(messagerBg)) {
        // Stopping the coroutine does not stop the tween it started. Kill leaves the bar where it
        // is, so its position is then reset by hand.
        Tweens::Kill(node);
        node->transform().SetLocalPosition(Vec3{0, MessageStartY(), 0});
        node->SetActive(false);
    }
}

// Slides the bar to 200 in 0.8 s, starts it back 1.5 s after the slide began and hides it 0.4 s
// later, so a success callback comes after about 1.9 s.
Routine UI_SettingsPopup::TopMessage(bool isError, std::function<void()> callback) {
    const float y0 = MessageStartY();
    GameObject* node = MessageNode(messagerBg);
    // Without a message bar the routine ends here and the callback is not called.
    if (!node) co_return;
    Handle<GameObject> nodeHandle = node->GetHandle();
    node->SetActive(true);
    Tweens::Kill(node);
    node->transform().SetLocalPosition(Vec3{0, y0, 0});
    co_await Wait::NextFrame();
    // Checked again after the wait, since the node can be destroyed while the routine sleeps.
    if (!nodeHandle) co_return;
    Tweens::MoveLocalY(*nodeHandle.Get(), 200, 0.8f)->SetEase(Ease::OutQuart);
    co_await Wait::Seconds(1.5f);
    if (!nodeHandle) co_return;
    TweenPtr back = Tweens::MoveLocalY(*nodeHandle.Get(), y0, 0.4f);
    back->SetEase(Ease::InQuint);
    co_await Tweens::WaitForCompletion(back);
    if (GameObject* n = nodeHandle.Get()) n->SetActive(false);
    // Cleared before the callback, which may close the popup, so that no later call tries to stop
    // a routine that has already ended.
    messageCoroutine_ = {};
    if (!isError && callback) callback();
}

// ---- Hand-overs ----

void UI_SettingsPopup::Build(GameObject& root, UI_SettingsPopup& popup) { UI_SettingsPopupTemplate::Build(root, popup); }

void UI_SettingsPopup::PrepareLogo() {
    QuillmoorIntro::Intro = true;
    // The same scene index as the direct load in ShowLogo, so both ways lead to the lobby.
    QuillmoorIntro::SceneToLoad = 1;
    // The boot registers the logo; a screen opened without the boot still finds it.
    QuillmoorIntro::RegisterTemplate();
}

void UI_SettingsPopup::ShowLogo() {
    // The lobby's screen carries the logo; without it (a test screen) the popup's parent.
    GameObject* nest = nullptr;
    if (LogoNest) nest = LogoNest();
    // Reached when the hook is not set and also when it returns null.
    if (!nest) nest = gameObject().Parent();
    if (Templates::Exists(kLogoTemplate) && nest) {
        Templates::Instantiate(kLogoTemplate, nest);
        return;
    }
    // Without the logo the lobby is loaded directly, so the new language still takes hold.
    Log::Warning(std::string("SETTINGS: NO LOGO TEMPLATE ") + kLogoTemplate + ", THE LOBBY LOADS DIRECTLY");
    SceneManager::LoadScene(1);
}

// The prompt is the shop's confirmation dialog; without it the tap is only recorded.
void UI_SettingsPopup::LaunchRateUs() {
    // The call is recorded when no hook is set and also when the hook returns false, its sign that
    // no prompt was opened.
    if (!OpenRateUs || !OpenRateUs()) StandInCalls::Record("UI_ConfirmationPopup.LaunchRateUs");
}

void UI_SettingsPopup::GrantFreeGift(int itemId, int amount) {
    GeneralManager* manager = GeneralManager::Instance().Get();
    // Without the manager nothing is granted; the log keeps the item and the amount so the missing
    // gift can be traced.
    if (!manager) {
        Log::Error("REDEEM GIFT NOT GRANTED, NO GLOBAL MANAGER: item " + std::to_string(itemId) + " x " +
                   std::to_string(amount));
        return;
    }
    // A list with a single reward: item 5 with amount 3 becomes one record with itemID 5 and num
    // 3.
    manager->FreeCDKeyReward({{{"itemID", itemId}, {"num", amount}}});
}

}  // namespace qm
