/*
 * Runs a move's combo as one coroutine: ShowCombo raises the count and starts it, Counting shows
 * the steps at its own pace, and Finish returns the flags, count and background to rest. The count
 * may run ahead of the labels, since calls made during the sequence only add to it. Animating and
 * Ready are static and outlive the component, so disabling, destroying or resetting it in
 * mid-sequence also goes through Finish. After a wait, the coroutine looks its component up again
 * before using it.
 */
#include "battle/effects/UI_ComboCounter.h"

#include <algorithm>
#include <string>

#include "battle/effects/BattleSound.h"
#include "battle/flow/LevelManager.h"
#include "platform/core/CopyMap.h"
#include "platform/core/GameObject.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/WidgetTweens.h"
#include "shell/audio/AudioConfig.h"
#include "shell/boot/GeneralManager.h"
#include "shell/util/ScreenX.h"

namespace qm {

namespace {
Handle<UI_ComboCounter>& Slot() {
    static Handle<UI_ComboCounter> instance;
    return instance;
}

constexpr float kFadeIn = 0.2f;
constexpr float kStepWait = 0.15f;
constexpr float kSlideAway = 0.4f;
constexpr float kSlideAwayY = -300.0f;
constexpr float kBackgroundFlash = 0.65f;
constexpr float kFlyUp = 0.8f;
constexpr float kTickVolume = 0.65f;
constexpr float kTickStep = 0.15f;
constexpr float kLastTickRaise = 0.5f;
constexpr float kBonusWait = 0.35f;
}  // namespace

Handle<UI_ComboCounter> UI_ComboCounter::Instance() { return Slot(); }

// Step 0 gives 36 and step 3 gives 48; step 7 reaches 36 + 28 = 64, and from there the cap holds.
int UI_ComboCounter::FontSizeOf(int step) { return std::min(BaseFontSize + FontStep * step, MaxFontSize); }

void UI_ComboCounter::Awake() { Slot() = GetHandle<UI_ComboCounter>(); }

void UI_ComboCounter::Start() {
    if (Widget* f = fader.Get()) f->SetAlpha(0);
    ComboCount = 0;
    Ready = false;
    // Finish restores this colour after the play-out's flash has multiplied it.
    if (Sprite* bg = Background.Get()) bgColor_ = bg->GetColor();
}

void UI_ComboCounter::OnDisable() {
    // A sequence stopped with its object would leave the turn waiting on Animating for good.
    if (running_) Finish();
}

void UI_ComboCounter::OnDestroy() {
    if (running_) Finish();
    // A newer counter may have taken the slot in its Awake; it is then left in place.
    if (Slot().Get() == this || Slot().IsNull()) Slot().Reset();
}

void UI_ComboCounter::RemapReferences(const CopyMap& map) {
    Cloneable<UI_ComboCounter, Behaviour>::RemapReferences(map);
    map.RemapInPlace(fader);
    for (Handle<Label>& l : MultiplierLabels) map.RemapInPlace(l);
    for (Handle<Label>& l : ComboLabels) map.RemapInPlace(l);
    map.RemapInPlace(Background);
}

void UI_ComboCounter::ShowCombo() {
    ComboCount += 1;
    if (running_ || !HasOwner() || !gameObject().ActiveInHierarchy()) return;
    // A Ready left over from earlier would end the new count before its first step.
    Ready = false;
    running_ = true;
    sequence_ = StartCoroutine(Counting());
}

void UI_ComboCounter::SetLabels(int multiplier, int fontSize) {
    const std::string text = "x" + std::to_string(multiplier);
    for (const Handle<Label>& h : MultiplierLabels)
        if (Label* l = h.Get()) {
            l->SetText(text);
            l->SetFontSize(fontSize);
        }
}

void UI_ComboCounter::UpdateCombo(int i) {
    SetLabels(i + 2, FontSizeOf(i));
    GeneralManager::ComboNum = i + 2;
    if (Label* front = MultiplierLabels.empty() ? nullptr : MultiplierLabels.front().Get()) {
        GameObject& o = front->gameObject();
        o.transform().SetLocalScale(1);
        // Steps can follow each other faster than the 0.3 second punch ends, so the old punch is
        // completed before the next starts; otherwise two would drive the scale together.
        Tweens::Complete(&o);
        const Handle<GameObject> target = o.GetHandle();
        Tweens::PunchScale(o, 0.1f, 0.3f, 1, 1)->OnComplete([target] {
            if (GameObject* g = target.Get()) g->transform().SetLocalScale(1);
        });
    }
}

void UI_ComboCounter::Finish() {
    Animating = false;
    running_ = false;
    sequence_ = RoutineHandle();
    Ready = false;
    ComboCount = 0;
    if (Sprite* bg = Background.Get()) bg->SetColor(bgColor_);
}

void UI_ComboCounter::Reset() {
    // The coroutine is stopped before the flags are cleared; left running, it would go on counting
    // or give bonus steps for a combo already forgotten.
    if (running_ && HasOwner()) StopCoroutine(sequence_);
    Finish();
}

Routine UI_ComboCounter::Counting() {
    const Handle<UI_ComboCounter> self = GetHandle<UI_ComboCounter>();
    Animating = true;
    if (Widget* f = fader.Get()) {
        Tweens::Complete(&f->gameObject());
        WidgetTweens::Alpha(*f, 0.1f, 1, kFadeIn);
    }
    // A slide-away goes on after Finish, so a new combo can start while it runs. Completing it
    // before the position is set keeps it from pulling the counter off again.
    Tweens::Complete(&gameObject(), TweenPart::Transform);
    transform().SetLocalPosition({0, 0, 0});
    SetLabels(2, BaseFontSize);
    co_await Wait::Seconds(kFadeIn);

    int shown = 0;
    while (true) {
        UI_ComboCounter* c = self.Get();
        if (!c) co_return;
        // Ready is tested before the count, so steps still waiting are dropped: with ComboCount at
        // 5 and 3 shown, shown stays 3. If Ready comes during the fade-in, shown is 0 and the
        // bonus loop below gives nothing.
        if (Ready) break;
        if (shown < c->ComboCount) {
            c->UpdateCombo(shown);
            ++shown;
            co_await Wait::Seconds(kStepWait);
        }
        co_await Wait::NextFrame();
    }

    UI_ComboCounter* c = self.Get();
    if (!c) co_return;
    Sprite* bg = c->Background.Get();
    Label* front = c->MultiplierLabels.empty() ? nullptr : c->MultiplierLabels.front().Get();
    Widget* f = c->fader.Get();
    if (bg) Tweens::Complete(&bg->gameObject());
    if (front) Tweens::Complete(&front->gameObject(), TweenPart::Transform);
    if (f) Tweens::Complete(&f->gameObject());

    if (!LevelManager::IsAttacking()) {
        // Nobody strikes: the counter slides away and the turn goes on at once.
        Tweens::MoveLocalY(c->gameObject(), kSlideAwayY, kSlideAway)->SetEase(Ease::InQuint);
        if (f) WidgetTweens::Alpha(*f, 0, kSlideAway)->SetEase(Ease::InQuint);
        c->Finish();
        co_return;
    }

    if (bg) WidgetTweens::ColorTo(*bg, bg->GetColor() * 4.0f, bg->GetColor() * 2.0f, kBackgroundFlash);
    if (front) Tweens::PunchScale(front->gameObject(), 0.8f, 0.4f, 1, 1);
    co_await Wait::Seconds(0.3f);
    if (!(c = self.Get())) co_return;
    Tweens::MoveLocalY(c->gameObject(), static_cast<float>(ScreenX::Height() / 2), kFlyUp)->SetEase(Ease::InQuint);
    if (Widget* fade = c->fader.Get()) WidgetTweens::Alpha(*fade, 0, kFlyUp)->SetEase(Ease::InQuint);
    // The wait is 0.1 seconds shorter than the fly-up, so the first bonus step comes just before
    // the counter has faded out.
    co_await Wait::Seconds(0.7f);

    float pitch = 1;
    // With shown at 3, steps 1, 2 and 3 tick at pitch 1, 1.15 and 1.3, and the closing tick sounds
    // at 1.45 + 0.5 = 1.95. The loop uses no member, so the component is looked up again only for
    // Finish.
    for (int k = 1; k <= shown; ++k) {
        LevelManager::GiveHeroesBonus(k);
        BattleSound::PlayPitched(AudioConfig::TickHigh, pitch, false, kTickVolume);
        pitch += kTickStep;
        co_await Wait::Seconds(kBonusWait);
    }
    BattleSound::PlayPitched(AudioConfig::TickHigh, pitch + kLastTickRaise, false, kTickVolume);
    if ((c = self.Get())) c->Finish();
}

}  // namespace qm
