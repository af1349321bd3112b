// The battle's numbers, multiplier labels and letter-by-letter texts of the effects manager.
#include <algorithm>
#include <cctype>
#include <string>

#include "battle/effects/AnimationList.h"
#include "battle/effects/DamageFXobj.h"
#include "battle/effects/FXManager.h"
#include "battle/board/GameManager.h"
#include "battle/combatants/Hero.h"
#include "battle/effects/MultiplierFXobj.h"
#include "battle/effects/TextFXobj.h"
#include "data/ColorList.h"
#include "data/Tuning.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/WidgetTweens.h"
#include "shell/boot/Boot.h"
#include "shell/text/LanguageManager.h"
#include "shell/util/PunchScaleHelp.h"
#include "shell/util/ScreenX.h"
#include "shell/state/StateManager.h"
#include "shell/util/VectorX.h"
#include "shell/util/iPhoneXAutoOffset.h"

namespace qm {

namespace {
using TT = Enums::TileType;
using Text = Enums::TextTypes;

// A letter starts half of this above the requested position and then moves down by the whole of
// it, so where a local unit equals a pixel it starts 120 above and lands 120 below.
constexpr float kTextDrop = 240;  // h: the letters drop this far (pixels up, local units down)
// Measured up from the bottom edge; ShowComboText turns it into an offset from the screen's
// centre.
constexpr int kComboTextAboveBottom = 240;

Color Rgb(float r, float g, float b) { return {r / 255.0f, g / 255.0f, b / 255.0f, 1}; }
Color Grey(float g) { return {g, g, g, 1}; }
// A quotient on all four channels.
Color Div(Color c, float n) { return {c.r / n, c.g / n, c.b / n, c.a / n}; }
// Its alpha is 1, so mixing it into a colour darkens the channels while the alpha of an opaque
// colour stays at 1 after the division.
constexpr Color kBlack{0, 0, 0, 1};

// Gives null both for an empty list and for a label that no longer exists, so callers test one
// pointer. The pointer is raw and must not be kept across a co_await.
Label* Front(const std::vector<Handle<Label>>& labels) { return labels.empty() ? nullptr : labels.front().Get(); }

void SetAll(const std::vector<Handle<Label>>& labels, const std::string& text) {
    for (const Handle<Label>& h : labels)
        if (Label* l = h.Get()) l->SetText(text);
}

// The punch of a front label, played only when the label carries the punch component.
void Punch(Label* front, float punch, float duration, int vibrato, float elasticity) {
    if (!front) return;
    if (PunchScaleHelp* p = front->gameObject().GetComponent<PunchScaleHelp>())
        p->Play({punch, punch, punch}, duration, vibrato, elasticity);
}

// The routines never destroy a pooled object; switching it off is their last step. Null is
// accepted, so a lost letter needs no test at the call.
void Deactivate(GameObject* o) {
    if (o) o->SetActive(false);
}

// Step 3 of the number and the word: the front label fades from the font colour to the
// highlight colour at alpha 0, outlined in the secondary colour.
void FadeFront(Label* front, TT type, float d) {
    if (!front) return;
    front->SetEffectColor(ColorList::GetSecondaryColor(type, 1));
    // The tween is given its starting colour, so the zero alpha left by the label's previous use
    // does not carry over. InExpo keeps the text readable for much of the time and drops it near
    // the end.
    WidgetTweens::ColorTo(*front, ColorList::GetFontColor(type, 1), ColorList::GetHighlightColor(type, 0), d)
        ->SetEase(Ease::InExpo);
}

void FadeGlow(Sprite* glow, TT type, float duration) {
    if (!glow) return;
    // The tween below names only its end value, so the starting alpha of 0.5 has to be written
    // first; a reused glow would otherwise still be at 0 and stay invisible.
    glow->SetColor(ColorList::GetFontColor(type, 0.5f));
    WidgetTweens::Alpha(*glow, 0, duration)->SetEase(Ease::OutQuad);
}
}  // namespace

// The board's lookup is preferred while a board exists, and the manager's own is the fallback; the
// pool is the same either way. The result can be null, which each caller checks.
template <class T>
T* FXManager::TakeThroughBoard(Pool<T>* pool) {
    if (GameManager* board = GameManager::Instance().Get()) return board->FindPoolObj(pool);
    return FindPoolObj(pool);
}

// Splits UTF-8 text into whole characters, so that each letter object gets a drawable string and
// not a fragment of a multi-byte one.
std::vector<std::string> FXManager::Characters(const std::string& text) {
    std::vector<std::string> out;
    for (size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        // The lead byte gives the length: for 0xC3, shifting right by 5 leaves 0x6, so two bytes
        // are taken. A byte that fits no pattern counts as one, which keeps the loop advancing.
        size_t n = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 1;
        // A sequence cut off at the end of the text yields just the bytes that are left.
        n = std::min(n, text.size() - i);
        out.push_back(text.substr(i, n));
        i += n;
    }
    return out;
}

// ---------------------------------------------------------------------------------------
// Numbers and short words

void FXManager::ShowDamageNumberFX(int damage, Vec3 position, Enums::TileType type, bool crit) {
    DamageFXobj* obj = TakeThroughBoard(&DamageFXPool);
    if (!obj) {
        Log::Error("THIS POOL IS BROKEN: DamageFXobj");
        return;
    }
    obj->gameObject().SetActive(true);
    StartCoroutine(DamageNumber(obj->GetHandle<DamageFXobj>(), damage, position, type, crit));
}

// Takes a handle, not a pointer, because the object can disappear during the wait; it is resolved
// once at the start and again before it is switched off.
Routine FXManager::DamageNumber(Handle<DamageFXobj> handle, int damage, Vec3 position, Enums::TileType type,
                                bool crit) {
    DamageFXobj* obj = handle.Get();
    if (!obj) co_return;
    const float d = Tuning::DamageNumberFxDuration;
    Label* front = Front(obj->DamageFXlabels);
    // Written on each use, so the 1.1 of a critical hit does not remain on a pooled label that
    // next shows an ordinary number.
    if (front) front->transform().SetLocalScale(crit ? 1.1f : 1.0f);
    FadeFront(front, type, d);
    FadeGlow(obj->Glow.Get(), type, 0.1f * d);
    SetAll(obj->DamageFXlabels, std::to_string(damage));
    Punch(front, crit ? 0.9f : 0.7f, 0.3f * d, 10, 1);
    const Vec3 at = VectorX::AddOffsetY(30, position);
    obj->transform().SetPosition(at);
    // The number is placed 30 above the given position and jumps 35 further, ending 65 above it. A
    // critical hit takes half as long: with d at 1 second, 0.04 instead of 0.08.
    Tweens::Jump(obj->gameObject(), VectorX::AddOffsetY(35, at), 0.01f, 1, d * (crit ? 0.04f : 0.08f));
    co_await Wait::Seconds(d);
    if (DamageFXobj* o = handle.Get()) Deactivate(&o->gameObject());
}

void FXManager::ShowExtraText(Vec3 position, Enums::TileType type, std::string textType) {
    DamageFXobj* obj = TakeThroughBoard(&DamageFXPool);
    if (!obj) {
        Log::Error("THIS POOL IS BROKEN: DamageFXobj");
        return;
    }
    obj->gameObject().SetActive(true);
    // The routine outlives this call, so the text is moved into it and it owns its own string.
    StartCoroutine(ExtraText(obj->GetHandle<DamageFXobj>(), position, type, std::move(textType)));
}

Routine FXManager::ExtraText(Handle<DamageFXobj> handle, Vec3 position, Enums::TileType type, std::string textType) {
    DamageFXobj* obj = handle.Get();
    if (!obj) co_return;
    // An exact comparison, including capital and exclamation mark; other spellings get the smaller
    // scale and the weaker punch.
    const bool critical = textType == "Critical!";
    const float d = Tuning::DamageNumberFxDuration;
    const Vec3 moved = VectorX::AddOffsetY(critical ? 18.0f : 20.0f, position);
    Label* front = Front(obj->DamageFXlabels);
    if (front) front->transform().SetLocalScale(critical ? 1.0f : 0.8f);
    FadeFront(front, type, d);
    FadeGlow(obj->Glow.Get(), type, 0.3f * d);
    SetAll(obj->DamageFXlabels, textType);
    Punch(front, critical ? 0.9f : 0.4f, 0.2f * d, 10, 1);
    // Adds to the offset already in moved: a critical word ends 18 + 5 = 23 above the position,
    // another word 20 + 10 = 30.
    obj->transform().SetPosition(VectorX::AddOffsetY(critical ? 5.0f : 10.0f, moved));
    co_await Wait::Seconds(d);
    if (DamageFXobj* o = handle.Get()) Deactivate(&o->gameObject());
}

// ---------------------------------------------------------------------------------------
// Multiplier labels

void FXManager::ShowMultiplierFX(Enums::TileType type, int multiplier, Vec3 position) {
    MultiplierFXobj* obj = TakeThroughBoard(&MultiplierFXPool);
    if (!obj) {
        Log::Error("THIS POOL IS BROKEN: MultiplierFX");
        return;
    }
    obj->gameObject().SetActive(true);
    // MultiplierLabel waits before it writes the text and position, so without this the pooled
    // label would show its previous number at its previous place meanwhile.
    if (Widget* a = obj->feedbackAlpha.Get()) a->SetAlpha(0);
    StartCoroutine(MultiplierLabel(obj->GetHandle<MultiplierFXobj>(), type, multiplier, position));
}

Routine FXManager::MultiplierLabel(Handle<MultiplierFXobj> handle, Enums::TileType type, int multiplier,
                                   Vec3 position) {
    // The side is read and flipped before the wait, so labels whose waits overlap still drift to
    // alternate sides.
    const bool side = direction;
    direction = !direction;
    co_await Wait::Seconds(0.3f);
    MultiplierFXobj* obj = handle.Get();
    if (!obj) co_return;
    SetAll(obj->feedbackLabel, std::to_string(multiplier) + "x");
    obj->transform().SetPosition(VectorX::AddOffsetY(80, position));
    Sprite* glow = obj->feedbackGlow.Get();
    if (glow) glow->SetColor(ColorList::GetHighlightColor(type, 1));
    Label* front = Front(obj->feedbackLabel);
    if (front) front->SetColor(ColorList::GetFontColor(type, 1));
    Widget* alpha = obj->feedbackAlpha.Get();
    // Undoes the hiding done by ShowMultiplierFX now that text, place and colours are current.
    if (alpha) alpha->SetAlpha(1);

    const float d = Tuning::MultiplierFxDuration;
    if (glow) WidgetTweens::Alpha(*glow, 1, 0.3f, 0.2f * d)->SetEase(Ease::InQuad);
    if (alpha) WidgetTweens::Alpha(*alpha, 1, 0, d)->SetEase(Ease::InExpo);
    Punch(front, 0.8f, 0.5f * d, 2, 0.2f);
    const int rise = Random::Range(40, 60);
    // The target is counted from the present local height, so this must follow SetPosition above;
    // otherwise the label would rise from where its last use left it.
    Tweens::MoveLocalY(obj->gameObject(), obj->transform().LocalPosition().y + static_cast<float>(rise), d)
        ->SetEase(AnimationList::Blink);
    // The rise runs on the parent and the sideways drift on its first child, so each axis keeps
    // its own easing. An object without children just rises.
    if (obj->gameObject().ChildCount() > 0) {
        GameObject& child = *obj->gameObject().Child(0);
        // The previous use left the child 40 to 60 units to one side; without the reset it would
        // start from there.
        child.transform().SetLocalPosition({0, 0, 0});
        const int drift = Random::Range(40, 60);
        Tweens::MoveLocalX(child, static_cast<float>(side ? drift : -drift), d)->SetEase(Ease::Linear);
    }
    co_await Wait::Seconds(d);
    if (MultiplierFXobj* o = handle.Get()) Deactivate(&o->gameObject());
}

void FXManager::ShowMultiplierFeedback(int multiplier, Vec3 position, Enums::TileType type) {
    DamageFXobj* obj = TakeThroughBoard(&DamageFXPool);
    if (!obj) {
        Log::Error("THIS POOL IS BROKEN: DamageFXobj (ShowMultiplierFeedback)");
        return;
    }
    obj->gameObject().SetActive(true);
    StartCoroutine(MultiplierWord(obj->GetHandle<DamageFXobj>(), multiplier, position, type));
}

// Borrows an object of the damage number pool, so whatever it changes on the root must be put back
// for the numbers and words that use it next.
Routine FXManager::MultiplierWord(Handle<DamageFXobj> handle, int multiplier, Vec3 position, Enums::TileType type) {
    DamageFXobj* obj = handle.Get();
    if (!obj) co_return;
    const float d = Tuning::TileMultiplierFbkDuration;
    Label* front = Front(obj->DamageFXlabels);
    if (front) front->gameObject().SetActive(true);
    obj->transform().SetLocalScale(0.75f);
    obj->transform().SetPosition(position);
    // Anything other than 2, 3 or 4 falls through to the last word, so 5 and also 1 give "EPIC!".
    SetAll(obj->DamageFXlabels, multiplier == 4   ? "QUADRUPLE!"
                                : multiplier == 3 ? "TRIPLE"
                                : multiplier == 2 ? "DOUBLE"
                                                  : "EPIC!");
    // Remains null without a front label; the routine then waits one frame and switches the object
    // off.
    TweenPtr fade;
    if (front) {
        front->SetEffectColor(ColorList::GetSecondaryColor(type, 1));
        fade = WidgetTweens::ColorTo(*front, ColorList::GetFontColor(type, 1), ColorList::GetFontColor(type, 0), d);
        fade->SetEase(Ease::InQuad);
    }
    Punch(front, 0.1f, d, 6, 1);
    if (Sprite* glow = obj->Glow.Get())
        WidgetTweens::ColorTo(*glow, ColorList::GetFontColor(type, 1), ColorList::GetFontColor(type, 0), 0.8f * d);
    // The target is an absolute height computed from the given position, so it does not depend on
    // the object's parent.
    Tweens::MoveY(obj->gameObject(), VectorX::AddOffsetY(50, position).y, d)->SetEase(Ease::InExpo);
    co_await Wait::NextFrame();
    if (fade) co_await Tweens::WaitForCompletion(fade);
    if (DamageFXobj* o = handle.Get()) {
        // DamageNumber and ExtraText set the scale of the front label but not of the root, so
        // leaving 0.75 here would shrink their next text.
        o->transform().SetLocalScale(1);
        Deactivate(&o->gameObject());
    }
}

// ---------------------------------------------------------------------------------------
// Letter-by-letter texts

void FXManager::ShowText(std::string text, Vec3 pos, Enums::TextTypes type) {
    std::vector<std::string> chars = Characters(text);
    std::vector<Handle<TextFXobj>> letters;
    letters.reserve(chars.size());
    for (size_t i = 0; i < chars.size(); ++i) {
        TextFXobj* letter = TakeThroughBoard(&TextFXPool);
        if (!letter) {
            Log::Error("THIS POOL IS BROKEN: TextFXobj");
            // An empty handle holds the place of the missing letter, because TextSequence reads
            // letters and characters by the same index.
            letters.emplace_back();
            continue;
        }
        letter->gameObject().SetActive(true);
        letters.push_back(letter->GetHandle<TextFXobj>());
    }
    StartCoroutine(TextSequence(std::move(letters), std::move(chars), pos, type));
}

// Works in two passes: the first lays the hidden letters out side by side and sums their width,
// the second centres, reveals and drops them one after another. The centring needs the full width,
// so the passes cannot be merged.
Routine FXManager::TextSequence(std::vector<Handle<TextFXobj>> letters, std::vector<std::string> chars, Vec3 pos,
                                Enums::TextTypes type) {
    if (StateManager::IsArenaBattle() && type == Text::White) {
        // This writes the shared last hero type, which AdjustColors reads for the coloured
        // palette; the purple stays in force for later coloured texts until something else sets
        // it.
        Hero::LastType = TT::Purple;
        type = Text::Colored;
    }
    auto present = [&letters] {
        std::vector<TextFXobj*> out;
        for (const Handle<TextFXobj>& h : letters)
            if (TextFXobj* t = h.Get()) out.push_back(t);
        return out;
    };
    // Has to come before the layout pass: it sets the glow's colour with its alpha, which would
    // bring back the glow that is hidden for spaces.
    AdjustColors(type, present());
    const float d = type == Text::Yellow ? Tuning::YouWinFeedbackDuration : Tuning::TextFeedbackDuration;
    int w = 0;
    co_await Wait::NextFrame();

    // Each letter starts where the previous one ended: its labels are laid out from their
    // left edge, and the running width is in the letters' own units, the ones the centring
    // below moves them by (screen pixels would spread the word as the screen shrinks).
    for (size_t i = 0; i < letters.size(); ++i) {
        TextFXobj* t = letters[i].Get();
        if (!t) continue;
        if (chars[i] == " ")
            if (Sprite* glow = t->Glow.Get()) glow->SetAlpha(0);
        // The letter is invisible until its turn in the second pass.
        if (Widget* a = t->Alpha.Get()) a->SetAlpha(0);
        SetAll(t->TextFXlabels, chars[i]);
        t->transform().SetPosition(VectorX::AddOffset(0, kTextDrop / 2, pos));
        // The world position puts each letter at the common start; the running width is then added
        // in local units. With widths 20 and 30, the third letter begins at 50.
        t->transform().SetLocalPosition(VectorX::LocalOffsetX(w, t->transform().LocalPosition()));
        // The width is read after the text is set, since it belongs to this character and not to
        // the letter's previous one.
        const Label* front = Front(t->TextFXlabels);
        const int width = front ? front->Width() : 0;
        // The glow stays behind the middle of its letter.
        if (Sprite* glow = t->Glow.Get()) glow->transform().SetLocalPosition({static_cast<float>(width / 2), 0, 0});
        w += width;
    }
    co_await Wait::NextFrame();

    // On an iPhone X the drop is shorter by twice the offset: an offset of 30 would leave 240 - 60
    // = 180.
    const float dropY = kTextDrop - (Boot::IsiPhoneX() ? 2.0f * static_cast<float>(iPhoneXAutoOffset::OffsetSize) : 0);
    // The stagger is shared out over the word, so long and short texts take equally long to start:
    // a total of 0.5 seconds over 10 letters is 0.05 each. The lower bound of 1 prevents a
    // division by zero for an empty text.
    const float step = Tuning::TextFeedbackIncremental / static_cast<float>(std::max<size_t>(letters.size(), 1));
    TweenPtr lastMove;
    for (size_t i = 0; i < letters.size(); ++i) {
        // Resolved anew on each turn, because the loop suspends between letters and one may vanish
        // meanwhile.
        TextFXobj* t = letters[i].Get();
        if (!t) continue;
        if (Sprite* glow = t->Glow.Get()) glow->UpdateAnchors();
        Vec3 local = t->transform().LocalPosition();
        // Shifts each letter left by half the word: at a width of 300 the first starts at -150 and
        // the word is centred on the position.
        local.x -= static_cast<float>(w / 2);
        t->transform().SetLocalPosition(local);
        Tweens::PunchScale(t->gameObject(), 0.4f, 0.4f * d, 5, 0.5f);
        if (Widget* a = t->Alpha.Get()) WidgetTweens::Alpha(*a, 0, 1, d)->SetEase(t->AlphaCurve);
        if (chars[i] != " ")
            if (Sprite* glow = t->Glow.Get()) WidgetTweens::Alpha(*glow, 1, 0.4f, 0.5f * d)->SetEase(Ease::OutQuad);
        // The moves share one duration and start in order, so the last one started is also the
        // last to land and is enough to wait for.
        lastMove = Tweens::MoveLocalY(t->gameObject(), local.y - dropY, d)->SetEase(t->MoveCurve);
        co_await Wait::Seconds(step);
    }
    if (lastMove) co_await Tweens::WaitForCompletion(lastMove);
    // Letters that landed early stay visible until the whole word is down, then all go together.
    for (const Handle<TextFXobj>& h : letters) Deactivate(h.Get() ? &h.Get()->gameObject() : nullptr);
}

void FXManager::AdjustColors(Enums::TextTypes type, const std::vector<TextFXobj*>& letters) {
    struct Palette {
        Color frontTop, frontEffect, frontColour, backColour, backEffect, glow;
        bool setBottom = true;
        Color frontBottom;
    };
    const Color white = Color::White();
    const Color navy = Rgb(12, 11, 24);
    Palette p{};
    switch (type) {
        case Text::White:
            if (StateManager::IsDarkBattle()) {
                // The dark palette leaves the bottom of the gradient as the letter had it.
                p = {Grey(0.25f), Grey(0.7f), Grey(0.15f), Grey(0.25f), Grey(0.35f), Grey(0.5f), false, {}};
            } else {
                p = {white, navy, white, Rgb(74, 73, 91), navy, Rgb(89, 97, 156), true, Rgb(144, 141, 193)};
            }
            break;
        case Text::Yellow:
            p = {Rgb(255, 185, 0), navy, white, Rgb(62, 37, 0), navy, Rgb(200, 100, 34), true, Rgb(255, 132, 0)};
            break;
        case Text::Colored: {
            const TT last = Hero::LastType;
            const Color f = ColorList::GetFontColor(last, 1);
            // One part idle colour to three parts black: a channel of 0.8 becomes 0.2, and the
            // alpha is (1 + 3) / 4 = 1.
            const Color s = Div(ColorList::GetIdleColor(last, 1) + kBlack * 3.0f, 4);
            // Halving the font colour for the glow also halves its alpha, so the glow is both
            // darker and half transparent.
            p = {white, s, f, ColorList::GetSecondaryColor(last, 1), s, Div(f, 2), true, f};
            break;
        }
        case Text::Red: {
            // One part highlight to four parts black, a fifth of the brightness at full alpha.
            const Color e = Div(ColorList::GetHighlightColor(TT::Red, 1) + kBlack * 4.0f, 5);
            // The last entry, the bottom of the gradient, is one part font colour to five parts
            // white: a channel of 0.4 becomes (0.4 + 5) / 6 = 0.9.
            p = {white,
                 e,
                 ColorList::GetFontColor(TT::Red, 1),
                 ColorList::GetIdleColor(TT::Red, 1),
                 e,
                 ColorList::GetHighlightColor(TT::Red, 0.03f),
                 true,
                 Div(ColorList::GetFontColor(TT::Red, 1) + white * 5.0f, 6)};
            break;
        }
    }
    for (TextFXobj* t : letters) {
        if (!t) continue;
        if (Label* front = Front(t->TextFXlabels)) {
            front->SetApplyGradient(true);
            front->SetGradientTop(p.frontTop);
            if (p.setBottom) front->SetGradientBottom(p.frontBottom);
            front->SetEffectColor(p.frontEffect);
            front->SetColor(p.frontColour);
        }
        // The second label is the backing layer and is optional; labels beyond it keep their
        // colours.
        if (t->TextFXlabels.size() > 1)
            if (Label* back = t->TextFXlabels[1].Get()) {
                back->SetColor(p.backColour);
                back->SetEffectColor(p.backEffect);
            }
        if (Sprite* glow = t->Glow.Get()) glow->SetColor(p.glow);
    }
}

void FXManager::ShowComboText(int matchAmount) {
    if (matchAmount < Tuning::TextFeedbackRequirement) {
        Log::Warning("FXManager.ShowComboText: a combo of " + std::to_string(matchAmount) + " is below the greeting's " +
                     std::to_string(Tuning::TextFeedbackRequirement) + "; nothing shown");
        return;
    }
    // Heights are counted from the centre, so on a screen 1920 high this is -960 + 240 = -720.
    const Vec3 p = VectorX::AddOffsetY(static_cast<float>(-ScreenX::Height() / 2 + kComboTextAboveBottom), {0, 0, 0});
    ShowText(FeedbackGreeting(matchAmount), p, Text::White);
}

// Treats the list as five bands of equal size, ordered by combo length, and picks at random within
// the band. An empty list gives an empty text.
std::string FXManager::FeedbackGreeting(int amount) const {
    if (FeedbackList.empty()) return {};
    const int count = static_cast<int>(FeedbackList.size());
    const int g = count / 5;
    // With fewer than five entries the band size is 0, so no random number is drawn and the first
    // entry is used.
    const int r = g > 0 ? Random::Range(0, g) : 0;
    // With 20 entries a band is 4, so a combo two above the requirement and r = 1 give index 9.
    // The clamp keeps longer combos on the last entry.
    const int index = std::clamp(r + g * (amount - Tuning::TextFeedbackRequirement), 0, count - 1);
    std::string text(LanguageManager::Get(FeedbackList[static_cast<size_t>(index)]));
    // Just ASCII letters are raised; the bytes of multi-byte UTF-8 characters must stay untouched
    // or the characters would break.
    for (char& c : text)
        if (static_cast<unsigned char>(c) < 0x80) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

}  // namespace qm
