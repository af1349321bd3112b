#include "shop/UI_ArenaSalePopup.h"

#include <string>

#include "data/Tuning.h"
#include "lobby/UI_DailyPopup.h"
#include "lobby/UI_MainScreen.h"
#include "platform/core/GameObject.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Widget.h"
#include "platform/ui/WidgetTweens.h"
#include "shell/audio/AudioConfig.h"
#include "shell/audio/SoundManager.h"
#include "shell/hud/UI_HUD.h"
#include "shell/popups/PopupLayout.h"
#include "shell/state/StateManager.h"
#include "shell/text/LanguageManager.h"
#include "shell/util/Core.h"
#include "shop/UI_ShopPopup.h"
#include "stalls/StoreManager.h"
#include "tutorial/TutorialManager.h"

namespace qm {

namespace {

Handle<UI_ArenaSalePopup>& Current() {
    static Handle<UI_ArenaSalePopup> h;
    return h;
}

void SetAlpha(GameObject* o, float a) {
    if (Widget* w = o ? o->GetComponent<Widget>() : nullptr) w->SetAlpha(a);
}

void FadeTo(GameObject* o, float a, float seconds) {
    if (Widget* w = o ? o->GetComponent<Widget>() : nullptr) {
        Handle<Widget> h = w->GetHandle<Widget>();
        Tweens::To([h] { return h ? h->GetColor().a : 0.0f; },
                   [h](float v) {
                       if (Widget* x = h.Get()) x->SetAlpha(v);
                   },
                   a, seconds)
            ->SetEase(Ease::OutQuint);
    }
}

// "sale_x_off" with the discount in place of "_X_", trimmed; the Chinese texts as they stand.
std::string SaleTitle() {
    std::string text = LanguageManager::Get("sale_x_off");
    const auto lang = LanguageManager::Language();
    if (lang == LanguageManager::Locations::ChineseSimplified || lang == LanguageManager::Locations::ChineseTraditional)
        return text;
    const std::size_t at = text.find("_X_");
    if (at != std::string::npos) text.replace(at, 3, std::to_string(Tuning::SaleAmount));
    const std::size_t b = text.find_first_not_of(' '), e = text.find_last_not_of(' ');
    return b == std::string::npos ? std::string() : text.substr(b, e - b + 1);
}

}  // namespace

Handle<UI_ArenaSalePopup> UI_ArenaSalePopup::Instance() { return Current(); }

void UI_ArenaSalePopup::Build(GameObject& root) {
    PopupLayout::AddPanel(root, 90);
    Sprite* shade = PopupLayout::AddSpriteChild(root, "Blackout", "Blackout_black", {0, 0, 0}, 720, 1280, 0, {0, 0, 0, 0.6f});
    PopupLayout::HideArtName(*shade);
    GameObject* fader = PopupLayout::AddWindow(root, "", {0, 40, 0}, 600, 640, 1);
    fader->SetName("Fader");
    Sprite* glow = PopupLayout::AddSpriteChild(*fader, "InitialGlow", "Blackout_black", {0, 120, 0}, 500, 300, 2, {1, 1, 0.8f, 0.1f});
    PopupLayout::HideArtName(*glow);
    glow->gameObject().SetActive(false);
    GameObject* ribbon = PopupLayout::AddSpriteChild(*fader, "Ribbon", "Banner_purple", {0, 250, 0}, 560, 90, 4)->gameObject().GetHandle().Get();
    PopupLayout::AddLabel(*ribbon, "PromoTitle", "", 34, {0, 14, 0}, 520, 5, Color::White());
    PopupLayout::AddSpriteChild(*fader, "MarketTop", "HeroBoxSquare", {0, 150, 0}, 520, 60, 3);
    PopupLayout::AddSpriteChild(*fader, "Worker", "shop_gems_5", {-200, 20, 0}, 120, 120, 3);
    GameObject& gems = *GameObject::Create("GemProps", fader).Get();
    for (int i = 0; i < 3; ++i)
        PopupLayout::AddSpriteChild(gems, "Gem" + std::to_string(i), "shop_gems_" + std::to_string(2 + i),
                                    {-20.0f + 110.0f * static_cast<float>(i), 20, 0}, 96, 96, 4);
    Label* timer = PopupLayout::AddLabel(*fader, "TimerLabel", "", 26, {0, -90, 0}, 500, 5, PopupLayout::kInk);
    timer->gameObject().SetActive(false);
    PopupLayout::AddButton(*fader, "MainButton", LanguageManager::Get("sale_go_shop"), {0, -170, 0}, 300, 96, "green", 5);
    PopupLayout::AddButton(*fader, "CancelButton", LanguageManager::Get("btn_cancel"), {0, -260, 0}, 220, 72, "red", 5);
    root.AddComponent<UI_ArenaSalePopup>();
}

void UI_ArenaSalePopup::Awake() {
    Current() = GetHandle<UI_ArenaSalePopup>();
    // No promotion interrupts a tutorial.
    if (TutorialManager::IsTutorialOn()) Destroy(&gameObject());
}

void UI_ArenaSalePopup::OnDestroy() {
    if (Current().Get() == this) Current() = Handle<UI_ArenaSalePopup>();
}

void UI_ArenaSalePopup::Start() {
    Setup();
    StartCoroutine(AnimateEntrace());
}

void UI_ArenaSalePopup::Setup() {
    Handle<UI_ArenaSalePopup> self = GetHandle<UI_ArenaSalePopup>();
    RegisterButton(Child("Fader/MainButton"), [self] {
        if (UI_ArenaSalePopup* p = self.Get()) p->GoToShop();
    }, true);
    RegisterButton(Child("Fader/CancelButton"), [self] {
        if (UI_ArenaSalePopup* p = self.Get()) p->CancelClicked();
    }, true);
    if (UI_MainScreen* lobby = UI_MainScreen::Instance().Get()) lobby->OnMainLobby(false);
    SetAlpha(Child("Fader"), 0);
    SetAlpha(Child("Fader/MainButton"), 0);
    SetAlpha(Child("Fader/CancelButton"), 0);
    for (int i = 0; i < 3; ++i) SetAlpha(Child(("Fader/GemProps/Gem" + std::to_string(i)).c_str()), 0);
    if (GameObject* title = Child("Fader/Ribbon/PromoTitle"))
        if (Label* l = title->GetComponent<Label>()) l->SetText(SaleTitle());
}

Routine UI_ArenaSalePopup::AnimateEntrace() {
    co_await Wait::NextFrame();
    StoreManager::RainAllowed = false;
    StateManager::SetFirstsy(false);
    if (!UI_DailyPopup::DailyShown()) co_await Wait::Seconds(1.2f);
    if (GameObject* glow = Child("Fader/InitialGlow")) glow->SetActive(true);
    FadeTo(Child("Fader"), 1, 0.2f);
    if (GameObject* f = Child("Fader")) Tweens::PunchScale(*f, 0.3f, 0.7f, 5, 0.5f);
    if (SoundManager* sound = SoundManager::Instance().Get()) sound->PlaySfx(AudioConfig::Slide);
    co_await Wait::Seconds(0.1f);
    for (int i = 0; i < 3; ++i) {
        if (GameObject* gem = Child(("Fader/GemProps/Gem" + std::to_string(i)).c_str())) {
            FadeTo(gem, 1, 0.35f);
            Tweens::PunchScale(*gem, 0.3f, 0.35f);
        }
        co_await Wait::NextFrame();
        co_await Wait::NextFrame();
    }
    co_await Wait::Seconds(0.1f);
    FadeTo(Child("Fader/MainButton"), 1, 0.3f);
    co_await Wait::NextFrame();
    FadeTo(Child("Fader/CancelButton"), 1, 0.35f);
    if (UI_MainScreen::ShowPromoTimer()) StartCoroutine(ShowPromoTimer());
    clicked = false;
}

void UI_ArenaSalePopup::GoToShop() {
    if (clicked) return;
    clicked = true;
    if (!TutorialManager::IsTutorialOn()) {
        UI_ShopPopup::ShopPage = UI_ShopPopup::ShopPages::BuyGems;
        StateManager::GoTo(Enums::ScreenState::Shop);
        if (UI_HUD* hud = UI_HUD::Instance().Get()) hud->ShowAllTops();
    } else if (StateManager::ScreenState() != Enums::ScreenState::MainLobby) {
        StateManager::GoTo(Enums::ScreenState::MainLobby);
    }
    ClosePopup();
}

void UI_ArenaSalePopup::CancelClicked() {
    if (clicked) return;
    clicked = true;
    if (StateManager::ScreenState() == Enums::ScreenState::MainLobby) {
        if (UI_MainScreen* lobby = UI_MainScreen::Instance().Get()) lobby->EnableStoreScrolling(true);
    } else {
        StateManager::GoTo(Enums::ScreenState::MainLobby);
    }
    ClosePopup();
}

void UI_ArenaSalePopup::ClosePopup() { StartCoroutine(Close()); }

Routine UI_ArenaSalePopup::Close() {
    FadeTo(Child("Fader"), 0, 0.15f);
    FadeTo(Child("Blackout"), 0, 0.2f);
    co_await Wait::Seconds(0.2f);
    Destroy(&gameObject());
}

Routine UI_ArenaSalePopup::ShowPromoTimer() {
    GameObject* timer = Child("Fader/TimerLabel");
    if (!timer) co_return;
    timer->SetActive(true);
    SetAlpha(timer, 0);
    FadeTo(timer, 1, 0.5f);
    while (true) {
        const int s = -UI_MainScreen::GetEndOfPromotionInSecs();
        if (Label* l = timer->GetComponent<Label>()) l->SetText(Core::TimerFromSeconds(s > 0 ? s : 0));
        co_await Wait::Seconds(1.0f);
        if (-UI_MainScreen::GetEndOfPromotionInSecs() <= 0) break;
    }
    timer->SetActive(false);
}

}  // namespace qm
