/*
 * Shows one recipe ingredient as an icon, a count and a checkmark. Build creates the parts, then
 * either UpdateRecipeItem or InitConfirmationSpice fills them. Both also copy the item, the icon
 * and the front label into the base class fields, which the tap and the refusal work on, so one of
 * them has to run before those have anything to act on.
 */
#include "heroes/widgets/UI_RecipeItemWidget.h"

#include "data/AmuletDB.h"
#include "heroes/tiles/HeroArt.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/WidgetTweens.h"
#include "shell/popups/PopupLayout.h"

namespace qm {

UI_RecipeItemWidget* UI_RecipeItemWidget::Build(GameObject& parent, const std::string& name, Vec3 pos, int depth) {
    GameObject* root = GameObject::Create(name, &parent).Get();
    root->transform().SetLocalPosition(pos);
    auto* w = root->AddComponent<UI_RecipeItemWidget>();
    Sprite* icon = PopupLayout::AddSpriteChild(*root, "Icon", "", {0, 8, 0}, 52, 52, depth);
    icon->SetAtlas(HeroArt::kAtlas);
    PopupLayout::HideArtName(*icon);
    w->IconSprite = icon->GetHandle<Sprite>();
    Sprite* check = PopupLayout::AddSpriteChild(*root, "Checkmark", "checkmark", {20, -6, 0}, 24, 24, depth + 3);
    check->SetAtlas(HeroArt::kAtlas);
    PopupLayout::HideArtName(*check);
    w->Checkmark = check->GetHandle<Sprite>();
    // Index 0 is the count itself and index 1 its shadow, moved 1 right and 2 down and one depth
    // lower. Keep this order: the base label and the dialog colours rely on index 0 being the
    // front one.
    for (int i = 0; i < 2; ++i) {
        Label* l = PopupLayout::AddLabel(*root, i ? "CountShadow" : "Count", "", 20,
                                         {static_cast<float>(i), -30.0f - 2.0f * static_cast<float>(i), 0}, 90,
                                         depth + 2 - i, i ? HeroArt::kInk : Color::White());
        w->IconCountLabel.push_back(l->GetHandle<Label>());
    }
    return w;
}

// The colour follows the same rule as the checkmark: an equal count is enough. CountText(2, 5)
// gives "[FF0000]2[-][D2D3E8]/5", while CountText(5, 5) starts with "[A4F090]5".
std::string UI_RecipeItemWidget::CountText(int count, int total) {
    return std::string(count < total ? "[FF0000]" : "[A4F090]") + std::to_string(count) + "[-][D2D3E8]/" +
           std::to_string(total);
}

void UI_RecipeItemWidget::UpdateRecipeItem(Enums::LevelDrop item, int count, int total) {
    _item = item;
    _sprite = IconSprite;
    _label = IconCountLabel.empty() ? Handle<Label>() : IconCountLabel[0];
    const bool enough = count >= total;
    if (Sprite* s = IconSprite.Get()) {
        // The spices' pictures are in the results atlas, the amulet materials' in the heroes'.
        s->SetAtlas(Enums::IsDropSpice(item) ? "ResultsAtlas" : HeroArt::kAtlas);
        // The enum's name doubles as the sprite name, so the atlas chosen above must hold a
        // picture under that name.
        s->SetSpriteName(Enums::ToString(item));
        // The fade starts from 0 on each call, so a refresh makes the icon appear anew.
        WidgetTweens::Alpha(*s, 0, enough ? 1.0f : 0.5f, 1.0f);
    }
    for (const auto& h : IconCountLabel)
        if (Label* l = h.Get()) l->SetText(CountText(count, total));
    if (Sprite* c = Checkmark.Get()) c->gameObject().SetActive(enough);
    // The flag is read only here, so it must be set before this call; clearing it later does not
    // take back a button already registered.
    if (allowClick) {
        Handle<UI_RecipeItemWidget> h = GetHandle<UI_RecipeItemWidget>();
        if (Sprite* s = IconSprite.Get()) RegisterButton(&s->gameObject(), [h] { if (auto* w = h.Get()) w->OnItemClick(); }, false);
    }
}

// The checkmark and the icon's opacity are left as they were, and no tap is registered here.
void UI_RecipeItemWidget::InitConfirmationSpice(Enums::LevelDrop item, int count) {
    _item = item;
    _sprite = IconSprite;
    _label = IconCountLabel.empty() ? Handle<Label>() : IconCountLabel[0];
    if (Sprite* s = IconSprite.Get()) {
        s->SetAtlas(Enums::IsDropSpice(item) ? "ResultsAtlas" : HeroArt::kAtlas);
        s->SetSpriteName(Enums::ToString(item));
    }
    const bool amulet = AmuletDB::IsDropMaterial(item);
    for (std::size_t i = 0; i < IconCountLabel.size(); ++i)
        if (Label* l = IconCountLabel[i].Get()) {
            l->SetText(std::to_string(count) + "x");
            if (amulet) l->SetColor(i == 0 ? Color{1, 0, 0, 1} : Color{0.5f, 0.5f, 0.5f, 1});
            else l->SetColor(i == 0 ? Color{0.906f, 0.678f, 0.624f, 1} : Color{0.655f, 0.392f, 0.455f, 1});
        }
    // This comes last because the flash returns to the colour the label has when it starts; run
    // earlier, it would settle on the previous colour.
    ShowDeny();
}

}  // namespace qm
