/*
 * Shows current and maximum energy in the results and, when tapped, opens the popup's energy
 * offer. The text is read from the profile only when ChangeValue runs, so whoever changes the
 * energy has to call it again.
 */
#include "results/UI_ResultsEnergy_Widget.h"

#include <algorithm>
#include <string>

#include "platform/core/GameObject.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "profile/UserProfile.h"
#include "results/UI_ResultsPopup.h"
#include "shell/audio/AudioConfig.h"
#include "shell/audio/SoundManager.h"
#include "shell/state/StateManager.h"

namespace qm {

std::string UI_ResultsEnergy_Widget::Text() {
    return std::to_string(UserProfile::Energy()) + "/" + std::to_string(UserProfile::EnergyMax());
}

void UI_ResultsEnergy_Widget::Start() {
    if (Sprite* b = bg.Get()) b->SetSpriteName(StateManager::IsDarkBattle() ? "HeroBoxSquareDark" : "HeroBoxSquare");
    Handle<UI_ResultsEnergy_Widget> self = GetHandle<UI_ResultsEnergy_Widget>();
    RegisterButton(&gameObject(), [self] {
        if (SoundManager* s = SoundManager::Instance().Get()) s->PlaySfx(AudioConfig::Click);
        // The popup is looked up at the tap; if there is none, the tap still clicks and flashes.
        if (auto* p = dynamic_cast<UI_ResultsPopup*>(UI_ResultsPopup::Instance.Get())) p->ShowGetEnergyPopup();
        if (auto* me = self.Get()) me->Highlight();
    }, false);
    ChangeValue();
}

void UI_ResultsEnergy_Widget::ChangeValue() {
    Label* l = label.Get();
    if (!l) return;
    l->SetText(Text());
    // Each character counts as 14 units, so "20/30" counts as 70. Only the part beyond
    // originLabelWidth widens the background, which never goes below 150.
    const int grown = static_cast<int>(Text().size()) * 14 - originLabelWidth;
    if (Sprite* b = bg.Get()) b->SetWidth(150 + std::max(0, grown));
}

void UI_ResultsEnergy_Widget::Highlight() {
    if (Sprite* i = icon.Get()) Tweens::PunchScale(i->gameObject(), 0.6f, 0.15f, 2, 0.2f);
    if (Label* l = label.Get()) Tweens::PunchScale(l->gameObject(), 0.1f, 0.25f, 2, 0.2f);
}

}  // namespace qm
