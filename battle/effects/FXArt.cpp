/*
 * Supplies the placeholder sprites and object templates of the pooled battle effects and creates
 * the manager that uses them. Register fills the atlases and files builder functions under
 * template names; a builder receives a root object, adds its children and stores handles to them
 * in the effect's component. The enemy and hero data must be loaded before Register, since the
 * collection atlas takes sprite names from them. The templates and the manager refer to atlases by
 * the same name constants, so what one registers the other finds.
 */
#include "battle/effects/FXArt.h"

#include <string>
#include <vector>

#include "battle/effects/AnimatedFXobj.h"
#include "battle/effects/CollectionFXobj.h"
#include "battle/effects/DamageFXobj.h"
#include "battle/effects/MultiplierFXobj.h"
#include "battle/effects/TextFXobj.h"
#include "battle/effects/UI_CollectFeedback.h"
#include "battle/effects/FXManager.h"
#include "battle/combatants/Fairy.h"
#include "data/EnemyDB.h"
#include "data/HeroDB.h"
#include "data/HeroData.h"
#include "platform/core/GameObject.h"
#include "platform/core/Templates.h"
#include "platform/tween/TweenPosition.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/SpriteAnimation.h"
#include "platform/ui/SpriteAtlas.h"
#include "shell/util/PunchScaleHelp.h"

