// The hero slot's damage display, combo multiplier, attack sequence and strikes. Each is a
// sequence on the slot that reaches it by handle, so a slot that goes away ends them
// quietly; every count a sequence takes is held and given back on every path.
#include <algorithm>
#include <cstdio>

#include "battle/effects/BattleSound.h"
#include "battle/flow/BattleStatsProfile.h"
#include "battle/combatants/CombatantFX.h"
#include "battle/combatants/CombatantLooks.h"
#include "battle/combatants/Enemy.h"
#include "battle/combatants/Hero.h"
#include "shell/boot/GeneralManager.h"
#include "battle/flow/LevelManager.h"
#include "data/ColorList.h"
#include "data/EnemyData.h"
#include "data/HeroData.h"
#include "data/Tuning.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Mathf.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/tween/AnimationCurve.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "shell/audio/AudioConfig.h"
#include "shell/util/Core.h"
#include "shell/state/Events.h"
#include "shell/util/VectorX.h"

namespace qm {

// The slot's sequences; a friend, so that they can hold the slot's own strike counter.
class HeroSequences {
public:
    // One count of a slot's _attackCounter, given back while the slot lives.
    class SlotHold {
    public:
        // A handle that is already empty takes no count, and the release then finds no slot to
        // take one from.
        explicit SlotHold(Handle<Hero> hero) : hero_(std::move(hero)) {
            if (Hero* h = hero_.Get()) ++h->_attackCounter;
        }
        // A copy would give the same count back twice and let a waiting sequence go on too early.
        SlotHold(const SlotHold&) = delete;
        SlotHold& operator=(const SlotHold&) = delete;
        ~SlotHold() { Release(); }
        // Clearing held_ makes a second call do nothing, so an early release and the destructor
        // can both run.
        void Release() {
            if (Hero* h = hero_.Get(); h && held_) --h->_attackCounter;
            held_ = false;
        }

    private:
        Handle<Hero> hero_;
        bool held_ = true;
    };

