/*
 * Builds the row of dots and keeps one of them lit. Setup replaces the whole row and forgets the
 * selection, so a Select has to follow it. Taps do not light a dot here; they ask StoreManager to
 * centre the stall.
 */
#include "stalls/UI_TrayDots.h"

#include "platform/core/GameObject.h"
#include "platform/ui/BoxCollider2D.h"
#include "platform/ui/Sprite.h"
#include "shell/popups/PopupHelper.h"
#include "stalls/StoreManager.h"
#include "stalls/visuals/StallSprites.h"

namespace qm {

void UI_TrayDots::Setup(int count) {
    for (auto& d : dots)
        if (UI_TrayDot* dot = d.Get()) Destroy(&dot->gameObject());
    dots.clear();
    // Without this reset, selecting the same index after a rebuild would return early and leave
    // the new dot dim.
    _selected = -1;
    StallSprites::Register();
    // Three dots at 22 apart start at -22 and stand at -22, 0 and 22.
    const float first = -static_cast<float>(count - 1) * static_cast<float>(trayOffset) / 2.0f;
    for (int i = 0; i < count; ++i) {
        GameObject* o = GameObject::Create("Dot" + std::to_string(i), &gameObject()).Get();
        o->transform().SetLocalPosition({first + static_cast<float>(i * trayOffset), 0, 0});
        auto* s = o->AddComponent<Sprite>();
        s->SetAtlas(StallSprites::kAtlas);
        s->SetSpriteName("stall_dot");
        s->SetDimensions(16, 16);
        s->SetDepth(30);
        s->SetColor(colorOff);
        auto* dot = o->AddComponent<UI_TrayDot>();
        dot->sprite = s->GetHandle<Sprite>();
        dot->index = i;
        // A tap on a dot centres its stall (its touch area a little larger than the dot).
        PopupHelper::RegisterButton(o, [i] {
            if (auto m = StoreManager::Instance()) m->CenterOn(i);
        }, false);
        // Comes after RegisterButton, so a collider added by it is found. Areas one trayOffset
        // wide meet without overlapping.
        if (auto* c = o->GetComponent<BoxCollider2D>()) {
            c->SetFollowWidget(false);
            c->SetSize({static_cast<float>(trayOffset), 40});
        }
        dots.push_back(dot->GetHandle<UI_TrayDot>());
    }
}

void UI_TrayDots::Select(int index) {
    if (index == _selected) return;
    auto tint = [this](int i, Color c) {
        if (i < 0 || i >= static_cast<int>(dots.size())) return;
        if (UI_TrayDot* d = dots[static_cast<std::size_t>(i)].Get())
            if (Sprite* s = d->sprite.Get()) s->SetColor(c);
    };
    tint(_selected, colorOff);
    tint(index, colorOn);
    _selected = index;
}

}  // namespace qm
