/*
 * Runs one enemy slot through a battle: InitEnemy resets the slot and fills it from the enemy's
 * table row, AnimateEnemyEntrance slides it in, GetHit takes damage, and OnEnemyKilled retires it.
 * Hub events drive the countdown and the death while the slot is enabled. Two class-wide counters
 * tie the sequences together: EnemyAnimationCounter is held during hits, and
 * Hero::HeroAttackCounter while a damage label counts up. Coroutines look the slot up again by
 * handle after each wait, because it may be gone by then.
 */
#include "battle/combatants/Enemy.h"

#include <algorithm>

#include "battle/effects/BattleSound.h"
#include "battle/combatants/CombatantFX.h"
#include "battle/combatants/CombatantLooks.h"
#include "battle/board/GameManager.h"
#include "battle/combatants/Hero.h"
#include "battle/flow/LevelManager.h"
#include "battle/board/SelectionManager.h"
#include "data/ColorList.h"
#include "data/EnemyDB.h"
#include "data/EnemyData.h"
#include "data/LevelData.h"
#include "data/Tuning.h"
#include "platform/core/CopyMap.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Mathf.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/tween/TweenPosition.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/SpriteAnimation.h"
#include "platform/ui/TweenColor.h"
#include "profile/UserProfile.h"
#include "shell/audio/AudioConfig.h"
#include "shell/util/Core.h"
#include "shell/state/Events.h"
#include "shell/state/StateManager.h"

