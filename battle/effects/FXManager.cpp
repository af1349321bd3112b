/*
 * Plays sprite-sheet effects from a pool, shakes the camera and flashes a struck sprite. A request
 * is noted, then a free object is taken and a coroutine activates it, applies the settings of its
 * type, polls until the frames have run and deactivates it, which gives it back. The greeting list
 * filled in Awake sets the size of the text pool built in Start, so the two must run in that
 * order. The coroutines keep handles and resolve them again after a wait, because a scene object
 * can be destroyed in between.
 */
#include "battle/effects/FXManager.h"

#include <cmath>
#include <optional>

#include "battle/effects/AnimatedFXobj.h"
#include "battle/effects/AnimationList.h"
#include "battle/effects/CollectionFXobj.h"
#include "battle/effects/DamageFXobj.h"
#include "battle/effects/MultiplierFXobj.h"
#include "battle/effects/TextFXobj.h"
#include "battle/effects/UI_CollectFeedback.h"
#include "battle/combatants/Hero.h"
#include "battle/board/Tile.h"
#include "data/ColorList.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Mathf.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/SpriteAnimation.h"
#include "platform/ui/WidgetTweens.h"

namespace qm {

namespace {
using FX = Enums::AnimatedFXtype;

// The handle sits inside a function so that it is constructed on first use, whatever the order in
// which other statics are set up.
Handle<FXManager>& Slot() {
    static Handle<FXManager> instance;
    return instance;
}

// The engine's standard yellow.
constexpr Color Yellow{1, 0.92f, 0.016f, 1};

Color WithAlpha(Color c, float a) {
    c.a = a;
    return c;
}

// One row of the effect table: what a type sets (an empty optional leaves the value).
struct FxSettings {
    std::optional<std::string> prefix;
    std::optional<int> speed;
    std::optional<float> scale;
    std::optional<Color> colour;
    // Takes effect only together with a colour; without one the sprite's colour and alpha both
    // stay as they were.
    std::optional<float> alpha;
    bool additive = true;
};

Color HeroHighlight(float alpha) { return ColorList::GetHighlightColor(Hero::LastType, alpha); }

// Builds the row afresh on each call, because some rows read CurrentColor, Hero::LastType or
// Tile::LastType; a cached table would freeze those colours at their first values.
FxSettings SettingsOf(FX type) {
    const Color white = Color::White();
    auto row = [](const char* prefix, std::optional<int> speed, float scale, std::optional<Color> colour,
                  std::optional<float> alpha, bool additive) {
        FxSettings s;
        s.prefix = prefix;
        s.speed = speed;
        s.scale = scale;
        s.colour = colour;
        s.alpha = alpha;
        s.additive = additive;
        return s;
    };
    constexpr bool A = true, P = false;
    const std::nullopt_t none = std::nullopt;
    switch (type) {
        case FX::Splash: return row("splash", 20, 3, white, 0.25f, A);
        case FX::Damage: return row("damage", 20, 2, ColorList::DamageTint, 0.7f, A);
        case FX::Sparks: return row("sparks", 20, 1, HeroHighlight(0.5f), none, A);
        case FX::Poof: return row("poof", 18, 2, white, 0.8f, P);
        case FX::SmokePuffs: return row("puffs", 16, 2.5f, white, 0.5f, P);
        case FX::GiantPuff: return row("puffs", 24, 8, white, 0.3f, P);
        case FX::BigSlash: return row("red_slash", 16, 4, white, 0.5f, A);
        case FX::Plin: return row("plin", 24, 1.7f, white, 0.7f, A);
        case FX::PlinMild: return row("plin", 32, 2, ColorList::GetFontColor(Enums::TileType::Purple, 0.3f), none, A);
        case FX::SpecialPlin: return row("plin", 24, 3, white, none, A);
        case FX::BigPoof: return row("poof", 16, 4, white, none, P);
        case FX::BigPoofSoft: return row("poof", 32, 4, white, 0.3f, P);
        case FX::Death: return row("death", 18, 2, white, 0.5f, A);
        case FX::BlobSlime: return row("E00_slime", 60, 2, white, 0.9f, P);
        case FX::TinySpell: return row("death", 20, 1, Yellow * 0.5f, none, A);
        case FX::CoinBling: return row("plin", 20, 1.6f, Yellow * 0.7f, none, A);
        case FX::LootBling:
            return row("plin", 20, 0.7f, ColorList::GetFontColor(Enums::TileType::Yellow, 1) * 2.0f, none, A);
        // The one plin row that is not additive, so ApplyAtlas gives it the point atlas, or the
        // restaurant atlas in the village.
        case FX::TileBling: return row("plin", 20, 1.6f, ColorList::GetFontColor(Tile::LastType, 1), none, P);
        case FX::TilePoof: return row("poof", 18, 2, white, 0.6f, P);
        case FX::NewPuff: return row("puffs", 12, 3, ColorList::GetFontColor(Tile::LastType, 0.5f), none, P);
        case FX::Slash: return row("slash", 30, 2, HeroHighlight(1), none, A);
        case FX::MageHit: return row("mage_hit", 20, 2.5f, HeroHighlight(1), none, A);
        case FX::SpearHit: return row("red_slash", 30, 2, ColorList::GetFontColor(Hero::LastType, 1), none, A);
        case FX::Lightning: return row("lightning", 9, 3, HeroHighlight(1), none, A);
        // Halfway between the highlight and white: a channel of 0.4 becomes (0.4 + 1) * 0.5 = 0.7.
        case FX::LightningFast: return row("lightning", 16, 2.5f, (HeroHighlight(1) + white) * 0.5f, none, A);
        // No speed is set, so the object keeps the Speed it already carries.
        case FX::SpikedBall: return row("SpikedBall", none, 2, white, 1.0f, P);
        case FX::Heal: return row("heal", 10, 2, white, none, A);
        case FX::Sparkles: return row("sparkles", 8, 4, white, 0.7f, A);
        case FX::SparklesTall: return row("sprinkles", 8, 4, white, 0.5f, A);
        case FX::SparklesTallBig: return row("sprinkles", 6, 7, white, 0.7f, A);
        case FX::SparklesColored: return row("sparkles", 16, 2, FXManager::CurrentColor, none, A);
        case FX::SparklesColoredSmall: return row("sparkles", 20, 1.5f, FXManager::CurrentColor, none, A);
        case FX::SparklesTiny: return row("sparkles", 12, 1.5f, white, 0.7f, A);
        case FX::EnemyAttack: return row("enemy_hit", 14, 2.5f, HeroHighlight(1), 0.5f, A);
        default: return FxSettings{};  // None, Ground and any other value: nothing but the atlas
    }
}
}  // namespace

Handle<FXManager> FXManager::Instance() { return Slot(); }

void FXManager::ShowSprite(const Handle<Sprite>& sprite, const std::string& name) {
    if (Sprite* s = sprite.Get()) {
        // The name has to be set first, because the native size is taken from the sprite shown at
        // that moment.
        s->SetSpriteName(name);
        s->MakePixelPerfect();
    }
}

void FXManager::DeactivateIcon(const Handle<CollectionFXobj>& obj) {
    if (CollectionFXobj* o = obj.Get()) o->gameObject().SetActive(false);
}

void FXManager::Awake() {
    Slot() = GetHandle<FXManager>();
    // Cleared first so that a second Awake cannot double the list, which would also double the
    // text pool.
    FeedbackList.clear();
    FeedbackList.push_back("match_feedback");
    for (int i = 2; i <= 23; ++i) FeedbackList.push_back("match_feedback" + std::to_string(i));
}

void FXManager::OnDestroy() {
    // A new scene's manager may already have registered itself when the old one is destroyed; the
    // comparison keeps the old one from wiping the new one's entry.
    if (Slot().Get() == this || Slot().IsNull()) Slot().Reset();
}

void FXManager::Start() {
    // The counter is static and outlives the scene, so a new manager starts it again from zero.
    FlyingFigCounter = 0;
    // Without a nest the pooled objects go under the manager's own object.
    GameObject* nest = FxNest.Get() ? FxNest.Get() : &gameObject();
    if (!VillageInScene) {
        MultiplierFXPool = CreatePool<MultiplierFXobj>(MultiplierTemplate, nest, MultiplierFXPoolSize);
        DamageFXPool = CreatePool<DamageFXobj>(DamageTemplate, nest, DamageFXPoolSize);
        TextFXPool = CreatePool<TextFXobj>(TextTemplate, nest, static_cast<int>(FeedbackList.size()));
    }
    if (VillageInScene) FeedbackFXPool = CreatePool<UI_CollectFeedback>(FeedbackTemplate, nest, FeedbackFXPoolSize);
    CollectionPool = CreatePool<CollectionFXobj>(CollectionTemplate, nest, CollectionPoolSize);
    AnimatedFXPool = CreatePool<AnimatedFXobj>(AnimatedFXTemplate, nest, AnimatedFXPoolSize);
}

void FXManager::Reset() {
    Store().clear();
    CurrentColor = Color::White();
    FigData.reset();
    FlyingFigCounter = 0;
    direction = false;
}

std::vector<FXManager::Request>& FXManager::Store() {
    static std::vector<Request> requests;
    return requests;
}

void FXManager::Note(Request r) {
    auto& s = Store();
    // The 513th request finds 512 entries, drops the oldest 256 and leaves 257. Erasing in blocks
    // means the remaining entries are not shifted on each call.
    if (s.size() >= 512) s.erase(s.begin(), s.begin() + 256);
    s.push_back(r);
}

// ---------------------------------------------------------------------------------------
// Sprite-sheet effects

void FXManager::ShowAnimatedFX(Enums::AnimatedFXtype type, Vec3 position) {
    // Noted before the manager is looked up, so a request is recorded even when no manager exists
    // to play it.
    Note({type, position, Enums::TileType::None, 0, Time::Now()});
    if (FXManager* fx = Instance().Get()) fx->PlayAnimatedFX(type, position);
}

void FXManager::PlayAnimatedFX(Enums::AnimatedFXtype type, Vec3 position) {
    AnimatedFXobj* obj = FindPoolObj(&AnimatedFXPool);
    if (!obj) {
        Log::Error("THIS POOL IS BROKEN: AnimatedFXobj");
        return;
    }
    // Remembered for StopAnimatedFX, which therefore reaches just the latest effect; those started
    // earlier run to their end.
    lastAnimatedObj_ = obj->GetHandle<AnimatedFXobj>();
    lastAnimatedFX_ = StartCoroutine(AnimatedFXSequence(lastAnimatedObj_, type, position));
}

Routine FXManager::AnimatedFXSequence(Handle<AnimatedFXobj> handle, Enums::AnimatedFXtype type, Vec3 position) {
    AnimatedFXobj* obj = handle.Get();
    if (!obj) co_return;
    // Activation is what marks the object as taken: while it is inactive, another pool lookup may
    // return it.
    obj->gameObject().SetActive(true);
    obj->transform().SetPosition(position);
    // Must come before AnimateFrames, which is handed the Prefix and Speed that this call writes.
    UpdateByType(type, *obj);
    obj->AnimateFrames(obj->Prefix, FrameAnimator::AnimationType::FX, obj->Speed);
    // The first look at IsPlaying comes a frame after the start, so even an effect whose frames
    // are not running stays active for one frame.
    co_await Wait::NextFrame();
    while (true) {
        // Resolved again on each pass, since a pointer kept across the wait would dangle if the
        // object had been destroyed.
        obj = handle.Get();
        if (!obj) co_return;
        SpriteAnimation* frames = obj->spriteAnimation();
        // A missing animation counts as finished, so the object goes back to the pool instead of
        // being held for good.
        if (!frames || !frames->IsPlaying()) break;
        co_await Wait::NextFrame();
    }
    obj->gameObject().SetActive(false);
}

// Nothing here reserves the object: it is still inactive, so the caller has to activate it before
// the next lookup or may be given the same one again.
AnimatedFXobj* FXManager::GetAnimatedFXobj(Enums::AnimatedFXtype type) {
    AnimatedFXobj* obj = FindPoolObj(&AnimatedFXPool);
    if (!obj) {
        Log::Error("THIS POOL IS BROKEN: AnimatedFXobj");
        return nullptr;
    }
    if (type != FX::None) UpdateByType(type, *obj);
    return obj;
}

void FXManager::UpdateByType(Enums::AnimatedFXtype type, AnimatedFXobj& obj) {
    const FxSettings s = SettingsOf(type);
    if (s.prefix) obj.Prefix = *s.prefix;
    if (s.speed) obj.Speed = *s.speed;
    if (s.scale) obj.Scale = *s.scale;
    // Prefix, Speed and Scale are already stored by now, so an object without a sprite still gets
    // them.
    Sprite* texture = obj.texture.Get();
    if (!texture) return;
    // A separate alpha replaces the one in the colour: Damage uses its tint at 0.7, while Sparks
    // has no alpha of its own and keeps the 0.5 passed to HeroHighlight.
    if (s.colour) texture->SetColor(s.alpha ? WithAlpha(*s.colour, *s.alpha) : *s.colour);
    // The scale goes on the sprite's parent, leaving the sprite's own transform alone. It is
    // applied even when the row sets none, using the Scale the object already has.
    if (GameObject* parent = texture->gameObject().Parent()) parent->transform().SetLocalScale(obj.Scale);
    ApplyAtlas(*texture, s.additive);
}

// Atlas and depth change together: 110 for additive, 65 for the restaurant and 45 for the point
// atlas. A sprite already on the additive or point atlas it needs is left untouched, depth
// included.
void FXManager::ApplyAtlas(Sprite& texture, bool additive) {
    if (additive) {
        if (texture.AtlasName() == additiveAtlas) return;
        texture.SetAtlas(additiveAtlas);
        texture.SetDepth(110);
    } else if (VillageInScene) {
        texture.SetAtlas(restaurantAtlas);
        texture.SetDepth(65);
    } else if (texture.AtlasName() != pointAtlas) {
        texture.SetAtlas(pointAtlas);
        texture.SetDepth(45);
    }
}

void FXManager::StopAnimatedFX() {
    Log::Error(std::string("StopAnimatedFX  ") + (lastAnimatedFX_ ? "True" : "False"));
    StopCoroutine(lastAnimatedFX_);
    lastAnimatedFX_ = RoutineHandle();
    // The stopped effect would otherwise keep its object out of the pool for good.
    if (AnimatedFXobj* obj = lastAnimatedObj_.Get()) obj->gameObject().SetActive(false);
    lastAnimatedObj_.Reset();
}

// ---------------------------------------------------------------------------------------
// Camera shake and hit flash

void FXManager::ShakeCamera(float pixels, float duration) {
    GameObject* camera = CameraShakerTransform.Get();
    if (!camera) return;
    // Finishes a shake still under way, so that two tweens do not pull the same object in
    // different directions.
    Tweens::Complete(camera);
    // Jumps to the offset and springs back: 20 pixels start at (20, -10, 0). The tween ends at the
    // local origin, so that has to be the shaker's rest position.
    camera->transform().SetLocalPosition({pixels, -pixels / 2, 0});
    Tweens::MoveLocal(*camera, {0, 0, 0}, duration, true)->SetEase(Ease::OutElastic);
}

Routine FXManager::AnimateDamageHit(Handle<Sprite> objSprite, float shake) {
    Sprite* sprite = objSprite.Get();
    if (!sprite) co_return;
    // Read before anything moves; the offsets are measured from here and the last line restores
    // it.
    const Vec3 home = sprite->transform().LocalPosition();
    sprite->SetColor(ColorList::Bleach());
    WidgetTweens::ColorTo(*sprite, Color::White(), 0.7f);
    const Vec3 away = home + Vec3{shake, 0, 0};
    // Dividing by 0.5 makes t reach 1 after half a second: at 60 frames a second it grows by about
    // 0.033 a frame. The colour fade takes 0.7 s and so outlasts the loop.
    for (float t = 0; t <= 1; t += Time::DeltaTime() / 0.5f) {
        sprite = objSprite.Get();
        if (!sprite) co_return;
        // With a shake of 0 the loop merely waits. Otherwise the clamped curve value picks a point
        // between home and away: 0.5 with a shake of 10 gives 5 units to the right.
        if (shake != 0)
            sprite->transform().SetLocalPosition(
                Vec3::Lerp(home, away, Mathf::Clamp01(AnimationList::Shake.Evaluate(Mathf::Clamp01(t)))));
        co_await Wait::NextFrame();
    }
    if (Sprite* s = objSprite.Get()) s->transform().SetLocalPosition(home);
}

}  // namespace qm
