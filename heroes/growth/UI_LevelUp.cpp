/*
 * Applies a level or star upgrade to the selected hero and reveals the old and new values side by
 * side. Enabling the popup runs Open, which writes the old numbers, has UpgradeHero change the
 * profile, then writes the new numbers from the same hero object. Evolve picks between the star
 * and the level variant throughout and must be set before the popup is enabled. The Reveal
 * coroutine then uncovers the prepared labels step by step, while WatchForTap may set SkipAnims to
 * shorten later steps. Reveal ends by setting done, which lets CallItQuits start Quit, and that
 * sends the event and destroys the popup.
 */
#include "heroes/growth/UI_LevelUp.h"

#include "battle/effects/FXManager.h"
#include "data/ColorList.h"
#include "data/HeroDB.h"
#include "data/HeroData.h"
#include "heroes/growth/UI_CharacterInfo.h"
#include "heroes/power/Quillmoor_PowerPopUI.h"
#include "heroes/team/TeamRules.h"
#include "heroes/tiles/HeroArt.h"
#include "heroes/tiles/UI_CharacterWidget.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Input.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/WidgetTweens.h"
#include "profile/UserProfile.h"
#include "shell/audio/AudioConfig.h"
#include "shell/audio/SoundManager.h"
#include "shell/boot/Boot.h"
#include "shell/popups/PopupLayout.h"
#include "shell/state/Events.h"
#include "shell/text/LanguageManager.h"
#include "shell/util/Core.h"
#include "shell/util/ScreenX.h"
#include "shell/util/iPhoneXAutoOffset.h"

