/*
 * Builds a deck slot's sprites and reports drags over it to the team editor through the static
 * DroppedSlot. The slot holds no tile of its own: it asks the editor by index, so the index must
 * be set before drags or tile lookups. Hovering changes only the highlight and the drop target;
 * the drop itself is settled when the tile is released.
 */
#include "heroes/team/UI_HeroSlot.h"

#include "data/HeroData.h"
#include "heroes/team/UI_TeamPopup.h"
#include "heroes/tiles/HeroArt.h"
#include "heroes/tiles/UI_CharacterWidget.h"
#include "platform/core/GameObject.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/BoxCollider2D.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/WidgetTweens.h"
#include "profile/UserProfile.h"
#include "shell/boot/GeneralManager.h"
#include "shell/popups/PopupLayout.h"

namespace qm {

UI_HeroSlot* UI_HeroSlot::Build(GameObject& parent, bool dark) {
    GameObject* slot = GameObject::Create("Slot", &parent).Get();
    Sprite* bg = PopupLayout::AddSprite(*slot, dark ? "HeroSlotDark" : "HeroSlot", kSize, kSize, kDepth);
    bg->SetAtlas(HeroArt::kAtlas);
    PopupLayout::HideArtName(*bg);
    auto* c = slot->AddComponent<BoxCollider2D>();
    c->SetSize({static_cast<float>(kSize), static_cast<float>(kSize)});
    c->SetEnabled(false);
    auto* s = slot->AddComponent<UI_HeroSlot>();
    s->Collider = c->GetHandle<BoxCollider2D>();
    // The highlight stays active at alpha 0 so that hovering only has to fade it. It is 124 wide
    // on a 112 slot, which leaves a rim of 6 on each side.
    Sprite* hl = PopupLayout::AddSpriteChild(*slot, "Highlight", "HeroSlotHighlight", {0, 0, 0}, kSize + 12, kSize + 12, kDepth + 2);
    hl->SetAtlas(HeroArt::kAtlas);
    PopupLayout::HideArtName(*hl);
    hl->SetAlpha(0);
    s->highlight = hl->GetHandle<Sprite>();
    Sprite* lock = PopupLayout::AddSpriteChild(*slot, "Padlock", "icon_padlock", {0, 0, 0}, 52, 60, kDepth + 1);
    lock->SetAtlas(HeroArt::kAtlas);
    PopupLayout::HideArtName(*lock);
    lock->gameObject().SetActive(false);
    s->padlock = lock->GetHandle<Sprite>();
    return s;
}

void UI_HeroSlot::Init(int index, bool unlocked) {
    index_ = index;
    if (!unlocked) TogglePadlock(true);
}

void UI_HeroSlot::TogglePadlock(bool state) {
    if (Sprite* p = padlock.Get()) p->gameObject().SetActive(state);
}

bool UI_HeroSlot::PadlockShown() const {
    const Sprite* p = padlock.Get();
    return p && p->gameObject().ActiveSelf();
}

UI_CharacterWidget* UI_HeroSlot::MyHero() const {
    UI_TeamPopup* editor = UI_TeamPopup::Instance().Get();
    return editor ? editor->GetHero(index_) : nullptr;
}

bool UI_HeroSlot::IgnoresDrops() const {
    if (!UserProfile::IsDarkModeUnlocked()) return false;
    const UI_CharacterWidget* tile = MyHero();
    return tile && tile->Data && tile->Data->IsWhisp();
}

void UI_HeroSlot::OnDragOver(GameObject* dragged) {
    // Repeated hover events on the current target stop here, so the fade is not restarted while
    // the tile rests over the slot.
    if (IgnoresDrops() || UI_TeamPopup::DroppedSlot.Get() == this) return;
    const UI_CharacterWidget* own = MyHero();
    const UI_CharacterWidget* tile = dragged ? dragged->GetComponent<UI_CharacterWidget>() : nullptr;
    // A tile hovering over its own slot gets no highlight, but the slot still becomes the target
    // below; TeamRules::ResolveDrop treats that as a return to the slot.
    if (tile != own || !own)
        if (Sprite* h = highlight.Get()) {
            Tweens::Complete(&h->gameObject());
            WidgetTweens::Alpha(*h, 1, 0.15f)->SetEase(Ease::OutBack);
        }
    UI_TeamPopup::DroppedSlot = GetHandle<UI_HeroSlot>();
}

void UI_HeroSlot::OnDragOut(GameObject*) {
    if (IgnoresDrops()) return;
    // Clears the target whichever slot holds it, so when a tile passes between slots the out event
    // of the old one must come before the over event of the new one.
    if (GeneralManager::Instance()) UI_TeamPopup::DroppedSlot.Reset();
    if (Sprite* h = highlight.Get()) {
        Tweens::Complete(&h->gameObject());
        WidgetTweens::Alpha(*h, 0, 0.15f);
    }
}

}  // namespace qm
