/*
 * Turns frame time into a count of shown characters and hands that count to the label. Enabling
 * the component starts a run; Update spends the time saved up and ends the run through Finish,
 * which can also be called early to skip ahead.
 */
#include "platform/ui/TypewriterEffect.h"

#include "platform/core/GameObject.h"
#include "platform/ui/Label.h"
#include "platform/core/Time.h"

namespace qm {

void TypewriterEffect::ResetToBeginning() {
    time_ = 0;
    shown_ = 0;
    active_ = true;
    if (Label* l = HasOwner() ? gameObject().GetComponent<Label>() : nullptr) l->SetVisibleCharacters(0);
}

void TypewriterEffect::Finish() {
    if (Label* l = HasOwner() ? gameObject().GetComponent<Label>() : nullptr) l->SetVisibleCharacters(-1);
    if (!active_) return;
    // Cleared before the callback, so a callback that calls ResetToBeginning starts a new run that
    // stays active.
    active_ = false;
    if (onFinished) onFinished();
}

void TypewriterEffect::OnEnable() { ResetToBeginning(); }

void TypewriterEffect::Update() {
    if (!active_) return;
    Label* l = gameObject().GetComponent<Label>();
    // Without a label or a positive rate no time is saved up, and the run stays active.
    if (!l || charsPerSecond <= 0) return;
    time_ += Time::DeltaTime();
    const float step = 1.0f / charsPerSecond;
    const int total = l->CharacterCount();
    std::u32string chars;
    for (const auto& line : l->Lines())
        for (const auto& g : line.glyphs) chars.push_back(g.code);
    // Several characters may appear in one frame and the rest of the time carries over: at 20 a
    // second, 0.12 s shows two and leaves 0.02 s.
    while (shown_ < total) {
        float need = step;
        if (shown_ > 0) {
            char32_t prev = chars[static_cast<std::size_t>(shown_ - 1)];
            if (prev == U'.' || prev == U'?' || prev == U'!' || prev == U'\u3002') need += delayOnPeriod;
        }
        if (time_ < need) break;
        time_ -= need;
        ++shown_;
    }
    l->SetVisibleCharacters(shown_);
    // A label without characters finishes on its first update.
    if (shown_ >= total) Finish();
}

}  // namespace qm
