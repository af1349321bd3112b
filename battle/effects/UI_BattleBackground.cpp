/*
 * Dresses the battle landscape in Start, slides it in when gameplay starts and recolours it for
 * the last wave. Start names the sprites before measuring them, then records the resting heights
 * that Parallax slides back to, so a slide needs Start to have run. Subscribe ties the component
 * to the event hub from Start to OnDestroy. The isDark and night_ flags decide whether TurnNight
 * may still act.
 */
#include "battle/effects/UI_BattleBackground.h"

#include <cctype>
#include <string>

#include "battle/effects/BattleSound.h"
#include "battle/flow/LevelManager.h"
#include "data/Enums.h"
#include "data/Tuning.h"
#include "platform/core/Log.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/SpriteAtlas.h"
#include "shell/audio/AudioConfig.h"
#include "shell/state/Events.h"
#include "shell/util/ScreenX.h"
#include "shell/state/StateManager.h"

namespace qm {

namespace {
using ST = Enums::StageType;

std::string StageKey(ST stage) {
    std::string key = Enums::ToString(stage);
    // The cast to unsigned char matters because tolower is undefined for negative char values.
    for (char& c : key) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return "res_" + key;
}

// 3 gives "03" and 12 gives "12"; a negative value gets no padding.
std::string TwoDigits(int value) { return (value < 10 && value >= 0 ? "0" : "") + std::to_string(value); }

// The sprite's atlas holds a sprite of that name.
const SpriteData* AtlasSprite(const Sprite& s) {
    SpriteAtlas* atlas = s.Atlas();
    return atlas ? atlas->GetSprite(s.SpriteName()) : nullptr;
}

// Like the helpers below, this skips an empty handle, so a layer may be left unbound.
void Name(const Handle<Sprite>& sprite, const std::string& name) {
    if (Sprite* s = sprite.Get()) s->SetSpriteName(name);
}
// Builds on the current name, so a second call would give "_off_off"; the night_ flag in TurnNight
// prevents that.
void AppendOff(const Handle<Sprite>& sprite) {
    if (Sprite* s = sprite.Get()) s->SetSpriteName(s->SpriteName() + "_off");
}
void Tint(const Handle<Sprite>& sprite, Color colour) {
    if (Sprite* s = sprite.Get()) s->SetColor(colour);
}
void Gradient(const Handle<Sprite>& sprite) {
    if (Sprite* s = sprite.Get()) s->SetApplyGradient(true);
}
void Width(const Handle<Sprite>& sprite, int w) {
    if (Sprite* s = sprite.Get()) s->SetWidth(w);
}
// The cast drops the fraction, and a missing object counts as height 0.
int RestingY(const GameObject* o) { return o ? static_cast<int>(o->transform().LocalPosition().y) : 0; }

// A layer dropped (or raised) by `offset` and sliding back to its resting height.
void Slide(GameObject* o, int restY, int offset, float duration, Ease ease) {
    if (!o) return;
    // An earlier slide still running would otherwise keep moving the layer against the new one.
    Tweens::Kill(o);
    o->transform().SetLocalPosition({0, static_cast<float>(restY + offset), 0});
    Tweens::MoveLocalY(*o, static_cast<float>(restY), duration)->SetEase(ease);
}
GameObject* ObjectOf(const Handle<Sprite>& sprite) { return sprite.Get() ? &sprite.Get()->gameObject() : nullptr; }
}  // namespace

void UI_BattleBackground::Start() {
    const bool arena = StateManager::IsArenaBattle();
    const bool dark = StateManager::IsDarkBattle();
    const bool campaign = !arena;

    // 1-2. The dark book's bottom and back scenery.
    if (campaign && StateManager::DarkMode()) {
        if (Sprite* b = bottom.Get()) {
            b->SetAtlas(DarkBottomAtlasPath);
            b->SetSpriteName("main_dark");
            b->SetColor({0.6320754f, 0.6320754f, 0.6320754f, 1});
        }
    }
    if (dark) {
        SpriteAtlas* atlas = SpriteAtlas::Get(DarkAtlasPath);
        // Set before the atlas is checked, so TurnNight stays off in a dark battle even when the
        // art is missing.
        isDark = true;
        if (atlas && !atlas->SpriteNames().empty()) {
            battleDarkAtlas = atlas->Name();
            if (Sprite* l = leftBg.Get()) l->SetAtlas(battleDarkAtlas);
            if (Sprite* r = rightBg.Get()) r->SetAtlas(battleDarkAtlas);
            if (Sprite* t = trees.Get()) t->SetAlpha(0);
        } else {
            Log::Warning("battleDarkAtlas is NULL!");
        }
    }

    // 3. The gameplay start and the screen.
    Subscribe(true);
    const int W = ScreenX::Width();
    const int H = ScreenX::Height();

    // 4. The layers by battle kind.
    const ST stage = arena ? ST::Forest : LevelManager::CurrentStage;
    const std::string key = StageKey(stage);
    // The arena gets day names here, and TurnNight in step 5 turns "res_sky" into "res_sky_off".
    // Its floor and bush keep the sprites they already have.
    if (arena) {
        Name(trees, "res_forest_trees");
        Name(hills, "res_forest_hills");
        Name(sky, "res_sky");
    } else if (dark) {
        Name(floor, key + "_grass" + "_dark");
        // Bush and hills use the forest art in every dark stage, while floor and trees follow the
        // stage key.
        Name(bush, "res_forest_bush_dark");
        Name(trees, key + "_trees" + "_off");
        Name(hills, "res_forest_hills_dark");
        Name(sky, std::string("res_sky") + "_dark");
    } else {
        Name(floor, key + "_grass");
        Name(bush, key + "_bush");
        Name(trees, key + "_trees");
        Name(hills, key + "_hills");
        Name(sky, "res_sky");
    }
    if (campaign) {
        // The lookup goes by the sprite's current name, so this has to follow the naming in step
        // 4.
        if (Sprite* b = bush.Get()) {
            if (const SpriteData* d = AtlasSprite(*b)) b->SetDimensions(W, d->height);
            else Log::Warning("BUSH MISSING!");
        }
    }
    if (Sprite* t = trees.Get()) {
        if (const SpriteData* d = AtlasSprite(*t)) t->SetHeight(d->height);
        else Log::Warning("TREES MISSING!");
    }

    // 5. The arena is at night from the start.
    if (arena) {
        // Must come after the naming, since it appends to the names set there.
        TurnNight();
        for (const Handle<Sprite>& side : arenaSides) Width(side, W / 4);
    }

    // 6. The back scenery of a campaign battle; the light forest rotates three.
    if (campaign) {
        const std::string name = "battle_bg_" + TwoDigits(static_cast<int>(stage));
        Name(leftBg, name);
        if (dark || stage != ST::Forest) {
            Name(rightBg, name + "_1");
            Name(leftBg, name + "_0");
        } else {
            const int L = LevelManager::CurrentLevelIndex;
            // The remainder of a negative number is negative in C++, so 3 is added: -1 gives 2.
            // Level index 5 puts picture 2 on the right and, from 6, picture 0 on the left.
            const auto mod3 = [](int v) { return ((v % 3) + 3) % 3; };
            Name(rightBg, "battle_bg_00_" + std::to_string(mod3(L)));
            Name(leftBg, "battle_bg_00_" + std::to_string(mod3(L + 1)));
        }
    }

    // 7-8. Placement and widths.
    if (Sprite* r = rightBg.Get()) {
        r->MakePixelPerfect();
        // With a width of 1080 the two panels stand at x = 270 and -270, a quarter of the width
        // either side of the centre.
        r->transform().SetLocalPosition({static_cast<float>(W) / 4, 0, 0});
    }
    if (Sprite* l = leftBg.Get()) {
        l->MakePixelPerfect();
        l->transform().SetLocalPosition({-static_cast<float>(W) / 4, 0, 0});
    }
    if (GameObject* p = parentNode.Get()) p->transform().SetLocalPosition({0, -static_cast<float>(H) / 2, 0});
    Width(sky, W);
    Width(hills, W);
    Width(trees, W);
    Width(floor, W / 2);
    Width(bottomGradient, W / 2);

    // 9. Resting heights.
    hillsPosY = RestingY(ObjectOf(hills));
    // The heights are read before any slide displaces the layers; Parallax relies on them each
    // time it runs.
    treesPosY = RestingY(ObjectOf(trees));
    panPosY = RestingY(panNode.Get());
    skyPosY = RestingY(ObjectOf(sky));

    // 10. The beach's sand by day.
    if (!arena && stage == ST::Beach) Tint(floor, sandOnColor);
}

// Leaves no handler on the hub that points at a destroyed component.
void UI_BattleBackground::OnDestroy() { Subscribe(false); }

void UI_BattleBackground::Subscribe(bool on) {
    // Repeated calls with the same value end here, so the handler is not added twice.
    if (on == subscribed_) return;
    Events* hub = Events::Instance().Get();
    subscribed_ = on;
    // A missing hub is worth a warning only when subscribing; during teardown it may already be
    // gone.
    if (!hub) {
        if (on) Log::Warning("UI_BattleBackground: no event hub in the scene");
        return;
    }
    if (on) hub->On_Gameplay_Start.Add(this, &UI_BattleBackground::OnGamePlayStart);
    else hub->On_Gameplay_Start.Remove(this, &UI_BattleBackground::OnGamePlayStart);
}

void UI_BattleBackground::OnGamePlayStart() {
    AnimateIntroParallax(Tuning::AnimBattleParallaxDelay, Tuning::AnimBattleParallaxDuration);
}

void UI_BattleBackground::AnimateIntroParallax(float delay, float duration) {
    StartCoroutine(Parallax(delay, duration));
}

Routine UI_BattleBackground::Parallax(float delay, float duration) {
    co_await Wait::Seconds(delay);
    BattleSound::Play(AudioConfig::SlideSlow);
    if (GameObject* pan = panNode.Get()) {
        Tweens::Kill(pan);
        // The pan node starts 600 units under its resting height: from a rest of 0 it rises from
        // -600.
        pan->transform().SetLocalPosition({0, static_cast<float>(panPosY - 600), 0});
        // The tween can outlast this component, so the callback captures a handle and resolves it
        // again instead of holding a raw pointer.
        Handle<UI_BattleBackground> self = GetHandle<UI_BattleBackground>();
        Tweens::MoveLocalY(*pan, static_cast<float>(panPosY), duration)->SetEase(Ease::OutQuint)->OnComplete([self] {
            UI_BattleBackground* me = self.Get();
            if (!me) return;
            Sprite* b = me->bottom.Get();
            GameObject* parent = me->parentNode.Get();
            // The bottom sprite changes parent only once the pan has arrived, and only if both
            // objects still exist.
            if (b && parent) b->gameObject().SetParent(parent, true);
        });
    }
    // None of the slides is awaited, so they run alongside the pan. A sky resting at 100 starts at
    // 310 and comes down.
    Slide(ObjectOf(sky), skyPosY, 210, duration, Ease::OutQuart);
    Slide(ObjectOf(trees), treesPosY, 90, duration, Ease::OutQuart);
    Slide(ObjectOf(hills), hillsPosY, 140, duration, Ease::OutQuart);
}

void UI_BattleBackground::TurnNight() {
    // The arena's Start already sets night_, so a later call there does nothing.
    if (isDark || night_) return;
    night_ = true;
    AppendOff(sky);
    AppendOff(hills);
    AppendOff(trees);
    // The arena stops after the three far layers; its back scenery gets the gradient in
    // TurnToArenaBossNight.
    if (StateManager::IsArenaBattle()) return;
    AppendOff(bush);
    Tint(floor, LevelManager::CurrentStage == ST::Beach ? sandOffColor : grassNightColor);
    Gradient(rightBg);
    Gradient(leftBg);
}

void UI_BattleBackground::TurnToArenaBossNight() {
    if (!StateManager::IsArenaBattle()) return;
    Gradient(leftBg);
    Gradient(rightBg);
    const Color grey{0.5f, 0.5f, 0.5f, 1};
    // These layers already show their "_off" sprites, so they are tinted, not renamed. Calling the
    // method again just sets the same values.
    Tint(sky, grey);
    Tint(hills, grey);
    Tint(trees, grey);
    for (const Handle<Widget>& w : arenaObjs)
        if (Widget* widget = w.Get()) widget->SetColor(grassNightColor);
    for (const Handle<GameObject>& o : arenaLastWaveObjs)
        if (GameObject* obj = o.Get()) obj->SetActive(true);
}

}  // namespace qm
