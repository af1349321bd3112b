/*
 * Builds the banner and the counter node by node, fills them for one evo and tile colour, and
 * animates them with two coroutines. Build comes first, then SetupEvoTopWidget, which stores the
 * stall handles, the full bar width and the resting place that the animations read.
 * ShowEvoFeedback prepares the texts and widths at once and leaves the timing to Feedback;
 * UpgradeHud shows the counter alone. Both coroutines wait on AnimatedEvos, which UI_StoreWidgets
 * raises and lowers for its flying items. Widgets are kept as handles and looked up again after a
 * wait, because they may be gone by then.
 */
#include "stalls/visuals/UI_EvoTopFeedback.h"

#include <algorithm>

#include "battle/effects/AnimationList.h"
#include "data/ColorList.h"
#include "data/Tuning.h"
#include "heroes/tiles/HeroArt.h"
#include "lobby/LobbyArt.h"
#include "platform/core/GameObject.h"
#include "platform/core/Mathf.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Widget.h"
#include "platform/ui/WidgetTweens.h"
#include "profile/UserProfile.h"
#include "shell/popups/PopupHelper.h"
#include "shell/popups/PopupLayout.h"
#include "shell/util/Core.h"
#include "stalls/UI_Store.h"
#include "stalls/visuals/StallSprites.h"
#include "stalls/visuals/UI_StoreWidgets.h"

