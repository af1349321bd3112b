/*
 * Runs the daily chest from its intro to its close. Start launches Intro, which waits for other
 * screens to clear before it fades the popup in, and ButtonClicked then sends a tap to OpenChest
 * or, once the chest is open, to CollectClicked. OpenChest lays the results popup over this one
 * while ButtonChange turns the same button into the collect button. The clicked flag is the lock
 * that the tap handlers and both coroutines share, and opened decides which of the two steps a tap
 * means.
 */
#include "lobby/UI_DailyPopup.h"

#include <algorithm>

#include "arena/UI_ArenaPopup.h"
#include "data/ColorList.h"
#include "platform/core/Log.h"
#include "platform/ui/Panel.h"
#include "lobby/LobbyArt.h"
#include "lobby/UI_MainScreen.h"
#include "platform/device/Preferences.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Widget.h"
#include "platform/ui/WidgetTweens.h"
#include "profile/UserProfile.h"
#include "results/UI_ResultsPopup.h"
#include "shell/audio/AudioConfig.h"
#include "shell/audio/SoundManager.h"
#include "shell/boot/QuillmoorIntro.h"
#include "shell/hud/UI_HUD.h"
#include "shell/state/Events.h"
#include "shell/state/StateManager.h"
#include "shell/text/LanguageManager.h"
#include "shell/util/ScreenX.h"
#include "shop/UI_ChestPopup.h"

