// The effects manager's flights of claimed tiles: tile icons to the heroes of their colour
// and hearts to the health bar.
#include <string>

#include "battle/effects/AnimationList.h"
#include "battle/effects/BattleSound.h"
#include "battle/flow/BattleStatsProfile.h"
#include "battle/effects/CollectionFXobj.h"
#include "battle/effects/FXManager.h"
#include "battle/combatants/HealthBar.h"
#include "battle/combatants/Hero.h"
#include "battle/flow/LevelManager.h"
#include "battle/board/Tile.h"
#include "data/ColorList.h"
#include "data/HeroDB.h"
#include "data/Tuning.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/WidgetTweens.h"
#include "shell/audio/AudioConfig.h"
#include "shell/util/VectorX.h"

namespace qm {

namespace {
using TT = Enums::TileType;

void SetColour(const Handle<Sprite>& sprite, Color colour) {
    if (Sprite* s = sprite.Get()) s->SetColor(colour);
}
// The collected icon's flight to a target over d seconds: it moves there while it grows from
// half size to double and fades in; the returned move ends the flight.
TweenPtr FlyTo(CollectionFXobj& c, Vec3 target, float d) {
    // The scale and the fade run for 0.8 and 0.95 of the move's time, so both are over when the
    // move completes and waiting for the move covers all three.
    TweenPtr move = Tweens::Move(c.gameObject(), target, d)->SetEase(AnimationList::FlyCollectionMove);
    // The scale tween names only its end value, so the starting size must be set here; a reused
    // icon could still be at double size.
    c.transform().SetLocalScale(0.5f);
    Tweens::Scale(c.gameObject(), 2, 0.8f * d)->SetEase(AnimationList::FlyCollectionScale);
    if (Sprite* s = c.Icon.Get()) WidgetTweens::Alpha(*s, 1, 0.95f * d)->SetEase(AnimationList::FlyCollectionAlpha);
    return move;
}
}  // namespace


// Copies what the flight needs out of the tile, so the routines never touch the tile again while
// the board goes on changing it. A tile without an owner starts from the origin.
FXManager::TileFlight FXManager::FlightOf(const Tile& tile) {
    TileFlight f;
    f.colour = tile.TileType;
    f.specialty = tile.Specialty();
    f.multiplier = tile.Multiplier();
    f.position = tile.HasOwner() ? tile.transform().Position() : Vec3{0, 0, 0};
    f.outlinedIcon = tile.IconPrefix(true);
    f.plainIcon = tile.IconPrefix(false);
    return f;
}

void FXManager::ShowFlyingItemFX(const Tile& tile, int delay) {
    const Vec3 at = tile.HasOwner() ? tile.transform().Position() : Vec3{0, 0, 0};
    // Recorded before the instance check, so the call is noted even when there is no manager to
    // show it.
    Note({Enums::AnimatedFXtype::None, at, tile.TileType, delay, Time::Now()});
    FXManager* fx = Instance().Get();
    if (!fx) return;
    const TileFlight flight = FlightOf(tile);
    if (tile.TileType != TT::Pink) {
        int i = 0;
        // Each hero of the colour gets an icon of its own, one delay step apart: a delay of 2 with
        // two heroes gives 2 and 3.
        for (Hero* hero : LevelManager::GetHeroes(tile.TileType)) fx->FlyTile(flight, hero, delay + i++);
    } else if (!BattleStatsProfile::IsHealthFull()) {
        // The null hero is what marks a heart flight for FlyTile. At full health no heart is sent.
        fx->FlyTile(flight, nullptr, delay);
    }
}

// Goes straight to one hero, without the note and the health check of the other overload.
void FXManager::ShowFlyingItemFX(const Tile& tile, Hero* hero, int delay) { FlyTile(FlightOf(tile), hero, delay); }

void FXManager::FlyTile(const TileFlight& flight, Hero* hero, int delay) {
    CollectionFXobj* icon = TakeCollection(true);
    if (!icon) {
        Log::Error("THIS POOL IS BROKEN: CollectionFX");
        return;
    }
    const Handle<CollectionFXobj> h = icon->GetHandle<CollectionFXobj>();
    icon->gameObject().SetActive(true);
    icon->transform().SetPosition(flight.position);
    // A hero with an unlocked colour gets a tile icon, no hero with pink gets a heart; other
    // combinations switch the icon straight off again.
    if (hero && LevelManager::IsTileUnlocked(flight.colour))
        StartCoroutine(TileIcon(h, flight, hero->GetHandle<Hero>(), delay));
    else if (!hero && flight.colour == TT::Pink)
        StartCoroutine(HeartIcon(h, flight, delay));
    else
        icon->gameObject().SetActive(false);
}

Routine FXManager::TileIcon(Handle<CollectionFXobj> icon, TileFlight flight, Handle<Hero> hero, int delay) {
    CollectionFXobj* c = icon.Get();
    Hero* receiver = hero.Get();
    if (!c || !receiver) {
        DeactivateIcon(icon);
        co_return;
    }
    const bool exploding = flight.specialty == Enums::TileSpecialties::Exploding;
    // The delay lengthens the flight and does not postpone its start: a base of 0.6 and a step of
    // 0.1 at delay 3 give 0.9 seconds, or 1.35 for an exploding tile.
    float d = Tuning::TileIconFlyDuration + Tuning::TileIconFlyIncremental * static_cast<float>(delay);
    if (exploding) d *= 1.5f;
    SetColour(c->Glow, ColorList::GetHighlightColor(flight.colour, exploding ? 1.0f : 0.35f));
    ShowSprite(c->Icon, exploding ? "Skill_" + Enums::ToString(flight.colour) : flight.outlinedIcon);
    // The target is read once at take-off, so the icon does not follow a hero who moves during the
    // flight.
    co_await Tweens::WaitForCompletion(FlyTo(*c, VectorX::AddOffsetY(10, receiver->transform().Position()), d));

    c = icon.Get();
    if (!c) co_return;
    co_await BleachThenWhite(c->Icon);
    // The claim is counted on arrival and does not need the hero; only the absorbing below is
    // skipped if the hero is gone.
    BattleStatsProfile::ClaimTileStat(flight.colour, flight.multiplier);
    if (Hero* h = hero.Get()) {
        h->AbsorbTile();
        h->UpdateDamageFeedback(0);
    }
    DeactivateIcon(icon);
}

// Flies to the health bar's icon and pulses it on arrival; unlike TileIcon it claims no tile stat.
Routine FXManager::HeartIcon(Handle<CollectionFXobj> icon, TileFlight flight, int delay) {
    Sprite* bar = HealthBar::HealthBarIcon.Get();
    CollectionFXobj* c = icon.Get();
    if (!bar || !c) {
        if (!bar) Log::Warning("HealthBarIcon is null");
        DeactivateIcon(icon);
        co_return;
    }
    // Each delay step adds a tenth of a second, so a delay of 3 lengthens the flight by 0.3.
    const float d = Tuning::TileIconFlyDuration * 1.5f + static_cast<float>(delay) / 10.0f;
    SetColour(c->Glow, ColorList::GetHighlightColor(TT::Pink, 0.2f));
    ShowSprite(c->Icon, flight.plainIcon);
    co_await Tweens::WaitForCompletion(FlyTo(*c, bar->transform().Position(), d));

    c = icon.Get();
    if (!c) co_return;
    co_await BleachThenWhite(c->Icon);
    // Undoes the double size from FlyTo. If the icon vanished during the bleaching, the bar's
    // pulse and the sound still follow.
    if ((c = icon.Get())) c->transform().SetLocalScale(1);
    if (Sprite* b = HealthBar::HealthBarIcon.Get()) {
        // Hearts can land close together; finishing the running tweens first lets each punch start
        // from the bar's resting scale and not from a half-finished one.
        Tweens::Complete(&b->gameObject());
        Tweens::PunchScale(b->gameObject(), 0.5f, 0.4f, 10, 1);
        WidgetTweens::ColorTo(*b, ColorList::Bleach(), Color::White(), 0.3f);
    }
    BattleSound::Play(AudioConfig::TickHigh);
    DeactivateIcon(icon);
}

}  // namespace qm
