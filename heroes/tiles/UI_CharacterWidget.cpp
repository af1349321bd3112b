/*
 * Builds a hero tile and keeps its look in step with the hero it shows. Build creates the parts
 * once and stores handles to them; InitHero then binds a hero and a slot, subscribes to the level
 * details event and paints the tile through UpdateVisuals, which ends in UpdatePowerStat and the
 * arena bonus pulse. InitHero adds the whisp look on top of that paint, so its order matters, and
 * UpdateFromWhisp takes it off again. Taps, selection and boosts run short tweens over the same
 * sprites. The last tapped tile is shared through a static handle that OnDestroy clears.
 */
#include "heroes/tiles/UI_CharacterWidget.h"

#include <algorithm>
#include <cmath>

#include "data/ColorList.h"
#include "data/Enums.h"
#include "data/HeroData.h"
#include "data/PlayerRecord.h"
#include "data/StarNodeData.h"
#include "heroes/team/UI_HeroDragDropItem.h"
#include "heroes/team/UI_TeamPopup.h"
#include "heroes/tiles/HeroArt.h"
#include "heroes/tiles/UI_HeroCard.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/BoxCollider2D.h"
#include "platform/ui/Label.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/WidgetTweens.h"
#include "shell/audio/AudioConfig.h"
#include "shell/audio/SoundManager.h"
#include "shell/popups/PopupLayout.h"
#include "shell/state/Events.h"
#include "shell/state/StateManager.h"
#include "shell/util/Core.h"
#include "tutorial/TutorialManager.h"
#include "arena/UI_ArenaPopup.h"