namespace qm {

namespace {

constexpr int kDepth = 300;
// The level row once the new value is in: the arrow's alpha, the old value's place.
constexpr float kLevelArrowAlpha = 0.55f;
constexpr float kOldLevelValueX = -33;

// Without a sound manager the clip is dropped and the reveal goes on in silence.
void Play(const char* clip) {
    if (auto sm = SoundManager::Instance()) sm->PlaySfx(clip);
}

std::vector<Handle<Label>> Pair(GameObject& parent, const std::string& name, int size, Vec3 pos, int width, int depth) {
    return HeroArt::ShadowedLabels(parent, name, "", size, pos, width, depth);
}

std::string Grouped(int v) { return TeamRules::FormatPower(v); }

}  // namespace

void UI_LevelUp::Build(GameObject& root, UI_LevelUp& p) {
    Sprite* bg = HeroArt::AddSprite(root, "Background", "Blackout_black", PopupLayout::kAtlas, {0, 0, 0}, 2000, 3000, kDepth);
    p.Background = bg->GetHandle<Sprite>();
    GameObject* fader = GameObject::Create("Fader", &root).Get();
    Widget* f = fader->AddComponent<Widget>();
    p.fader = f->GetHandle<Widget>();
    HeroArt::AddSprite(*fader, "Frame", "StoneBGframe", HeroArt::kAtlas, {0, -40, 0}, 620, 700, kDepth + 1);
    Sprite* flame = HeroArt::AddSprite(*fader, "FlameGlow", "notification_glow", HeroArt::kAtlas, {0, 330, 0}, 360, 360, kDepth + 1);
    // Stays off unless Open finds a dark hero with dark mode unlocked.
    flame->gameObject().SetActive(false);
    p.FlameGlow = flame->GetHandle<Sprite>();
    Sprite* glow = HeroArt::AddSprite(*fader, "HeroGlow", "notification_glow", HeroArt::kAtlas, {0, 330, 0}, 320, 320, kDepth + 2);
    p.HeroGlow = glow->GetHandle<Sprite>();
    Sprite* hero = HeroArt::AddSprite(*fader, "Hero", "", HeroArt::kCombatantAtlas, {0, 330, 0}, 220, 220, kDepth + 3);
    p.HeroSprite = hero->GetHandle<Sprite>();
    p.NameLabels = Pair(*fader, "Name", 44, {0, 200, 0}, 560, kDepth + 6);
    GameObject* stars = GameObject::Create("StarNode", fader).Get();
    stars->transform().SetLocalPosition({0, 140, 0});
    // The star, level and stats nodes each carry a Widget so that Reveal can fade a whole group by
    // one alpha. It finds them with GetComponent and skips the fade if there is none.
    stars->AddComponent<Widget>();
    p.StarNode = stars->GetHandle();
    for (int i = 0; i < 7; ++i)
        p.Stars.push_back(HeroArt::AddSprite(*stars, ("Star" + std::to_string(i)).c_str(), "star_hero_off", HeroArt::kAtlas,
                              {static_cast<float>(i * starWidth), 0, 0}, 34, 34, kDepth + 5)
                              ->GetHandle<Sprite>());
    GameObject* level = GameObject::Create("LevelNode", fader).Get();
    level->transform().SetLocalPosition({0, 60, 0});
    level->AddComponent<Widget>();
    p.LevelNode = level->GetHandle();
    p.LevelDisplayLabels = Pair(*level, "LevelDisplay", 30, {0, 40, 0}, 400, kDepth + 6);
    p.LevelTitleLabels = Pair(*level, "LevelTitle", 26, {-170, -10, 0}, 220, kDepth + 6);
    p.LevelLabels = Pair(*level, "Level", 30, {30, -10, 0}, 160, kDepth + 6);
    p.NewLevelLabels = Pair(*level, "NewLevel", 30, {170, -10, 0}, 160, kDepth + 6);
    Sprite* levelArrow = HeroArt::AddSprite(*level, "LevelArrow", "power_arrow", HeroArt::kAtlas, {100, -10, 0}, 20, 24, kDepth + 6);
    levelArrow->transform().SetLocalRotationZ(-90);
    p.LevelArrow = levelArrow->GetHandle<Sprite>();
    GameObject* stats = GameObject::Create("StatsNode", fader).Get();
    stats->transform().SetLocalPosition({0, -60, 0});
    stats->AddComponent<Widget>();
    p.StatsNode = stats->GetHandle();
    // These three arrays are read by the same index, so their order must agree: attack, recovery,
    // health. Changing one alone would put a title beside another stat's numbers.
    const char* titles[3] = {"heroes_attack", "heroes_recovery", "heroes_health"};
    std::vector<Handle<Label>>* olds[3] = {&p.AttackLabels, &p.HealLabels, &p.HealthLabels};
    std::vector<Handle<Label>>* news[3] = {&p.AttackPlusLabels, &p.HealPlusLabels, &p.HealthPlusLabels};
    for (int i = 0; i < 3; ++i) {
        // Rows stand 60 units apart, at 0, -60 and -120 under the stats node, with the old value
        // at x 30, the new one at 170 and the arrow midway at 100.
        const float y = -60.0f * static_cast<float>(i);
        PopupLayout::AddLabel(*stats, std::string(titles[i]) + "Title", LanguageManager::Get(titles[i]), 24, {-170, y, 0}, 220,
                              kDepth + 6, {1, 0.95f, 0.8f, 1});
        *olds[i] = Pair(*stats, std::string(titles[i]) + "Old", 28, {30, y, 0}, 160, kDepth + 6);
        *news[i] = Pair(*stats, std::string(titles[i]) + "New", 28, {170, y, 0}, 160, kDepth + 6);
        HeroArt::AddSprite(*stats, (std::string(titles[i]) + "Arrow").c_str(), "power_arrow", HeroArt::kAtlas, {100, y, 0}, 20, 24,
            kDepth + 6)
            ->transform()
            .SetLocalRotationZ(-90);
    }
    GameObject* power = GameObject::Create("PowerNode", fader).Get();
    power->transform().SetLocalPosition({-90, -270, 0});
    p.PowerPopUI = Quillmoor_PowerPopUI::Build(*power, {0, 0, 0})->GetHandle<Quillmoor_PowerPopUI>();
    GameObject* anchor = GameObject::Create("ButtonAnchor", &root).Get();
    p.ButtonAnchor = anchor->GetHandle();
    p.CollectButton =
        PopupLayout::AddButton(*anchor, "CollectButton", LanguageManager::Get("btn_collect"), {0, 120, 0}, 280, 96, "green",
                               kDepth + 8)
            ->GetHandle();
    GameObject* flash = GameObject::Create("Flash", &root).Get();
    Widget* fl = flash->AddComponent<Widget>();
    fl->SetAlpha(0);
    HeroArt::AddSprite(*flash, "White", "Blackout_black", PopupLayout::kAtlas, {0, 0, 0}, 2000, 3000, kDepth + 20, {1, 1, 1, 1});
    p.flash = fl->GetHandle<Widget>();
}

void UI_LevelUp::OnEnable() {
    PopupHelper::OnEnable();
    Open();
}

// Evolve goes back to false here, so a star upgrade has to be asked for again before each
// enabling.
void UI_LevelUp::OnDisable() {
    IsOn = false;
    Evolve = false;
    PopupHelper::OnDisable();
}

// Runs on every enabling, so it resets the flags and rewrites the texts, sprites and positions
// that an earlier reveal changed. The order inside matters: old values are read from the hero
// before UpgradeHero and new ones after it, both through the same reference.
void UI_LevelUp::Open() {
    Handle<UI_LevelUp> self = GetHandle<UI_LevelUp>();
    RegisterButton(CollectButton.Get(), [self] { if (auto* p = self.Get()) p->CallItQuits(); }, true);
    const float h = static_cast<float>(ScreenX::Height());
    const bool notch = Boot::IsiPhoneX();
    // The bottom edge lies half the screen height below the middle. Without a notch, a height of
    // 1000 gives -500 for the shown place and -660 for the hidden one.
    buttonPos = {0, (notch ? static_cast<float>(iPhoneXAutoOffset::OffsetSize) : 0.0f) - h / 2, 0};
    buttonPosOut = {0, buttonPos.y - (notch ? 260.0f : 160.0f), 0};
    if (GameObject* a = ButtonAnchor.Get()) a->transform().SetLocalPosition(buttonPosOut);
    IsOn = true;
    done = false;
    // Must be cleared before Reveal starts, or a press from an earlier showing would speed up this
    // one.
    SkipAnims = false;
    quitting_ = false;
    hero_ = HeroDB::GetData(UI_CharacterInfo::SelectedHero);
    // Sent before the hero is checked, so listeners hear of the launch even when no hero is found.
    if (Events* hub = Events::Instance().Get()) hub->UI_LEVELUP_HERO_SCREEN_LAUNCH();
    if (!hero_) {
        Log::Warning("UI_LevelUp: no hero " + std::to_string(UI_CharacterInfo::SelectedHero));
        // No Reveal will run to set done on this path, so it is set here and CallItQuits still
        // works.
        done = true;
        return;
    }
    HeroData& d = *hero_;
    const Color font = ColorList::GetFontColor(d.TileType, 1), idle = ColorList::GetIdleColor(d.TileType, 1);
    const Color hybrid = ColorList::GetHybridColor(d.TileType, 1);
    if (Sprite* g = HeroGlow.Get()) g->SetColor(ColorList::GetHighlightColor(d.TileType, 0.15f));
    if (Sprite* s = HeroSprite.Get()) {
        s->SetSpriteName("profile_" + d.Prefix);
        s->transform().SetLocalPosition({static_cast<float>(d.Offset), 330, 0});
    }
    const bool chinese = LanguageManager::Language() == LanguageManager::Locations::ChineseSimplified;
    Core::RenameLabelArray(NameLabels, chinese ? d.ZnName : d.Name);
    for (std::size_t i = 0; i < NameLabels.size(); ++i)
        if (Label* l = NameLabels[i].Get()) l->SetColor(i == 0 ? font : idle);
    // Reveal reads this colour back as the end value of its background tween, so it is set before
    // the coroutine starts.
    if (Sprite* b = Background.Get()) b->SetColor(idle);
    FXManager::CurrentColor = ColorList::GetFontColor(d.TileType, 0.7f);
    // Old values, before the upgrade.
    Core::RenameLabelArray(AttackLabels, Grouped(d.DamageAmu()));
    Core::RenameLabelArray(HealLabels, Grouped(d.RecoveryAmu()));
    Core::RenameLabelArray(HealthLabels, Grouped(d.HealthAmu()));
    // The level row has two uses: an evolution compares the level cap before and after, an
    // ordinary upgrade compares the power.
    Core::RenameLabelArray(LevelLabels, Evolve ? std::to_string(d.LevelMax()) : Grouped(d.PowerAmu()));
    // The old level-row value starts half its width right of the row's middle (its shadow
    // keeps its offset); it slides aside for the new one in the reveal.
    for (std::size_t i = 0; i < LevelLabels.size(); ++i)
        if (Label* l = LevelLabels[i].Get()) {
            const Vec3 at = l->transform().LocalPosition();
            // The x is written as an absolute value, so a label that an earlier reveal slid aside
            // starts from the same place again. A width of 160 puts the face at 80 and the shadow
            // at 81.
            l->transform().SetLocalPosition({static_cast<float>(l->Width()) / 2 + static_cast<float>(i), at.y, at.z});
        }
    Core::RenameLabelArray(LevelTitleLabels, LanguageManager::Get(Evolve ? "heroes_levelmax" : "heroes_power"));
    for (const auto& l : LevelDisplayLabels)
        if (l) l->gameObject().SetActive(!Evolve);
    if (GameObject* node = StarNode.Get()) {
        for (int i = 0; i < static_cast<int>(Stars.size()); ++i)
            if (Sprite* s = Stars[static_cast<std::size_t>(i)].Get()) {
                s->gameObject().SetActive(i < d.StarMax);
                // Stars still holds the count from before the upgrade when the popup first opens.
                // The star gained by an evolution is therefore unlit here and is lit further down,
                // after UpgradeHero.
                s->SetSpriteName(i < d.Stars ? "star_hero" : "star_hero_off");
                s->transform().SetLocalPosition({static_cast<float>(i * starWidth), 0, 0});
            }
        node->transform().SetLocalPosition({static_cast<float>(static_cast<int>(-(d.StarMax - 1) * 0.25f * starWidth)), 140, 0});
        // The star row belongs to the evolution alone; for a level upgrade it stays at alpha 0,
        // and Reveal does not touch it.
        if (Widget* w = node->GetComponent<Widget>()) w->SetAlpha(Evolve ? 1.0f : 0.0f);
    }
    // Keep this call before UpgradeHero and ShowPowerWaitFor after it, so that the two stand on
    // either side of the change in power.
    if (Quillmoor_PowerPopUI* power = PowerPopUI.Get()) power->SetPowerLast();
    // Everything read from d below this call is meant as a new value, which relies on the profile
    // updating this same object. Moving an old-value line below it would show the new number on
    // both sides.
    UpgradeHero(d);
    // New values.
    Core::RenameLabelArray(LevelDisplayLabels, LanguageManager::Get("xp_pop_level") + " " + std::to_string(d.Level));
    Core::RenameLabelArray(AttackPlusLabels, Grouped(d.DamageAmu()));
    Core::RenameLabelArray(HealPlusLabels, Grouped(d.RecoveryAmu()));
    Core::RenameLabelArray(HealthPlusLabels, Grouped(d.HealthAmu()));
    Core::RenameLabelArray(NewLevelLabels, Evolve ? std::to_string(d.LevelMax()) : Grouped(d.PowerAmu()));
    for (auto* set : {&AttackPlusLabels, &HealPlusLabels, &HealthPlusLabels, &NewLevelLabels})
        for (std::size_t i = 0; i < set->size(); ++i)
            if (Label* l = (*set)[i].Get()) l->SetColor(i == 0 ? font : idle);
    for (auto* set : {&AttackLabels, &HealLabels, &HealthLabels, &LevelLabels})
        for (std::size_t i = 0; i < set->size(); ++i)
            if (Label* l = (*set)[i].Get()) l->SetColor(i == 0 ? hybrid : idle);
    // The newest star is at index Stars - 1, so a hero that now has 4 lights index 3. The range
    // test covers a count of zero and one beyond the sprites in the row.
    if (Evolve)
        if (Sprite* s = d.Stars >= 1 && d.Stars <= static_cast<int>(Stars.size()) ? Stars[static_cast<std::size_t>(d.Stars - 1)].Get() : nullptr)
            s->SetSpriteName("star_hero");
    // A dark hero, once dark mode is unlocked, glows brighter and burns with its flame glow.
    if (d.IsDark && UserProfile::IsDarkModeUnlocked()) {
        // Unlocked or ready heroes get the strong glow, 1.0 with a flame of 0.3; others get 0.5
        // with a flame of 0. Either glow replaces the faint 0.15 set above.
        const bool bright = d.IsUnlocked() || d.IsReadyToUnlock();
        if (Sprite* g = HeroGlow.Get()) g->SetColor(ColorList::GetHighlightColor(d.TileType, bright ? 1.0f : 0.5f));
        if (Sprite* g = FlameGlow.Get()) {
            g->gameObject().SetActive(true);
            g->SetColor(ColorList::GetFontColor(d.TileType, bright ? 0.3f : 0.0f));
        }
    }
    StartCoroutine(Reveal());
    if (Quillmoor_PowerPopUI* power = PowerPopUI.Get()) power->ShowPowerWaitFor();
}

void UI_LevelUp::UpgradeHero(HeroData& data) {
    // Re-enabling the popup shows the reveal again; the upgrade itself is applied once.
    if (applied) return;
    // Set before the profile is asked, so a refused upgrade is not tried again on the next
    // enabling.
    applied = true;
    bool ok;
    // Evolve outranks the counter. For levels, a MultiCounter of 0 or 1 buys a single level and 2
    // or more takes the multi-level path.
    if (Evolve) ok = UserProfile::UpgradeHeroStars(data.Index);
    else if (UI_CharacterInfo::MultiCounter < 2) ok = UserProfile::UpgradeHeroLevel(data.Index);
    else ok = UserProfile::UpgradeHeroMultipleLevels(data.Index);
    // A refusal is only logged. The reveal still plays, with the new labels filled from whatever
    // the hero holds then.
    if (!ok) Log::Warning("UI_LevelUp: the profile refused the upgrade of hero " + std::to_string(data.Index));
}

// From the reveal's third step on, the first press makes every later step take its fast
// duration; the watcher then stops.
Routine UI_LevelUp::WatchForTap() {
    // Checks once a frame and also ends when Reveal sets done, so the watcher does not outlast the
    // reveal if nobody presses.
    while (!done) {
        if (Input::GetPressDown()) {
            SkipAnims = true;
            co_return;
        }
        co_await Wait::NextFrame();
    }
}

Routine UI_LevelUp::Reveal() {
    // Chooses a duration at the moment of each call, so a press affects tweens and waits begun
    // after it, not those already running. For a level upgrade the waits after the flash starts
    // add up to 2.6 s at normal length and 1.45 s if all of them take the fast value.
    auto d = [this](float fast, float normal) { return SkipAnims ? fast : normal; };
    if (Widget* f = fader.Get()) f->SetAlpha(0);
    co_await Wait::Seconds(0.05f);
    co_await Wait::NextFrame();
    // Step 2: the hero, the name and, for an evolution, the stars come in.
    if (Widget* f = fader.Get()) f->SetAlpha(1);
    if (Widget* fl = flash.Get()) WidgetTweens::Alpha(*fl, 1, 0, 0.3f);
    StartCoroutine(WatchForTap());
    for (auto node : {LevelNode, StatsNode})
        if (GameObject* o = node.Get())
            if (Widget* w = o->GetComponent<Widget>()) w->SetAlpha(0);
    // The new values and the old level-row value wait hidden for their steps.
    auto setAlpha = [](const std::vector<Handle<Label>>& labels, float alpha) {
        for (const auto& h : labels)
            if (Label* l = h.Get()) l->SetAlpha(alpha);
    };
    // These labels are hidden one by one because their parent nodes fade in earlier than they do.
    // Without this, the new numbers would appear together with their row.
    for (auto* set : {&NewLevelLabels, &AttackPlusLabels, &HealPlusLabels, &HealthPlusLabels, &LevelLabels}) setAlpha(*set, 0);
    if (Sprite* a = LevelArrow.Get()) a->SetAlpha(0);
    if (Sprite* s = HeroSprite.Get()) WidgetTweens::ColorTo(*s, ColorList::Bleach(), Color::White(), 1.2f);
    if (Sprite* b = Background.Get()) {
        const Color c = b->GetColor();
        WidgetTweens::ColorTo(*b, c * 5.0f, c, 1.5f);
    }
    // The name drops in from 300 above as it fades in.
    for (const auto& h : NameLabels)
        if (Label* l = h.Get()) {
            // Finishing any running tween first puts the label at its resting place, so the
            // position read next is a valid target. Read in the middle of a drop, it would make
            // the name settle too high. From rest at 200, the drop starts at 500.
            Tweens::Complete(&l->gameObject());
            const Vec3 at = l->transform().LocalPosition();
            l->transform().SetLocalPosition({at.x, at.y + 300, at.z});
            Tweens::MoveLocalY(l->gameObject(), at.y, d(0.2f, 0.4f));
            WidgetTweens::Alpha(*l, 0, 1, d(0.75f, 1.5f));
        }
    if (Evolve) {
        // So do the stars.
        if (GameObject* node = StarNode.Get()) {
            Tweens::Complete(node);
            const Vec3 at = node->transform().LocalPosition();
            node->transform().SetLocalPosition({at.x, at.y + 300, at.z});
            Tweens::MoveLocalY(*node, at.y, d(0.25f, 0.5f));
            if (Widget* w = node->GetComponent<Widget>()) WidgetTweens::Alpha(*w, 0, 1, d(0.15f, 0.3f));
        }
        if (Sprite* s = HeroSprite.Get()) WidgetTweens::Alpha(*s, 0.2f, 0.3f);
        // The waits up to the landing, 0.3, 0.5 and 0.6 s, do not go through d, so these 1.4 s
        // keep their length after a press.
        co_await Wait::Seconds(0.3f);
        // Steps 3 and 4: the star effect grows, then flies to the new star.
        co_await Wait::Seconds(0.5f);
        co_await Wait::Seconds(0.6f);
        // Step 5: the new star lands.
        if (hero_ && hero_->Stars >= 1 && hero_->Stars <= static_cast<int>(Stars.size()))
            if (Sprite* star = Stars[static_cast<std::size_t>(hero_->Stars - 1)].Get())
                FXManager::ShowAnimatedFX(Enums::AnimatedFXtype::Poof, star->transform().Position());
        // Also brings the hero back after the fade to 0.2 above.
        if (Sprite* s = HeroSprite.Get()) WidgetTweens::ColorTo(*s, ColorList::Bleach(), Color::White(), 1.0f);
        Play(AudioConfig::StarFly);
        co_await Wait::Seconds(d(0.2f, 0.4f));
    } else {
        co_await Wait::Seconds(d(0.2f, 0.4f));
    }
    // Step 6: the level row.
    if (GameObject* o = LevelNode.Get())
        if (Widget* w = o->GetComponent<Widget>()) WidgetTweens::Alpha(*w, 1, d(0.15f, 0.3f));
    // The old value needs its own fade, since its alpha was set to zero apart from the node's.
    for (const auto& h : LevelLabels)
        if (Label* l = h.Get()) WidgetTweens::Alpha(*l, 0, 1, d(0.5f, 1.0f));
    if (!Evolve) Play(AudioConfig::HeroJingle);
    // The pause is shorter than the fades it follows, 0.45 s against 1 s for the old value, so the
    // steps overlap. The stats below do the same, with a 2 s fade and a 0.35 s pause.
    co_await Wait::Seconds(d(0.225f, 0.45f));
    // Step 7: the stats.
    if (GameObject* o = StatsNode.Get())
        if (Widget* w = o->GetComponent<Widget>()) WidgetTweens::Alpha(*w, 1, d(1.0f, 2.0f));
    co_await Wait::Seconds(d(0.175f, 0.35f));
    // Step 8: the new level-row value, the arrow to it, and the old value sliding aside.
    if (Sprite* a = LevelArrow.Get()) WidgetTweens::Alpha(*a, kLevelArrowAlpha, d(0.15f, 0.3f));
    // Adding the index keeps the shadow one unit to the right of the face: the face stops at -33
    // and the shadow at -32.
    for (std::size_t i = 0; i < LevelLabels.size(); ++i)
        if (Label* l = LevelLabels[i].Get()) Tweens::MoveLocalX(l->gameObject(), kOldLevelValueX + static_cast<float>(i), d(0.25f, 0.5f));
    setAlpha(NewLevelLabels, 1);
    if (Label* l = NewLevelLabels.empty() ? nullptr : NewLevelLabels[0].Get())
        FXManager::ShowAnimatedFX(Enums::AnimatedFXtype::SparklesColored, l->transform().Position());
    Play(AudioConfig::HeroShimmer);
    co_await Wait::Seconds(0.3f);
    // Steps 9 to 11: attack, healing and health, each with the shimmer; the healing row's
    // punch keeps its normal length.
    for (auto* set : {&AttackPlusLabels, &HealPlusLabels, &HealthPlusLabels}) {
        setAlpha(*set, 1);
        if (!set->empty() && (*set)[0]) {
            FXManager::ShowAnimatedFX(Enums::AnimatedFXtype::SparklesColored, (*set)[0]->transform().Position());
            Tweens::PunchScale((*set)[0]->gameObject(), 0.4f, set == &HealPlusLabels ? 0.5f : d(0.25f, 0.5f));
        }
        Play(AudioConfig::HeroShimmer);
        // Health is the last row and gets the longer pause before the button arrives. At normal
        // length the three rows take 0.3, 0.3 and 0.5 s.
        co_await Wait::Seconds(set == &HealthPlusLabels ? d(0.25f, 0.5f) : d(0.15f, 0.3f));
    }
    if (GameObject* a = ButtonAnchor.Get()) Tweens::MoveLocal(*a, buttonPos, 0.5f)->SetEase(Ease::OutQuart);
    // Set while the button is still sliding in, so CallItQuits is accepted from here on. It also
    // ends WatchForTap if no press has done so.
    done = true;
}

void UI_LevelUp::CallItQuits() {
    if (!done || quitting_) return;
    // Both flags change before Quit starts, so further presses during its waits return at the test
    // above.
    done = false;
    quitting_ = true;
    StartCoroutine(Quit());
}

Routine UI_LevelUp::Quit() {
    co_await Wait::NextFrame();
    if (GameObject* a = ButtonAnchor.Get()) Tweens::MoveLocal(*a, buttonPosOut, 0.1f);
    // The content vanishes in one step under the flash, which starts at full alpha and hides the
    // cut.
    if (Widget* f = fader.Get()) f->SetAlpha(0);
    if (Widget* fl = flash.Get()) WidgetTweens::Alpha(*fl, 1, 0, 0.3f)->SetEase(Ease::OutQuad);
    if (Events* hub = Events::Instance().Get()) hub->UI_LEVELUP_HERO(HeroDB::GetData(UI_CharacterInfo::SelectedHero));
    // The tile is refreshed after the event has gone out, so it draws whatever state the listeners
    // leave.
    if (UI_CharacterWidget* tile = UI_CharacterWidget::SelectedHeroWidget.Get()) tile->UpdateVisuals();
    // As long as the flash fade, so the popup is destroyed once the flash has run out.
    co_await Wait::Seconds(0.3f);
    Destroy(&gameObject());
}

}  // namespace qm
