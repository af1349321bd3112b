/*
 * Sets up a hero's slot and drives its look, skill charge and paralysis. InitHero comes first: it
 * stores the data, colours and resting position that the other methods use, enters the slot in the
 * team list and starts the entrance. AbsorbTile then raises, flashes and charges the slot, while
 * OnMoveFinish lights it again and counts paralysis down. Both lead to GrayOut, which also
 * announces a newly charged skill. Coroutines hold a handle to the hero and look it up again after
 * each wait.
 */
#include "battle/combatants/Hero.h"

#include <algorithm>
#include <cctype>
#include <cstdio>

#include "battle/effects/BattleSound.h"
#include "battle/combatants/CombatantFX.h"
#include "battle/combatants/CombatantLooks.h"
#include "battle/board/GameManager.h"
#include "battle/combatants/HeroTurnReport.h"
#include "battle/flow/LevelManager.h"
#include "data/ColorList.h"
#include "data/HeroData.h"
#include "data/Tuning.h"
#include "platform/core/CopyMap.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Mathf.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/SpriteAtlas.h"
#include "profile/UserProfile.h"
#include "shell/audio/AudioConfig.h"
#include "shell/util/Core.h"
#include "shell/state/Events.h"
#include "shell/state/StateManager.h"
#include "shell/util/VectorX.h"
#include "tutorial/TutorialManager.h"