namespace qm {

namespace {
constexpr Color kInk{0.12f, 0.07f, 0.15f, 1};

// Scales the colour channels and leaves alpha alone. Factors above 1 give over-bright colours,
// such as {2, 2, 2, 1} for white times 2, from which the tweens below flash back to normal.
Color Times(Color c, float k) { return {c.r * k, c.g * k, c.b * k, c.a}; }

// The lambda takes unsigned char because std::toupper is undefined for negative values, which
// bytes above 127 become where char is signed.
std::string Upper(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return s;
}

Label* First(const std::vector<Handle<Label>>& labels) { return labels.empty() ? nullptr : labels[0].Get(); }

// The front label comes first in the list and its shadow second. First() relies on this order to
// colour and animate the front label, while the texts are set through the whole list so that both
// stay equal.
std::vector<Handle<Label>> Layered(GameObject& parent, const std::string& name, Vec3 pos, int size, int width, int depth) {
    Label* back = PopupLayout::AddLabel(parent, name + "Shadow", "", size, {pos.x + 2, pos.y - 3, 0}, width, depth, kInk);
    Label* front = PopupLayout::AddLabel(parent, name, "", size, pos, width, depth + 1, Color::White());
    front->SetEffect(Label::Effect::Outline);
    front->SetEffectColor(kInk);
    return {front->GetHandle<Label>(), back->GetHandle<Label>()};
}

// The sprite name is only a starting value; SetupEvoTopWidget replaces it on all three icons.
Sprite* Icon(GameObject& parent, const std::string& name, Vec3 at, int size, int depth) {
    return LobbyArt::AddAtlasSprite(HeroArt::kAtlas, parent, name, "Evo_Red_00", at, size, size, depth, Color::White());
}
}  // namespace

// The atlas is registered before any sprite is made from it. Banner and counter are sibling nodes
// with a widget each, so either can fade and move without the other.
UI_EvoTopFeedback* UI_EvoTopFeedback::Build(GameObject& stall) {
    StallSprites::Register();
    GameObject* root = GameObject::Create("EvoTopFeedback", &stall).Get();
    auto* fb = root->AddComponent<UI_EvoTopFeedback>();

    GameObject* banner = GameObject::Create("Fader", root).Get();
    auto* fader = banner->AddComponent<Widget>();
    fader->SetDimensions(340, 96);
    fb->fader = fader->GetHandle<Widget>();
    Sprite* bg = LobbyArt::AddAtlasSprite(StallSprites::kAtlas, *banner, "Background", "sign_panel", {0, 0, 0}, 340, 96,
                                          26, Color::White());
    fb->background = bg->GetHandle<Sprite>();
    fb->iconSpriteShadow = Icon(*banner, "IconShadow", {-128, -4, 0}, 56, 27)->GetHandle<Sprite>();
    // The shadow is the icon's own picture in black at 35% alpha, one depth lower and slightly
    // offset, so both must always get the same sprite name.
    fb->iconSpriteShadow->SetColor({0, 0, 0, 0.35f});
    fb->iconSprite = Icon(*banner, "Icon", {-130, 0, 0}, 56, 28)->GetHandle<Sprite>();
    fb->nameLabels = Layered(*banner, "Name", {24, 22, 0}, 24, 250, 28);
    fb->countLabels = Layered(*banner, "Count", {110, -18, 0}, 24, 90, 28);
    LobbyArt::AddAtlasSprite(StallSprites::kAtlas, *banner, "BarBack", "progress_bar_bg", {-20, -18, 0}, 160, 16, 27,
                             Color::White())
        ->SetPivot(Pivot::Left);
    Sprite* bar = LobbyArt::AddAtlasSprite(StallSprites::kAtlas, *banner, "ProgressBar", "progress_bar_red2",
                                           {-20, -18, 0}, 160, 16, 28, Color::White());
    // With the pivot on the left a width change moves only the right end, so the bar fills from
    // left to right over its track.
    bar->SetPivot(Pivot::Left);
    fb->progressBar = bar->GetHandle<Sprite>();

    GameObject* hud = GameObject::Create("HudFader", root).Get();
    auto* hudFader = hud->AddComponent<Widget>();
    hudFader->SetDimensions(150, 64);
    fb->hudFader = hudFader->GetHandle<Widget>();
    // UpdateEvoCounter punches this inner node, while alpha and position belong to HudFader; the
    // two kinds of animation therefore never touch the same object.
    GameObject* scaler = GameObject::Create("HudScaler", hud).Get();
    fb->hudScaler = scaler->GetHandle();
    LobbyArt::AddAtlasSprite(StallSprites::kAtlas, *scaler, "Background", "sign_panel", {0, 0, 0}, 150, 64, 26,
                             Color::White());
    fb->iconSpriteHUD = Icon(*scaler, "Icon", {-44, 0, 0}, 48, 28)->GetHandle<Sprite>();
    fb->hudLabels = Layered(*scaler, "Count", {22, 12, 0}, 28, 90, 28);
    GameObject* ref = GameObject::Create("EvoPosRef", root).Get();
    fb->evoPosRef = ref->GetHandle();
    return fb;
}

void UI_EvoTopFeedback::SetupEvoTopWidget(Enums::Evos evo, Enums::TileType tileType, UI_StoreWidgets& widgets,
                                          UI_Store& store) {
    myStoreWidget = widgets.GetHandle<UI_StoreWidgets>();
    myStore = store.GetHandle<UI_Store>();
    // A snapshot of the owned amount. UpdateEvoCounter then adds one per landed item instead of
    // reading the profile again, so the number follows the flight on screen.
    evoCount = UserProfile::GetEvo(evo);
    if (Widget* f = fader.Get()) f->SetAlpha(0);
    if (Widget* h = hudFader.Get()) {
        h->SetAlpha(0);
        h->gameObject().transform().SetLocalPosition(kHudPos);
    }
    const std::string icon = Enums::ToString(evo);
    for (const Handle<Sprite>& s : {iconSprite, iconSpriteShadow, iconSpriteHUD})
        if (Sprite* sp = s.Get()) sp->SetSpriteName(icon);
    if (Sprite* bar = progressBar.Get()) bar->SetSpriteName(StallSprites::EvoBar(tileType));
    const Color font = ColorList::GetFontColor(tileType, 1);
    Core::RenameLabelArray(nameLabels, Upper(Enums::GetEvoName(evo)));
    if (Label* l = First(nameLabels)) l->SetColor(font);
    // The counter uses the font colour mixed half and half with white: a channel of 0.4 becomes
    // 0.7.
    if (Label* l = First(hudLabels)) l->SetColor({(font.r + 1) / 2, (font.g + 1) / 2, (font.b + 1) / 2, 1});
    Core::RenameLabelArray(hudLabels, std::to_string(evoCount));
    // This width counts as 100%, so the bar must still have its built 160 units here;
    // ShowEvoFeedback changes it later.
    if (Sprite* bar = progressBar.Get()) fullbar = bar->Width();
    // An opening colour tag. ShowEvoFeedback closes it with "[-]" right after the count, so the
    // "/r" part can take colorIdle.
    colorFont = "[" + ColorList::GetFontString(tileType, 1, false) + "]";
    if (Widget* f = fader.Get()) {
        f->gameObject().transform().SetLocalPosition({0, kBannerY, 0});
        pos = f->gameObject().transform().LocalPosition();
    }
    if (GameObject* ref = evoPosRef.Get()) {
        // The landing point is the counter's place plus the icon's offset in it: {-250, 590} and
        // {-44, 0} give {-294, 590}. EvoFlight steers the items there.
        Vec3 at = kHudPos;
        if (Sprite* s = iconSpriteHUD.Get()) at = at + s->gameObject().transform().LocalPosition();
        ref->transform().SetLocalPosition(at);
        LandingPos = at;
    }
    if (Sprite* bg = background.Get()) {
        // The button holds a handle instead of this, so a tap that arrives after the component is
        // gone does nothing.
        Handle<UI_EvoTopFeedback> self = GetHandle<UI_EvoTopFeedback>();
        PopupHelper::RegisterButton(&bg->gameObject(), [self] {
            if (UI_EvoTopFeedback* f = self.Get()) f->FeedbackClicked();
        }, false);
    }
}

void UI_EvoTopFeedback::ShowEvoFeedback(int count, bool completed) {
    // Kept at 1 or more because both widths below divide by it.
    const int r = std::max(1, Tuning::EvoRequirementAmount);
    if (completed) count = r;
    Core::RenameLabelArray(countLabels, colorFont + std::to_string(count) + "[-]" + colorIdle + "/" + std::to_string(r));
    // A show still running is stopped first, so that two coroutines never drive the banner at the
    // same time.
    StopCoroutine(animator_);
    Sprite* bar = progressBar.Get();
    if (bar) {
        Tweens::Kill(&bar->gameObject());
        bar->SetColor(Color::White());
        // The bar starts one step back and Feedback grows it to finalWidth. With r = 4, fullbar =
        // 160 and count = 3 it goes from 80 to 120. At count 1 the result would be 0, so the width
        // is held at 1.
        bar->SetWidth(std::max(1, static_cast<int>(static_cast<float>(count - 1) / static_cast<float>(r) * static_cast<float>(fullbar))));
    }
    finalWidth = static_cast<int>(static_cast<float>(count) / static_cast<float>(r) * static_cast<float>(fullbar));
    animator_ = StartCoroutine(Feedback(completed));
}

// Both kinds of show share the entrance and the growing bar. A plain collection then leaves after
// a fixed time, while a completed one stays until the stall's drops are collected and then hands
// over to the counter.
Routine UI_EvoTopFeedback::Feedback(bool completed) {
    co_await Wait::Seconds(0.8f);
    Widget* f = fader.Get();
    if (!f) co_return;
    WidgetTweens::Alpha(*f, 0, 1, 0.1f);
    if (completed) {
        if (UI_StoreWidgets* w = myStoreWidget.Get()) w->ShowEvoDrops(false);
        if (Sprite* icon = iconSprite.Get()) {
            WidgetTweens::ColorTo(*icon, ColorList::Bleach(), Color::White(), 0.7f)->SetEase(Ease::OutQuart);
            Tweens::PunchScale(icon->gameObject(), 1.0f, 0.5f, 10, 1);
        }
        // From here on FeedbackClicked opens the popup instead of passing the tap to StoreClicked.
        if (UI_Store* s = myStore.Get()) s->AnimatingEvos = false;
    }
    // Only movement is killed: the alpha tween started above has to go on, while an exit move left
    // from an earlier show would carry the banner away from its resting place.
    Tweens::Kill(&f->gameObject(), false, TweenPart::Transform);
    f->gameObject().transform().SetLocalPosition(pos);
    for (const auto* set : {&countLabels, &nameLabels})
        if (Label* l = First(*set)) WidgetTweens::Alpha(*l, 0, 1, 0.5f)->SetEase(Ease::OutQuad);
    if (completed)
        if (Sprite* bg = background.Get()) {
            Tweens::PunchScale(bg->gameObject(), 0.3f, 0.35f, 10, 1);
            WidgetTweens::ColorTo(*bg, Times(Color::White(), 2), bg->GetColor(), 0.5f)->SetEase(Ease::OutQuart);
        }
    if (Sprite* bar = progressBar.Get()) {
        auto grow = WidgetTweens::Width(*bar, std::max(1, finalWidth), 0.7f);
        if (!AnimationList::Falling.Empty()) grow->SetEase(AnimationList::Falling);
    }
    co_await Wait::Seconds(0.3f);
    if (Sprite* bar = progressBar.Get()) {
        // A full bar pulses without end until it is killed after the drops are collected; a
        // partial one flashes once.
        if (completed)
            WidgetTweens::ColorTo(*bar, Times(Color::White(), 1.1f), Times(Color::White(), 2), 0.2f)
                ->SetLoops(-1, LoopType::Yoyo);
        else
            WidgetTweens::ColorTo(*bar, Times(Color::White(), 2), Color::White(), 1);
    }
    if (Label* l = First(countLabels)) {
        Tweens::PunchScale(l->gameObject(), 0.3f, 0.5f, 2, 0.2f);
        WidgetTweens::ColorTo(*l, Times(Color::White(), 3), Color::White(), 1);
    }
    // The hold is split so that a completed show can go on after 30% of it. With duration 1.5 that
    // is 0.45 s, and a plain collection adds the other 1.05 s.
    co_await Wait::Seconds(duration * 0.3f);
    if (!completed) {
        co_await Wait::Seconds(duration * 0.7f);
        if (Widget* w = fader.Get()) {
            Tweens::MoveLocalY(w->gameObject(), pos.y + 100, 1)->SetEase(Ease::InQuart);
            WidgetTweens::Alpha(*w, 0, 1)->SetEase(Ease::InQuart);
        }
        co_return;
    }
    // The wait reads the member rather than a captured copy: a lambda holding a handle by
    // value inside a co_await expression has been seen destroyed once more than it was
    // copied with this compiler, which frees the stall's record under live handles.
    co_await Wait::While([this] {
        // A stall that is gone also ends the wait, so the coroutine cannot hang on it.
        const UI_Store* s = myStore.Get();
        return s && s->State == UI_Store::StoreStage::EvoDropped;
    });
    co_await Wait::Seconds(0.5f);
    if (Sprite* bar = progressBar.Get()) {
        Tweens::Kill(&bar->gameObject());
        bar->SetColor(Color::White());
        WidgetTweens::Width(*bar, 1, 0.5f);
    }
    if (Widget* h = hudFader.Get()) WidgetTweens::Alpha(*h, 1, 0.2f);
    co_await Wait::Seconds(0.5f);
    if (Widget* w = fader.Get()) {
        Tweens::MoveLocalY(w->gameObject(), pos.y + 100, 0.3f)->SetEase(Ease::InQuart);
        WidgetTweens::Alpha(*w, 0, 0.3f)->SetEase(Ease::InQuart);
    }
    co_await Wait::NextFrame();
    // EvoFlight raises the count only after a short delay of its own. Tested too early it would
    // still read 0 and the counter would hide before the items arrive, so the pauses above matter.
    co_await Wait::While([this] { return AnimatedEvos > 0; });
    co_await Wait::Seconds(2);
    if (Widget* h = hudFader.Get()) WidgetTweens::Alpha(*h, 0, 0.5f)->SetEase(Ease::InExpo);
}

void UI_EvoTopFeedback::ShowHUDforStallUpgrade() {
    StopCoroutine(hud_);
    hud_ = StartCoroutine(UpgradeHud());
}

Routine UI_EvoTopFeedback::UpgradeHud() {
    // Upgrade items take off roughly 3.5 s after they are created, so the count is still 0 when
    // this starts. Without this first wait the While below would end at once.
    co_await Wait::Until([this] { return AnimatedEvos > 0; });
    if (Widget* h = hudFader.Get()) WidgetTweens::Alpha(*h, 1, 0.2f)->SetEase(Ease::InExpo);
    co_await Wait::While([this] { return AnimatedEvos > 0; });
    co_await Wait::Seconds(2);
    if (Widget* h = hudFader.Get()) WidgetTweens::Alpha(*h, 0, 0.5f)->SetEase(Ease::InExpo);
}

void UI_EvoTopFeedback::FeedbackClicked() {
    UI_Store* s = myStore.Get();
    if (!s) return;
    if (s->AnimatingEvos) s->StoreClicked();
    else s->OpenStorePopupUpgrade();
}

void UI_EvoTopFeedback::UpdateEvoCounter() {
    if (GameObject* scaler = hudScaler.Get()) {
        // Items can land 0.125 s apart while a punch lasts 0.5 s. Completing the old punch
        // restores the resting scale, so the next one does not start from a stretched node.
        Tweens::Complete(scaler);
        Tweens::PunchScale(*scaler, 0.3f, 0.5f, 2, 0.2f);
    }
    if (Sprite* icon = iconSpriteHUD.Get()) WidgetTweens::ColorTo(*icon, ColorList::Bleach(), Color::White(), 0.3f);
    ++evoCount;
    Core::RenameLabelArray(hudLabels, std::to_string(evoCount));
}

}  // namespace qm
