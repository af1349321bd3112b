/*
 * Shows the gem count and fits its background and icon to the number's length. Nothing here
 * watches the profile, so ChangeValue has to be called after the gems change.
 */
#include "results/UI_ResultsGems_Widget.h"

#include <algorithm>
#include <string>

#include "platform/core/GameObject.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "profile/UserProfile.h"
#include "shell/state/StateManager.h"

namespace qm {

std::string UI_ResultsGems_Widget::Text() {
    return std::to_string(UserProfile::Gems());
}

void UI_ResultsGems_Widget::Start() {
    if (Sprite* b = bg.Get()) b->SetSpriteName(StateManager::IsDarkBattle() ? "HeroBoxSquareDark" : "HeroBoxSquare");
    ChangeValue();
}

void UI_ResultsGems_Widget::ChangeValue() {
    Label* l = label.Get();
    if (!l) return;
    l->SetText(Text());
    // With the default origin width of 14, "1250" gives 4 * 14 - 14 = 42: the background becomes
    // 162 wide and the icon moves by half of that, from -44 to -65.
    const int grown = static_cast<int>(Text().size()) * 14 - originLabelWidth;
    if (Sprite* b = bg.Get()) b->SetWidth(120 + std::max(0, grown));
    // The icon moves left as the number grows.
    if (Sprite* i = icon.Get()) i->gameObject().transform().SetLocalPosition({-44.0f - static_cast<float>(std::max(0, grown)) / 2, 0, 0});
}

void UI_ResultsGems_Widget::Highlight() {
    if (Sprite* i = icon.Get()) Tweens::PunchScale(i->gameObject(), 0.6f, 0.15f, 2, 0.2f);
    if (Label* l = label.Get()) Tweens::PunchScale(l->gameObject(), 0.1f, 0.25f, 2, 0.2f);
}

}  // namespace qm
