/*
 * Builds and fills one hero icon of a bond. Build makes the inactive template and stores handles
 * to its parts; Setup looks the hero up in HeroDB and writes figure, star widths and level text
 * through those handles. A clickable icon sends its tap to ClickHero, which moves to the hero's
 * details and holds the _click latch until ClearClick releases it. When the template is cloned,
 * RemapReferences turns the stored handles to the copy's own children.
 */
#include "heroes/bonds/UI_FetterItemForHero.h"

#include <algorithm>
#include <string>

#include "data/Enums.h"
#include "data/HeroDB.h"
#include "data/HeroData.h"
#include "heroes/roster/UI_HeroesPopup.h"
#include "heroes/team/UI_TeamPopup.h"
#include "heroes/tiles/HeroArt.h"
#include "platform/core/CopyMap.h"
#include "platform/core/GameObject.h"
#include "platform/ui/BoxCollider2D.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/SpriteAnimation.h"
#include "platform/ui/Widget.h"
#include "shell/audio/AudioConfig.h"
#include "shell/audio/SoundManager.h"
#include "shell/popups/PopupHelper.h"
#include "shell/popups/PopupLayout.h"
#include "shell/state/Events.h"
#include "shell/state/StateManager.h"

namespace qm {

namespace {

// The hero figures of this art set are the heroes' portraits: one frame a hero.
std::string Figure(const HeroData& h) { return "profile_" + h.Prefix; }

}  // namespace

// Depths rise from the shadow over the figure, the star background and the filled stars to the
// level text at depth + 5. The figure sprites start without a name, because Setup picks the hero.
UI_FetterItemForHero* UI_FetterItemForHero::Build(GameObject& parent, const std::string& name, int depth) {
    GameObject* root = GameObject::Create(name, &parent).Get();
    root->AddComponent<Widget>()->SetDimensions(64, 96);
    auto* icon = root->AddComponent<UI_FetterItemForHero>();
    GameObject* show = GameObject::Create("ShowNode", root).Get();
    icon->_showNode = show->GetHandle();
    icon->heroShadowSprite =
        HeroArt::AddSprite(*show, "HeroShadow", "", HeroArt::kCombatantAtlas, {3, 13, 0}, 60, 60, depth, {0, 0, 0, 0.2f})->GetHandle<Sprite>();
    Sprite* hero = HeroArt::AddSprite(*show, "Hero", "", HeroArt::kCombatantAtlas, {0, 16, 0}, 60, 60, depth + 1);
    icon->heroSprite = hero->GetHandle<Sprite>();
    auto* frames = hero->gameObject().AddComponent<SpriteAnimation>();
    frames->framesPerSecond = 6;
    frames->snap = false;
    icon->HeroAnim = frames->GetHandle<SpriteAnimation>();
    // The stars are drawn at a third of their size, so a row of the highest star count fits
    // under one figure.
    GameObject* stars = GameObject::Create("Stars", show).Get();
    stars->transform().SetLocalPosition({0, -20, 0});
    // At this scale a 36-unit star tile shows 12 units wide, so five stars take 60, the width of
    // the figure.
    stars->transform().SetLocalScale({1.0f / 3.0f, 1.0f / 3.0f, 1});
    Sprite* bg = HeroArt::AddSprite(*stars, "StarBg", "star_node_off3", HeroArt::kAtlas, {0, 0, 0}, _starOffsetX, 50, depth + 2);
    // A tiled sprite repeats its image across its width, so Setup can show a number of stars by
    // setting the width alone.
    bg->SetType(Sprite::Type::Tiled);
    icon->starBgSprite = bg->GetHandle<Sprite>();
    Sprite* fill = HeroArt::AddSprite(*stars, "Star", "star_node3", HeroArt::kAtlas, {0, 0, 0}, _starOffsetX, 50, depth + 3);
    fill->SetType(Sprite::Type::Tiled);
    // With its pivot on the left the fill grows rightwards from a fixed edge, which Setup puts at
    // the left end of the background.
    fill->SetPivot(Pivot::Left);
    icon->starSprite = fill->GetHandle<Sprite>();
    // Pass 0 makes the white text, pass 1 its ink copy one unit right, one down and one depth
    // lower. Setup relies on this order when it writes lvLabels[0] and lvLabels[1].
    for (int i = 0; i < 2; ++i) {
        Label* l = PopupLayout::AddLabel(*show, i ? "LevelShadow" : "Level", "", 16, {static_cast<float>(i), -38.0f - i, 0}, 80,
                                         depth + 5 - i, i ? HeroArt::kInk : Color::White());
        icon->lvLabels.push_back(l->GetHandle<Label>());
    }
    root->SetActive(false);
    return icon;
}

// Data, tap handler and touch area are set before the hero is looked up, so they apply even when
// no hero is found; the art and texts then stay as they were. A position outside the bond's hero
// list is stored as index -1.
void UI_FetterItemForHero::Setup(const Quillmoor_FetterData& data, int position, bool clickable, bool touchArea) {
    _data = data;
    _index = position >= 0 && position < static_cast<int>(data.heroIndexList.size())
                 ? data.heroIndexList[static_cast<std::size_t>(position)]
                 : -1;
    _ableClickHero = clickable;
    // The handler holds a handle instead of this, so a tap that outlives the icon does nothing.
    if (clickable)
        PopupHelper::RegisterButton(&gameObject(), [self = GetHandle<UI_FetterItemForHero>()] {
            if (auto* icon = self.Get()) icon->ClickHero();
        }, false);
    if (auto* c = gameObject().GetComponent<BoxCollider2D>()) c->SetEnabled(touchArea);
    const std::shared_ptr<HeroData> hero = HeroDB::GetData(_index);
    if (!hero) return;
    const bool unlocked = hero->IsUnlocked();
    if (Sprite* s = heroShadowSprite.Get()) {
        s->SetSpriteName(Figure(*hero));
        s->SetAlpha(unlocked ? 0.2f : 0.1f);
    }
    if (Sprite* s = heroSprite.Get()) {
        s->SetSpriteName(Figure(*hero));
        const Vec3 p = s->transform().LocalPosition();
        // Only x follows the hero's own Offset; y and z keep what Build gave them.
        s->transform().SetLocalPosition({static_cast<float>(hero->Offset), p.y, p.z});
        s->SetColor(unlocked ? Color::White() : Color{0.2f, 0.2f, 0.2f, 0.2f});
    }
    if (SpriteAnimation* a = HeroAnim.Get()) a->SetNamePrefix(Figure(*hero));
    if (Sprite* s = starBgSprite.Get()) s->SetWidth(_starOffsetX * hero->StarMax);
    if (Sprite* s = starSprite.Get()) {
        // With StarMax 5 and Stars 3 the background is 180 wide, the fill 108, and the fill starts
        // at -90, the background's left edge.
        s->SetWidth(_starOffsetX * hero->Stars);
        // A hero without stars hides the fill instead of leaving a tiled sprite of width 0.
        s->gameObject().SetActive(hero->Stars > 0);
        const Vec3 p = s->transform().LocalPosition();
        s->transform().SetLocalPosition({-static_cast<float>(hero->StarMax * _starOffsetX) / 2.0f, p.y, p.z});
    }
    const int cap = hero->LevelMax();
    // A level below 1 is shown as 1, while the colour below still compares the stored level with
    // the cap.
    const std::string level = std::to_string(std::max(hero->Level, 1));
    const std::string tail = "[9F93B1FF]/" + std::to_string(cap);
    // Red below the cap, green at it; the tail then switches colour for the cap. Level 12 of 20
    // gives "[FF0000]12[9F93B1FF]/20".
    if (!lvLabels.empty() && lvLabels[0])
        lvLabels[0]->SetText(std::string("[") + (hero->Level < cap ? "FF0000" : "00FF00") + "]" + level + tail);
    if (lvLabels.size() > 1 && lvLabels[1]) lvLabels[1]->SetText(level + tail);
}

// Drops taps while _click is set. The close event goes out in whatever screen state, but the
// selection and the move to the details happen only in state Fetter.
void UI_FetterItemForHero::ClickHero() {
    if (_click) return;
    _click = true;
    if (std::shared_ptr<HeroData> hero = HeroDB::GetData(_index)) {
        if (Events* hub = Events::Instance().Get()) hub->UI_CLOSE_FETTERFADER();
        if (StateManager::ScreenState() == Enums::ScreenState::Fetter) {
            if (UI_TeamPopup* team = UI_TeamPopup::Instance().Get()) team->SelectWidget(hero->Index);
            if (UI_HeroesPopup* roster = UI_HeroesPopup::Instance().Get()) roster->ShowHeroInfoTransition();
            StateManager::GoTo(Enums::ScreenState::HeroDetails, hero);
        }
    }
    if (auto sm = SoundManager::Instance()) sm->PlaySfx(AudioConfig::ClickSmall);
    // Runs even when no hero was found, so the latch does not stay shut after such a tap.
    StartCoroutine(ClearClick());
}

Routine UI_FetterItemForHero::ClearClick() {
    co_await Wait::Seconds(0.1f);
    _click = false;
}

// Without this a cloned icon would keep writing into the template's sprites and labels. A new
// handle to a child has to be added here as well.
void UI_FetterItemForHero::RemapReferences(const CopyMap& map) {
    Behaviour::RemapReferences(map);
    for (auto* h : {&heroSprite, &heroShadowSprite, &starBgSprite, &starSprite}) map.RemapInPlace(*h);
    map.RemapInPlace(HeroAnim);
    for (auto& l : lvLabels) map.RemapInPlace(l);
    map.RemapInPlace(_showNode);
}

}  // namespace qm
