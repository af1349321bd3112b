/*
 * Builds and runs the frame that a hero screen shares with its siblings. The two static builders
 * create nodes and store handles to them in the popup; StartFrame then reads those handles, wires
 * the taps and works out where the button row rests and where it hides. Intro animates between
 * those two positions, so StartFrame has to run before it. Parts that a screen leaves unset are
 * mostly skipped by a null test, and ReturnFrom is the common way out.
 */
#include "heroes/widgets/HeroOverlayPopup.h"

#include "heroes/roster/UI_HeroesPopup.h"
#include "heroes/tiles/HeroArt.h"
#include "platform/core/GameObject.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/BoxCollider2D.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Widget.h"
#include "platform/ui/WidgetTweens.h"
#include "shell/audio/AudioConfig.h"
#include "shell/audio/SoundManager.h"
#include "shell/boot/Boot.h"
#include "shell/popups/PopupLayout.h"
#include "shell/state/StateManager.h"
#include "shell/text/LanguageManager.h"
#include "shell/util/ScreenX.h"
#include "shell/util/iPhoneXAutoOffset.h"

namespace qm {

namespace {

constexpr int kDepth = 200;

Widget* NewFader(GameObject& parent, const char* name) { return GameObject::Create(name, &parent)->AddComponent<Widget>(); }

}  // namespace

// Both backgrounds are created here and StartFrame later decides which is active. The light
// parameter tints only the first, as the dark one has a fixed colour. Content belongs under the
// returned node: it is a child of the fader and is also the node that Intro punches.
GameObject& HeroOverlayPopup::BuildFrame(GameObject& root, HeroOverlayPopup& p, Color light) {
    Widget* lit = NewFader(root, "bgFaderLight");
    HeroArt::AddSprite(lit->gameObject(), "BG", "StoneBGframe", HeroArt::kAtlas, {0, 0, 0}, 720, 1280, kDepth, light);
    p.bgFaderLight = lit->GetHandle<Widget>();
    Widget* dark = NewFader(root, "bgFaderDark");
    HeroArt::AddSprite(dark->gameObject(), "BG_Dark", "StoneBGframeDark", HeroArt::kAtlas, {0, 0, 0}, 720, 1280, kDepth,
                       {0.45f, 0.4f, 0.6f, 1});
    p.bgFaderDark = dark->GetHandle<Widget>();
    Widget* fader = NewFader(root, "Fader");
    p.Fader = fader->GetHandle<Widget>();
    GameObject* centre = GameObject::Create("popupCenterer", &fader->gameObject()).Get();
    p.popupCenterer = centre->GetHandle();
    return *centre;
}

// The button sits at (120, 80) inside its own node, so moving the node slides the button without
// touching that offset. With the node at the bottom left corner, the button lies 120 in from the
// side and 80 up.
void HeroOverlayPopup::BuildBackButton(GameObject& root, HeroOverlayPopup& p) {
    GameObject* buttons = GameObject::Create("ButtonsNode", &root).Get();
    p.buttonsNode = buttons->GetHandle();
    p.backButton = PopupLayout::AddButton(*buttons, "BackButton", LanguageManager::Get("btn_back"), {120, 80, 0}, 200, 90, "red",
                                          kDepth + 10)
                       ->GetHandle();
}

void HeroOverlayPopup::StartFrame() {
    // The tap callbacks keep this handle and test it, rather than holding the popup itself,
    // because a tap could arrive after the popup has gone.
    Handle<HeroOverlayPopup> self = GetHandle<HeroOverlayPopup>();
    if (GameObject* info = Info.Get()) {
        RegisterButton(info, [self] { if (auto* p = self.Get()) p->Showtips(true); }, false);
        if (auto* c = info->GetComponent<BoxCollider2D>()) {
            c->SetFollowWidget(false);
            c->SetSize({10, 10});
        }
    }
    RegisterButton(BlackBG.Get(), [self] { if (auto* p = self.Get()) p->Showtips(false); }, false);
    RegisterButton(backButton.Get(), [self] { if (auto* p = self.Get()) p->BackClicked(); }, true);
    _ContentScaler = popupCenterer;
    // Hidden from the start, so the content cannot show before Intro fades it in.
    if (Widget* w = Fader.Get()) w->SetAlpha(0);
    const float W = static_cast<float>(ScreenX::Width()), H = static_cast<float>(ScreenX::Height());
    if (GameObject* left = LeftAnchorNode.Get()) {
        // Only x is replaced: on a screen 720 wide the anchor goes to -180, with y and z kept.
        const Vec3 at = left->transform().LocalPosition();
        left->transform().SetLocalPosition({-W / 4, at.y, at.z});
    }
    // Raised by the notch band on notch screens, and hidden that much lower again.
    const float notch = Boot::IsiPhoneX() ? static_cast<float>(iPhoneXAutoOffset::OffsetSize) : 0.0f;
    buttonPos_ = {-W / 2, -H / 2 + notch, 0};
    // The notch cancels out here. With a height of 1280 and a notch of 40, the row rests at -640 +
    // 40 = -600 and hides at -600 - 160 - 40 = -800, which is 160 below the screen edge with or
    // without a notch.
    buttonPosOut_ = {buttonPos_.x, buttonPos_.y - 160 - notch, 0};
    const bool roster = static_cast<bool>(UI_HeroesPopup::Instance());
    const bool dark = StateManager::DarkMode();
    if (Widget* w = bgFaderLight.Get()) w->gameObject().SetActive(!roster && !dark);
    if (Widget* w = bgFaderDark.Get()) w->gameObject().SetActive(!roster && dark);
}

Routine HeroOverlayPopup::Intro(Color bg) {
    if (Widget* w = Fader.Get()) {
        // An earlier fade still running would overwrite the alpha set next, so it is stopped
        // first.
        Tweens::Kill(&w->gameObject());
        w->SetAlpha(0);
    }
    if (GameObject* b = buttonsNode.Get()) b->transform().SetLocalPosition(buttonPosOut_);
    // For two frames the content stays invisible and the row stays out of sight. The parts are
    // fetched from their handles again afterwards, since they may be destroyed during the wait.
    co_await Wait::NextFrame();
    co_await Wait::NextFrame();
    if (auto sm = SoundManager::Instance()) sm->PlaySfx(AudioConfig::SlideSoft);
    if (GameObject* b = buttonsNode.Get()) Tweens::MoveLocal(*b, buttonPos_, 0.65f)->SetEase(Ease::InOutBack);
    if (Widget* w = Fader.Get()) WidgetTweens::Alpha(*w, 1, 0.15f);
    if (GameObject* r = TopRibbonAnimator.Get()) {
        // The ribbon starts 25 below its place and springs up to y 0.
        r->transform().SetLocalPosition({0, -25, 0});
        Tweens::MoveLocalY(*r, 0, 0.9f)->SetEase(Ease::OutElastic);
    }
    if (GameObject* c = _ContentScaler.Get()) {
        // The punch ends 0.4 s later, so its callback holds a handle and not the pointer. It sets
        // the scale to exactly 1, leaving no remainder of the punch.
        Handle<GameObject> scaler = _ContentScaler;
        Tweens::PunchScale(*c, 0.07f, 0.4f, 1, 0.5f)->OnComplete([scaler] {
            if (GameObject* o = scaler.Get()) o->transform().SetLocalScale({1, 1, 1});
        });
    }
    if (Sprite* s = BG.Get()) WidgetTweens::ColorTo(*s, {1.1f, 1.1f, 1.1f, 1}, bg, 0.3f);
    if (Widget* w = ContentAlpha.Get()) WidgetTweens::Alpha(*w, 0, 1, 0.3f)->SetEase(Ease::InSine);
}

// The label's parent is switched, so the whole tip appears or goes with it. When hiding, the key
// and both heights are unused; without a label nothing happens, not even the hiding.
void HeroOverlayPopup::ShowTip(bool on, const char* key, int englishHeight, int otherHeight) {
    Label* l = ToolTipLabel.Get();
    if (!l) return;
    if (GameObject* tip = l->gameObject().Parent()) tip->SetActive(on);
    if (!on) return;
    l->SetText(LanguageManager::Get(key));
    if (Sprite* s = TooltipBG.Get())
        s->SetHeight(LanguageManager::Language() == LanguageManager::Locations::English ? englishHeight : otherHeight);
}

void HeroOverlayPopup::ReturnFrom(Enums::ScreenState own) {
    // A call made when another state is current does nothing, so a late tap cannot close the popup
    // or change the screen again.
    if (StateManager::ScreenState() != own) return;
    // Read before the popup quits. After that the pointer is only tested to choose the destination
    // and is not dereferenced.
    UI_HeroesPopup* roster = UI_HeroesPopup::Instance().Get();
    if (roster) roster->UpdateStatsForAddition();
    QuitPopup(true);
    StateManager::GoTo(roster ? Enums::ScreenState::Heroes : Enums::ScreenState::MainLobby);
}

}  // namespace qm