namespace qm {

namespace {
using L = CombatantLooks;
using TT = Enums::TileType;

Color FontOf(TT type, float alpha = 1) { return ColorList::GetFontColor(type, alpha); }

std::string Lower(std::string s) {
    // std::tolower is undefined for negative values other than EOF, which a plain char may hold,
    // hence the cast to unsigned char.
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// The arena's attack multiplier of a hero: the bonus colour's factor times the bonus
// class's factor, at least 1.
int ArenaBonusOf(const HeroData& data) {
    int bonus = 1;
    if (data.TileType == UserProfile::ArenaBonusColor()) bonus *= Tuning::ArenaColorBonusMultiplier;
    if (data.Class == UserProfile::ArenaBonusClass()) bonus *= Tuning::ArenaClassBonusMultiplier;
    // Factors of 2 and 3 give 6 for a hero matching both; the lower limit keeps a zero or negative
    // factor from wiping out the damage.
    return std::max(1, bonus);
}
}  // namespace

Hero::Hero() {
    ArenaBonus = 1;
    fullbar = 88;
    highlightOffset = 4;
    dmgGlowMin = 0.4f;
    DamageRandomDamageStrikes = 5;
}

TT Hero::TileType() const { return Data ? Data->TileType : TT::None; }

bool Hero::IsSkillReady() const { return skillProgress >= Tuning::SkillRequirement; }

void Hero::RemapReferences(const CopyMap& map) {
    Cloneable<Hero, PopupHelper>::RemapReferences(map);
    for (Handle<Sprite>* s : {&HeroSprite, &HeroBg, &SkillHighlight, &ProgressBar, &SlotBorder, &FrameHighlight,
                              &AttackIcon, &Stars, &SixthStar, &DamageGlow, &ProjectileSprite, &ProjectileGlow, &Arrow,
                              &ArrowGlow, &MultiplierTopGlow, &SkillGlow, &SkillBorder, &ArenaBonusGlow,
                              &ArenaBonusGlowBorder})
        map.RemapInPlace(*s);
    for (Handle<Widget>* w : {&Fader, &DamageFader, &SkillGlowFader, &ParalyzeNode}) map.RemapInPlace(*w);
    map.RemapInPlace(Projectile);
    for (auto* set : {&DamageLabels, &MultiplierTopLabels, &ParalyzeLabels, &ArenaBonusLabels})
        for (Handle<Label>& l : *set) map.RemapInPlace(l);
    // A copy makes its own projectiles at its set-up and runs and subscribes nothing of the
    // original's.
    projectiles.clear();
    // With a copied flash_, FlashHero could take the original's flash for its own and merely reset
    // flashT, so the copy would not flash.
    flash_ = RoutineHandle();
    display_ = RoutineHandle();
    use_ = RoutineHandle();
    subscribed_ = false;
}

void Hero::Subscribe(bool on) {
    Events* hub = Events::Instance().Get();
    // Without a hub subscribed_ stays as it was, so a later call can try again.
    if (!hub || on == subscribed_) return;
    if (on)
        hub->On_Move_Finish.Add(this, &Hero::OnMoveFinish);
    else
        hub->On_Move_Finish.Remove(this, &Hero::OnMoveFinish);
    subscribed_ = on;
}

void Hero::OnDisable() { Subscribe(false); }

void Hero::OnDestroy() { Subscribe(false); }

// ---- Set-up ----

void Hero::InitHero(std::shared_ptr<HeroData> data, int posIndex) {
    if (!data) {
        Log::Error("Hero.InitHero: no hero data");
        return;
    }
    Subscribe(true);
    // The parameter is empty after the move; everything below must read Data.
    Data = std::move(data);
    _posIndex = posIndex;
    const TT type = Data->TileType;
    const Color F = FontOf(type);

    if (StateManager::IsDarkBattle()) {
        idleColor = Color::White();
        offColor = L::Grey();
        if (Sprite* bg = HeroBg.Get()) {
            bg->SetSpriteName(bg->SpriteName() + "_dark");
            if (bg->gameObject().ChildCount() > 0) {
                GameObject* child = bg->gameObject().Child(0);
                child->SetActive(true);
                if (Widget* w = child->GetComponent<Widget>()) w->SetColor(FontOf(type, 0.4f));
            }
        }
    } else {
        // Halfway between white and the tile's font colour: a channel of 0.4 becomes 0.7.
        idleColor = (Color::White() + F) * 0.5f;
        offColor = (ColorList::GetIdleColor(type, 1) + L::Grey()) * 0.5f;
        L::SetColour(HeroBg, idleColor);
    }

    L::SetSpriteName(AttackIcon, Enums::ToString(type) + "_tileicon_00_null", true);
    L::SetSpriteName(HeroSprite, "profile_" + Data->Prefix, true);

    auto& team = LevelManager::Heroes;
    const Handle<Hero> self = GetHandle<Hero>();
    // A repeated set-up finds the slot already listed and does not enter it twice.
    if (std::find(team.begin(), team.end(), self) == team.end()) team.push_back(self);
    // Slots may be set up in any order; sorting after each one keeps the team in row order. A
    // handle whose hero is gone counts as place 0.
    std::stable_sort(team.begin(), team.end(), [](const Handle<Hero>& a, const Handle<Hero>& b) {
        const Hero* x = a.Get();
        const Hero* y = b.Get();
        return (x ? x->_posIndex : 0) < (y ? y->_posIndex : 0);
    });

    // Must be read before the entrance shifts the slot, because HighlightHero measures its raised
    // and lowered heights from here.
    originalPos = transform().LocalPosition();
    highlighted = false;
    L::SetColour(SkillGlow, F);
    L::SetShown(SkillGlow, false);
    L::SetColour(SkillBorder, F);
    L::SetColour(SlotBorder, ColorList::GetSecondaryColor(type, 0.5f));
    L::SetColour(FrameHighlight, FontOf(type, 0));
    L::SetSpriteName(ProgressBar, "progress_bar_" + Lower(Enums::ToString(type)), false);
    SetSkillBarWidth(SkillBarMinWidth());
    L::SetAlpha(DamageFader, 0);
    L::SetColour(L::First(DamageLabels), F);
    L::SetColour(DamageGlow, ColorList::GetHighlightColor(type, 0.25f));
    L::SetColour(ProjectileGlow, L::WithAlpha(F, 0.5f));
    L::SetColour(ProjectileSprite, F);
    if (GameObject* p = Projectile.Get()) p->SetActive(false);
    L::SetColour(Arrow, L::WithAlpha(F, 0));
    L::SetColour(ArrowGlow, L::ColourOf(ProjectileGlow));
    L::SetColour(L::First(MultiplierTopLabels), L::WithAlpha(F, 0));
    L::SetColour(MultiplierTopGlow, L::WithAlpha(F, 0.2f));
    L::SetColour(SkillHighlight, L::WithAlpha(F, 0));

    if (Sprite* stars = Stars.Get()) {
        // Read once, while the sprite still has its template width. With a unit of 20, three stars
        // give 60; the row stops at five stars and SixthStar shows the rest.
        if (starUnitWidth_ == 0) starUnitWidth_ = stars->Width();
        stars->SetWidth(starUnitWidth_ * std::min(Data->Stars, 5));
    }
    if (Sprite* sixth = SixthStar.Get()) {
        if (sixthStarWidth_ == 0) sixthStarWidth_ = sixth->Width();
        sixth->gameObject().SetActive(Data->Stars > 5);
        // One sprite stands for the sixth and seventh star: it has its single width at six and
        // twice that from seven on.
        sixth->SetWidth(Data->Stars >= 7 ? sixthStarWidth_ * 2 : sixthStarWidth_);
    }

    // The arena is tested first, so the dark star sprites are used only in a dark battle that is
    // not an arena battle.
    if (StateManager::IsArenaBattle()) {
        ArenaBonus = ArenaBonusOf(*Data);
        if (ArenaBonus > 1) {
            L::SetText(ArenaBonusLabels, std::to_string(ArenaBonus) + "x");
            L::SetColour(ArenaBonusGlow, ColorList::GetHighlightColor(type, 0.25f));
            const Handle<Widget> first = L::First(ArenaBonusLabels);
            L::SetShown(first, true);
            // The colour swings back and forth without end; the test covers a label that yields no
            // tween.
            if (TweenPtr t = L::ColourFromTo(first, (ColorList::GetIdleColor(type, 1) + F) * 0.5f,
                                             (F + Color::White()) * 0.5f, 1.0f))
                t->SetLoops(-1, LoopType::Yoyo);
            L::SetColour(ArenaBonusGlowBorder, L::WithAlpha(F, 0.35f));
        }
    } else if (StateManager::IsDarkBattle()) {
        for (const Handle<Sprite>* s : {&Stars, &SixthStar})
            if (Sprite* sprite = s->Get()) sprite->SetSpriteName(sprite->SpriteName() + "_dark");
    }

    // Made once; a second set-up keeps the existing projectiles.
    if (projectiles.empty() && Projectile.Get()) projectiles = Core::Duplicate(Projectile.Get(), 5, true);

    if (Sprite* bg = HeroBg.Get()) {
        // The button holds a handle instead of this, so a tap after the slot is gone does nothing.
        const Handle<Hero> me = GetHandle<Hero>();
        PopupHelper::RegisterButton(&bg->gameObject(), [me] {
            if (Hero* h = me.Get()) h->HeroClick();
        }, false);
    }
    StartCoroutine(IntroduceCharacter());
}

// The sum of the sprite's side borders, such as 8 + 8 = 16, is the width of an empty bar; without
// a sprite or its atlas data it is 0.
int Hero::SkillBarMinWidth() const {
    const Sprite* bar = ProgressBar.Get();
    const SpriteData* d = bar ? bar->GetAtlasSprite() : nullptr;
    return d ? d->borderLeft + d->borderRight : 0;
}

void Hero::SetSkillBarWidth(int width) {
    if (Sprite* bar = ProgressBar.Get()) bar->SetWidth(width);
}

Routine Hero::IntroduceCharacter() {
    const Handle<Hero> self = GetHandle<Hero>();
    transform().SetLocalScale(1.2f);
    L::SetAlpha(Fader, 0);
    co_await Wait::Seconds(Tuning::AnimHeroIntroductionDelay);
    Hero* h = self.Get();
    if (!h) co_return;
    const float place = static_cast<float>(h->_posIndex);
    L::AlphaTo(h->Fader, 1, 0.3f, Ease::OutQuad);
    // Later places settle later: place 0 takes 0.6 s to scale and 0.5 s to drop, place 3 takes 1.6
    // s and 0.8 s.
    Tweens::Scale(h->gameObject(), 1.0f, place / 3.0f + 0.6f)->SetEase(Ease::OutElastic);
    // Read before the slot is lifted by 130, so the drop ends exactly where the slot stood.
    const Vec3 home = h->transform().LocalPosition();
    h->transform().SetLocalPosition(home + Vec3{0, 130, 0});
    Tweens::MoveLocal(h->gameObject(), home, place / 10.0f + 0.5f)->SetEase(Ease::OutQuart);
    L::AlphaFromTo(h->FrameHighlight, 1, 0, 1, Ease::OutQuad);
    const Color bg = L::ColourOf(h->HeroBg);
    L::ColourFromTo(h->HeroBg, bg * 2.0f, bg, 1, Ease::OutQuad);
    co_await Wait::Seconds(place / 10.0f + 0.2f);
    h = self.Get();
    // This tests the hero's data index, not its place in the row, so the sound does not depend on
    // where the hero stands.
    if (h && h->Data && h->Data->Index == 0) BattleSound::PlayPitched(AudioConfig::Jump, Random::Range(0.9f, 1.1f), false, 0.65f);
}

// ---- States ----

void Hero::GrayOut(bool state) {
    const float d = 0.2f;
    L::AlphaTo(SlotBorder, state ? 0.2f : 0.5f, d);
    // Read before the portrait's own fade starts; the background fades from this colour, not from
    // its own.
    const Color portrait = L::ColourOf(HeroSprite);
    L::ColourTo(HeroSprite, state ? L::Grey() : Color::White(), d);
    L::CompleteTweens(HeroBg);
    L::ColourFromTo(HeroBg, portrait, state ? offColor : idleColor, d);
    const Color starColour = state ? Color::White() * 0.5f : Color::White();
    L::ColourTo(Stars, starColour, d);
    if (Sprite* sixth = SixthStar.Get(); sixth && sixth->gameObject().ActiveSelf()) L::ColourTo(SixthStar, starColour, d);
    L::ColourTo(AttackIcon, state ? L::Grey() : Color::White(), d);
    L::ColourTo(ProgressBar, state ? L::Grey() : Color::White(), d);
    if (!IsSkillReady()) return;
    L::AlphaTo(SkillGlowFader, state ? 0.0f : 1.0f, d);
    if (state) return;
    // showSkill is used up by the first lighting after the charge completes, which gets the blink
    // and the sound. Later lightings of a charged hero give only this soft flash.
    if (!showSkill) {
        L::AlphaFromTo(SkillHighlight, 0.5f, 0, 0.3f);
        return;
    }
    // Seven passes of 0.12 s last 0.84 s. The odd count ends the back-and-forth at alpha 0; an
    // even one would leave the highlight visible.
    if (TweenPtr blink = L::AlphaFromTo(SkillHighlight, 1, 0, 0.12f, Ease::Linear)) blink->SetLoops(7, LoopType::Yoyo);
    showSkill = false;
    BattleSound::Play(AudioConfig::SkillCharged, true);
    // RequestMoment stands last, so the moment is requested only when the tutorial is available
    // and its flow is finished.
    if (TutorialManager::IsTutorialAvailable() && TutorialManager::TutorialFlow() == Enums::TutorialFlow::Finished && TutorialManager::RequestMoment(Enums::TutorialMoment::HeroSkill)) TutorialManager::CompleteTutorialMoment(Enums::TutorialMoment::HeroSkill);
}

void Hero::HighlightHero(bool state) {
    // AbsorbTile calls this for every landed tile; without the test each one would restart the
    // move and the fades.
    if (state == highlighted) return;
    if (!state) {
        L::CompleteTweens(DamageFader);
        L::AlphaTo(DamageFader, 0, 0.5f, Ease::InQuint);
    }
    highlighted = state;
    // Counted from the resting height, not the current one, so interrupted moves do not add up:
    // with a rest of 100 and an offset of 4 the targets are 104 and 100.
    const float y = originalPos.y + (state ? static_cast<float>(highlightOffset) : 0.0f);
    Tweens::MoveLocalY(gameObject(), y, state ? 0.2f : 0.5f, true)->SetEase(state ? Ease::OutQuint : Ease::InQuint);
    GrayOut(!state);
}

void Hero::AbsorbTile() {
    L::AlphaFromTo(FrameHighlight, 0.4f, 0, 0.2f);
    // Runs before the charge grows, so the tile that completes the charge does not start the blink
    // itself. showSkill waits for the next GrayOut(false), for instance at the move's end.
    HighlightHero(true);
    FlashHero();
    // One step of the skill's charge; the filler hero never charges.
    if (IsSkillReady() || !Data || Data->IsWhisp()) return;
    ++skillProgress;
    const int m = SkillBarMinWidth();
    if (!IsSkillReady()) {
        const float part = static_cast<float>(skillProgress) / static_cast<float>(Tuning::SkillRequirement);
        // The charge is spread over the space between the empty and the full bar. With a minimum
        // of 16, a full width of 88 and 3 of 10 steps, the width is 16 + 21 = 37.
        SetSkillBarWidth(std::min(fullbar, m + Mathf::TruncToInt(part * static_cast<float>(fullbar - m))));
    } else if (!showSkill) {
        SetSkillBarWidth(fullbar);
        // Ends a fade GrayOut may have started, which would otherwise overwrite the alpha set
        // next.
        L::CompleteTweens(SkillGlowFader);
        L::SetAlpha(SkillGlowFader, 1);
        L::SetShown(SkillGlow, true);
        showSkill = true;
    }
}

namespace {
// Shrinks the portrait from 1.1 to 1 and fades the frame over 0.2 s. Progress lives in the hero's
// flashT, not in a local, so FlashHero can restart a running flash from outside.
Routine Flash(Handle<Hero> self) {
    Hero* h = self.Get();
    if (!h) co_return;
    h->flashT = 0;
    BattleSound::Play(AudioConfig::HeroCollect);
    // The loop writes the scale itself each frame, so a scale tween still running would compete
    // with it.
    if (GameObject* portrait = L::ObjectOf(h->HeroSprite)) Tweens::Complete(portrait, TweenPart::Transform);
    while (true) {
        h = self.Get();
        if (!h) co_return;
        h->flashT += Time::DeltaTime() / 0.2f;
        // Leaves before drawing a value past the end; the exact final values are set after the
        // loop. No wait lies between the lookup and those lines, so h still holds there.
        if (h->flashT > 1) break;
        const float e = L::EaseOutQuad(h->flashT);
        if (GameObject* portrait = L::ObjectOf(h->HeroSprite)) portrait->transform().SetLocalScale(Mathf::Lerp(1.1f, 1, e));
        L::SetAlpha(h->FrameHighlight, Mathf::Lerp(1, 0, e));
        co_await Wait::NextFrame();
    }
    L::SetAlpha(h->FrameHighlight, 0);
    if (GameObject* portrait = L::ObjectOf(h->HeroSprite)) portrait->transform().SetLocalScale(1.0f);
    h->flashT = 0;
}
}  // namespace

// Tiles landing in quick succession share one routine: a running flash starts over, and the
// collect sound plays only when a new routine begins.
void Hero::FlashHero() {
    if (flash_.IsRunning()) {
        flashT = 0;
        return;
    }
    flash_ = StartCoroutine(Flash(GetHandle<Hero>()));
}

// ---- Paralysis and the move's end ----

void Hero::Paralyze() {
    // Must be read before the length is added. The flag spares the count at the end of the current
    // move: with a length of 3, the following move ends leave 3, 2, 1 and 0.
    justParalyzed = ParalyzeTurn <= 0;
    ParalyzeTurn += Tuning::ParalyzeLength;
    L::SetShown(ParalyzeNode, true);
    L::AlphaFromTo(ParalyzeNode, 0, 1, 0.2f, Ease::OutQuad);
    L::SetText(ParalyzeLabels, std::to_string(ParalyzeTurn));
    CombatantFX::Animated(Enums::AnimatedFXtype::BigPoof, VectorX::AddOffsetY(50, transform().Position()));
}

void Hero::OnMoveFinish() {
    GrayOut(false);
    if (ParalyzeTurn <= 0) return;
    if (justParalyzed) {
        justParalyzed = false;
        return;
    }
    --ParalyzeTurn;
    if (ParalyzeTurn == 0) {
        L::AlphaTo(ParalyzeNode, 0, 0.2f);
        // Passes the end of the paralysis on to the board for this hero's colour. The return below
        // leaves the label at its last number while the node fades out.
        GameManager::ParalyzeTiles(TileType(), false);
        return;
    }
    L::SetText(ParalyzeLabels, std::to_string(ParalyzeTurn));
    L::Punch(L::ObjectOf(L::First(ParalyzeLabels)), 0.3f, 0.5f, 10, 1);
}

// ---- Report ----

void Hero::SetHeroDamageForDataUpLoading(int damage) {
    if (!Data) return;
    const std::string key = std::to_string(Data->Index);
    const int colour = Enums::ToInt(Data->TileType);
    // Each entry maps the hero's index, as text, to its damage and "color" to its tile colour. For
    // index 7 and colour 2, 30 damage turns {"7": 120, "color": 2} into 150 under "7". Only the
    // first match is changed; without one the damage goes unrecorded.
    for (auto& entry : HeroTurnReport::heroHit) {
        auto it = entry.find(key);
        auto c = entry.find("color");
        if (it == entry.end() || c == entry.end() || c->second != colour) continue;
        it->second += damage;
        return;
    }
}

std::vector<Hero*> Hero::GetHeroes(TT type) { return LevelManager::GetHeroes(type); }

// Touches the class-wide values only; the charge and paralysis of existing slots stay as they are.
void Hero::Reset() {
    HeroAnimationCounter = 0;
    HeroAttackCounter = 0;
    LastType = TT::Red;
    SkillKill = false;
}

}  // namespace qm