namespace qm {

namespace {
// Frames per effect, numbered 00 to 07.
constexpr int kFrames = 8;

void Add(std::vector<SpriteData>& sprites, std::string name, int w, int h) {
    SpriteData d;
    d.name = std::move(name);
    d.width = w;
    d.height = h;
    sprites.push_back(std::move(d));
}

// Builds names such as "splash_fx_03" from "splash", "fx" and 3. The zero is fixed text, so i must
// stay between 0 and 9; 10 would give "_010".
std::string Frame(const std::string& prefix, const char* type, int i) {
    return prefix + "_" + type + "_0" + std::to_string(i);
}

std::vector<SpriteData> EffectFrames() {
    std::vector<SpriteData> sprites;
    // An effect's Prefix has to be in this list for its frames to exist. The 17 prefixes with 8
    // frames each make 136 sprites.
    for (const char* prefix : {"splash", "damage", "sparks", "poof", "puffs", "red_slash", "plin", "death", "E00_slime",
                               "slash", "mage_hit", "lightning", "SpikedBall", "heal", "sparkles", "sprinkles",
                               "enemy_hit"})
        for (int i = 0; i < kFrames; ++i) Add(sprites, Frame(prefix, "fx", i), 48, 48);
    return sprites;
}

std::vector<SpriteData> CollectionSprites() {
    std::vector<SpriteData> sprites;
    for (const char* coin : {"CoinIconUIbig", "CoinIconUIbig_dark"}) Add(sprites, coin, 40, 40);
    for (const char* icon : {"skull_coin", "CoinIconUI3_1.5x", "CoinIconUI3_1.5x_dark", "icon_gems", "icon_xp",
                             "icon_energy"})
        Add(sprites, icon, 36, 36);
    // Each colour adds 14 sprites: one skill icon, three tile icons and ten special icons, the
    // last numbered 1 to 5 with and without "_on", as in "tile_icon_special_Red3_on".
    for (const char* colour : {"Red", "Yellow", "Blue", "Purple", "Green", "Pink"}) {
        const std::string c = colour;
        Add(sprites, "Skill_" + c, 46, 46);
        for (const char* suffix : {"", "_off", "_on"}) Add(sprites, c + "_tileicon_00" + suffix, 40, 34);
        for (int n = 1; n < 6; ++n)
            for (const char* suffix : {"", "_on"}) Add(sprites, "tile_icon_special_" + c + std::to_string(n) + suffix, 46, 38);
    }
    // Bubbles of every enemy kind and the token and figurine icons of every hero loaded.
    for (const auto& enemy : EnemyDB::GetAllEnemies())
        if (enemy) Add(sprites, enemy->Prefix + "_bubble", 44, 44);
    // The light and dark hero lists are walked alike. A prefix found in both is added twice, with
    // the same sizes each time.
    for (const auto& heroes : {HeroDB::GetAllData(), HeroDB::GetAllData_Dark()})
        for (const auto& hero : heroes) {
            if (!hero) continue;
            Add(sprites, "token_" + hero->Prefix, 40, 40);
            Add(sprites, "fig_" + hero->Prefix, 40, 48);
        }
    // The glow is shared by the collection, damage, multiplier and text templates, so changing its
    // size here affects all four.
    Add(sprites, "FXGlow", 64, 64);
    Add(sprites, "FXShadow", 36, 12);
    return sprites;
}

std::vector<SpriteData> FairySprites() {
    std::vector<SpriteData> sprites;
    // The idle run has 4 frames and the attack run 6, both counted from 00.
    for (int i = 0; i < 4; ++i) Add(sprites, Frame("Fairy", "idle", i), 56, 64);
    for (int i = 0; i < 6; ++i) Add(sprites, Frame("Fairy", "attack", i), 64, 64);
    Add(sprites, "FairyGlow", 80, 80);
    return sprites;
}

// Adds a child sprite at the parent's origin. MakePixelPerfect comes last because it sizes the
// widget from the atlas and sprite set before it.
Sprite* Part(GameObject& parent, const char* name, const char* atlas, const char* sprite, int depth) {
    GameObject* o = GameObject::Create(name, &parent).Get();
    auto* s = o->AddComponent<Sprite>();
    s->SetAtlas(atlas);
    s->SetSpriteName(sprite);
    s->SetDepth(depth);
    s->MakePixelPerfect();
    return s;
}

void BuildAnimatedFX(GameObject& root) {
    // The first splash frame only gives the sprite a valid picture and a size of 48 by 48; the
    // frames shown in play depend on the effect's Prefix.
    Sprite* texture = Part(root, "Texture", FXArt::AdditiveAtlas, "splash_fx_00", 110);
    auto* frames = texture->gameObject().AddComponent<SpriteAnimation>();
    // One pass through the frames and then stop, since these effects are short bursts. The rate
    // equals the default Speed of AnimatedFXobj.
    frames->loop = false;
    frames->framesPerSecond = 20;
    auto* fx = root.AddComponent<AnimatedFXobj>();
    fx->texture = texture->GetHandle<Sprite>();
}

void BuildCollectionFX(GameObject& root) {
    // Depths 120 to 122 keep the shadow under the glow and the glow under the icon.
    Sprite* shadow = Part(root, "Shadow", FXArt::CollectionAtlas, "FXShadow", 120);
    Sprite* glow = Part(root, "Glow", FXArt::CollectionAtlas, "FXGlow", 121);
    Sprite* icon = Part(root, "Icon", FXArt::CollectionAtlas, "CoinIconUIbig", 122);
    auto* c = root.AddComponent<CollectionFXobj>();
    c->Shadow = shadow->GetHandle<Sprite>();
    c->Glow = glow->GetHandle<Sprite>();
    c->Icon = icon->GetHandle<Sprite>();
}

// Shared label set-up; a template that needs another font size sets it afterwards, as BuildTextFX
// does.
Label* Text(GameObject& parent, const char* name, int depth, Vec3 offset) {
    GameObject* o = GameObject::Create(name, &parent).Get();
    o->transform().SetLocalPosition(offset);
    auto* l = o->AddComponent<Label>();
    l->SetFontSize(36);
    l->SetDepth(depth);
    return l;
}

// The front label of a number or text punches through its punch component.
Label* PunchedText(GameObject& parent, const char* name, int depth, Vec3 offset) {
    Label* l = Text(parent, name, depth, offset);
    l->gameObject().AddComponent<PunchScaleHelp>();
    return l;
}

void BuildDamageFX(GameObject& root) {
    Sprite* glow = Part(root, "Glow", FXArt::CollectionAtlas, "FXGlow", 140);
    auto* d = root.AddComponent<DamageFXobj>();
    // The front label must come first, because index 0 is taken as the front one. The back label
    // lies 3 lower and one depth behind, which makes it a drop shadow, and it has no punch
    // component of its own.
    d->DamageFXlabels = {PunchedText(root, "Front", 142, {0, 0, 0})->GetHandle<Label>(),
                         Text(root, "Back", 141, {0, -3, 0})->GetHandle<Label>()};
    d->Glow = glow->GetHandle<Sprite>();
}

// The label and its glow sit in one child ("Drift"), which drifts sideways while the
// object rises.
void BuildMultiplierFX(GameObject& root) {
    // This widget draws nothing itself; its alpha fades the glow and both labels below it
    // together.
    auto* fade = root.AddComponent<Widget>();
    // With sideways movement on the child and the rise on the root, the two motions never write to
    // the same transform.
    GameObject& drift = *GameObject::Create("Drift", &root).Get();
    Sprite* glow = Part(drift, "Glow", FXArt::CollectionAtlas, "FXGlow", 140);
    auto* m = root.AddComponent<MultiplierFXobj>();
    m->feedbackAlpha = fade->GetHandle<Widget>();
    m->feedbackGlow = glow->GetHandle<Sprite>();
    m->feedbackLabel = {PunchedText(drift, "Front", 142, {0, 0, 0})->GetHandle<Label>(),
                        Text(drift, "Back", 141, {0, -3, 0})->GetHandle<Label>()};
}

// Twice the size that Text gives a label.
constexpr int kBannerFontSize = 72;

void BuildTextFX(GameObject& root) {
    auto* fade = root.AddComponent<Widget>();
    Sprite* glow = Part(root, "Glow", FXArt::CollectionAtlas, "FXGlow", 150);
    auto* t = root.AddComponent<TextFXobj>();
    t->Alpha = fade->GetHandle<Widget>();
    // Neither layer gets a punch component here, unlike the front labels of the damage and
    // multiplier templates.
    t->TextFXlabels = {Text(root, "Front", 152, {0, 0, 0})->GetHandle<Label>(),
                       Text(root, "Back", 151, {0, -4, 0})->GetHandle<Label>()};
    // A letter is as wide as its character and drawn from its left edge, so the word lays out
    // letter by letter; banners are read across the board, so they are large.
    for (const Handle<Label>& l : t->TextFXlabels) {
        // Lets the label's width follow its text instead of a fixed box.
        l.Get()->SetOverflow(Label::Overflow::ResizeFreely);
        l.Get()->SetPivot(Pivot::Left);
        l.Get()->SetFontSize(kBannerFontSize);
    }
    t->Glow = glow->GetHandle<Sprite>();
    // The fade and the movement have separate curves, both taken from the shared named set, so one
    // can be retimed without the other.
    t->AlphaCurve = AnimationCurve::Named("TextAlpha");
    t->MoveCurve = AnimationCurve::Named("TextMove");
}

void BuildFairy(GameObject& root) {
    Sprite* glow = Part(root, "Glow", FXArt::FairyAtlas, "FairyGlow", 130);
    Sprite* body = Part(root, "Sprite", FXArt::FairyAtlas, "Fairy_idle_00", 131);
    // The speed comes from Fairy's own constant, so the template starts at the idle rate.
    body->gameObject().AddComponent<SpriteAnimation>()->framesPerSecond = Fairy::IdleFPS;
    // The bob drives the root's own local position, swinging between y 0 and 8. A lasting offset
    // therefore belongs on a parent or in the tween's two ends, or the tween would overwrite it.
    auto* bob = root.AddComponent<TweenPosition>();
    bob->SetFrom({0, 0, 0});
    bob->SetTo({0, 8, 0});
    bob->SetStyle(TweenStyle::PingPong);
    auto* fairy = root.AddComponent<Fairy>();
    fairy->sprite = body->GetHandle<Sprite>();
    fairy->glow = glow->GetHandle<Sprite>();
    // The fairy keeps a handle to the tween so that it can control the bob.
    fairy->idleTween = bob->GetHandle<TweenPosition>();
}
}  // namespace

void FXArt::Register() {
    const std::vector<SpriteData> frames = EffectFrames();
    // The point and restaurant atlases show the additive sheet: registered once when the
    // resources make them that atlas under other names.
    SpriteAtlas* sheet = SpriteAtlas::Register(AdditiveAtlas, frames);
    // A name that already resolves to this sheet is skipped; one that resolves to something else,
    // or to nothing, gets its own atlas with the same frames.
    for (const char* atlas : {PointAtlas, RestaurantAtlas})
        if (SpriteAtlas::Get(atlas) != sheet) SpriteAtlas::Register(atlas, frames);
    SpriteAtlas::Register(CollectionAtlas, CollectionSprites());
    SpriteAtlas::Register(FairyAtlas, FairySprites());
    // The key is the pooling folder followed by the manager's template name, and the two must
    // match what the pool asks for. The builder is passed as a function and is not run here.
    Templates::Register(std::string(PoolingHelper::kTemplateFolder) + FXManager::AnimatedFXTemplate, BuildAnimatedFX);
    Templates::Register(std::string(PoolingHelper::kTemplateFolder) + FXManager::CollectionTemplate, BuildCollectionFX);
    Templates::Register(std::string(PoolingHelper::kTemplateFolder) + FXManager::MultiplierTemplate, BuildMultiplierFX);
    Templates::Register(std::string(PoolingHelper::kTemplateFolder) + FXManager::DamageTemplate, BuildDamageFX);
    Templates::Register(std::string(PoolingHelper::kTemplateFolder) + FXManager::TextTemplate, BuildTextFX);
    Templates::Register(std::string(PoolingHelper::kTemplateFolder) + FXManager::FeedbackTemplate,
                        UI_CollectFeedback::BuildTemplate);
    // Filed under its name as it stands, without the pooling folder in front.
    Templates::Register(FairyTemplate, BuildFairy);
}

FXManager* FXArt::CreateManager(GameObject* parent, GameObject* cameraShaker) {
    GameObject* o = GameObject::Create("FXManager", parent).Get();
    // The nest is a child of the manager's object, so it goes when the manager goes.
    GameObject* nest = GameObject::Create("FxNest", o).Get();
    auto* fx = o->AddComponent<FXManager>();
    fx->FxNest = nest->GetHandle();
    // Without a shaker of its own the manager shakes the parent. If both are null, the handle
    // stays unset.
    GameObject* shaker = cameraShaker ? cameraShaker : parent;
    if (shaker) fx->CameraShakerTransform = shaker->GetHandle();
    // These are the names Register uses, so the manager finds the frames whether the three are one
    // atlas or several.
    fx->pointAtlas = PointAtlas;
    fx->additiveAtlas = AdditiveAtlas;
    fx->restaurantAtlas = RestaurantAtlas;
    return fx;
}

}  // namespace qm
