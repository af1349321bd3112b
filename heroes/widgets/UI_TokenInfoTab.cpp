/*
 * Shows a small panel with a hero's token and figurine counts until the player presses. Build
 * leaves it invisible through its fader's alpha, ShowInfo fills it and fades it in, and the
 * WaitForPress coroutine fades it out. The showing flag spans that whole cycle, so calls made in
 * between are ignored.
 */
#include "heroes/widgets/UI_TokenInfoTab.h"

#include "data/HeroData.h"
#include "heroes/tiles/HeroArt.h"
#include "platform/core/GameObject.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Input.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/WidgetTweens.h"
#include "profile/UserProfile.h"
#include "shell/popups/PopupLayout.h"
#include "shell/text/LanguageManager.h"

namespace qm {

UI_TokenInfoTab* UI_TokenInfoTab::Build(GameObject& parent, Vec3 pos, int depth) {
    GameObject* root = GameObject::Create("TokenInfoTab", &parent).Get();
    auto* tab = root->AddComponent<UI_TokenInfoTab>();
    GameObject* fader = GameObject::Create("Fader", root).Get();
    fader->transform().SetLocalPosition(pos);
    Widget* f = fader->AddComponent<Widget>();
    f->SetAlpha(0);
    tab->Fader = f->GetHandle<Widget>();
    Sprite* bg = PopupLayout::AddSpriteChild(*fader, "BG", "StoneBGframe", {0, 0, 0}, 300, 170, depth);
    bg->SetAtlas(HeroArt::kAtlas);
    PopupLayout::HideArtName(*bg);
    const char* rows[2] = {"Tokens", "heroes_figs"};
    for (int r = 0; r < 2; ++r) {
        const float y = r == 0 ? 35.0f : -35.0f;
        Sprite* icon = PopupLayout::AddSpriteChild(*fader, r == 0 ? "Token" : "Figurine", "", {-100, y, 0}, 48, 48, depth + 1);
        icon->SetAtlas("CollectionFXAtlas");
        PopupLayout::HideArtName(*icon);
        (r == 0 ? tab->tokenSprite : tab->FigurineSprite) = icon->GetHandle<Sprite>();
        PopupLayout::AddLabel(*fader, std::string(rows[r]) + "Title", LanguageManager::Get(rows[r]), 18, {20, y + 16, 0}, 180,
                              depth + 2, {1, 0.95f, 0.8f, 1});
        // Each row gets three labels at the same spot, of which only the first is active. The
        // other two are still stored and receive text in ShowInfo.
        for (int i = 0; i < 3; ++i) {
            Label* l = PopupLayout::AddLabel(*fader, std::string(rows[r]) + "Count" + std::to_string(i), "", 24,
                                             {20, y - 10, 0}, 180, depth + 3, Color::White());
            if (i > 0) l->gameObject().SetActive(false);
            (r == 0 ? tab->TokenCountLabels : tab->FigurineCountLabels).push_back(l->GetHandle<Label>());
        }
    }
    root->SetActive(true);
    return tab;
}

void UI_TokenInfoTab::ShowInfo(const HeroData& data) {
    // A request for a different hero is dropped too while the panel is up; the first hero's counts
    // stay.
    if (showing) return;
    showing = true;
    if (Sprite* s = tokenSprite.Get()) s->SetSpriteName("token_" + data.Prefix);
    if (Sprite* s = FigurineSprite.Get()) s->SetSpriteName("fig_" + data.Prefix);
    const int tokens = UserProfile::GetTokens(data.Index), figs = UserProfile::GetFigurines(data.Index);
    for (const auto& h : TokenCountLabels)
        if (Label* l = h.Get()) l->SetText(std::to_string(tokens));
    // The first two labels carry colour markup and the third is plain. With 12 figurines and a
    // cost of 40, they read "[FF0000]12[9F93B1FF]/40" and "12/40".
    for (std::size_t i = 0; i < FigurineCountLabels.size(); ++i)
        if (Label* l = FigurineCountLabels[i].Get())
            l->SetText(i < 2 ? "[FF0000]" + std::to_string(figs) + "[9F93B1FF]/" + std::to_string(data.TokenCost())
                             : std::to_string(figs) + "/" + std::to_string(data.TokenCost()));
    if (Widget* f = Fader.Get()) {
        WidgetTweens::Alpha(*f, 0, 1, 0.2f);
        Tweens::PunchScale(f->gameObject(), 0.3f, 0.2f);
    }
    StartCoroutine(WaitForPress());
}

Routine UI_TokenInfoTab::WaitForPress() {
    // Presses are ignored for the first 0.2 s, so the one that opened the panel does not close it
    // at once. This also lets the opening fade and punch finish.
    co_await Wait::Seconds(0.2f);
    while (!Input::GetPressDown()) co_await Wait::NextFrame();
    if (Widget* f = Fader.Get()) {
        WidgetTweens::Alpha(*f, 0, 0.1f);
        Tweens::PunchScale(f->gameObject(), 0.3f, 0.2f);
    }
    // The flag is cleared only after the 0.1 s fade and the 0.2 s punch are over, so a new
    // ShowInfo cannot start its tweens on top of the closing ones.
    co_await Wait::Seconds(0.2f);
    showing = false;
}

}  // namespace qm
