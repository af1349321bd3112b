/*
 * Supplies the battle's combatants with a sprite sheet and builds their object trees in code.
 * Register lists sprite names and sizes, puts that list under the atlas names and hands BuildEnemy
 * to the template registry. BuildHero and BuildEnemy create nodes, sprites and labels under a
 * given root, then store handles to them in a Hero or Enemy component. Sprite names tie the two
 * halves together: a name given to Part has to be listed by AtlasSprites, and the sprite takes its
 * size from the sheet, so Register belongs before a build.
 */
#include "battle/combatants/CombatantArt.h"

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "battle/combatants/Enemy.h"
#include "battle/combatants/Hero.h"
#include "data/EnemyDB.h"
#include "data/EnemyData.h"
#include "data/Enums.h"
#include "data/HeroDB.h"
#include "data/HeroData.h"
#include "data/WhispData.h"
#include "platform/core/GameObject.h"
#include "platform/core/Templates.h"
#include "platform/tween/TweenPosition.h"
#include "platform/ui/BoxCollider2D.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/SpriteAnimation.h"
#include "platform/ui/SpriteAtlas.h"
#include "platform/ui/TweenColor.h"
#include "platform/ui/Widget.h"

namespace qm {

namespace {
using TT = Enums::TileType;

const TT kColours[] = {TT::Red, TT::Yellow, TT::Blue, TT::Purple, TT::Green};

// Changes A to Z alone and ignores the locale, which keeps the sprite names the same on any
// machine.
std::string Lower(std::string s) {
    for (char& c : s) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    return s;
}

// Collects the sheet from the hero and enemy databases plus fixed names. The order of entries
// matters to Register, which compares the list with the previous one position by position.
std::vector<SpriteData> AtlasSprites() {
    std::vector<SpriteData> sprites;
    std::set<std::string> seen;
    auto add = [&](std::string name, int w, int h, int border = 0) {
        // The first entry of a name wins: two enemies sharing a prefix yield one set of frames, in
        // the size of the one listed first.
        if (!seen.insert(name).second) return;
        SpriteData d;
        d.name = std::move(name);
        d.width = w;
        d.height = h;
        d.borderLeft = d.borderRight = border;
        sprites.push_back(std::move(d));
    };
    // Heroes.
    std::vector<std::string> prefixes{"Whisp"};
    for (const auto& heroes : {HeroDB::GetAllData(), HeroDB::GetAllData_Dark()})
        for (const auto& h : heroes)
            if (h) prefixes.push_back(h->Prefix);
    // Whisp heads the prefixes without coming from the hero lists, because BuildHero starts the
    // portrait on profile_Whisp.
    for (const std::string& p : prefixes) add("profile_" + p, 96, 96);
    for (TT colour : kColours) {
        const std::string c = Enums::ToString(colour);
        add(c + "_tileicon_00_null", 40, 34);
        // The border of 6 at the left and right leaves 76 of the 88 units to stretch when
        // BuildHero draws the bar sliced, so its end caps keep their shape.
        add("progress_bar_" + Lower(c), 88, 12, 6);
    }
    for (const char* dark : {"", "_dark"}) {
        add(std::string("HeroBg") + dark, 112, 112);
        add(std::string("HeroStars") + dark, 14, 14);
        add(std::string("HeroSixthStar") + dark, 14, 14);
    }
    for (const char* name : {"HeroSlotBorder", "HeroFrameHighlight", "HeroSkillGlow", "HeroSkillBorder",
                             "HeroSkillHighlight", "HeroDamageGlow", "HeroProjectile", "HeroProjectileGlow", "HeroArrow",
                             "HeroArrowGlow", "HeroMultiplierGlow", "HeroParalyze", "HeroArenaGlow", "HeroArenaGlowBorder",
                             "HeroBgGlow"})
        add(name, 112, 112);
    // Enemies.
    for (const auto& e : EnemyDB::GetAllEnemies()) {
        if (!e) continue;
        const bool boss = EnemyDB::IsInList(EnemyDB::BossList(), e->Type);
        // Bosses get larger frames; the same size holds for the normal and the dark set.
        const int size = boss ? 150 : 100;
        for (const char* dark : {"", "dark_"}) {
            // The dark marker goes in front of the prefix and the frame name behind it. A Prefix
            // of "x" gives x_idle_00 and dark_x_idle_00, twelve names per enemy in all.
            const std::string p = dark + e->Prefix;
            for (const char* frame : {"_idle_00", "_idle_01", "_attack_00", "_attack_01", "_skill_00", "_gethit"})
                add(p + frame, size, size);
        }
    }
    for (const char* name : {"EnemyHealthBar", "EnemyHealthBarBg"}) add(name, 80, 10);
    add("EnemyShadow", 100, 7);
    add("EnemyTurnArrow", 22, 22);
    add("EnemySelectionHighlight", 120, 30);
    add("EnemyStun", 60, 30);
    add("EnemyTombstone", 60, 70);
    add("EnemyTombstoneShadow", 60, 10);
    add("EnemyDarkFire", 100, 40);
    // Gives lotus_big_00 and lotus_small_00; the second is the sprite BuildEnemy puts on the lily
    // pad.
    for (const char* size : {"big_", "small_"}) add(std::string("lotus_") + size + "00", 120, 30);
    return sprites;
}

// The position is local to the parent, so moving the parent carries the child along.
GameObject* Child(GameObject& parent, const char* name, Vec3 position = {0, 0, 0}) {
    GameObject* o = GameObject::Create(name, &parent).Get();
    o->transform().SetLocalPosition(position);
    return o;
}

Sprite* Part(GameObject& parent, const char* name, const std::string& sprite, int depth, Vec3 position = {0, 0, 0}) {
    auto* s = Child(parent, name, position)->AddComponent<Sprite>();
    s->SetAtlas(CombatantArt::AtlasName);
    s->SetSpriteName(sprite);
    s->SetDepth(depth);
    // Comes after the atlas and name are set, because the size is taken from that sprite's entry.
    // Callers that want another size call SetDimensions on the result, as the 112-unit glow and
    // arrow sprites do.
    s->MakePixelPerfect();
    return s;
}

Label* Text(GameObject& parent, const char* name, int size, int depth, Vec3 position = {0, 0, 0}) {
    auto* l = Child(parent, name, position)->AddComponent<Label>();
    l->SetFontSize(size);
    l->SetDepth(depth);
    // The label grows with its text, so no width has to be chosen here.
    l->SetOverflow(Label::Overflow::ResizeFreely);
    return l;
}

template <class T>
Handle<T> H(T* t) {
    // A null pointer becomes an empty handle. The extra "template" keyword is needed because t has
    // a dependent type.
    return t ? t->template GetHandle<T>() : Handle<T>();
}
}  // namespace

void CombatantArt::Register() {
    std::vector<SpriteData> sprites = AtlasSprites();
    // Each battle registers the sheet as it loads: one that finds the very sheet it registered
    // last, with no reset of the atlases since, leaves the five atlases as they are (looking
    // every sprite up in each again costs a loading frame its budget).
    static std::vector<SpriteData> registered;
    // The largest possible value stands for "not registered yet", so the first call goes on to
    // register.
    static unsigned long long registeredAtReset = ~0ull;
    auto same = [](const SpriteData& a, const SpriteData& b) {
        return a.name == b.name && a.width == b.width && a.height == b.height && a.borderLeft == b.borderLeft &&
               a.borderBottom == b.borderBottom && a.borderRight == b.borderRight && a.borderTop == b.borderTop &&
               a.imagePath == b.imagePath;
    };
    // The reset count is checked first, as a reset drops the atlases even if the list is
    // unchanged. The four-iterator form of equal also reports lists of different length as
    // different, without reading past the shorter one.
    if (registeredAtReset != SpriteAtlas::Resets() ||
        !std::equal(sprites.begin(), sprites.end(), registered.begin(), registered.end(), same)) {
        SpriteAtlas* sheet = SpriteAtlas::Register(AtlasName, sprites);
        // The boss, dark-book and arena enemies draw from atlases of their own, which the
        // battle looks up by these names; the placeholder art is the same sheet under each name,
        // which the resources make the combatants' atlas itself (registered once), else it is
        // registered under each name.
        for (const char* atlas : {"Atlases/BossAtlas", "Atlases/DarkBossAtlas", "Atlases/DarkPointAtlas", "ArenaAtlas"})
            if (SpriteAtlas::Get(atlas) != sheet) SpriteAtlas::Register(atlas, sprites);
        // The list is moved away after its last use; the loop above still needs it for the
        // atlases.
        registered = std::move(sprites);
        registeredAtReset = SpriteAtlas::Resets();
    }
    // Runs on every call, including those that leave the atlases as they are.
    Templates::Register(EnemyTemplatePath, BuildEnemy);
}

// Expects a root without these parts and adds the widget, the children and the Hero component to
// it. Depth decides what covers what, not the order of creation: the skill glow at 9 lies behind
// the background at 10, and the projectile at 31 lies in front of the rest.
void CombatantArt::BuildHero(GameObject& root) {
    auto* fader = root.AddComponent<Widget>();
    fader->SetDimensions(112, 112);
    Sprite* bg = Part(root, "HeroBg", "HeroBg", 10);
    Sprite* bgGlow = Part(bg->gameObject(), "BgGlow", "HeroBgGlow", 11);
    bgGlow->gameObject().SetActive(false);
    Sprite* border = Part(root, "SlotBorder", "HeroSlotBorder", 12);
    Sprite* portrait = Part(root, "HeroSprite", "profile_Whisp", 13, {0, 8, 0});
    Sprite* frame = Part(root, "FrameHighlight", "HeroFrameHighlight", 14);
    Sprite* icon = Part(root, "AttackIcon", "Red_tileicon_00_null", 15, {-40, 40, 0});
    Sprite* stars = Part(root, "Stars", "HeroStars", 15, {0, -44, 0});
    Sprite* sixth = Part(root, "SixthStar", "HeroSixthStar", 15, {44, -44, 0});
    Sprite* bar = Part(root, "ProgressBar", "progress_bar_red", 16, {0, -60, 0});
    bar->SetType(Sprite::Type::Sliced);
    Sprite* skillGlow = Part(root, "SkillGlow", "HeroSkillGlow", 9);
    // The charged skill's glow and border show only once the skill is charged.
    auto* skillFader = Child(root, "SkillGlowFader")->AddComponent<Widget>();
    // Alpha 0 on the parent widget hides the border below it while the objects stay active, so a
    // fade needs just this one value.
    skillFader->SetAlpha(0);
    Sprite* skillBorder = Part(skillFader->gameObject(), "SkillBorder", "HeroSkillBorder", 17);
    Sprite* skillHighlight = Part(root, "SkillHighlight", "HeroSkillHighlight", 18);
    auto* damageFader = Child(root, "DamageFader", {0, 70, 0})->AddComponent<Widget>();
    Sprite* damageGlow = Part(damageFader->gameObject(), "DamageGlow", "HeroDamageGlow", 19);
    damageGlow->SetDimensions(90, 40);
    Label* damage = Text(damageFader->gameObject(), "DamageLabel", 30, 21);
    // The same label again, one depth lower and shifted by (2, -2), which gives the number a drop
    // shadow. Both go into DamageLabels, so their texts have to be kept equal.
    Label* damageBack = Text(damageFader->gameObject(), "DamageLabelBack", 30, 20, {2, -2, 0});
    Sprite* arrow = Part(damageFader->gameObject(), "Arrow", "HeroArrow", 22, {0, 0, 0});
    arrow->SetDimensions(20, 20);
    Sprite* arrowGlow = Part(arrow->gameObject(), "ArrowGlow", "HeroArrowGlow", 21);
    arrowGlow->SetDimensions(30, 30);
    // An empty node carries the glow and the sprite, so moving it moves both.
    GameObject* projectile = Child(root, "Projectile");
    Sprite* projectileGlow = Part(*projectile, "ProjectileGlow", "HeroProjectileGlow", 30);
    projectileGlow->SetDimensions(40, 40);
    Sprite* projectileSprite = Part(*projectile, "ProjectileSprite", "HeroProjectile", 31);
    projectileSprite->SetDimensions(24, 24);
    Sprite* multiplierGlow = Part(root, "MultiplierTopGlow", "HeroMultiplierGlow", 23, {0, 100, 0});
    multiplierGlow->SetDimensions(80, 30);
    Label* multiplier = Text(root, "MultiplierTopLabel", 26, 24, {0, 100, 0});
    auto* paralyze = Child(root, "ParalyzeNode")->AddComponent<Widget>();
    Part(paralyze->gameObject(), "ParalyzeIcon", "HeroParalyze", 25);
    Label* paralyzeLabel = Text(paralyze->gameObject(), "ParalyzeLabel", 36, 26);
    // Switched off through the widget's object, which takes the icon and label with it.
    paralyze->gameObject().SetActive(false);
    // The arena bonus shows only in the arena, where the set-up colours it.
    Sprite* arenaGlow = Part(root, "ArenaBonusGlow", "HeroArenaGlow", 27, {40, 40, 0});
    arenaGlow->SetDimensions(40, 24);
    arenaGlow->SetAlpha(0);
    Sprite* arenaBorder = Part(root, "ArenaBonusGlowBorder", "HeroArenaGlowBorder", 9);
    arenaBorder->SetAlpha(0);
    Label* arenaLabel = Text(root, "ArenaBonusLabel", 20, 28, {40, 40, 0});
    arenaLabel->gameObject().SetActive(false);

    // Added once the parts exist. The links are set here by handle, so Hero does not depend on the
    // node names; a new part needs its own line below.
    auto* hero = root.AddComponent<Hero>();
    hero->Fader = H<Widget>(fader);
    hero->HeroSprite = H(portrait);
    hero->HeroBg = H(bg);
    hero->SkillHighlight = H(skillHighlight);
    hero->ProgressBar = H(bar);
    hero->SlotBorder = H(border);
    hero->FrameHighlight = H(frame);
    hero->AttackIcon = H(icon);
    hero->Stars = H(stars);
    hero->SixthStar = H(sixth);
    hero->DamageLabels = {H(damage), H(damageBack)};
    hero->DamageFader = H(damageFader);
    hero->DamageGlow = H(damageGlow);
    hero->ProjectileSprite = H(projectileSprite);
    hero->ProjectileGlow = H(projectileGlow);
    hero->Projectile = projectile->GetHandle();
    hero->Arrow = H(arrow);
    hero->ArrowGlow = H(arrowGlow);
    hero->MultiplierTopLabels = {H(multiplier)};
    hero->MultiplierTopGlow = H(multiplierGlow);
    hero->SkillGlowFader = H(skillFader);
    hero->SkillGlow = H(skillGlow);
    hero->SkillBorder = H(skillBorder);
    hero->ParalyzeNode = H(paralyze);
    hero->ParalyzeLabels = {H(paralyzeLabel)};
    hero->ArenaBonusLabels = {H(arenaLabel)};
    hero->ArenaBonusGlow = H(arenaGlow);
    hero->ArenaBonusGlowBorder = H(arenaBorder);
}

// Builds an enemy whose origin is the lower right corner of its picture, so the body extends to
// negative x. That is why parts centred on the body sit at x = -50, half of a 100-wide picture.
void CombatantArt::BuildEnemy(GameObject& root) {
    auto* area = root.AddComponent<BoxCollider2D>();
    area->SetSize({100, 100});
    // Centred at (-50, 50) with a size of 100, the touch area covers x from -100 to 0 and y from 0
    // to 100, the same square as a 100-unit picture.
    area->SetOffset({-50, 50});
    // The attack frames shift OffsetNode; the idle wobble moves the node below it, so the two
    // never overwrite each other.
    GameObject* offset = Child(root, "OffsetNode");
    GameObject* wobble = Child(*offset, "Wobble");
    GameObject* shadowGroup = Child(*wobble, "ShadowGroup");
    Sprite* shadow = Part(*shadowGroup, "Shadow", "EnemyShadow", 1);
    shadow->SetRawPivot(Pivot::Bottom);
    // Starts on the shadow's sprite, a name the sheet is sure to hold. The bottom right pivot
    // keeps the feet in place when a larger boss frame is set.
    Sprite* picture = Part(*wobble, "EnemySprite", "EnemyShadow", 3);
    picture->SetRawPivot(Pivot::BottomRight);
    picture->gameObject().AddComponent<SpriteAnimation>();
    auto* shaker = wobble->AddComponent<TweenPosition>();
    shaker->SetFrom({0, 0, 0});
    // The wobble lifts the picture by 2 units and back, 0.8 s each way. The shadow hangs under the
    // same node and moves with it.
    shaker->SetTo({0, 2, 0});
    shaker->SetDuration(0.8f);
    shaker->SetStyle(TweenStyle::PingPong);
    GameObject* hit = Child(root, "HitArea");
    Sprite* highlight = Part(root, "SelectionHighlight", "EnemySelectionHighlight", 0, {-50, 0, 0});
    highlight->gameObject().SetActive(false);
    // The set-up puts the HUD at (-w, 2h) and the health bar group at x = -w, keeping its
    // height: the bar sits just above a 100-high picture, the countdown at its right end.
    auto* hud = Child(root, "EnemyHUD")->AddComponent<Widget>();
    GameObject* barGroup = Child(root, "HealthBarGroup", {-100, 108, 0});
    Sprite* barBg = Part(*barGroup, "HealthBarBg", "EnemyHealthBarBg", 4);
    // The left pivot puts the bar's left end at the group's x, so 80 units run from -100 to -20.
    // At y = 108 and 10 high it spans 103 to 113, just clear of the picture.
    barBg->SetRawPivot(Pivot::Left);
    Sprite* bar = Part(*barGroup, "HealthBar", "EnemyHealthBar", 5);
    bar->SetRawPivot(Pivot::Left);
    // A filled sprite is shortened by its fill amount, so the health can drop without changing the
    // bar's width.
    bar->SetType(Sprite::Type::Filled);
    // Relative to the HUD: for a 100 by 100 picture the set-up puts that at (-100, 200), so the
    // countdown lands at (-8, 108), level with the health bar and right of its end at -20.
    GameObject* countdown = Child(hud->gameObject(), "Countdown", {92, -92, 0});
    Sprite* arrow = Part(*countdown, "AttackTurnArrow", "EnemyTurnArrow", 6);
    auto* blinker = arrow->gameObject().AddComponent<TweenColor>();
    blinker->SetFrom({1, 1, 1, 1});
    blinker->SetTo({1, 1, 1, 0.3f});
    blinker->SetDuration(0.3f);
    blinker->SetStyle(TweenStyle::PingPong);
    // Stays off until the arrow has to blink; once enabled it swings the alpha between 1 and 0.3.
    blinker->SetEnabled(false);
    Label* turn = Text(*countdown, "AttackTurnLabel", 20, 7);
    GameObject* turnNode = Child(hud->gameObject(), "AttackTurnNode");
    GameObject* alarm = Child(hud->gameObject(), "AttackAlarmNode");
    alarm->SetActive(false);
    Label* damage = Text(root, "DamageCounterLabel", 34, 20, {-50, 100, 0});
    GameObject* stunNode = Child(root, "StunNode");
    Sprite* stun = Part(*stunNode, "StunSprite", "EnemyStun", 8);
    // Hiding the node hides the sprite in it, and StunNode and StunSprite are handed over
    // separately.
    stunNode->SetActive(false);
    Sprite* pad = Part(root, "LilyPad", "lotus_small_00", 0, {-50, 0, 0});
    auto* padFrames = pad->gameObject().AddComponent<SpriteAnimation>();
    pad->gameObject().SetActive(false);
    GameObject* fire = Child(root, "DarkFire", {-50, 0, 0});
    Part(*fire, "DarkFireSprite", "EnemyDarkFire", 2);
    fire->SetActive(false);
    Sprite* tomb = Part(root, "Tombstone", "EnemyTombstone", 9);
    // A child of the tombstone, so it is shown and hidden with it, one depth behind.
    Sprite* tombShadow = Part(tomb->gameObject(), "TombstoneShadow", "EnemyTombstoneShadow", 8);
    tomb->gameObject().SetActive(false);

    auto* enemy = root.AddComponent<Enemy>();
    enemy->EnemySprite = H(picture);
    enemy->HitArea = hit->GetHandle();
    enemy->EnemyHUD = H(hud);
    enemy->HealthBarSprite = H(bar);
    enemy->Shadow = H(shadow);
    enemy->AttackTurnLabel = H(turn);
    enemy->AttackTurnArrow = H(arrow);
    enemy->AttackTurnBlinker = H(blinker);
    enemy->EnemyShaker = H(shaker);
    enemy->AttackTurnNode = turnNode->GetHandle();
    enemy->AttackAlarmNode = alarm->GetHandle();
    enemy->DamageCounterLabel = H(damage);
    enemy->SelectionHighlight = H(highlight);
    enemy->StunSprite = H(stun);
    enemy->StunNode = stunNode->GetHandle();
    enemy->OffsetNode = offset->GetHandle();
    // This handle refers to the pad's frame animation, not its sprite; the object to switch on is
    // reached through it.
    enemy->LilyPad = H(padFrames);
    enemy->DarkFire = fire->GetHandle();
    enemy->Tombstone = H(tomb);
    enemy->TombstoneShadow = H(tombShadow);
}

}  // namespace qm
