/*
 * Builds a material icon with its count, each drawn twice (a front copy and a shadow copy), and
 * fills or animates the pair for the popups that use it. The update methods store the material in
 * _item, and a tap hands it on through the static UI_EvoPopup::SelectedEvo. The parts are held as
 * handles and looked up on each use, so a destroyed icon or label is skipped.
 */
#include "heroes/growth/UI_EvoWidget.h"

#include "data/ColorList.h"
#include "heroes/growth/UI_EvoPopup.h"
#include "heroes/tiles/HeroArt.h"
#include "platform/core/GameObject.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/WidgetTweens.h"
#include "shell/popups/PopupHelper.h"
#include "shell/popups/PopupLayout.h"

namespace qm {

UI_EvoWidget* UI_EvoWidget::Build(GameObject& parent, const std::string& name, Vec3 pos, int depth) {
    GameObject* root = GameObject::Create(name, &parent).Get();
    root->transform().SetLocalPosition(pos);
    auto* w = root->AddComponent<UI_EvoWidget>();
    Sprite* shadow = PopupLayout::AddSpriteChild(*root, "IconShadow", "", {2, 6, 0}, 48, 48, depth, {0, 0, 0, 0.3f});
    shadow->SetAtlas(HeroArt::kAtlas);
    PopupLayout::HideArtName(*shadow);
    Sprite* icon = PopupLayout::AddSpriteChild(*root, "Icon", "", {0, 8, 0}, 48, 48, depth + 1);
    icon->SetAtlas(HeroArt::kAtlas);
    PopupLayout::HideArtName(*icon);
    w->IconSprite = icon->GetHandle<Sprite>();
    w->IconSpriteShadow = shadow->GetHandle<Sprite>();
    Label* s = PopupLayout::AddLabel(*root, "CountShadow", "", 20, {1, -30, 0}, 90, depth + 2, HeroArt::kInk);
    Label* l = PopupLayout::AddLabel(*root, "Count", "", 20, {0, -28, 0}, 90, depth + 3, Color::White());
    w->IconCountLabel = l->GetHandle<Label>();
    w->IconCountLabelShadow = s->GetHandle<Label>();
    return w;
}

void UI_EvoWidget::Start() {
    // The button callback holds a handle, not this, so a tap after the widget is gone does
    // nothing. noClicky is read at tap time and may be set before or after Start.
    Handle<UI_EvoWidget> h = GetHandle<UI_EvoWidget>();
    if (Sprite* s = IconSprite.Get()) PopupHelper::RegisterButton(&s->gameObject(), [h] { if (auto* w = h.Get()) w->Clicked(); }, false);
}

// Red applies only while count is below total: 3 of 5 gives a red 3, while 5 of 5 and 0 of 0 give
// a green number. The total keeps its own gray.
std::string UI_EvoWidget::CountText(int count, int total) {
    return std::string(count < total ? "[FF0000]" : "[9FFF72FF]") + std::to_string(count) + "[-][B5BAC6FF]/" +
           std::to_string(total);
}

void UI_EvoWidget::Clicked() {
    if (noClicky) return;
    // Must be set before LoadPopup, because the popup shows whatever SelectedEvo holds.
    UI_EvoPopup::SelectedEvo = _item;
    if (Sprite* s = IconSprite.Get()) {
        Tweens::PunchScale(s->gameObject(), 0.3f, 0.2f);
        WidgetTweens::ColorTo(*s, ColorList::Bleach(), Color::White(), 0.15f);
    }
    PopupHelper::LoadPopup(Enums::Popups::EvoPopup, nullptr);
}

void UI_EvoWidget::UpdateEvoWidget(Enums::Evos item) {
    _item = item;
    for (auto h : {IconSprite, IconSpriteShadow})
        if (Sprite* s = h.Get()) s->SetSpriteName(Enums::ToString(item));
}

void UI_EvoWidget::UpdateEvoWidget(Enums::Evos item, int count, int total) {
    UpdateEvoWidget(item);
    if (Label* l = IconCountLabel.Get()) l->SetText(CountText(count, total));
    // The shadow gets the same digits without color tags, which would otherwise tint it.
    if (Label* l = IconCountLabelShadow.Get()) l->SetText(std::to_string(count) + "/" + std::to_string(total));
}

void UI_EvoWidget::InitConfirmationEvo(Enums::Evos item, int count, Enums::TileType tileType) {
    UpdateEvoWidget(item);
    if (Label* l = IconCountLabel.Get()) {
        l->SetText(std::to_string(count) + "x");
        // The color has to be in place before ShowDeny, which takes the label's current color as
        // the one its flash ends on.
        l->SetColor(ColorList::GetFontColor(tileType, 1));
    }
    if (Label* l = IconCountLabelShadow.Get()) l->SetText(std::to_string(count) + "x");
    noClicky = true;
    ShowDeny();
}

void UI_EvoWidget::ShowDeny() {
    Label* l = IconCountLabel.Get();
    if (!l) return;
    // Finishing a running flash first lets GetColor below read the resting color; a second call in
    // mid-flash would otherwise end on a half-red one.
    Tweens::Complete(&l->gameObject());
    Tweens::PunchScale(l->gameObject(), 0.2f, 0.4f);
    WidgetTweens::ColorTo(*l, Color{1, 0, 0, 1}, l->GetColor(), 1.0f);
}

void UI_EvoWidget::ShowEvoDrop(bool available, int index, bool show) {
    const float i = static_cast<float>(index);
    if (Sprite* s = IconSprite.Get()) {
        Tweens::Complete(&s->gameObject());
        WidgetTweens::Alpha(*s, 0, !available ? 0.3f : show ? 1.0f : 0.55f, 0.85f + i / 5.0f);
        // Higher indexes take longer, so a row of drops settles one after another: index 3 punches
        // for 0.8 s, index 0 for 0.6 s.
        Tweens::PunchScale(s->gameObject(), 0.3f, 0.6f + i / 15.0f);
    }
    for (auto h : {IconCountLabel, IconCountLabelShadow})
        if (Label* l = h.Get()) l->gameObject().SetActive(false);
}

void UI_EvoWidget::ShowLabel(const std::string& text, bool blink) {
    Label* l = IconCountLabel.Get();
    if (!l) return;
    l->gameObject().SetActive(true);
    if (!text.empty()) l->SetText(text);
    // Blinking loops without end, so the old tween is killed here before the label turns white or
    // a new loop starts.
    Tweens::Kill(&l->gameObject());
    if (!blink) {
        l->SetColor(Color::White());
        return;
    }
    if (Sprite* s = IconSprite.Get()) {
        Tweens::Kill(&s->gameObject());
        WidgetTweens::ColorTo(*s, Color::White() * 1.2f, Color::White(), 0.3f)->SetLoops(-1, LoopType::Yoyo);
    }
    WidgetTweens::ColorTo(*l, Color::White(), l->GetColor(), 0.3f)->SetLoops(-1, LoopType::Yoyo);
}

}  // namespace qm