    static Routine Display(Handle<Hero> self);
};

namespace {
using L = CombatantLooks;
using FX = Enums::AnimatedFXtype;

// The curves the hand-made animations follow.
const AnimationCurve& Curve(const char* name) { return AnimationCurve::Named(name); }

// The colour's score of the move shared among the team's heroes of that colour (undivided
// when none is counted).
float ScoreShare(const Hero& h) {
    // Looked up with find so that reading a missing colour adds no entry; the attack queue takes
    // the mere presence of a colour as a sign that its heroes attack. A score of 30 with two
    // heroes of the colour gives 15.
    const auto& scores = BattleStatsProfile::TileScore;
    const auto it = scores.find(h.TileType());
    const float score = it == scores.end() ? 0.0f : it->second;
    const int n = GeneralManager::GetDeckHeroSameColorInt(h.TileType());
    return n != 0 ? score / static_cast<float>(n) : score;
}

// A widget that is gone yields the origin, so callers can go on without a check of their own.
Vec3 LocalOf(const Handle<Widget>& w) {
    GameObject* o = L::ObjectOf(w);
    return o ? o->transform().LocalPosition() : Vec3{0, 0, 0};
}

Vec3 WorldOf(const Handle<Widget>& w, Vec3 fallback) {
    GameObject* o = L::ObjectOf(w);
    return o ? o->transform().Position() : fallback;
}
}  // namespace

// Counts the damage label up to its new value over about half a second. Its SlotHold keeps
// _attackCounter above zero, which makes Attack wait until the number has settled.
// UpdateDamageFeedback steers a running display through dmgCombo and dmgT instead of starting a
// second one.
Routine HeroSequences::Display(Handle<Hero> self) {
    Hero* h = self.Get();
    if (!h || !h->Data) co_return;
    SlotHold counting(self);
    L::Hold animating(Hero::HeroAnimationCounter);
    const Handle<Widget> first = L::First(h->DamageLabels);
    // The bounce below is added to this resting position, not to the current one, so the offsets
    // do not pile up from frame to frame.
    const Vec3 remembered = LocalOf(first);
    h->dmgT = 0;
    float T = ScoreShare(*h);
    L::CompleteTweens(h->FrameHighlight);
    std::string finalText;
    int frame = 0;
    while (h->dmgT <= 1) {
        const float c = h->dmgCombo;
        // A frame of 0.05 s adds 0.1. The progress lives on the slot, so setting dmgT back to 0
        // from outside makes the loop run its full length again.
        h->dmgT += Time::DeltaTime() / 0.5f;
        const float D = static_cast<float>(h->Data->Damage());
        const float S = HeroData::XpDmgBonus() * LevelManager::DeckSizeModifier * static_cast<float>(h->ArenaBonus);
        // The figures and text are refreshed on every third frame, while glow, highlight and
        // movement follow every frame.
        if (frame % 3 == 0) {
            float from = 0, to = 0;
            if (c > 0) {
                // A combo counts from the previous step's value to its own: combo 5 with T 10 and
                // D 5 runs from 70 to 75. When dmgValue is already above 70 it starts from there,
                // so the number does not jump back at the start.
                from = static_cast<float>(
                    Mathf::TruncToInt(std::max(((c - 1) * 0.1f + 1) * T * D, static_cast<float>(h->dmgValue))));
                to = static_cast<float>(Mathf::TruncToInt((c * 0.1f + 1) * T * D));
            } else {
                // Without a combo the share is read again at each refresh, so a score that changes
                // during the display moves the goal with it. With a combo the last share read
                // stays in use until the loop ends.
                T = ScoreShare(*h);
                from = static_cast<float>(std::max(0, h->dmgValue));
                to = T * D;
            }
            // dmgValue stays free of the factor S, which is applied to the text alone; storing the
            // scaled number would apply S again when the next display starts from it.
            h->dmgValue = Mathf::RoundToInt(Mathf::Lerp(from, to, h->dmgT));
            finalText = Core::AbbreviateDamage(Mathf::RoundToInt(S * static_cast<float>(h->dmgValue)));
            L::SetText(h->DamageLabels, finalText);
        }
        L::SetAlpha(h->DamageGlow, Mathf::Lerp(0.75f, c > 0 ? h->dmgGlowMin : 0.2f, h->dmgT));
        if (c > 0) {
            L::SetAlpha(h->FrameHighlight, Mathf::Lerp(1, 0.6f, h->dmgT));
            if (GameObject* o = L::ObjectOf(first))
                o->transform().SetLocalPosition(remembered + Vec3{0, 30 * Curve("BounceJump").Evaluate(h->dmgT), 0});
        } else {
            L::SetAlpha(h->FrameHighlight, Mathf::Lerp(0.75f, 0, h->dmgT));
            if (GameObject* o = L::ObjectOf(first))
                o->transform().SetLocalScale(1 + 0.75f * Curve("Blink").Evaluate(2 * h->dmgT));
        }
        ++frame;
        co_await Wait::NextFrame();
        // The slot or its Data may have gone during the wait, and the next pass reads both.
        h = self.Get();
        if (!h || !h->Data) co_return;
    }
    // The closing text is computed afresh, since the last refresh may be up to two frames old and
    // rests on interpolated values. T 10, D 5, combo 5 and S 2 give 150.
    T = ScoreShare(*h);
    const float D = static_cast<float>(h->Data->Damage());
    const float S = HeroData::XpDmgBonus() * LevelManager::DeckSizeModifier * static_cast<float>(h->ArenaBonus);
    const float factor = h->dmgCombo > 0 ? 1 + 0.1f * h->dmgCombo : 1.0f;
    L::SetText(h->DamageLabels, Core::AbbreviateDamage(Mathf::RoundToInt(T * D * factor * S)));
    if (GameObject* o = L::ObjectOf(first)) {
        // The scale is reset whatever the combo is now, because a display can begin with the blink
        // of no combo and end with the bounce of one.
        if (h->dmgCombo > 0) o->transform().SetLocalPosition(remembered);
        o->transform().SetLocalScale(1.0f);
    }
    L::SetAlpha(h->FrameHighlight, 0);
}

// Shows a new combo on the slot: the combo is stored first, then a running display is wound back
// or a new one started, so both cases read the new value. A combo of 0 or less updates the number
// but gives no sparkles or arrow. A paralyzed hero shows nothing.
void Hero::UpdateDamageFeedback(int combo) {
    if (IsParalyzed()) return;
    dmgCombo = static_cast<float>(combo);
    // The fade starts only from fully hidden, so quick repeated calls do not restart a fade that
    // is under way.
    if (L::AlphaOf(DamageFader) == 0) {
        L::CompleteTweens(DamageFader);
        L::AlphaTo(DamageFader, 1, 0.1f);
    }
    if (display_.IsRunning())
        dmgT = 0;
    else
        display_ = StartCoroutine(HeroSequences::Display(GetHandle<Hero>()));
    if (combo <= 0) return;
    const Handle<Widget> first = L::First(DamageLabels);
    CombatantFX::SetCurrentColor(ColorList::GetFontColor(TileType(), 1));
    CombatantFX::Animated(FX::SparklesColored, WorldOf(first, transform().Position()));
    if (GameObject* arrow = L::ObjectOf(Arrow)) {
        // The order matters: old tweens are completed before the new fade starts, and the later
        // kill is limited to the transform so that it leaves this fade running. The arrow then
        // goes back to its origin, so each rise starts from the same place.
        Tweens::Complete(arrow);
        L::AlphaFromTo(Arrow, 1, 0, 0.3f, Ease::InExpo);
        Tweens::Kill(arrow, false, TweenPart::Transform);
        arrow->transform().SetLocalPosition({0, 0, 0});
        Tweens::MoveLocalY(*arrow, 10, 0.3f);
    }
}

std::string Hero::MultiplierText(int counter) {
    char text[32];
    // Counter 3 gives 1.3x and 0 gives 1.0x, the same factor as HeroAttackPlan::DamageBonus.
    std::snprintf(text, sizeof text, "%.1fx", static_cast<double>(static_cast<float>(counter) / 10.0f + 1.0f));
    return text;
}

void Hero::ShowMultiplierFeedback(int counter) {
    L::SetText(MultiplierTopLabels, MultiplierText(counter));
    const Handle<Widget> first = L::First(MultiplierTopLabels);
    // An earlier fade is finished first, so that two fades do not drive the label at once.
    L::CompleteTweens(first);
    L::AlphaFromTo(first, 1, 0, 1, Ease::InExpo);
    L::Punch(L::ObjectOf(first), 1, 0.3f, 1, 1);
}

// ---- Attack ----

Routine Hero::Attack(HeroAttackPlan::AttackData attackData) {
    // Plays one hero's part of the plan: it waits for the slot's damage display, starts a strike
    // for each planned target, then waits until those strikes have given back their counts.
    const Handle<Hero> self = GetHandle<Hero>();
    const float duration = Tuning::HeroAttackDuration;
    L::Hold animating(HeroAnimationCounter);
    // The two counts end at different times: striking is released soon after the strikes start,
    // while animating lasts until the sequence ends.
    L::Hold striking(HeroAttackCounter);
    co_await Wait::NextFrame();
    while (self.Get() && self.Get()->_attackCounter != 0) co_await Wait::NextFrame();
    Hero* h = self.Get();
    if (!h) co_return;
    if (!h->IsParalyzed()) {
        Tweens::Complete(&h->gameObject(), TweenPart::Transform);
        Tweens::PunchScale(h->gameObject(), 0.3f, 0.35f, 1, 0.5f);
        L::SetAlpha(h->FrameHighlight, 1);
        L::AlphaTo(h->FrameHighlight, 0, 0.6f);
        co_await Wait::Seconds(duration * 0.2f);
        if (!(h = self.Get())) co_return;
        for (const auto& [enemy, damage] : attackData.AttackList) {
            const auto& kills = attackData.EnemiesToKill;
            // The kill comes from the plan, not from the enemy's present health, because hits by
            // other heroes may still be in flight.
            const bool kill = std::find(kills.begin(), kills.end(), enemy) != kills.end();
            // Each strike is a sequence of its own, so the hits of an attack-all hero fly
            // together. It gets its values by copy and does not depend on attackData.
            h->StartCoroutine(h->AttackEnemy(enemy, damage, kill, duration));
        }
    }
    // A paralyzed hero comes here directly: it strikes nothing but still passes through the
    // closing steps.
    co_await Wait::Seconds(duration * 0.1f);
    if (!(h = self.Get())) co_return;
    // With strikes started, this comes after 0.3 of the duration, and whoever waits on
    // HeroAttackCounter need not wait for the rest.
    striking.Release();
    L::SetAlpha(h->FrameHighlight, 0);
    h->transform().SetLocalScale(1.0f);
    h->HighlightHero(false);
    co_await Wait::NextFrame();
    while (self.Get() && self.Get()->_attackCounter != 0) co_await Wait::NextFrame();
    co_await Wait::Seconds(0.9f);
}

Routine Hero::AttackEnemy(Handle<Enemy> enemy, int damage, bool kill, float duration) {
    const Handle<Hero> self = GetHandle<Hero>();
    // Taken before the first exit, so Attack's closing wait covers the strike however it ends.
    HeroSequences::SlotHold strike(self);
    Enemy* e = enemy.Get();
    if (!e) co_return;
    const Enums::TileType type = TileType();
    GameObject* projectile = nullptr;
    // An inactive projectile counts as free. If all are in flight, the hit below still lands, only
    // without a flight.
    for (const Handle<GameObject>& p : projectiles)
        if (GameObject* o = p.Get(); o && !o->ActiveSelf()) {
            projectile = o;
            break;
        }
    if (projectile) {
        const Handle<GameObject> flying = projectile->GetHandle();
        // Kept as a fallback for the damage effect, should the enemy vanish during the flight.
        const Vec3 hit = e->HitPoint();
        if (e->Data() && e->Data()->TileType == type) CombatantFX::Multiplier(type, 2, hit);
        projectile->SetActive(true);
        TweenPtr flight = Tweens::Move(*projectile, hit, 0.25f)->SetEase(Ease::InExpo);
        projectile->transform().SetPosition(WorldOf(AttackIcon, transform().Position()));
        co_await Wait::Seconds(0.15f);
        BattleSound::PlayPitched(AudioConfig::Attack, Random::Range(0.95f, 1.2f), false, 0.65f);
        // The sound starts 0.15 s into the 0.25 s flight; this waits out the remainder.
        co_await L::Await(flight);
        CombatantFX::Animated(FX::Damage, (e = enemy.Get()) ? e->HitPoint() : hit);
        // Switching the projectile off is also what makes it free for the search above.
        if (GameObject* o = flying.Get()) o->SetActive(false);
    } else {
        Log::Warning("PROJ BUG");
    }
    // Both may have gone during the flight; without either one no damage is dealt or reported.
    Hero* h = self.Get();
    e = enemy.Get();
    if (!h || !e) co_return;
    if (Events* hub = Events::Instance().Get()) hub->BATTLE_DEAL_DAMAGE(enemy, type, damage);
    // The score is spent once a strike lands. Further strikes of the same colour find no entry,
    // which erase accepts, and their damage was fixed in the plan beforehand.
    BattleStatsProfile::TileScore.erase(type);
    h->SetHeroDamageForDataUpLoading(damage);
    e->StartCoroutine(e->GetHit(damage, kill));
    // Computed before the wait, since the enemy may be gone when the sparks appear.
    const Vec3 sparks = VectorX::AddOffsetX(-static_cast<float>(e->PictureWidth()), e->transform().Position());
    co_await Wait::Seconds(duration * 0.2f);
    CombatantFX::Animated(FX::Sparks, sparks);
    co_await Wait::Seconds(0.025f);
    if (!(h = self.Get())) co_return;
    // The next display then counts up from zero instead of from this turn's damage.
    h->dmgValue = 0;
    h->dmgT = 0;
    h->dmgCombo = 0;
}

}  // namespace qm