namespace qm {

// The enemy slot's timed sequences, each reaching the slot by handle.
class EnemySequences {
public:
    static Routine DamageLabel(Handle<Enemy> self);
    static Routine Flash(Handle<Enemy> self);
};

namespace {
using L = CombatantLooks;
using ET = Enums::EnemyType;

// The countdown and the health bar are reached as the parents of their arrow and bar sprites, so
// moving those sprites in the hierarchy changes what gets shown and placed.
GameObject* ParentOf(const Handle<Sprite>& s) {
    Sprite* sprite = s.Get();
    return sprite ? sprite->gameObject().Parent() : nullptr;
}

void Show(const Handle<GameObject>& o, bool shown) {
    if (GameObject* g = o.Get()) g->SetActive(shown);
}
}  // namespace

Enemy::Enemy() {
    shadowAlpha = 0.2f;
    IdleFPS = 8;
    AttackFPS = 14;
    shadowHeightDefault = 7;
    darkPrefix.clear();
    // A negative turn means that no countdown has been set yet; SetAttackTurn then adds the slot's
    // place in battle.
    _attackTurn = -1;
}

// Turns the references copied from the template into the copy's own parts. A new handle field has
// to be added here too, or the copy would go on pointing at the original's object.
void Enemy::RemapReferences(const CopyMap& map) {
    Cloneable<Enemy, FrameAnimator>::RemapReferences(map);
    for (Handle<Sprite>* s : {&EnemySprite, &HealthBarSprite, &Shadow, &AttackTurnArrow, &SelectionHighlight,
                              &StunSprite, &Tombstone, &TombstoneShadow})
        map.RemapInPlace(*s);
    for (Handle<GameObject>* o : {&HitArea, &AttackTurnNode, &AttackAlarmNode, &StunNode, &OffsetNode, &DarkFire})
        map.RemapInPlace(*o);
    map.RemapInPlace(EnemyHUD);
    map.RemapInPlace(AttackTurnLabel);
    map.RemapInPlace(DamageCounterLabel);
    map.RemapInPlace(AttackTurnBlinker);
    map.RemapInPlace(EnemyShaker);
    map.RemapInPlace(LilyPad);
    // A copy runs and subscribes nothing of the original's.
    label_ = RoutineHandle();
    flash_ = RoutineHandle();
    // Must be cleared, or Subscribe would take the copy as already subscribed and return early.
    subscribed_ = false;
    tombstoneLanded_ = false;
}

// ---- Hub and first frame ----

void Enemy::Subscribe(bool on) {
    Events* hub = Events::Instance().Get();
    // The flag stops a repeated enable from adding the handlers twice. With no hub the flag stays
    // as it was, so a later enable tries again.
    if (!hub || on == subscribed_) return;
    if (on) {
        hub->On_Enemy_Killed.Add(this, &Enemy::OnEnemyKilled);
        hub->On_Enemy_Attack.Add(this, &Enemy::OnEnemyAttack);
        hub->On_Move_Finish.Add(this, &Enemy::OnMoveFinish);
    } else {
        hub->On_Enemy_Killed.Remove(this, &Enemy::OnEnemyKilled);
        hub->On_Enemy_Attack.Remove(this, &Enemy::OnEnemyAttack);
        hub->On_Move_Finish.Remove(this, &Enemy::OnMoveFinish);
    }
    subscribed_ = on;
}

void Enemy::OnEnable() { Subscribe(true); }

void Enemy::OnDisable() { Subscribe(false); }

void Enemy::Start() { Setup(); }

// Puts the slot in its resting look before any enemy data is needed. The animation counter belongs
// to the whole class, so clearing it here also drops the counts held by other slots' running hits.
void Enemy::Setup() {
    if (Sprite* t = Tombstone.Get()) t->gameObject().SetActive(false);
    EnemyAnimationCounter = 0;
    if (Label* l = DamageCounterLabel.Get()) l->SetAlpha(0);
    if (Sprite* s = SelectionHighlight.Get()) s->gameObject().SetActive(false);
    Show(StunNode, false);
    stuned = false;
}

// ---- Properties ----

void Enemy::SetHealth(int value) {
    // The inner max keeps the upper bound from falling below 0, which std::clamp does not allow.
    // _hCap must be set before this call, or the health is cut to the old cap.
    _health = std::clamp(value, 0, std::max(0, _hCap));
    if (!_enemyData) return;
    if (Sprite* bar = HealthBarSprite.Get()) {
        // A health of 30 with a cap of 120 fills a quarter of the bar; a cap of 0 shows an empty
        // bar instead of dividing by zero.
        bar->SetFillAmount(_hCap > 0 ? static_cast<float>(_health) / static_cast<float>(_hCap) : 0.0f);
        bar->SetAlpha(1);
    }
}

void Enemy::SetAttackTurn(int value) {
    if (!_enemyData) {
        Log::Warning("_enemyData IS NULL!!!");
        return;
    }
    // The first countdown after a reset is staggered by the slot's place: pace 3 at place 1 starts
    // at 4. Later calls add nothing, as _attackTurn is no longer negative.
    const int offset = _attackTurn < 0 ? PositionInBattle : 0;
    // Counting down past 1 starts the countdown over: a call with 0 at pace 3 sets 3.
    if (value <= 0) value = _enemyData->AttackPace;
    _attackTurn = value + offset;
    if (TweenColor* blinker = AttackTurnBlinker.Get()) blinker->SetEnabled(value == 1);
    const Color c = IndicatorColor(_attackTurn);
    L::SetColour(AttackTurnArrow, c);
    L::SetColour(AttackTurnLabel, c);
    if (Label* l = AttackTurnLabel.Get()) l->SetText(std::to_string(_attackTurn));
}

bool Enemy::IsBoss() const { return EnemyDB::IsInList(EnemyDB::BossList(), EnemyType); }

// The tint at rest, which depends on the wave. Code that recolours the sprite for a moment goes
// back to this and not to plain white.
Color Enemy::EnemyColor() const { return LevelManager::IsLastWave() ? NightColor : Color::White(); }

bool Enemy::IsBoardAttacker() const { return EnemyDB::IsInList(EnemyDB::BoardAttackerList(), EnemyType); }
bool Enemy::IsHealer() const { return EnemyDB::IsInList(EnemyDB::HealerList(), EnemyType); }
bool Enemy::IsStinger() const { return EnemyDB::IsInList(EnemyDB::StingerList(), EnemyType); }
bool Enemy::IsBiter() const { return EnemyDB::IsInList(EnemyDB::BiterList(), EnemyType); }
bool Enemy::IsParalyzer() const { return EnemyDB::IsInList(EnemyDB::ParalyzerList(), EnemyType); }
bool Enemy::HasSkillAnimation() const { return EnemyDB::IsInList(EnemyDB::HasSkillAnimationList(), EnemyType); }

// Falls back to the slot's own position when there is no hit area.
Vec3 Enemy::HitPoint() const {
    if (GameObject* o = HitArea.Get()) return o->transform().Position();
    return transform().Position();
}

int Enemy::PictureWidth() const {
    const Sprite* s = EnemySprite.Get();
    return s ? s->Width() : 0;
}

// 0 is drawn fully transparent, 1 and 2 have their own colours, and other values, negative ones
// included, take the normal colour.
Color Enemy::IndicatorColor(int value) {
    switch (value) {
        case 0: return Color::Clear();
        case 1: return ColorList::AttackTurnDanger;
        case 2: return ColorList::AttackTurnWarning;
        default: return ColorList::AttackTurnNormal;
    }
}

void Enemy::SetFramesPlaying(bool playing) {
    if (SpriteAnimation* anim = spriteAnimation()) {
        if (playing)
            anim->Play();
        else
            anim->Pause();
    }
}

void Enemy::SetWobble(bool on) {
    if (TweenPosition* shaker = EnemyShaker.Get()) shaker->SetEnabled(on);
}

// ---- Set-up ----

void Enemy::ResetEnemy() {
    deathRow = false;
    if (Sprite* s = SelectionHighlight.Get()) s->gameObject().SetActive(false);
    gameObject().SetActive(true);
    Active = true;
    if (GameObject* countdown = ParentOf(AttackTurnArrow)) countdown->SetActive(true);
    if (GameObject* bar = ParentOf(HealthBarSprite)) bar->SetActive(true);
    L::SetColour(EnemySprite, EnemyColor());
    SetWobble(true);
    EnemyAnimationCounter = 0;
    L::SetShown(EnemyHUD, true);
    // Marks the countdown as unset, so that the next SetAttackTurn adds the place offset again.
    _attackTurn = -1;
    dmgT = 0;
    _damageCounter = 0;
    stuned = false;
    Show(StunNode, false);
    // An enemy set up while the game is already running lets the first finished move pass without
    // counting down; see OnMoveFinish.
    firstsy = GameManager::GameHasStarted;
    // Goes in front of the row's prefix for both the idle frames and the hit face, so it has to be
    // set before either name is built.
    darkPrefix = StateManager::IsDarkBattle() ? "dark_" : "";
    if (StateManager::IsDarkBattle()) Show(DarkFire, true);
}

// Fills the slot for one enemy. The order matters: the reset comes first, then type and row, which
// IsBoss, SetHealth and SetAttackTurn read, then the stats, and last the layout, which needs the
// size of the new picture. An unknown type returns before anything is changed.
void Enemy::InitEnemy(ET type, Vec3 pos, const LevelData& level, int slotIndex) {
    std::shared_ptr<EnemyData> row = EnemyDB::GetEnemyData(type);
    if (!row) {
        Log::Error("ENEMY DATA IS NULL. ERROR: LA732");
        return;
    }
    index = slotIndex;
    ResetEnemy();
    EnemyType = type;
    _enemyData = row;
    const bool dark = StateManager::IsDarkBattle();
    const bool arena = StateManager::IsArenaBattle();
    const bool boss = IsBoss();

    // ResetEnemy has just lit the fire for every dark battle; bosses go without it.
    if (dark && boss) Show(DarkFire, false);
    // Bosses outside the arena use the boss atlas, in dark battles too. Other dark enemies use the
    // dark atlas, and the rest keep the atlas the sprite already has. An empty atlas name only
    // logs a warning.
    if (boss && !arena) {
        if (LevelManager::BossAtlas.empty())
            Log::Warning("ENEMY SPRITE ERROR: BOSS ATLAS IS NULL!");
        else if (Sprite* s = EnemySprite.Get())
            s->SetAtlas(LevelManager::BossAtlas);
    } else if (dark) {
        if (LevelManager::DarkPointAtlas.empty())
            Log::Warning("ENEMY SPRITE ERROR: DarkPointAtlas ATLAS IS NULL!");
        else if (Sprite* s = EnemySprite.Get())
            s->SetAtlas(LevelManager::DarkPointAtlas);
    }
    L::SetColour(SelectionHighlight, ColorList::GetFontColor(row->TileType, 1));

    if (!arena && !dark)
        dropAlternativeCoins = false;
    else
        dropAlternativeCoins = boss || Random::Value() < (dark ? Tuning::DarkCoinsDropOdds : Tuning::ArenaCoinsDropOdds);

    // Stats scaled by the level's place in the book, its boosts and the diagonal option.
    const int g = arena ? 0 : level.GlobalIndex;
    // Both stats grow in a straight line with g. With a buff of 0.1, for example, a base of 100 at
    // g = 10 becomes 0.1 * 1000 + 100 = 200. In the arena g is 0, which leaves the base value.
    const float hpBuff = dark ? Tuning::EnemyHPLevelBuff_Dark : Tuning::EnemyHPLevelBuff;
    const float atkBuff = dark ? Tuning::EnemyATKLevelBuff_Dark : Tuning::EnemyATKLevelBuff;
    _hCap = Mathf::TruncToInt(hpBuff * static_cast<float>(row->HealthCap * g) + static_cast<float>(row->HealthCap));
    damage = Mathf::TruncToInt(atkBuff * static_cast<float>(row->Damage * g) + static_cast<float>(row->Damage));
    const bool diagonals = UserProfile::IsDiagonals();
    const float D = diagonals ? Tuning::DiagonalEnemyBuff_Damage : 1.0f;
    const float H = diagonals ? Tuning::DiagonalEnemyBuff_HP : 1.0f;
    // The boosts apply to the already truncated stat and are then rounded, so changing the order
    // can shift results by a point.
    damage = Mathf::RoundToInt(D * (level.AttackBoost * static_cast<float>(damage)));
    _hCap = Mathf::RoundToInt(H * (level.HealthBoost * static_cast<float>(_hCap)));
    // Starts at full health; this has to follow the last change to _hCap.
    SetHealth(_hCap);

    // The first call sets the staggered start. In later waves, and on every third level (index 2,
    // 5, 8...) that is not a boss level, the second call takes one turn off, by then without the
    // offset.
    SetAttackTurn(row->AttackPace);
    if (LevelManager::currentWaveIndex > 0 ||
        ((LevelManager::CurrentLevelIndex + 1) % 3 == 0 && !LevelManager::IsBossLevel))
        SetAttackTurn(AttackTurn() - 1);

    SetupFrameAnimator(darkPrefix + row->Prefix, IdleFPS, true);

    // Layout around the picture.
    int w = 0, h = 0;
    if (Sprite* s = EnemySprite.Get()) {
        // The first frame is put on before measuring, so that w and h belong to this enemy and not
        // to the picture shown before.
        if (SpriteAnimation* anim = spriteAnimation(); anim && !anim->Frames().empty())
            s->SetSpriteName(anim->Frames().front());
        s->MakePixelPerfect();
        w = s->Width();
        h = s->Height();
    }
    // The shadow and the highlight are laid out again now that the picture has its new size.
    if (Sprite* s = Shadow.Get()) s->UpdateAnchors();
    if (Sprite* s = SelectionHighlight.Get()) s->UpdateAnchors();
    const float fw = static_cast<float>(w), fh = static_cast<float>(h);
    if (GameObject* hit = HitArea.Get()) hit->transform().SetLocalPosition({-fw, fh, 0});
    // The resting place, moved right by half the picture's width less 12, in whole numbers: w =
    // 101 gives 44.
    OriginalLocalPos = pos + Vec3{static_cast<float>((w - 12) / 2), 0, 0};
    // The slot waits 700 to the right of pos until AnimateEnemyEntrance brings it to
    // OriginalLocalPos.
    transform().SetLocalPosition(pos + Vec3{700, 0, 0});
    L::SetAlpha(EnemyHUD, 1);
    if (GameObject* hud = L::ObjectOf(EnemyHUD)) hud->transform().SetLocalPosition({-fw, 2 * fh, 0});
    if (GameObject* bar = ParentOf(HealthBarSprite)) {
        const Vec3 p = bar->transform().LocalPosition();
        bar->transform().SetLocalPosition({-fw, p.y, p.z});
    }
    if (GameObject* stun = L::ObjectOf(StunSprite)) stun->transform().SetLocalPosition({static_cast<float>(-w / 2), fh, 0});
    if (Sprite* shadow = Shadow.Get()) {
        // A tween left on the shadow would otherwise go on changing it after the values set below.
        Tweens::Kill(&shadow->gameObject());
        shadow->SetAlpha(shadowAlpha);
        GameObject* group = shadow->gameObject().Parent();
        const auto& specs = EnemyDB::ShadowSpecs();
        if (auto it = specs.find(row->Type); it != specs.end()) {
            const EnemyDB::ShadowSpec& r = it->second;
            // A 0 in the spec means use the default: with w = 100 the width becomes 56, and the
            // height shadowHeightDefault. A type with no spec gets w + 6, here 106.
            shadow->SetDimensions(r.width != 0 ? r.width : w / 2 + 6, r.height != 0 ? r.height : shadowHeightDefault);
            if (group) group->transform().SetLocalPosition({static_cast<float>(-w / 2 + r.x), static_cast<float>(r.y), 0});
        } else {
            shadow->SetDimensions(w + 6, shadowHeightDefault);
            if (group) group->transform().SetLocalPosition({static_cast<float>(-w / 2), 0, 0});
        }
    }

    skillTime = Random::Value() < 0.5f;

    if (StateManager::IsCampaignBattle() && LevelManager::CurrentStage == Enums::StageType::Swamp) {
        // The pad goes by the type that GetEnemyTypeOriginal returns, so variants that share a
        // base are treated alike.
        const ET base = EnemyDB::GetEnemyTypeOriginal(type);
        const bool onPad = base == ET::Snail || base == ET::Croc || base == ET::Frog || base == ET::Boss_Snail ||
                           base == ET::Boss_Croc || base == ET::Boss_Frog;
        if (SpriteAnimation* pad = LilyPad.Get()) {
            pad->gameObject().SetActive(onPad);
            if (onPad) pad->SetNamePrefix(std::string("lotus_") + (boss ? "big_" : "small_"));
        }
    }
}

// Slides the slot from where it stands to OriginalLocalPos in about 0.6 seconds, after the delay.
// InitEnemy must have run first, as it sets both ends of the path.
Routine Enemy::AnimateEnemyEntrance(float delay) {
    const Handle<Enemy> self = GetHandle<Enemy>();
    if (delay > 0) co_await Wait::Seconds(delay);
    Enemy* e = self.Get();
    if (!e) co_return;
    if (TweenPosition* shaker = e->EnemyShaker.Get()) {
        shaker->SetEnabled(true);
        shaker->Restart();
    }
    if (SpriteAnimation* anim = e->spriteAnimation()) {
        anim->ResetToBeginning();
        anim->Play();
    }
    BattleSound::Play(AudioConfig::Jump);
    const Vec3 start = e->transform().LocalPosition();
    float t = 0;
    while (t <= 1) {
        if (!(e = self.Get())) co_return;
        t += Time::DeltaTime() / 0.6f;
        // Capping t at 1 makes the last step land exactly on the target, even when a long frame
        // carries t past the end.
        const float k = L::EaseOutQuad(std::min(t, 1.0f));
        e->transform().SetLocalPosition(start + (e->OriginalLocalPos - start) * k);
        co_await Wait::NextFrame();
    }
}

// ---- Hits ----

Routine Enemy::GetHit(int hitDamage, bool kill) {
    const Handle<Enemy> self = GetHandle<Enemy>();
    // Counts this hit as a running animation until the routine ends, however it ends; the damage
    // label of an active enemy can keep counting meanwhile.
    L::Hold animating(EnemyAnimationCounter);
    // Stays set until the next reset, so that an earlier, weaker hit that ends later does not
    // start the idle frames of a dying enemy.
    if (kill && !deathRow) deathRow = true;
    SetHealth(Health() - hitDamage);
    ShowDamageLabel(hitDamage);
    SetWobble(false);
    SetFramesPlaying(false);
    co_await Wait::NextFrame();
    Enemy* e = self.Get();
    if (!e) co_return;
    e->ShowDamagedFace();
    CombatantFX::ShakeCamera(3, 0.4f);
    e->FlashWhite();
    co_await Wait::Seconds(kill ? 0.2f : 0.5f);
    if (!(e = self.Get())) co_return;
    e->SetWobble(true);
    e->transform().SetLocalScale(1.0f);
    if (kill) {
        if (e->Health() > 0) Log::Warning("ENEMY NOT DED: " + Enums::ToString(e->EnemyType));
        if (Events* hub = Events::Instance().Get()) hub->BATTLE_KILL_ENEMY(self);
    } else if (!e->stuned && !e->deathRow) {
        e->SetFramesPlaying(true);
    }
}

void Enemy::ShowDamagedFace() {
    if (!_enemyData) return;
    L::SetSpriteName(EnemySprite, darkPrefix + _enemyData->Prefix + "_gethit", true);
}

// Bleaches the sprite for three frames, then puts back the wave's tint. The count is in frames, so
// the flash is shorter at a higher frame rate.
Routine EnemySequences::Flash(Handle<Enemy> self) {
    if (Enemy* e = self.Get()) L::SetColour(e->EnemySprite, ColorList::Bleach());
    for (int i = 0; i < 3; ++i) co_await Wait::NextFrame();
    if (Enemy* e = self.Get()) L::SetColour(e->EnemySprite, e->EnemyColor());
}

void Enemy::FlashWhite() { flash_ = StartCoroutine(EnemySequences::Flash(GetHandle<Enemy>())); }

void Enemy::ShowDamageLabel(int hitDamage) {
    dmgT = 0;
    // Hits that land during the count are added to one total: 30 followed by 20 counts on to 50.
    // Resetting dmgT gives the larger total fresh time, and only one label routine runs at once.
    _damageCounter += hitDamage;
    if (!label_.IsRunning()) label_ = StartCoroutine(EnemySequences::DamageLabel(GetHandle<Enemy>()));
}

Routine EnemySequences::DamageLabel(Handle<Enemy> self) {
    Enemy* e = self.Get();
    if (!e) co_return;
    // The bars and the countdown make way for the number; they come back at the end if the enemy
    // is still active.
    L::SetAlpha(e->EnemyHUD, 0);
    // Keeps the hero attack counter above 0 while the number climbs, so whatever waits for that
    // counter waits for the label too.
    L::Hold counting(Hero::HeroAttackCounter);
    const float step = 0.35f;
    int shown = 0;
    e->dmgT = 0;
    const Handle<Widget> label = e->DamageCounterLabel;
    if (GameObject* o = L::ObjectOf(label)) {
        Tweens::Complete(o);
        L::AlphaTo(label, 1, 0.1f, Ease::OutQuart);
        // Limited to the transform tweens, so that the fade-in started just above keeps running.
        Tweens::Kill(o, false, TweenPart::Transform);
        o->transform().SetLocalPosition({0, 0, 0});
        Tweens::PunchScale(*o, 0.7f, 0.5f, 10, 1);
        Tweens::MoveLocalY(*o, 30, 0.1f);
    }
    // Ends when the total is reached, or once the time is up and no enemy animation is counted. A
    // hit resets dmgT from outside, which prolongs the loop.
    while (shown != e->_damageCounter && (e->dmgT <= 1 || (e->Active && Enemy::EnemyAnimationCounter != 0))) {
        e->dmgT += Time::DeltaTime() / step;
        // Each step starts from the number already shown, so a new hit never sends it back to 0.
        // With a total of 100, dmgT = 0.5 shows 25, and the next frame at 0.6 shows 25 + 75 * 0.36
        // = 52.
        shown = Mathf::RoundToInt(Mathf::Lerp(static_cast<float>(shown), static_cast<float>(e->_damageCounter),
                                              L::EaseInQuad(e->dmgT)));
        if (Label* l = e->DamageCounterLabel.Get()) l->SetText(Core::AbbreviateDamage(shown));
        co_await Wait::NextFrame();
        if (!(e = self.Get())) co_return;
    }
    // Has to be released before the wait below, which would otherwise wait for this routine's own
    // count and never end.
    counting.Release();
    if (Label* l = e->DamageCounterLabel.Get()) {
        // The loop can stop on time short of the total, so the exact sum is written before the
        // fade.
        l->SetText(Core::AbbreviateDamage(e->_damageCounter));
        Tweens::Kill(&l->gameObject());
        L::AlphaTo(label, 0, 0.6f, Ease::InExpo);
        Tweens::MoveLocalY(l->gameObject(), 90, 0.6f)->SetEase(Ease::InQuint);
    }
    auto settled = Wait::Until([] { return Hero::HeroAttackCounter <= 0; });
    co_await settled;
    if (!(e = self.Get())) co_return;
    e->dmgT = 0;
    e->_damageCounter = 0;
    // Forgets the finished run, so that the next hit starts a new label.
    e->label_ = RoutineHandle();
    if (e->Active) L::SetAlpha(e->EnemyHUD, 1);
}

// ---- Moves, stun, kill and tap ----

void Enemy::OnMoveFinish() {
    if (!Active) return;
    // Uses up the free move given by ResetEnemy; each later move takes one turn off.
    if (firstsy)
        firstsy = false;
    else
        SetAttackTurn(AttackTurn() - 1);
    // A stun lasts until the next finished move, which also brings back the HUD and the idle
    // frames.
    if (!stuned) return;
    Show(StunNode, false);
    stuned = false;
    L::SetShown(EnemyHUD, true);
    // Running tweens are finished first, so that an older colour tween does not compete with the
    // fade from white.
    L::CompleteTweens(EnemySprite);
    L::ColourFromTo(EnemySprite, ColorList::Bleach(), EnemyColor(), 0.1f);
    SetFramesPlaying(true);
}

void Enemy::StunEnemy() {
    // The extra turn makes up for the one that the next finished move takes: a countdown of 2 goes
    // to 3 and back to 2.
    SetAttackTurn(AttackTurn() + 1);
    L::SetShown(EnemyHUD, false);
    stuned = true;
    Show(StunNode, true);
}

void Enemy::OnEnemyKilled(Handle<Enemy> enemy) {
    // Every subscribed slot hears of every kill, so each one picks out its own.
    if (enemy.Get() != this) return;
    // Cleared first, so that from here on the slot ignores taps and finished moves.
    Active = false;
    auto& dead = LevelManager::DeadEnemies;
    const Handle<Enemy> self = GetHandle<Enemy>();
    if (std::find(dead.begin(), dead.end(), self) != dead.end())
        Log::Warning("ENEMY ALREADY DEAD: " + Enums::ToString(EnemyType));
    else
        dead.push_back(self);
    if (Sprite* s = SelectionHighlight.Get()) s->gameObject().SetActive(false);
    StartCoroutine(PerformEnemyDeath());
    Show(StunNode, false);
    // A dead enemy must not stay the chosen target; a target on another slot is left alone.
    if (LevelManager::TargetedEnemy.Get() == this) LevelManager::TargetedEnemy.Reset();
}

// Tapping an enemy makes it the only target, taking the highlight off the one before; tapping the
// target again clears it. Taps do nothing while selection is blocked, in boss time, or on an empty
// or inactive slot.
void Enemy::OnClick() {
    if (SelectionManager::SelectionIsBlocked() || !_enemyData || LevelManager::IsBossTime() || !Active) return;
    BattleSound::Play(AudioConfig::Click);
    Enemy* previous = LevelManager::TargetedEnemy.Get();
    if (previous != this) {
        if (previous)
            if (Sprite* s = previous->SelectionHighlight.Get()) s->gameObject().SetActive(false);
        LevelManager::TargetedEnemy = GetHandle<Enemy>();
        if (Sprite* s = SelectionHighlight.Get()) {
            s->gameObject().SetActive(true);
            // Finishing the last punch first lets the new one start from the resting scale, so
            // quick taps do not add up.
            Tweens::Complete(&s->gameObject());
            Tweens::PunchScale(s->gameObject(), 0.3f, 0.3f, 10, 1);
        }
    } else {
        LevelManager::TargetedEnemy.Reset();
        if (Sprite* s = SelectionHighlight.Get()) s->gameObject().SetActive(false);
    }
}

}  // namespace qm