namespace qm {

namespace {

// UpdateVisuals gives this to the frame of a locked hero, ahead of the shades for dark heroes.
constexpr Color kLockedFrame{0.7f, 0.7f, 0.7f, 0.8f};
// InitHero lays this over the lighter grey that UpdateVisuals gives a whisp, so it has to be set
// after that call.
constexpr Color kWhispFrame{0.5f, 0.5f, 0.5f, 0.85f};
// The neutral figurine bar that takes the hero's font colour.
constexpr const char* kNeutralBarAtlas = "ResultsAtlas";
// Where a deselected locked tile's frame settles.
constexpr Color kGrey{0.5f, 0.5f, 0.5f, 1};

// Averages two colours. The border and the bonus pulse both use it, so that the pulse starts from
// the border's resting colour.
Color Half(Color a, Color b) { return (a + b) * 0.5f; }

// Stays silent when there is no sound manager.
void Play(const char* clip, bool low = false) {
    if (auto sm = SoundManager::Instance()) sm->PlaySfx(clip, low);
}

}  // namespace

// Adds the components first and the tile's own behaviour last, then links the two ways: the tile
// holds handles to its parts and the drag item gets a handle back to the tile. No hero is bound
// yet, so the pictures set here are placeholders until InitHero runs.
UI_CharacterWidget* UI_CharacterWidget::Build(GameObject& parent) {
    GameObject* tile = GameObject::Create("HeroTile", &parent).Get();
    Widget* fader = tile->AddComponent<Widget>();
    fader->SetDimensions(kSize, kSize);
    fader->SetDepth(kDepth);
    auto* c = tile->AddComponent<BoxCollider2D>();
    c->SetSize({static_cast<float>(kSize), static_cast<float>(kSize)});
    auto* drag = tile->AddComponent<UI_HeroDragDropItem>();
    auto* scroll = tile->AddComponent<DragScrollView>();
    auto* w = tile->AddComponent<UI_CharacterWidget>();
    w->Fader = fader->GetHandle<Widget>();
    w->Collider = c->GetHandle<BoxCollider2D>();
    w->DragAndDrop = drag->GetHandle<UI_HeroDragDropItem>();
    w->Scroll = scroll->GetHandle<DragScrollView>();
    drag->widget = w->GetHandle<UI_CharacterWidget>();

    // The depth argument is relative to the tile: the shadow's 1 becomes 31 with kDepth at 30. A
    // higher number draws in front.
    auto sprite = [&](const char* name, const std::string& art, Vec3 pos, int sw, int sh, int depth, const char* atlas) {
        Sprite* s = PopupLayout::AddSpriteChild(*tile, name, art, pos, sw, sh, kDepth + depth);
        s->SetAtlas(atlas);
        PopupLayout::HideArtName(*s);
        return s->GetHandle<Sprite>();
    };
    w->Shadow = sprite("Shadow", "HeroTileShadow", {0, -6, 0}, kSize + 8, kSize + 8, 1, HeroArt::kAtlas);
    w->Frame = sprite("Frame", "HeroBg", {0, 0, 0}, kSize, kSize, 2, HeroArt::kCombatantAtlas);
    w->Portrait = sprite("Portrait", "profile_Whisp", {0, 6, 0}, 84, 84, 3, HeroArt::kCombatantAtlas);
    w->Border = sprite("Border", "HeroSlotBorder", {0, 0, 0}, kSize, kSize, 4, HeroArt::kCombatantAtlas);
    w->Highlight = sprite("Highlight", "HeroFrameHighlight", {0, 0, 0}, kSize, kSize, 5, HeroArt::kCombatantAtlas);
    // The whole tile lit in the hero's colour while the hero waits to be unlocked.
    w->CardHighlight = sprite("CardHighlight", "HeroFrameHighlight", {0, 0, 0}, kSize + 8, kSize + 8, 5, HeroArt::kCombatantAtlas);
    w->TileIcon = sprite("TileIcon", "Red_tileicon_00_null", {-36, 36, 0}, 30, 26, 6, HeroArt::kCombatantAtlas);
    // All stars are made on the same spot; UpdateVisuals spreads them out and hides those the hero
    // lacks. Both lists must reach kMaxStars entries because UpdateVisuals indexes them without a
    // bounds check.
    for (int i = 0; i < kMaxStars; ++i) {
        w->StarsBG.push_back(sprite("StarOff", "star_tile2_off", {0, -40, 0}, starSize, starSize, 6, HeroArt::kAtlas));
        w->Stars.push_back(sprite("Star", "star_tile2", {0, -40, 0}, starSize, starSize, 7, HeroArt::kAtlas));
    }
    // Three layers of the power: the face, its shadow and a deeper drop shadow (which the
    // whisp does without).
    static constexpr const char* kPowerLayers[3] = {"Power", "PowerShadow", "PowerDrop"};
    static constexpr Vec3 kPowerLayerPos[3] = {{14, 30, 0}, {15, 28, 0}, {16, 26, 0}};
    // The order of this list is relied on elsewhere: entry 0 is the face that takes the font
    // colour and the pulse, entry 2 the layer hidden for a whisp. The depths fall from 39 to 37,
    // so the face is in front.
    for (int layer = 0; layer < 3; ++layer) {
        Label* power = PopupLayout::AddLabel(*tile, kPowerLayers[layer], "", 22, kPowerLayerPos[layer], 90,
                                             kDepth + 9 - layer, Color::White());
        power->SetEffect(Label::Effect::Outline);
        power->SetEffectColor(HeroArt::kInk);
        w->PowerLabels.push_back(power->GetHandle<Label>());
    }
    w->Lock = sprite("Lock", "icon_lock", {0, 8, 0}, 40, 46, 8, HeroArt::kAtlas);
    w->ProgressBar = sprite("ProgressBar", "progress_bar_red", {-25, -24, 0}, barSize, 10, 8, HeroArt::kCombatantAtlas);
    // With the pivot on the left the bar grows rightwards from x -25, and at its full width of 50
    // it ends at x 25, centred on the tile.
    w->ProgressBar->SetPivot(Pivot::Left);
    w->ProgressLabel = PopupLayout::AddLabel(*tile, "Progress", "", 18, {0, -22, 0}, 96, kDepth + 9, Color::White())
                           ->GetHandle<Label>();
    w->WhispLock = sprite("WhispLock", "icon_lock", {30, -28, 0}, 26, 30, 10, HeroArt::kAtlas);
    w->Boost = sprite("Boost", "icon_boost", {34, 34, 0}, 34, 34, 10, HeroArt::kAtlas);
    w->NotificationGlow = sprite("NotificationGlow", "notification_glow", {38, 38, 0}, 44, 44, 10, HeroArt::kAtlas);
    w->Notification = sprite("Notification", "notification", {38, 38, 0}, 30, 30, 11, HeroArt::kAtlas);
    w->NewTag = sprite("NewTag", "new_tag", {-26, -38, 0}, 52, 24, 11, HeroArt::kAtlas);
    Label* bonus = PopupLayout::AddLabel(*tile, "ArenaBonus", "", 24, {-30, 0, 0}, 60, kDepth + 12, Color::White());
    bonus->SetEffect(Label::Effect::Outline);
    bonus->SetEffectColor(HeroArt::kInk);
    w->ArenaBonusLabel = bonus->GetHandle<Label>();
    // Stays hidden until ShowNewTag is called.
    w->NewTag->gameObject().SetActive(false);
    return w;
}

// Can be called again to give the tile another hero or slot. With null data UpdateVisuals only
// logs a warning, so the tile keeps its earlier look apart from the whisp lock, which is hidden.
void UI_CharacterWidget::InitHero(std::shared_ptr<HeroData> data, int slot) {
    // The flag keeps a second call from subscribing twice. It is set only once the hub was there,
    // so a tile set up too early tries again on the next call, and OnDestroy knows whether there
    // is anything to remove.
    if (!subbed) {
        if (Events* hub = Events::Instance().Get()) {
            hub->UI_On_LevelDetails.Add(this, &UI_CharacterWidget::OnLevelDetails);
            subbed = true;
        }
    }
    Data = std::move(data);
    MySlot = slot;
    // Has to come before the whisp changes below, since it repaints the portrait, the frame and
    // the power layers and would undo them.
    UpdateVisuals();
    if (Data && Data->IsDark) {
        const bool whisp = Data->IsWhisp();
        if (Sprite* s = WhispLock.Get()) s->gameObject().SetActive(whisp);
        if (whisp) {
            for (auto& s : Stars) if (s) s->gameObject().SetActive(false);
            for (auto& s : StarsBG) if (s) s->gameObject().SetActive(false);
            if (Sprite* p = Portrait.Get()) p->SetColor(Color::White() * 0.7f);
            if (Sprite* f = Frame.Get()) f->SetColor(kWhispFrame);
            if (PowerLabels.size() > 2 && PowerLabels[2]) PowerLabels[2]->gameObject().SetActive(false);
            // Blocks dragging for a whisp; AllowDragging is what switches it back on.
            if (UI_HeroDragDropItem* d = DragAndDrop.Get()) d->interactable = false;
        } else {
            // UpdateVisuals may already have added the suffix, so the search keeps a name from
            // ending in "_dark_dark".
            for (auto& s : Stars)
                if (s && s->SpriteName().find("_dark") == std::string::npos) s->SetSpriteName(s->SpriteName() + "_dark");
        }
    } else if (Sprite* s = WhispLock.Get()) {
        s->gameObject().SetActive(false);
    }
}

// Repaints the whole tile from Data and can be called whenever the hero changes. It sets both
// outcomes of nearly every choice, shown or hidden, locked or not, so nothing from the previous
// hero remains.
void UI_CharacterWidget::UpdateVisuals() {
    if (!Data) {
        Log::Warning("UpdateVisuals: DATA IS NULL! -> " + gameObject().Name());
        return;
    }
    HeroData& h = *Data;
    const bool locked = h.IsLocked();
    const Color font = ColorList::GetFontColor(h.TileType, 1);
    const Color idle = ColorList::GetIdleColor(h.TileType, 1);
    // Stars: tiny ones for heroes with six stars or more.
    const bool tiny = h.StarMax >= 6;
    const int width = tiny ? starSize_tiny : starSize;
    // A hero with no stars of its own yet still shows the ones it starts with: StarStart 2 and
    // Stars 0 fill two.
    const int filled = std::max(h.StarStart, h.Stars);
    // Centre of the first star in a row centred on the tile. With StarMax 5 and width 17 this is
    // -42.5 + 8.5 = -34, and the stars stand at -34, -17, 0, 17 and 34. Six tiny stars of 14 run
    // from -35 to 35.
    const float left = -static_cast<float>(h.StarMax * width) / 2.0f + static_cast<float>(width) / 2.0f;
    for (int i = 0; i < kMaxStars; ++i) {
        const bool shown = i < h.StarMax && !h.IsWhisp();
        for (auto* row : {&StarsBG, &Stars}) {
            Sprite* s = (*row)[static_cast<std::size_t>(i)].Get();
            if (!s) continue;
            // Empty stars show for every place up to StarMax, and the filled ones lie over the
            // first of them. With StarMax 5 and 3 filled, five backgrounds and three stars are on.
            // A whisp shows neither.
            const bool on = row == &Stars ? shown && i < filled : shown;
            s->gameObject().SetActive(on);
            s->SetDimensions(width, width);
            s->transform().SetLocalPosition({left + static_cast<float>(i * width), -40, 0});
            std::string name = row == &Stars ? "star_tile2" : "star_tile2_off";
            if (tiny) name += "_tiny";
            if (row == &Stars && h.IsDark) name += "_dark";
            s->SetSpriteName(name);
            if (row == &Stars) s->SetAlpha(locked ? 0.5f : 1.0f);
        }
    }
    if (Sprite* p = Portrait.Get()) {
        p->SetSpriteName("profile_" + h.Prefix);
        p->SetColor(locked ? Color{1, 1, 1, 0.3f} : Color::White());
    }
    if (Sprite* icon = TileIcon.Get()) {
        // The lock and the colour icons live in different atlases, so atlas and sprite name have
        // to change together.
        icon->SetAtlas(locked ? HeroArt::kAtlas : HeroArt::kCombatantAtlas);
        icon->SetSpriteName(locked ? "icon_lock" : Enums::ToString(h.TileType) + "_tileicon_00_null");
    }
    if (Sprite* s = Highlight.Get()) s->SetColor(ColorList::GetFontColor(h.TileType, 0));
    // The slot border: the idle colour at alpha 0.75 and the highlight at alpha 0.6, halved.
    if (Sprite* s = Border.Get())
        s->SetColor(Half(ColorList::GetIdleColor(h.TileType, 0.75f), ColorList::GetHighlightColor(h.TileType, 0.6f)));
    if (Sprite* f = Frame.Get()) {
        f->SetSpriteName(h.IsDark ? "HeroBg_dark" : "HeroBg");
        if (locked) f->SetColor(kLockedFrame);
        else if (h.IsDark) f->SetColor(h.IsWhisp() ? Color{0.7f, 0.7f, 0.7f, 1} : Color{0.85f, 0.85f, 0.85f, 1});
        else f->SetColor(Color::White());
    }
    for (std::size_t i = 0; i < PowerLabels.size(); ++i)
        if (Label* l = PowerLabels[i].Get()) {
            // A locked hero shows no power at all, its figurine count appears instead. A whisp
            // that isn't locked keeps the first two layers.
            l->gameObject().SetActive(!locked && !(i == 2 && h.IsWhisp()));
            l->SetColor(i == 0 ? font : idle);
        }
    if (Sprite* s = CardHighlight.Get()) {
        s->gameObject().SetActive(h.IsReadyToUnlock());
        s->SetColor(font);
    }
    if (Label* l = ProgressLabel.Get()) l->gameObject().SetActive(locked);
    // Off by default; the locked branch turns it on again only when there is at least one
    // figurine.
    if (Sprite* bar = ProgressBar.Get()) bar->gameObject().SetActive(false);
    if (locked) {
        const int figs = PlayerRecord::Get().GetFigurines(h.Index);
        // At least 1, so that the division below can't be by zero.
        const int need = std::max(1, h.FigCost());
        // The count stays in a fixed pale colour until it reaches the cost, then takes the hero's
        // font colour. The codes are colour tags inside the label text, so only the first number
        // changes colour.
        const std::string code = figs < need ? "CBC9F0FF" : ColorList::GetFontString(h.TileType, 1, false);
        if (Label* l = ProgressLabel.Get())
            l->SetText("[" + code + "]" + std::to_string(figs) + "[-][A09BBDFF]/" + std::to_string(need));
        if (Sprite* bar = ProgressBar.Get(); bar && figs > 0) {
            bar->gameObject().SetActive(true);
            // Share of the cost in pixels, capped at the full 50 and never below 1. With 20 of 80
            // figurines it is 0.25 * 50 = 12.5, cut to 12; 100 of 80 stays at 50.
            bar->SetWidth(std::max(1, static_cast<int>(std::min(50.0f, static_cast<float>(figs) / static_cast<float>(need) * 50.0f))));
            // A neutral bar tinted in the hero's font colour.
            bar->SetAtlas(kNeutralBarAtlas);
            bar->SetSpriteName("progress_bar_none");
            bar->SetColor(font);
        }
    }
    if (Sprite* s = Lock.Get()) {
        s->gameObject().SetActive(locked);
        s->SetAlpha(locked ? 0.25f : 0.8f);
    }
    // The boost icon and the glow rest invisible though active. AnimateBoostIcon and
    // HighlightNotification flash them and fade them back to alpha 0.
    if (Sprite* s = Boost.Get()) s->SetAlpha(0);
    if (Sprite* s = NotificationGlow.Get()) s->SetAlpha(0);
    if (Sprite* pin = Notification.Get()) UI_HeroCard::CheckForNotitications(h, *pin);
    // Comes last because the bonus pulse it starts or stops works on the border and power colours
    // set above.
    UpdatePowerStat();
}

// The multiplier applies only while the team popup is in arena mode: a power of 500 with
// multiplier 3 shows as 1500 there and as 500 elsewhere. Without a hero it is 0.
int UI_CharacterWidget::ShownPower() const {
    if (!Data) return 0;
    if (UI_TeamPopup::isArena()) return Data->PowerAmu() * UI_ArenaPopup::GetBonusMultiplier(*Data);
    return Data->PowerAmu();
}

std::string UI_CharacterWidget::ArenaBonusText() const {
    if (!Data || !UI_TeamPopup::isArena()) return "";
    const int m = UI_ArenaPopup::GetBonusMultiplier(*Data);
    // A multiplier of 3 gives "3x"; 1 or less gives an empty text, which UpdatePowerStat takes as
    // the sign to hide the label and stop the pulse.
    return m > 1 ? std::to_string(m) + "x" : "";
}

// Refreshes only the numbers and the arena bonus, without the full repaint. All power layers get
// the same text so that face and shadows stay alike.
void UI_CharacterWidget::UpdatePowerStat() {
    if (!Data) return;
    const int power = ShownPower();
    // From 20000 up the number is abbreviated with the other setting: 19999 still passes true,
    // 20000 passes false.
    Core::RenameLabelArray(PowerLabels, power < 20000 ? Core::ConvertIntToAbbreviatedString(power, true)
                                                      : Core::ConvertIntToAbbreviatedString(power, false));
    const std::string bonus = ArenaBonusText();
    if (Label* l = ArenaBonusLabel.Get()) {
        l->gameObject().SetActive(!bonus.empty());
        l->SetText(bonus);
        // Multipliers of 4 and more are written larger; 24 is the size the label was built with.
        l->SetFontSize(UI_TeamPopup::isArena() && UI_ArenaPopup::GetBonusMultiplier(*Data) >= 4 ? 28 : 24);
    }
    PulseArenaBonus(!bonus.empty());
}

// Reads Data without a check, so the caller must have made sure there is a hero, as
// UpdatePowerStat does. Calling it repeatedly with the same value is harmless.
void UI_CharacterWidget::PulseArenaBonus(bool on) {
    const Enums::TileType t = Data->TileType;
    const Color borderFrom = Half(ColorList::GetIdleColor(t, 0.75f), ColorList::GetHighlightColor(t, 0.6f));
    const Color powerFrom = Half(ColorList::GetIdleColor(t, 1), ColorList::GetHighlightColor(t, 1));
    const Color end = Half(ColorList::GetFontColor(t, 1), Color::White());
    Sprite* border = Border.Get();
    Label* power = PowerLabels.empty() ? nullptr : PowerLabels[0].Get();
    if (on) {
        // A pulse that is already running is left alone. Otherwise every refresh would start
        // another endless tween on the same sprite.
        if (border && !(borderPulse_ && borderPulse_->IsActive()))
            borderPulse_ = WidgetTweens::ColorTo(*border, borderFrom, end, kBonusPulseSeconds)->SetLoops(-1, LoopType::Yoyo);
        if (power && !(powerPulse_ && powerPulse_->IsActive()))
            powerPulse_ = WidgetTweens::ColorTo(*power, powerFrom, end, kBonusPulseSeconds)->SetLoops(-1, LoopType::Yoyo);
        return;
    }
    // The loops never end by themselves, so they are killed here. The pointers are cleared too,
    // which lets the next bonus start fresh pulses.
    for (TweenPtr* pulse : {&borderPulse_, &powerPulse_}) {
        if (*pulse && (*pulse)->IsActive()) (*pulse)->Kill();
        pulse->reset();
    }
    // A killed tween leaves the colour wherever it was, so the resting colours are put back, the
    // same ones UpdateVisuals uses.
    if (border) border->SetColor(borderFrom);
    if (power) power->SetColor(ColorList::GetFontColor(t, 1));
}

// The checks run in order: no hero, the tutorial step that blocks taps, whisp, then the screen.
// Only a tap that passes all of them opens the details; a whisp is refused on any screen, with a
// shake and an error sound.
void UI_CharacterWidget::OnClick() {
    if (!Data) return;
    if (TutorialManager::TutorialFlow() == Enums::TutorialFlow::OpenStall_02) return;
    if (Data->IsWhisp()) {
        if (Sprite* lock = WhispLock.Get()) {
            // Finishes a shake still running from an earlier tap, so that quick taps don't pile up
            // their scale changes.
            Tweens::Complete(&lock->gameObject());
            WidgetTweens::ColorTo(*lock, {1, 0.2f, 0.2f, 1}, Color::White(), 1.0f);
            Tweens::PunchScale(lock->gameObject(), 0.3f, 0.3f, 10, 1);
        }
        if (Sprite* f = Frame.Get()) WidgetTweens::ColorTo(*f, ColorList::Bleach(), f->GetColor(), 0.15f);
        Play(AudioConfig::Error);
        return;
    }
    const Enums::ScreenState state = StateManager::ScreenState();
    // Being in the arena is not enough: its popup must also be showing the level info.
    const bool arenaFloor = state == Enums::ScreenState::Arena && UI_ArenaPopup::state == UI_ArenaPopup::ArenaState::LevelInfo;
    if (state != Enums::ScreenState::LevelDetails && state != Enums::ScreenState::Team && !arenaFloor) return;
    if (state == Enums::ScreenState::Team) {
        UI_TeamPopup* editor = UI_TeamPopup::Instance().Get();
        // While the deck has unsaved changes a tap only flashes the frame and the player stays in
        // the editor.
        if (editor && editor->DeckIsChanged()) {
            if (Sprite* f = Frame.Get()) WidgetTweens::ColorTo(*f, ColorList::Bleach(), f->GetColor(), 0.15f);
            return;
        }
    }
    // A slightly random pitch keeps repeated taps from sounding the same.
    if (auto sm = SoundManager::Instance()) sm->PlayPitchedSfx(AudioConfig::Click, Random::Range(0.95f, 1.2f), false, 1.0f);
    // Stored before the screen changes, so that whatever reacts to the change can already find the
    // tapped tile.
    SelectedHeroWidget = GetHandle<UI_CharacterWidget>();
    StateManager::GoTo(Enums::ScreenState::HeroDetails, Data);
    Tweens::Complete(&gameObject());
    Tweens::PunchScale(gameObject(), 0.1f, 0.2f, 10, 1);
    if (Sprite* f = Frame.Get()) WidgetTweens::ColorTo(*f, ColorList::Bleach(), f->GetColor(), 0.15f);
}

// Selecting fades the shadow in and leaves the frame brighter than white, at 1.7. Deselecting
// fades the shadow out and lets the frame fall from four times the hero's colour to its resting
// shade, with a punch of the whole tile.
void UI_CharacterWidget::UpdateSelection(bool state) {
    if (Sprite* s = Shadow.Get()) WidgetTweens::Alpha(*s, state ? 0.45f : 0.0f, 0.3f);
    Sprite* f = Frame.Get();
    if (!f) return;
    if (state) {
        WidgetTweens::ColorTo(*f, Color::White() * 3.0f, Color::White() * 1.7f, 0.1f);
    } else {
        if (Sprite* h = Highlight.Get()) WidgetTweens::Alpha(*h, 1, 0, 0.5f);
        // A locked hero's frame ends grey, so deselecting doesn't make it look unlocked.
        const Color end = Data && Data->IsLocked() ? kGrey : Color::White();
        const Color font = Data ? ColorList::GetFontColor(Data->TileType, 1) : Color::White();
        WidgetTweens::ColorTo(*f, font * 4.0f, end, 0.65f);
        Tweens::PunchScale(gameObject(), 0.2f, 0.3f, 10, 1);
    }
}

// Permission alone isn't enough: a whisp stays fixed even when allow is true.
void UI_CharacterWidget::AllowDragging(bool allow, bool inDeck) {
    UI_HeroDragDropItem* d = DragAndDrop.Get();
    if (!d) return;
    const bool enabled = allow && !(Data && Data->IsWhisp());
    d->interactable = enabled;
    const ScrollView* view = UI_TeamPopup::Instance() ? UI_TeamPopup::Instance()->CurrentScrollView() : nullptr;
    const bool scrolls = view && view->Enabled();
    // Only a draggable tile in the box of a working scroll view is restricted to Vertical. Deck
    // tiles, and box tiles whose view doesn't scroll, can be dragged without restriction.
    d->restriction = enabled && !inDeck && scrolls ? DragDropItem::Restriction::Vertical : DragDropItem::Restriction::None;
}

void UI_CharacterWidget::AnimateBoostIcon() {
    if (!Data || !Data->IsBoosted()) return;
    Sprite* b = Boost.Get();
    if (!b) return;
    Tweens::Complete(&b->gameObject());
    // Starts at double brightness and ends fully transparent, so the icon is invisible again after
    // 3.3 seconds without being switched off.
    WidgetTweens::ColorTo(*b, Color::White() * 2.0f, Color{1, 1, 1, 0}, 3.3f);
    Tweens::PunchScale(b->gameObject(), 0.5f, 0.8f, 10, 1);
}

// Meant for a hero that has stopped being a whisp: AllowDragging asks Data again and would keep
// the tile fixed if it still were one.
void UI_CharacterWidget::UpdateFromWhisp() {
    AllowDragging(true, true);
    if (Sprite* s = WhispLock.Get()) s->gameObject().SetActive(false);
    UpdateVisuals();
    // The overrides follow UpdateVisuals because it would tint a dark hero's frame grey and hide
    // the third power layer of a whisp.
    if (Sprite* p = Portrait.Get()) p->SetColor(Color::White());
    if (Sprite* f = Frame.Get()) f->SetColor(Color::White());
    for (auto& l : PowerLabels) if (l) l->gameObject().SetActive(true);
}

void UI_CharacterWidget::ShowNewTag() {
    if (Sprite* s = NewTag.Get()) s->gameObject().SetActive(true);
}

void UI_CharacterWidget::ShrinkNotificationGlowSoItFitsPanelBetter() {
    if (Sprite* s = NotificationGlow.Get()) s->SetWidth(20);
}

void UI_CharacterWidget::Refresh() {
    gameObject().SetActive(false);
    gameObject().SetActive(true);
}

void UI_CharacterWidget::OnLevelDetails(bool on, std::shared_ptr<StarNodeData> node) {
    // Only opening the details counts, and only for a node whose StarProgress is 2 or less.
    if (!on || !node || !Data || node->StarProgress > 2) return;
    // Dark heroes react only in dark mode and the others only outside it, so the pins that light
    // up belong to heroes of the current mode.
    if (Data->IsDark != StateManager::DarkMode()) return;
    UI_HeroCard::HighlightNotification(*Data, Notification.Get(), NotificationGlow.Get());
}

void UI_CharacterWidget::OnDestroy() {
    // The hub may already be gone at shutdown, hence the check. While it lives the subscription
    // has to go, or the event would call into a destroyed tile.
    if (subbed)
        if (Events* hub = Events::Instance().Get()) hub->UI_On_LevelDetails.Remove(this, &UI_CharacterWidget::OnLevelDetails);
    // Cleared only when it points to this tile, since another one may have been tapped since.
    if (SelectedHeroWidget.Get() == this) SelectedHeroWidget.Reset();
}

}  // namespace qm
