/*
 * Shows the current XP level, the progress towards the next one and what that level will give,
 * without changing the profile. Build creates the widgets and fills in the handles, Start computes
 * texts and bar width, and Intro animates them and turns the HUD off. Closing goes through
 * CallItQuits, which brings the lobby or HUD back, and then Outro, which destroys the popup.
 */
#include "lobby/UI_XpPopup.h"

#include <algorithm>
#include <string>

#include "data/Tuning.h"
#include "lobby/LobbyArt.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/BoxCollider2D.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Widget.h"
#include "platform/ui/WidgetTweens.h"
#include "profile/UserProfile.h"
#include "shell/hud/UI_HUD.h"
#include "shell/hud/UI_HUDTemplate.h"
#include "shell/hud/UI_HUD_widget.h"
#include "shell/popups/PopupLayout.h"
#include "shell/state/Events.h"
#include "shell/state/StateManager.h"
#include "shell/text/LanguageManager.h"
#include "shell/util/Core.h"
#include "shell/util/ScreenX.h"

namespace qm {

namespace {
// Returns a reference, so Awake, Start and OnDestroy can assign or reset the one shared handle
// through it.
Handle<UI_XpPopup>& Current() {
    static Handle<UI_XpPopup> h;
    return h;
}
}  // namespace

Handle<UI_XpPopup> UI_XpPopup::Instance() { return Current(); }

void UI_XpPopup::Awake() { Current() = GetHandle<UI_XpPopup>(); }

void UI_XpPopup::OnDestroy() {
    // Clears the handle only if it still refers to this popup, so a newer one that has registered
    // itself stays reachable.
    if (Current().Get() == this) Current().Reset();
}

void UI_XpPopup::Start() {
    Current() = GetHandle<UI_XpPopup>();
    const int level = UserProfile::XPLevel();
    Core::RenameLabelArray(levelLabels, std::to_string(level));
    Core::RenameLabelArray(xpCountLabels,
                           std::to_string(UserProfile::XP()) + "/" + std::to_string(UserProfile::XpRequired()));
    // This is the total earned so far, one bonus per level: at level 3, a bonus of 5 would read
    // +15%. The prize label below shows a single step, +5%.
    Core::RenameLabelArray(bonusLabels, "+" + std::to_string(Tuning::XpAttackBonus * level) + "% " +
                                            LanguageManager::Get("xp_pop_atkbonus"));
    Core::RenameLabelArray(gemPrizeLabels, std::to_string(Tuning::XpRewardGems));
    Core::RenameLabelArray(bonusPrizeLabels, "+" + std::to_string(Tuning::XpAttackBonus) + "%");
    Core::RenameLabelArray(energyCapPrizeLabels, "+" + std::to_string(Tuning::XpRewardEnergyCap) + " MAX");
    // Has to run before Intro shrinks the bar, because Width() must still be the full 372 from
    // Build. With 150 of 200 XP the share is 0.75 and the target 279. A requirement of 0 counts as
    // no progress, and XP beyond the requirement stops at the full width.
    if (Sprite* b = bar.Get()) {
        const int required = UserProfile::XpRequired();
        const double share = required > 0 ? static_cast<double>(UserProfile::XP()) / required : 0.0;
        barWidth_ = static_cast<int>(b->Width() * std::min(1.0, share));
    }
    const int W = ScreenX::Width();
    const int H = ScreenX::Height();
    // The anchor's resting place is the bottom-left corner, measured from the screen centre: a 720
    // by 1280 screen gives -360, -640. The entrance starts 160 below that.
    buttonPos = {-static_cast<float>(W / 2), -static_cast<float>(H / 2), 0};
    buttonPosOut = buttonPos + Vec3{0, -160, 0};
    Handle<UI_XpPopup> self = GetHandle<UI_XpPopup>();
    PopupHelper::RegisterButton(backButton.Get(), [self] {
        if (UI_XpPopup* p = self.Get()) p->CallItQuits();
    }, true);
    // The village rain comes with the village stalls; there is none to pause until then.
    StartCoroutine(Intro());
}

// Sets the starting state, waits one frame, then starts all the tweens together, so their
// durations alone decide what finishes first. The handles are looked up again after the wait
// because the popup's parts may be gone by then.
Routine UI_XpPopup::Intro() {
    if (Sprite* b = bar.Get()) b->SetWidth(28);  // the sliced bar's smallest width
    if (GameObject* anchor = buttonAnchor.Get()) anchor->transform().SetLocalPosition(buttonPosOut);
    if (Widget* f = fader.Get()) f->SetAlpha(0);
    if (Widget* fl = flash.Get()) fl->SetAlpha(0.5f);
    co_await Wait::NextFrame();
    if (GameObject* anchor = buttonAnchor.Get()) Tweens::MoveLocal(*anchor, buttonPos, 0.6f)->SetEase(Ease::InOutQuart);
    if (Widget* f = fader.Get()) {
        Tweens::PunchScale(f->gameObject(), 0.2f, 0.4f, 10, 1);
        WidgetTweens::Alpha(*f, 1, 0.2f);
    }
    if (Widget* fl = flash.Get()) WidgetTweens::Alpha(*fl, 0, 0.6f)->SetEase(Ease::OutQuad);
    // The border is only an opening glow: it goes from fully visible to invisible and isn't shown
    // again.
    if (Widget* b = border.Get()) WidgetTweens::Alpha(*b, 1, 0, 0.8f)->SetEase(Ease::InQuad);
    if (GameObject* t = top.Get()) {
        // The callback runs 0.9 seconds later, so it holds a handle and not the raw pointer.
        // Setting the scale to 1 makes sure the punch leaves no remainder on the header.
        Handle<GameObject> header = t->GetHandle();
        Tweens::PunchScale(*t, 0.2f, 0.9f)->OnComplete([header] {
            if (GameObject* h = header.Get()) h->transform().SetLocalScale(1);
        });
    }
    if (Sprite* b = bar.Get()) {
        WidgetTweens::Width(*b, barWidth_, 0.5f)->SetEase(Ease::InOutSine);
        const Color c = b->GetColor();
        // Starts at three times the bar's colour and settles on the normal one within a second,
        // while the bar grows for the first half of it.
        WidgetTweens::ColorTo(*b, Color{c.r * 3, c.g * 3, c.b * 3, c.a}, c, 1);
    }
    if (UI_HUD* hud = UI_HUD::Instance().Get()) hud->TurnOff();
}

void UI_XpPopup::CallItQuits() {
    // A second press during the closing animation would restore the HUD again and start another
    // Outro.
    if (clicked) return;
    clicked = true;
    // In the main lobby the return goes through the lobby event; on other screens the HUD's top
    // parts are shown directly. This undoes the TurnOff at the end of Intro.
    if (StateManager::ScreenState() == Enums::ScreenState::MainLobby) {
        if (Events* hub = Events::Instance().Get()) hub->UI_LAUNCH_LOBBY(true);
    } else if (UI_HUD* hud = UI_HUD::Instance().Get()) {
        hud->ShowAllTops(true);
    }
    UI_HUD_widget::SetAvailable(true);
    StartCoroutine(Outro());
}

Routine UI_XpPopup::Outro() {
    co_await Wait::NextFrame();
    if (Widget* f = fader.Get()) {
        WidgetTweens::Alpha(*f, 0, 0.2f)->SetEase(Ease::InQuad);
        Tweens::Scale(f->gameObject(), 0.5f, 0.2f)->SetEase(Ease::InQuad);
    }
    // Matches the 0.2 seconds of the fade and shrink above. If those get longer, this wait must
    // too, or the popup disappears halfway through.
    co_await Wait::Seconds(0.2f);
    // Comes last because it removes the object this coroutine belongs to.
    Destroy(&gameObject());
}

void UI_XpPopup::Build(GameObject& root, UI_XpPopup& popup) {
    LobbyArt::Register();
    PopupLayout::AddPanel(root, 130);
    Sprite* dim = PopupLayout::AddSpriteChild(root, "Blackout", "Blackout_black", {0, 0, 0}, 2000, 3000, 130,
                                              {0, 0, 0, 0.7f});
    PopupLayout::HideArtName(*dim);
    dim->gameObject().AddComponent<BoxCollider2D>()->SetFollowWidget(true);
    GameObject* fader = LobbyArt::AddFader(root, "Fader", {0, 60, 0}, 600, 640, 131);
    popup.fader = fader->GetComponent<Widget>()->GetHandle<Widget>();
    // At 620 by 660 and one depth behind the window, the frame shows as a rim 10 wide around the
    // 600 by 640 window.
    Sprite* border = PopupLayout::AddSpriteChild(*fader, "Border", "Popup_frame_white", {0, 0, 0}, 620, 660, 131,
                                                 {0.6f, 0.8f, 1, 1});
    border->SetType(Sprite::Type::Sliced);
    popup.border = border->GetHandle<Widget>();
    GameObject* window = PopupLayout::AddWindow(*fader, LanguageManager::Get("xp_pop_title"), {0, 0, 0}, 600, 640, 132);
    // Relies on AddWindow creating a child named Header; Intro punches that title bar.
    popup.top = window->FindChild("Header")->GetHandle();
    // Has the window's size and a depth above its contents, which end at 137, so the flash covers
    // them all until it fades.
    Sprite* flash = LobbyArt::AddSprite(*window, "Flash", "Flash_white", {0, 0, 0}, 600, 640, 140, {1, 1, 1, 0.5f});
    popup.flash = flash->GetHandle<Widget>();
    const Color ink = PopupLayout::kInk;
    Sprite* star = PopupLayout::AddSpriteChild(*window, "XpStar", UI_HUDTemplate::kXpIcon, {-200, 170, 0}, 96, 96, 134);
    star->SetAtlas(UI_HUDTemplate::kAtlas);
    popup.levelLabels = LobbyArt::AddLayered(star->gameObject(), "Level", {0, -2, 0}, 40, 90, 135, Color::White());
    Sprite* back = PopupLayout::AddSpriteChild(*window, "BarBack", "Bar_grey_dark", {40, 170, 0}, 380, 36, 134);
    back->SetType(Sprite::Type::Sliced);
    // The fill's 372 is the full-bar width that Start scales by the XP share.
    Sprite* fill = PopupLayout::AddSpriteChild(*window, "Bar", "Bar_green", {40, 170, 0}, 372, 28, 135);
    fill->SetType(Sprite::Type::Sliced);
    popup.bar = fill->GetHandle<Sprite>();
    popup.xpCountLabels = LobbyArt::AddLayered(*window, "XpCount", {40, 172, 0}, 26, 360, 137, Color::White());
    popup.bonusLabels = LobbyArt::AddLayered(*window, "Bonus", {0, 90, 0}, 34, 520, 136, {1, 0.85f, 0.3f, 1});
    PopupLayout::AddLabel(*window, "Next", LanguageManager::Get("xp_pop_next"), 28, {0, 20, 0}, 520, 136, ink);
    struct Row {
        const char* name;
        const char* atlas;
        const char* sprite;
        float y;
        // Points at the popup's own list for this row, so one loop can fill three different
        // members. The labels get their text in Start.
        std::vector<Handle<Label>>* labels;
    };
    const Row rows[] = {{"Gems", UI_HUDTemplate::kAtlas, UI_HUDTemplate::kGemIcon, -50, &popup.gemPrizeLabels},
                        {"Attack", LobbyArt::kAtlas, "AttackIcon", -120, &popup.bonusPrizeLabels},
                        {"EnergyCap", UI_HUDTemplate::kAtlas, UI_HUDTemplate::kEnergyIcon, -190, &popup.energyCapPrizeLabels}};
    for (const Row& r : rows) {
        // The suffix keeps the icon's name apart from the label's: the first row creates GemsIcon
        // and Gems.
        Sprite* icon = PopupLayout::AddSpriteChild(*window, std::string(r.name) + "Icon", r.sprite, {-90, r.y, 0}, 56, 56, 135);
        icon->SetAtlas(r.atlas);
        *r.labels = LobbyArt::AddLayered(*window, r.name, {50, r.y, 0}, 34, 200, 136, {0.3f, 0.2f, 0.1f, 1});
    }
    // The close button's group is placed at the bottom-left corner at set-up; the button
    // stands at the bottom centre inside it.
    GameObject* anchor = GameObject::Create("ButtonAnchor", &root).Get();
    popup.buttonAnchor = anchor->GetHandle();
    popup.backButton = PopupLayout::AddButton(*anchor, "BackButton", LanguageManager::Get("popup_close"),
                                              {320, 120, 0}, 260, 88, "green", 140)
                           ->GetHandle();
}

}  // namespace qm
