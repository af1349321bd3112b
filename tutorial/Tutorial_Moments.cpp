// The steps every one-shot moment is built from: the fairy's lines (talked, held, tapped), the
// clicks on real buttons, the spotlight and focus, her three entrances and her exit, and the
// gates that wait for the popups that must not be covered.
#include <string>

#include "data/ColorList.h"
#include "platform/core/GameObject.h"
#include "platform/tween/Tween.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/TextureWidget.h"
#include "platform/ui/Widget.h"
#include "platform/ui/WidgetTweens.h"
#include "shell/audio/AudioConfig.h"
#include "shell/audio/SoundManager.h"
#include "shell/text/LanguageManager.h"
#include "tutorial/Tutorial.h"

namespace qm {

namespace {
// Spotlight passes this as both width and height to ClickerAt, so the touch area it leaves is a
// 120 x 120 square at the lit position.
constexpr int kSpotClicker = 120;
constexpr int kRing = 250;
// Start height for PopInEntrance and LowEntrance. RiseEntrance starts from its own -460 and Exit
// leaves for -500, so changing this value does not move those two.
constexpr float kFairyOutY = -560;

void Jump() {
    if (auto sm = SoundManager::Instance()) sm->PlaySfx(AudioConfig::Jump);
}
}  // namespace

// Ties each moment to the member that plays it. The numbers in the routine names do not follow the
// order of this list, so match entries by the moment and not by position.
void Tutorial::RegisterMoments() {
    using M = Enums::TutorialMoment;
    SetMomentRoutine(M::FirstTreasureChest, &Tutorial::_Tut_06_TreasureChest);
    SetMomentRoutine(M::UnlockPrimm, &Tutorial::_Tut_07_UnlockPrimm);
    SetMomentRoutine(M::MagicChest, &Tutorial::_Tut_08_MagicChest);
    SetMomentRoutine(M::UnLockSpriter, &Tutorial::_Tut_17_UnLockSpriter);
    SetMomentRoutine(M::StallUpgrade, &Tutorial::_Tut_10_StallUpgrade);
    SetMomentRoutine(M::EvoCollect, &Tutorial::_Tut_12_Evo);
    SetMomentRoutine(M::SixStarShop, &Tutorial::_Tut_16_SixStarShop);
    SetMomentRoutine(M::MarketUnlock, &Tutorial::_Tut_11_Market);
    SetMomentRoutine(M::Amulets, &Tutorial::_Tut_15_Amulets);
    SetMomentRoutine(M::DarkModeHeroes, &Tutorial::_Tut_14_DarkMode_Heroes);
    SetMomentRoutine(M::HeroSkill, &Tutorial::_Tut_09_HeroSkill);
    SetMomentRoutine(M::Quickloot, &Tutorial::_Tut_13_Quickloot);
    SetMomentRoutine(M::DarkModeIntro, &Tutorial::_Tut_14_DarkMode_Intro);
    SetMomentRoutine(M::UnLockNormal, &Tutorial::_Tut_18_UnLockNormal);
}

// The key is taken by value because the coroutine can outlive the caller's string while it is
// suspended.
Routine Tutorial::Talk(std::string key) { co_await TalkAction(std::move(key), false, true); }

// Starts the line and returns at once, so the caller can place a spotlight or wait for a click
// while it shows. Release is the counterpart that drops the hold.
void Tutorial::SayHeld(const std::string& key) { StartCoroutine(_ShowFairyDialog(LanguageManager::Get(key), true)); }

// Runs the dialog alongside and polls lineSkipped each frame. The flag is only read here, so it
// has to be false at the first test for the line to wait for its tap.
Routine Tutorial::SayTap(std::string key) {
    StartCoroutine(_ShowFairyDialog(LanguageManager::Get(key), false));
    while (!lineSkipped) co_await Wait::NextFrame();
    PlayClickSound();
}

void Tutorial::Release(bool clickSound) {
    holdFairyAccountable = false;
    if (clickSound) PlayClickSound();
}

// With atOnce false the button step starts only after animatingFairy has dropped, so a tap cannot
// be taken while the fairy is still moving or her line is appearing.
Routine Tutorial::Click(Handle<GameObject> button, float scale, bool changeDepth, bool speech, bool hand,
                        bool atOnce) {
    if (!atOnce)
        while (animatingFairy) co_await Wait::NextFrame();
    co_await WaitClickAction(button, scale, changeDepth, speech, hand);
}

// Reads the point in the tutorial object's own space with z at 0. Focus falls back on it when
// posRef is gone.
Vec3 Tutorial::LocalToWorld(Vec2 local) const {
    return gameObject().transform().TransformPoint({local.x, local.y, 0});
}

// Lights one world position with the vignette, the dimming, the touch area and the ring together.
// Each part is tested on its own, so a missing one does not stop the others.
void Tutorial::Spotlight(Vec3 world, float alpha, Enums::TileType colour, Ring ring, int width) {
    if (TextureWidget* v = vignette.Get()) {
        v->gameObject().SetActive(true);
        v->gameObject().transform().SetPosition(world);
        v->SetWidth(width);
        v->SetHeight(width);
        WidgetTweens::Alpha(*v, alpha, 0.2f)->SetEase(Ease::OutQuad);
    }
    DoBlackAni(true, 0.2f, 1);
    ClickerAt(world, kSpotClicker, kSpotClicker);
    if (Sprite* g = bottomGradient.Get()) WidgetTweens::Alpha(*g, 0, 0.2f);
    if (Sprite* h = highlight.Get()) {
        // A looping ring never ends by itself, so the old tween is killed before the new one takes
        // over the alpha.
        Tweens::Kill(&h->gameObject());
        h->gameObject().SetActive(true);
        h->gameObject().transform().SetPosition(world);
        h->SetColor(ColorList::GetFontColor(colour, 1));
        h->SetDimensions(kRing, kRing);
        // Looping swings between 0.5 and 0, half a second each way, until killed; the other case
        // fades once from 1 to 0 in two seconds.
        if (ring == Ring::Looping)
            WidgetTweens::Alpha(*h, 0.5f, 0, 0.5f)->SetLoops(-1, LoopType::Yoyo);
        else
            WidgetTweens::Alpha(*h, 1, 0, 2)->SetEase(Ease::OutQuart);
    }
}

// Moves posRef along with the vignette, so later code that reads posRef finds the same spot. The
// touch area and the ring stay as they are.
void Tutorial::Focus(Vec2 local, int width, float alpha, float over) {
    GameObject* ref = posRef.Get();
    if (ref) ref->transform().SetLocalPosition({local.x, local.y, 0});
    if (TextureWidget* v = vignette.Get()) {
        v->gameObject().SetActive(true);
        v->gameObject().transform().SetPosition(ref ? ref->transform().Position() : LocalToWorld(local));
        v->SetWidth(width);
        v->SetHeight(width);
        WidgetTweens::Alpha(*v, alpha, over);
    }
}

void Tutorial::ClickerAt(Vec3 world, int width, int height) {
    GameObject* c = Clicker.Get();
    if (!c) return;
    c->SetActive(true);
    if (Widget* w = c->GetComponent<Widget>()) w->SetDimensions(width, height);
    c->transform().SetPosition(world);
}

// The old tween is killed first so that two moves never pull on the same height. The jump sound
// does not depend on the mover being there.
void Tutorial::FairyToY(float y, float duration, Ease ease, bool jump) {
    if (GameObject* f = fairyMover.Get()) {
        Tweens::Kill(f);
        Tweens::MoveLocalY(*f, y, duration)->SetEase(ease);
    }
    if (jump) Jump();
}

void Tutorial::VignetteOut(float duration) {
    if (TextureWidget* v = vignette.Get()) {
        Tweens::Kill(&v->gameObject());
        WidgetTweens::Alpha(*v, 0, duration);
    }
}

void Tutorial::FaderTo(float alpha, float duration) {
    if (Widget* f = fader.Get()) WidgetTweens::Alpha(*f, alpha, duration);
}

// Returns before the fairy has arrived: the rise takes 2.7 s and only 1.75 s are waited, so about
// 0.95 s of it runs under the caller's next step.
Routine Tutorial::RiseEntrance() {
    if (Sprite* b = speechBubble.Get()) b->gameObject().transform().SetLocalScale(0.0f);
    if (GameObject* f = fairyMover.Get()) f->transform().SetLocalPosition({0, -460, 0});
    FaderTo(1, 0.2f);
    co_await Wait::NextFrame();
    FairyToY(20, 2.7f, Ease::InOutQuart, true);
    co_await Wait::Seconds(1.75f);
}

// The wait is the pause before the fairy jumps in. Her 0.7 s move is started but not awaited.
Routine Tutorial::PopInEntrance(float wait) {
    if (Widget* f = fader.Get()) f->SetAlpha(1);
    if (Sprite* b = blackout.Get()) {
        Tweens::Kill(&b->gameObject());
        WidgetTweens::Alpha(*b, 1, 0.65f, 1.5f);
    }
    if (GameObject* f = fairyMover.Get()) f->transform().SetLocalPosition({0, kFairyOutY, 0});
    if (Label* l = fairyLabel.Get()) l->SetText("");
    if (Sprite* b = speechBubble.Get()) b->SetAlpha(0);
    co_await Wait::Seconds(wait);
    FairyToY(20, 0.7f, Ease::OutBack, true);
}

// Not a coroutine: all its tweens start in the same frame, and the caller must do any waiting. The
// blackout fades from its present alpha, with no jump to full black.
void Tutorial::LowEntrance(float blackoutTo) {
    FaderTo(1, 0.1f);
    if (GameObject* f = fairyMover.Get()) f->transform().SetLocalPosition({0, kFairyOutY, 0});
    if (Label* l = fairyLabel.Get()) l->SetText("");
    if (Sprite* b = speechBubble.Get()) b->SetAlpha(0);
    if (Sprite* b = blackout.Get()) {
        Tweens::Kill(&b->gameObject());
        WidgetTweens::Alpha(*b, blackoutTo, 0.5f);
    }
    FairyToY(-100, 0.7f, Ease::OutBack, true);
}

Routine Tutorial::Exit(float fairyDuration, float wait) {
    FairyToY(-500, fairyDuration, Ease::OutBack, false);
    FaderTo(0, 0.5f);
    co_await Wait::Seconds(wait);
    Destroy(&gameObject());
}

// Hides the overlay for as long as ShouldWait holds. The fader is left at 0 on the way out, and
// the entrances are what raise it again.
Routine Tutorial::PopupGate() {
    bool switchedOff = false;
    while (ShouldWait()) {
        // Set on each pass, so a fade still running cannot bring the overlay back over the popup.
        if (Widget* f = fader.Get()) f->SetAlpha(0);
        // Remembers only a blocker that was switched off here, so one that was already off is not
        // turned on at the end.
        if (Widget* c = clickBlocker.Get(); c && c->gameObject().ActiveSelf()) {
            c->gameObject().SetActive(false);
            switchedOff = true;
        }
        co_await Wait::NextFrame();
    }
    if (switchedOff)
        if (Widget* c = clickBlocker.Get()) c->gameObject().SetActive(true);
}

}  // namespace qm
