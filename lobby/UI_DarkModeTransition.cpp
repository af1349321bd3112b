/*
 * Runs the effect of a mode change from two event callbacks: StartTransition launches Flash, and
 * Flash launches Ticker unless the change is a level-mode one. Start comes first, since it reads
 * the colour the flash fades to, works out the ticker's two corner positions and subscribes. Flash
 * and Ticker run as separate coroutines, so the ticker stays up for over a second while the flash
 * ends after about 0.4. Parts are reached through handles that are resolved again after a wait,
 * because they may be destroyed meanwhile.
 */
#include "lobby/UI_DarkModeTransition.h"

#include <algorithm>

#include "lobby/LobbyArt.h"
#include "lobby/UI_DarkModeButton.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Widget.h"
#include "platform/ui/WidgetTweens.h"
#include "profile/UserProfile.h"
#include "shell/popups/PopupLayout.h"
#include "shell/state/Events.h"
#include "shell/state/StateManager.h"
#include "shell/text/LanguageManager.h"
#include "shell/util/ScreenX.h"
#include "shell/util/VectorX.h"

namespace qm {

void UI_DarkModeTransition::Start() {
    if (!UserProfile::IsDarkModeUnlocked()) {
        // Returning before the subscription leaves subbed_ false, so OnDisable has nothing to
        // undo.
        Destroy(&gameObject());
        return;
    }
    if (Widget* f = fader.Get()) f->SetAlpha(0);
    const int W = ScreenX::Width();
    const int H = ScreenX::Height();
    if (Sprite* b = Blackout.Get()) {
        // The screen (at least the design screen that the root shows) and 200 more.
        b->SetDimensions(std::max(W, 720), std::max(H, 1280) + 200);
        // The template's colour, white at zero alpha, is kept as the end point of the fade in
        // Flash.
        blackoutColor = b->GetColor();
    }
    // Half the screen right and down from the centre: 720 x 1280 gives (360, -640), the
    // bottom-right corner.
    tickerPos = {static_cast<float>(W / 2), -static_cast<float>(H / 2), 0};
    // A drop of 320 outweighs the 260 by which Ticker lifts Content, leaving the banner's centre
    // 60 below the screen edge, more than half its height of 80.
    tickerPosOut = tickerPos + Vec3{0, -320, 0};
    for (const Handle<GameObject>& t : {darkTicker, lightTicker})
        if (GameObject* o = t.Get()) o->SetActive(false);
    if (Events* hub = Events::Instance().Get(); hub && !subbed_) {
        subbed_ = true;
        hub->UI_On_DarkMode.Add(this, &UI_DarkModeTransition::OnDarkMode);
        hub->UI_On_LevelMode.Add(this, &UI_DarkModeTransition::OnLevelMode);
    }
}

// Does nothing unless Start subscribed, and clears the flag so that a second call removes nothing
// twice.
void UI_DarkModeTransition::OnDisable() {
    Events* hub = Events::Instance().Get();
    if (!hub || !subbed_) return;
    subbed_ = false;
    hub->UI_On_DarkMode.Remove(this, &UI_DarkModeTransition::OnDarkMode);
    hub->UI_On_LevelMode.Remove(this, &UI_DarkModeTransition::OnLevelMode);
}

void UI_DarkModeTransition::StartTransition(bool on, bool isLevelMode) {
    // The guard covers the flash alone; a ticker still on screen does not hold back the next
    // switch.
    if (flash_.IsRunning()) return;
    flash_ = StartCoroutine(Flash(on, isLevelMode));
}

Routine UI_DarkModeTransition::Flash(bool on, bool isLevelMode) {
    if (Sprite* b = Blackout.Get()) {
        // A colour tween left on the blackout would overwrite the start colour set next.
        Tweens::Kill(&b->gameObject());
        b->SetColor(on ? blackoutColorOn : blackoutColorOff);
    }
    if (Widget* f = fader.Get()) f->SetAlpha(1);
    if (!isLevelMode) StartCoroutine(Ticker(on));
    // One frame passes at full colour before the fade starts.
    co_await Wait::NextFrame();
    // InExpo holds the colour for most of the time and drops it near the end, so the screen clears
    // late and fast.
    if (Sprite* b = Blackout.Get()) WidgetTweens::ColorTo(*b, blackoutColor, duration)->SetEase(Ease::InExpo);
    co_await Wait::Seconds(duration);
    if (Widget* f = fader.Get()) f->SetAlpha(0);
    flash_ = RoutineHandle();
}

Routine UI_DarkModeTransition::Ticker(bool on) {
    GameObject* ticker = (on ? darkTicker : lightTicker).Get();
    if (!ticker) co_return;
    const std::vector<Handle<Widget>>& assets = on ? darkTickerAssets : lightTickerAssets;
    ticker->SetActive(true);
    Tweens::Kill(ticker, false, TweenPart::Transform);
    // Read once, before the waits, so the ticker leaves by the same route it came even if the
    // screen changes meanwhile.
    const bool lobby = StateManager::ScreenState() == Enums::ScreenState::MainLobby;
    // Elsewhere the ticker hangs from the bottom-right corner, its banner inside the screen.
    if (GameObject* content = ticker->FindChild("Content"))
        content->transform().SetLocalPosition(lobby ? Vec3{-90, 0, 0} : Vec3{-170, 260, 0});
    // On the lobby the ticker shows under the mode button (63 pixels below its rest place;
    // the selected stall never counts a sale down until the village stalls are built).
    const Vec3 target = VectorX::AddOffsetY(-63, UI_DarkModeButton::sbPos());
    // The lobby branch moves in world positions, since its target comes from the mode button; the
    // other uses local positions around the corner. Both start 50 higher and drop into place.
    if (lobby) {
        ticker->transform().SetPosition(VectorX::AddOffsetY(50, target));
        Tweens::Move(*ticker, target, 0.2f)->SetEase(Ease::OutQuart);
    } else {
        ticker->transform().SetLocalPosition(tickerPos + Vec3{0, 50, 0});
        Tweens::MoveLocal(*ticker, tickerPos, 0.2f)->SetEase(Ease::OutQuart);
    }
    for (std::size_t i = 0; i < assets.size(); ++i) {
        Widget* w = assets[i].Get();
        if (!w) continue;
        // Finishing an earlier punch and colour tween first brings the widget back to rest.
        // Otherwise the new punch would build on a half-scaled widget, and own would pick up a
        // brightened colour and keep it.
        Tweens::Complete(&w->gameObject(), TweenPart::Transform);
        Tweens::PunchScale(w->gameObject(), 0.25f, 0.3f, 10, 1);
        Tweens::Complete(&w->gameObject(), TweenPart::Color);
        const Color own = w->GetColor();
        // Starts at three times the widget's colour and settles back, later for each further
        // asset: 0.3 s for the banner at index 0, 0.5 s for the label at index 1.
        WidgetTweens::ColorTo(*w, Color{own.r * 3, own.g * 3, own.b * 3, own.a}, own,
                              static_cast<float>(i) / 5 + 0.3f)
            ->SetEase(Ease::OutQuart);
    }
    Widget* tf = tickerFader.Get();
    if (tf) {
        if (lobby) WidgetTweens::Alpha(*tf, 0, 1, 0.2f)->SetEase(Ease::OutQuad);
        else tf->SetAlpha(1);
    }
    co_await Wait::Seconds(delay);
    if ((ticker = (on ? darkTicker : lightTicker).Get())) {
        if (lobby) {
            Tweens::Move(*ticker, VectorX::AddOffsetY(-50, target), 0.1f)->SetEase(Ease::InQuart);
            if ((tf = tickerFader.Get())) WidgetTweens::Alpha(*tf, 0, 0.2f)->SetEase(Ease::OutQuad);
        } else {
            Tweens::MoveLocal(*ticker, tickerPosOut, 0.1f)->SetEase(Ease::InQuart);
        }
    }
    // Outlasts the longest exit tween, the 0.2 s fade, before the ticker is switched off.
    co_await Wait::Seconds(0.3f);
    // Both tickers share this fader, so it is put back to full alpha after a lobby fade-out.
    if ((tf = tickerFader.Get())) tf->SetAlpha(1);
    if ((ticker = (on ? darkTicker : lightTicker).Get())) ticker->SetActive(false);
}

namespace {
// A ticker: its banner and the mode's name, both pulsing in.
GameObject* AddTicker(GameObject& parent, const char* name, const char* sprite, const char* key,
                      std::vector<Handle<Widget>>& assets) {
    GameObject* ticker = GameObject::Create(name, &parent).Get();
    GameObject* content = GameObject::Create("Content", ticker).Get();
    Sprite* banner = LobbyArt::AddSprite(*content, "Banner", sprite, {0, 0, 0}, 300, 80, 182);
    banner->SetType(Sprite::Type::Sliced);
    Label* text = PopupLayout::AddLabel(*content, "Label", LanguageManager::Get(key), 34, {0, 2, 0}, 270, 183,
                                        Color::White());
    text->SetEffect(Label::Effect::Outline);
    text->SetEffectColor({0.1f, 0.06f, 0.16f, 1});
    // The order sets the pulse times in Ticker: banner first, label second.
    assets = {banner->GetHandle<Widget>(), text->GetHandle<Widget>()};
    return ticker;
}
}  // namespace

UI_DarkModeTransition* UI_DarkModeTransition::Build(GameObject& parent) {
    LobbyArt::Register();
    GameObject* root = GameObject::Create("DarkModeTransition", &parent).Get();
    PopupLayout::AddPanel(*root, 180);
    auto* transition = root->AddComponent<UI_DarkModeTransition>();
    // 1480 is the design height of 1280 plus the 200 that Start adds too; Start enlarges the
    // blackout on bigger screens.
    GameObject* f = LobbyArt::AddFader(*root, "Fader", {0, 0, 0}, 720, 1480, 180, 0);
    transition->fader = f->GetComponent<Widget>()->GetHandle<Widget>();
    Sprite* flash = LobbyArt::AddSprite(*f, "Blackout", "Flash_white", {0, 0, 0}, 720, 1480, 180, {1, 1, 1, 0});
    transition->Blackout = flash->GetHandle<Sprite>();
    // The tickers stand under their own fader, outside the flash's, so they outlast it.
    GameObject* tickers = LobbyArt::AddFader(*root, "TickerFader", {0, 0, 0}, 720, 1280, 181);
    transition->tickerFader = tickers->GetComponent<Widget>()->GetHandle<Widget>();
    transition->darkTicker =
        AddTicker(*tickers, "DarkTicker", "DarkTicker", "darkmode_ticker_dark", transition->darkTickerAssets)->GetHandle();
    transition->lightTicker =
        AddTicker(*tickers, "LightTicker", "LightTicker", "darkmode_ticker_light", transition->lightTickerAssets)
            ->GetHandle();
    return transition;
}

}  // namespace qm