namespace qm {

namespace {

struct DailyStatics {
    Handle<UI_DailyPopup> instance;
    // Set by OnDisable and cleared only by Reset, so it outlives the popup that set it.
    bool dailyShown = false;
};
DailyStatics& S() {
    static DailyStatics s;
    return s;
}

// Called from Start and again late in Intro, because the bar may have been turned on during the
// waits between.
void HideTopBar() {
    if (UI_HUD* hud = UI_HUD::Instance().Get()) hud->TurnOff();
}

}  // namespace

Handle<UI_DailyPopup> UI_DailyPopup::Instance() { return S().instance; }
bool UI_DailyPopup::DailyShown() { return S().dailyShown; }
// Assigning a fresh struct clears the handle and the shown flag together; a popup that still
// exists is not destroyed.
void UI_DailyPopup::Reset() { S() = DailyStatics{}; }

// The unlock is tested first, so a stored answer has no effect while dark mode is locked. A
// preference never written reads as 1, which means dark.
bool UI_DailyPopup::IsDailyOptionDark() {
    return UserProfile::IsDarkModeUnlocked() && Preferences::GetInt(kOptionKey, 1) != 0;
}

std::string UI_DailyPopup::ChestName() const { return LobbyArt::GoldenChest(UserProfile::ChestLevel()); }

void UI_DailyPopup::Start() {
    S().instance = GetHandle<UI_DailyPopup>();
    // The callback captures a handle, not this, so a tap that arrives after the popup is gone
    // resolves to null and does nothing.
    Handle<UI_DailyPopup> self = GetHandle<UI_DailyPopup>();
    PopupHelper::RegisterButton(openButton.Get(), [self] {
        if (UI_DailyPopup* p = self.Get()) p->ButtonClicked();
    }, true);
    UI_ChestPopup::ChestsPage = UI_ChestPopup::ChestsPages::None;
    if (UI_MainScreen* lobby = UI_MainScreen::Instance().Get()) lobby->OnMainLobby(false);
    // The template draws the chest for level 1; the sprite for the player's real chest level is
    // put in here.
    if (Sprite* chest = chestSprite.Get()) {
        chest->SetSpriteName(ChestName());
        chest->MakePixelPerfect();
    }
    HideTopBar();
    StartCoroutine(Intro());
}

Routine UI_DailyPopup::Intro() {
    if (Widget* b = blackout.Get()) {
        // The screen, at least the design screen that the lobby's root shows.
        b->SetDimensions(std::max(ScreenX::Width(), 720), std::max(ScreenX::Height(), 1280));
        b->SetAlpha(0);
    }
    if (Widget* f = fader.Get()) f->SetAlpha(0);
    co_await Wait::NextFrame();
    // The village rain comes with the village stalls; there is none to stop until then.
    while (UI_ArenaPopup::Instance()) co_await Wait::NextFrame();
    // The blackout starts once the arena popup is gone but does not wait for the logo, so the
    // lobby can already be dimming under the logo animation.
    if (Widget* b = blackout.Get()) WidgetTweens::Alpha(*b, 1, 0.5f)->SetEase(Ease::OutQuart);
    while (QuillmoorIntro::AnimatingLogo) co_await Wait::NextFrame();
    co_await Wait::Seconds(0.15f);
    HideTopBar();
    if (UserProfile::IsDarkModeUnlocked()) ShowQuestion();
    if (Widget* f = fader.Get()) {
        WidgetTweens::Alpha(*f, 1, 0.3f);
        Tweens::PunchScale(f->gameObject(), 0.3f, 0.4f, 10, 1);
    }
    if (Sprite* chest = chestSprite.Get())
        WidgetTweens::ColorTo(*chest, ColorList::Bleach(), Color::White(), 1)->SetEase(Ease::OutQuart);
    // The chest's colour tween lasts 1 s, so the button comes alive about 0.3 s before the chest
    // reaches its full colour.
    co_await Wait::Seconds(0.7f);
    // The popup is created with clicked set and this is its first release: a tap on the button
    // before the end of Intro is dropped by ButtonClicked.
    clicked = false;
}

// Runs only with dark mode unlocked. It swaps the plain chest for the question in the same spot,
// and OpenChest swaps them back.
void UI_DailyPopup::ShowQuestion() {
    Handle<UI_DailyPopup> self = GetHandle<UI_DailyPopup>();
    if (Sprite* light = questioBGs[0].Get())
        PopupHelper::RegisterButton(&light->gameObject(), [self] {
            if (UI_DailyPopup* p = self.Get()) p->ClickedLight();
        }, true);
    if (Sprite* dark = questioBGs[1].Get())
        PopupHelper::RegisterButton(&dark->gameObject(), [self] {
            if (UI_DailyPopup* p = self.Get()) p->ClickedDark();
        }, true);
    darkIsSelected = IsDailyOptionDark();
    if (Widget* chest = mainChestNode.Get()) chest->SetAlpha(0);
    if (Widget* q = darkQuestionFader.Get()) {
        // The template leaves the question inactive as well as transparent, so both have to be
        // undone.
        q->gameObject().SetActive(true);
        q->SetAlpha(1);
    }
    // This also writes the preference, so showing the question for the first time already stores
    // the default answer, dark.
    UpdateOptions(darkIsSelected);
    if (Sprite* chest = lightChest.Get()) chest->SetSpriteName(ChestName());
}

void UI_DailyPopup::ClickedLight() {
    // A tap on the answer already chosen ends here, with no sound, no flash and no write.
    if (!darkIsSelected) return;
    if (SoundManager* sound = SoundManager::Instance().Get()) sound->PlaySfx(AudioConfig::Click);
    UpdateOptions(false);
    if (Sprite* chest = chestSprite.Get()) chest->SetSpriteName(ChestName());
}

void UI_DailyPopup::ClickedDark() {
    if (darkIsSelected) return;
    if (SoundManager* sound = SoundManager::Instance().Get()) sound->PlaySfx(AudioConfig::Click);
    UpdateOptions(true);
    if (Sprite* chest = chestSprite.Get()) chest->SetSpriteName(ChestName());
}

// Slot 0 of the arrays is light and slot 1 is dark. With dark true, chosen is 1: slot 1 gets the
// highlight and alpha 1, while slot 0 loses the highlight and drops to alpha 0.5.
void UI_DailyPopup::UpdateOptions(bool dark) {
    darkIsSelected = dark;
    // Stored at once rather than at opening, so IsDailyOptionDark already gives the new answer
    // when OpenChest loads the results popup.
    Preferences::SetInt(kOptionKey, dark ? 1 : 0);
    const int chosen = dark ? 1 : 0;
    for (int i = 0; i < 2; ++i) {
        if (GameObject* h = questionHighlights[i].Get()) h->SetActive(i == chosen);
        if (Widget* f = questioFaders[i].Get()) f->SetAlpha(i == chosen ? 1.0f : 0.5f);
    }
    if (Sprite* flash = questionHighlightsFlash[chosen].Get())
        WidgetTweens::Alpha(*flash, 1, 0, 0.5f)->SetEase(Ease::OutQuart);
}

void UI_DailyPopup::ButtonClicked() {
    if (clicked) return;
    // opened is set in OpenChest and never cleared in this class, so the second accepted tap can
    // only collect.
    if (opened) CollectClicked();
    else OpenChest();
}

void UI_DailyPopup::OpenChest() {
    // OnDisable raises the same event with false, which closes the pair.
    if (Events* hub = Events::Instance().Get()) hub->UI_CHEST_DROP(true);
    if (UserProfile::IsDarkModeUnlocked()) {
        if (Widget* q = darkQuestionFader.Get()) WidgetTweens::Alpha(*q, 0, 0.3f)->SetEase(Ease::OutQuart);
        if (Widget* chest = mainChestNode.Get()) WidgetTweens::Alpha(*chest, 1, 0.5f)->SetEase(Ease::OutQuad);
    }
    // Both flags are set before the results popup loads, so a second tap cannot open the chest
    // twice. ButtonChange releases clicked.
    clicked = opened = true;
    // Seeing this popup, the results screen opens the golden chest of the chest level (dark
    // when the dark answer is chosen) and draws and grants its prizes once, in its set-up.
    // Its cards show over this popup, under this popup's button, whose Collect closes both.
    if (PopupHelper* results = LoadPopup(Enums::Popups::ResultsPopup, PopupHelper::PopupNest())) {
        const Panel* own = gameObject().GetComponent<Panel>();
        // Depths are relative to this popup's panel: with that at 120, the results popup goes to
        // 130 and the button to 140, above the cards.
        if (Panel* panel = results->gameObject().GetComponent<Panel>(); panel && own) panel->SetDepth(own->Depth() + 10);
        if (GameObject* button = openButton.Get(); button && own) {
            Panel* top = button->GetComponent<Panel>();
            // The button needs a panel of its own to rise above the results popup while the rest
            // of this popup stays below it.
            if (!top) top = button->AddComponent<Panel>();
            top->SetDepth(own->Depth() + 20);
        }
    } else {
        Log::Warning("UI_DailyPopup: no results popup to open the daily chest in");
    }
    StartCoroutine(ButtonChange());
    UserProfile::ResetDailyGift();
}

Routine UI_DailyPopup::ButtonChange() {
    // The group is faded out first, so the resizing and the new caption below happen out of sight.
    if (Widget* f = fader.Get()) WidgetTweens::Alpha(*f, 0, 0.1f);
    if (Widget* burst = starburstFader.Get()) WidgetTweens::Alpha(*burst, 0, 0.1f);
    co_await Wait::Seconds(2);
    // Rows follow the order of bgResizers: back, inner, frame, shine. The third row is only a
    // filler, since the loop skips index 2.
    const int sizes[4][2] = {{566, 345}, {302, 280}, {0, 0}, {312, 285}};
    for (std::size_t i = 0; i < bgResizers.size() && i < 4; ++i)
        if (Sprite* s = bgResizers[i].Get(); s && i != 2) s->SetDimensions(sizes[i][0], sizes[i][1]);
    // The button moves up from -250 to -142 because the back panel shrinks from 620 to 345 in
    // height.
    if (GameObject* button = openButton.Get()) button->transform().SetLocalPosition({0, -142, 0});
    co_await Wait::NextFrame();
    if (Widget* burst = starburstFader.Get()) burst->gameObject().SetActive(false);
    for (const Handle<Label>& label : buttonLabels)
        if (Label* l = label.Get()) l->SetText(LanguageManager::Get("btn_collect"));
    if (Sprite* chest = chestSprite.Get()) chest->SetAlpha(0);
    while (UI_ResultsPopup::Opening) co_await Wait::NextFrame();
    if (Widget* f = fader.Get()) WidgetTweens::Alpha(*f, 1, 0.3f);
    // Taps count again only after the 2 s wait and once the results popup has stopped opening,
    // whichever ends later.
    clicked = false;
}

void UI_DailyPopup::CollectClicked() {
    // Nothing releases the lock after this, so a second tap while the popups close cannot collect
    // again.
    clicked = true;
    if (UI_MainScreen* lobby = UI_MainScreen::Instance().Get()) lobby->UpdateAllNotifications();
    if (auto* results = dynamic_cast<PopupHelper*>(UI_ResultsPopup::Instance.Get())) results->QuitPopup(true);
    QuitPopup(true);
    // When the state is already MainLobby no transition is requested, so the top bar hidden by
    // this popup is brought back by hand.
    if (StateManager::ScreenState() == Enums::ScreenState::MainLobby) {
        if (UI_HUD* hud = UI_HUD::Instance().Get()) hud->ShowAllTops(true);
    } else {
        StateManager::GoTo(Enums::ScreenState::MainLobby);
    }
}

void UI_DailyPopup::OnDisable() {
    UI_ChestPopup::ChestsPage = UI_ChestPopup::ChestsPages::None;
    // Without a lobby screen, as when the scene is torn down after it, the popup is not marked as
    // shown and no event is raised.
    if (UI_MainScreen::Instance()) {
        S().dailyShown = true;
        if (Events* hub = Events::Instance().Get()) hub->UI_CHEST_DROP(false);
    }
}

void UI_DailyPopup::OnDestroy() {
    // The handle is cleared only if it still points here, so an instance registered later keeps
    // its place.
    if (S().instance.Get() == this) S().instance.Reset();
}

}  // namespace qm
