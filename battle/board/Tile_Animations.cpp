// The timed reactions of a board tile. Each is a sequence on a handle of the tile, so a
// tile that goes away ends its sequences quietly; every count a sequence takes of the
// board's counters is held by a BoardCounterLease and given back on every path.
#include <algorithm>
#include <cmath>

#include "battle/effects/BattleSound.h"
#include "battle/board/BoardCounterLease.h"
#include "battle/flow/CinematicManager.h"
#include "battle/effects/FXManager.h"
#include "battle/board/GameManager.h"
#include "battle/combatants/Hero.h"
#include "battle/board/Tile.h"
#include "data/ColorList.h"
#include "data/HeroDB.h"
#include "data/Tuning.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/SpriteAnimation.h"
#include "platform/ui/WidgetTweens.h"
#include "shell/audio/AudioConfig.h"
#include "shell/util/VectorX.h"

namespace qm {

namespace {
using Counter = BoardCounterLease::Counter;
using FX = Enums::AnimatedFXtype;

// An empty handle gives null, which lets callers leave out a tween for a part the tile does not
// have.
GameObject* ObjectOf(const Handle<Sprite>& h) {
    Sprite* s = h.Get();
    return s ? &s->gameObject() : nullptr;
}

void Alpha(const Handle<Sprite>& h, float alpha) {
    if (Sprite* s = h.Get()) s->SetAlpha(alpha);
}

// Starts from the alpha the sprite has now, where AlphaFromTo sets its own start. Both return null
// without a sprite, which WithEase and Await accept.
TweenPtr AlphaTo(const Handle<Sprite>& h, float end, float seconds) {
    Sprite* s = h.Get();
    return s ? WidgetTweens::Alpha(*s, end, seconds) : nullptr;
}

TweenPtr AlphaFromTo(const Handle<Sprite>& h, float start, float end, float seconds) {
    Sprite* s = h.Get();
    return s ? WidgetTweens::Alpha(*s, start, end, seconds) : nullptr;
}

TweenPtr ColourFromTo(const Handle<Sprite>& h, Color start, Color end, float seconds) {
    Sprite* s = h.Get();
    return s ? WidgetTweens::ColorTo(*s, start, end, seconds) : nullptr;
}

TweenPtr Punch(const Handle<Sprite>& h, float punch, float seconds, int vibrato, float elasticity) {
    GameObject* o = ObjectOf(h);
    return o ? Tweens::PunchScale(*o, punch, seconds, vibrato, elasticity) : nullptr;
}

// Passes null through, so a tween of a missing sprite can be chained without a test. Calling
// SetEase directly is fine only where the tween is known to exist.
TweenPtr WithEase(TweenPtr t, Ease ease) {
    if (t) t->SetEase(ease);
    return t;
}

// Waits for a tween, or one frame when there is none.
WaitAwaiter Await(const TweenPtr& t) { return t ? Tweens::WaitForCompletion(t) : Wait::NextFrame(); }

// Where the tile is drawn at this moment, which differs from Position(), its cell's place, while
// it moves.
Vec3 WorldOf(const Tile& tile) { return tile.transform().Position(); }

Color HighlightOf(Enums::TileType type) { return ColorList::GetHighlightColor(type, 1); }
Color FontOf(Enums::TileType type) { return ColorList::GetFontColor(type, 1); }

// --- Sequences ---

Routine Intro(Handle<Tile> self) {
    // Taken before the tile is looked up. As a local of the sequence it goes away on each
    // co_return, and the count with it.
    BoardCounterLease hold = BoardCounterLease::Take(Counter::AnimatingBoard);
    Tile* tile = self.Get();
    if (!tile) co_return;
    const float d = Tuning::BoardIntroDuration;
    Color remembered{1, 1, 1, 0};
    if (Sprite* glow = tile->FrameGlow.Get()) {
        // The glow borrows the tile's font colour for the entrance and gets this one back at the
        // end.
        remembered = glow->GetColor();
        glow->SetColor(FontOf(tile->TileType));
    }
    GameObject& object = tile->gameObject();
    object.transform().SetLocalScale(0.8f);
    // The scale runs for the full d and is the longest of these tweens, so it is the one waited
    // for. With d = 1 the turn ends at 0.9 and the fades at 0.4.
    TweenPtr scale = Tweens::Scale(object, 1.0f, d)->SetEase(Ease::OutQuint);
    object.transform().SetLocalRotationZ(90);
    Tweens::RotateZ(object, 0, 0.9f * d)->SetEase(Ease::OutQuint);
    WithEase(AlphaFromTo(tile->TileSprite, 0, 1, 0.4f * d), Ease::OutQuad);
    WithEase(AlphaTo(tile->FrameGlow, 0, 0.4f * d), Ease::InQuad);
    co_await Tweens::WaitForCompletion(scale);
    // The tile may have gone during the wait, so the pointer is fetched again from the handle.
    // Every sequence here does this before it touches the tile after a co_await.
    if ((tile = self.Get())) {
        tile->transform().SetLocalRotationZ(0);
        if (Sprite* glow = tile->FrameGlow.Get()) glow->SetColor(remembered);
    }
}

// The fall owns the count the board raised before starting it.
Routine Fall(Handle<Tile> self, [[maybe_unused]] BoardCounterLease hold, bool skyFall) {
    // The lease is not used in the body: as a parameter it lives in the coroutine's frame and
    // lowers the count when the frame goes.
    Tile* tile = self.Get();
    if (!tile) co_return;
    Alpha(tile->HighlightFrame, 0);
    if (GameManager::GameHasStarted) {
        if (Sprite* s = tile->TileSprite.Get()) s->SetColor(tile->GrayOutColor);
        if (Sprite* s = tile->Icon.Get()) s->SetColor(tile->GrayOutColor);
    }
    // The target is the tile's cell, so the tile must be put into it before the fall starts. A
    // loose tile would head for the zero position.
    const Vec3 end = tile->Position();
    // A new tile starts TileDropHeight above its cell; one that was already on the board starts
    // from where it is drawn.
    const Vec3 start = skyFall ? VectorX::AddOffsetY(static_cast<float>(Tuning::TileDropHeight), end) : WorldOf(*tile);
    // Before the battle has started there is nothing to animate: the tile is set in place and the
    // count is given back at once.
    if (!GameManager::GameHasStarted) {
        tile->transform().SetPosition(end);
        co_return;
    }
    // A longer way takes more time: with a base of 0.2 and 0.05 per unit, a distance of 3 gives
    // 0.35 seconds.
    const float d = Tuning::TileDropDuration + Vec3::Distance(start, end) * Tuning::TileDropTimeIncremental;
    tile->transform().SetPosition(start);
    TweenPtr move = Tweens::Move(tile->gameObject(), end, d)->SetEase(AnimationCurve::Named("Falling"));
    if (skyFall) WithEase(AlphaFromTo(tile->TileSprite, 0, 1, 0.7f * d), Ease::OutQuad);
    co_await Tweens::WaitForCompletion(move);
}

// Runs until the tile is no longer matched or Shaking is cleared, as CollectTile, Refresh and Init
// do. It takes no count of the board, so nothing waits for it through a BoardCounterLease.
Routine Wobble(Handle<Tile> self) {
    Tile* tile = self.Get();
    if (!tile) co_return;
    const float intensity = Tuning::TileShakeIntensity;
    tile->Shaking = true;
    if (Sprite* icon = tile->Icon.Get()) {
        icon->SetSpriteName(tile->IconPrefix(true));
        icon->MakePixelPerfect();
    }
    const AnimationCurve& curve = AnimationCurve::Named("Shake");
    while ((tile = self.Get()) && tile->Matched() && tile->Shaking) {
        // The phase is the fraction of the common clock and not of this sequence's own start, so
        // all wobbling tiles swing in step. The fraction is taken in double, since a float would
        // lose it as the time grows.
        const double now = Time::NowPrecise();
        const float phase = static_cast<float>(now - std::floor(now));
        const float v = curve.Evaluate(Tuning::TileShakeSpeed * phase);
        // Maps the curve's 0 to 1 onto -intensity to +intensity: 0.5 gives angle 0.
        const float angle = -intensity + 2 * intensity * v;
        if (Sprite* body = tile->TileSprite.Get()) body->transform().SetLocalRotationZ(angle);
        if (Sprite* frame = tile->HighlightFrame.Get()) frame->transform().SetLocalRotationZ(angle);
        co_await Wait::NextFrame();
    }
    // The loop ends either because the tile has gone or because its marks were cleared. Only in
    // the second case is there something to set upright.
    if (!tile) co_return;
    tile->Shaking = false;
    if (Sprite* body = tile->TileSprite.Get()) body->transform().SetLocalRotationZ(0);
    if (Sprite* frame = tile->HighlightFrame.Get()) frame->transform().SetLocalRotationZ(0);
}

Routine Fade(Handle<Tile> self, int delay) {
    BoardCounterLease hold = BoardCounterLease::Take(Counter::ClaimingTile);
    Tile* tile = self.Get();
    if (!tile) co_return;
    // Before the battle starts a match is removed without a show.
    if (!GameManager::GameHasStarted) {
        tile->DisableTile();
        co_return;
    }
    // The delay staggers the tiles of a match: with a step of 0.05, delay 3 waits 0.15 seconds.
    // The same amount is added to the duration below, so later tiles also fade more slowly.
    co_await Wait::Seconds(Tuning::TileMatchFadeIncremental * static_cast<float>(delay));
    if (!(tile = self.Get())) co_return;
    tile->CollectTile(delay);
    const float d = Tuning::TileMatchFadeDuration + Tuning::TileMatchFadeIncremental * static_cast<float>(delay);
    const Color glow = tile->FrameGlow ? tile->FrameGlow->GetColor() : Color::White();
    // The frame takes 0.55 of d to colour and then 0.45 to vanish, so the two waits add up to d.
    TweenPtr frame = WithEase(ColourFromTo(tile->HighlightFrame, glow, HighlightOf(tile->TileType), 0.55f * d), Ease::OutQuad);
    Tweens::PunchScale(tile->gameObject(), 0.2f, 0.45f, 4, 0.35f * d);
    WithEase(AlphaTo(tile->TileSprite, 0, 0.85f * d), Ease::OutQuad);
    WithEase(AlphaFromTo(tile->FrameGlow, 1, 0.3f, 0.45f * d), Ease::OutQuint);
    WithEase(ColourFromTo(tile->Icon, ColorList::Bleach(), Color::White(), 0.35f * d), Ease::InQuad);
    tile->ToggleBridge(false);
    co_await Await(frame);
    if (!(tile = self.Get())) co_return;
    TweenPtr out = WithEase(AlphaTo(tile->HighlightFrame, 0, 0.45f * d), Ease::InQuad);
    WithEase(AlphaTo(tile->FrameGlow, 0, 0.45f * d), Ease::OutQuint);
    co_await Await(out);
    // Has to be last: it empties the cell and draws a new colour, while the steps above still use
    // the old one.
    if ((tile = self.Get())) tile->DisableTile();
}

Routine FormPowerTile(Handle<Tile> self, int power) {
    BoardCounterLease hold = BoardCounterLease::Take(Counter::ClaimingTile);
    Tile* tile = self.Get();
    if (!tile) co_return;
    const float d = Tuning::PowerTileAppearanceDuration;
    // The multiplier comes before the redraw, which picks the special body, icon and frame from
    // it.
    tile->SetMultiplier(power);
    tile->UpdateTileSprites(tile->TileType, false);
    GameManager::ExplodeMatchParticles(tile, 30);
    BattleSound::Play(AudioConfig::PowerTile);
    FXManager::ShowAnimatedFX(FX::Sparks, WorldOf(*tile));
    BattleSound::Play(AudioConfig::Merge);
    co_await Wait::Seconds(0.05f * d);
    if (!(tile = self.Get())) co_return;
    CinematicManager::ShowPixelParticles(WorldOf(*tile), HighlightOf(tile->TileType), 15);
    BattleSound::Play(AudioConfig::HeroShimmer);
    // This punch starts at 0.05 d and lasts d, while the timed waits end at 0.7 d. Waiting for it
    // at the end carries the sequence to about 1.05 d; without an icon that wait is a single
    // frame.
    TweenPtr iconPunch = Punch(tile->Icon, 1, d, 10, 1);
    Tweens::PunchScale(tile->gameObject(), 0.5f, 0.75f * d, 10, 1);
    if (Sprite* body = tile->TileSprite.Get()) WidgetTweens::ColorTo(*body, Color::White(), d);
    ColourFromTo(tile->Icon, ColorList::Bleach(), Color::White(), d);
    WithEase(AlphaFromTo(tile->FrameGlow, 0.8f, 0, 0.5f * d), Ease::InQuad);
    co_await Wait::Seconds(0.2f * d);
    if (!(tile = self.Get())) co_return;
    // Shared by all tiles, so it holds the colour of whichever power tile got this far last.
    Tile::LastType = tile->TileType;
    FXManager::ShowAnimatedFX(FX::TilePoof, VectorX::AddOffsetY(-4, WorldOf(*tile)));
    co_await Wait::Seconds(0.45f * d);
    co_await Await(iconPunch);
    if (!(tile = self.Get())) co_return;
    // The tile becomes selectable again only here, because Selectable refuses a matched tile.
    // Doing this earlier would let the player move it while it is still forming.
    tile->SetMatched(false);
    tile->SetSpecialty(Enums::TileSpecialties::Power);
}

Routine Gather(Handle<Tile> self, int power, Vec3 to, int delay) {
    BoardCounterLease hold = BoardCounterLease::Take(Counter::ClaimingTile);
    Tile* tile = self.Get();
    if (!tile) co_return;
    tile->ClaimTileGatheringCounter += 1;
    // Lowers the tile's own counter however the sequence ends. It goes through the handle because
    // the tile may be gone by then. Declared after the lease, it is destroyed first, so the tile's
    // counter falls before the board's.
    struct GatheringMark {
        Handle<Tile> tile;
        ~GatheringMark() {
            if (Tile* t = tile.Get()) t->ClaimTileGatheringCounter -= 1;
        }
    } mark{self};
    // A power above 1 marks the tile that stays and is upgraded. Other tiles fly to the target and
    // are then emptied out.
    const bool becomesPower = power > 1;
    // The two waits use 0.7 of this: with a step of 0.05 and delay 4 it is 0.2, so the tile is
    // collected after 0.14 seconds.
    const float a = Tuning::FormingPowerTileIncremental * static_cast<float>(delay);
    co_await Wait::Seconds(0.3f * a);
    BattleSound::Play(AudioConfig::Merge);
    co_await Wait::Seconds(0.4f * a);
    if (!(tile = self.Get())) co_return;
    tile->CollectTile(delay);
    tile->ToggleBridge(false);
    // Recorded while the tile still has its matched colour, since DisableTile draws another at the
    // end.
    Hero::LastType = tile->TileType;
    // Tiles farther from the target take longer. For a tile that stands on the target the distance
    // is 0 and only the base time remains.
    const float d = Tuning::FormingPowerTileDuration + Vec3::Distance(WorldOf(*tile), to) * Tuning::FormingPowerTileIncremental;
    if (becomesPower) {
        co_await Wait::Seconds(1.1f * d);
        if (!(tile = self.Get())) co_return;
        // Started before this sequence returns and gives up its own count. The new sequence takes
        // a count of its own.
        tile->StartCoroutine(tile->CreatePowerTile(power));
        Alpha(tile->HighlightFrame, 0);
        co_return;
    }
    AlphaFromTo(tile->FrameGlow, 1, 0, 0.75f * d);
    TweenPtr move = Tweens::Move(tile->gameObject(), to, d);
    // With no curve wired the tween keeps its default ease.
    if (!tile->GatheringCurve.Empty()) move->SetEase(tile->GatheringCurve);
    Tweens::PunchScale(tile->gameObject(), 0.3f, 0.5f * d, 10, 0.4f);
    co_await Tweens::WaitForCompletion(move);
    if (!(tile = self.Get())) co_return;
    Alpha(tile->HighlightFrame, 0);
    // Frees the cell once the tile has arrived; until then the board still finds the tile in it.
    tile->DisableTile();
}

Routine ClaimPower(Handle<Tile> self, int delay) {
    // Returns before the lease is taken, so the counter does not move.
    if (!GameManager::GameHasStarted) co_return;
    BoardCounterLease hold = BoardCounterLease::Take(Counter::ClaimingTile);
    Tile* tile = self.Get();
    if (!tile) co_return;
    // Registers the tile once, even when it is claimed again. This sequence does not empty the
    // cell or change the specialty: the tile stays on the board, glowing.
    auto& waiting = GameManager::ExplodingTiles;
    if (std::none_of(waiting.begin(), waiting.end(), [tile](const Handle<Tile>& h) { return h.Get() == tile; }))
        waiting.push_back(self);
    co_await Wait::Seconds(Tuning::TileMatchFadeIncremental * static_cast<float>(delay));
    if (!(tile = self.Get())) co_return;
    const float d = Tuning::TileMatchFadeDuration + Tuning::TileMatchFadeIncremental * static_cast<float>(delay);
    const Color glow = tile->FrameGlow ? tile->FrameGlow->GetColor() : Color::White();
    WithEase(ColourFromTo(tile->HighlightFrame, glow, HighlightOf(tile->TileType), 0.55f * d), Ease::OutQuad);
    // An endless tween has no completion to wait for. It runs until Explosion kills the tweens of
    // the glow.
    if (TweenPtr pulse = AlphaFromTo(tile->FrameGlow, 1, 0.3f, 0.45f * d)) pulse->SetLoops(Tween::Endless, LoopType::Yoyo);
    WithEase(ColourFromTo(tile->Icon, ColorList::Bleach(), Color::White(), 0.35f * d), Ease::InQuad);
    Tweens::PunchScale(tile->gameObject(), 0.2f, 0.45f, 4, 0.35f * d);
    tile->ToggleBridge(false);
    // A fixed wait, after which the count is given back even if the tweens above are still
    // running.
    co_await Wait::Seconds(0.3f);
}

Routine Explosion(Handle<Tile> self) {
    BoardCounterLease hold = BoardCounterLease::Take(Counter::ClaimingTile);
    Tile* tile = self.Get();
    if (!tile) co_return;
    // Stops the endless pulse from ClaimPower, which would otherwise go on setting the same alpha
    // as the flashes.
    if (GameObject* glow = ObjectOf(tile->FrameGlow)) Tweens::Kill(glow);
    if (GameObject* body = ObjectOf(tile->TileSprite)) Tweens::Scale(*body, 1.2f, 0.4f)->SetEase(Ease::InQuint);
    TweenPtr flashes = AlphaFromTo(tile->FrameGlow, 1, 0, 0.08f);
    // Five flashes of 0.08 seconds make 0.4, the time the body takes to grow, so waiting for the
    // flashes covers both.
    if (flashes) flashes->SetLoops(5, LoopType::Restart);
    co_await Await(flashes);
    if (!(tile = self.Get())) co_return;
    TweenPtr fade = WithEase(AlphaTo(tile->FrameGlow, 0, 0.15f), Ease::InQuad);
    FXManager::ShowAnimatedFX(FX::SmokePuffs, WorldOf(*tile));
    FXManager::ShowAnimatedFX(FX::Death, WorldOf(*tile));
    // From here the tile can be neither matched nor selected. This is set before the count is
    // released, so a board that goes on at that moment already finds the tile exploding.
    tile->SetSpecialty(Enums::TileSpecialties::Exploding);
    // Given back early: the rest is only the glow fading out, and the board need not wait for it.
    // The cell is not emptied in this sequence.
    hold.Release();
    GameManager::ExplodeMatchParticles(tile, 20);
    co_await Wait::NextFrame();
    co_await Await(fade);
    if (!(tile = self.Get())) co_return;
    Alpha(tile->FrameGlow, 0);
    tile->ToggleBridge(false);
}

Routine Infection(Handle<Tile> self, Enums::EnemyType enemyType) {
    BoardCounterLease hold = BoardCounterLease::Take(Counter::EnemyAnimation);
    Tile* tile = self.Get();
    if (!tile) co_return;
    // Sets the new type and specialty first, because the redraw below needs them to show the slime
    // body.
    tile->UpdateTileAttack(enemyType);
    FXManager::ShowAnimatedFX(FX::BigPoof, WorldOf(*tile));
    FXManager::ShowAnimatedFX(FX::Death, WorldOf(*tile));
    tile->UpdateTileSprites(tile->TileType, false);
    // Both colours are read after the new look is in place, as they are the resting colours the
    // loop blends from and the end restores.
    const Color body = tile->TileSprite ? tile->TileSprite->GetColor() : Color::White();
    const Color overlay = tile->SpecialtySprite ? tile->SpecialtySprite->GetColor() : Color::White();
    const AnimationCurve& punch = AnimationCurve::Named("TilePunch");
    const AnimationCurve& blink = AnimationCurve::Named("Blink");
    float t = 0;
    while (t <= 1) {
        if (!(tile = self.Get())) co_return;
        // One run of t from 0 to 1 takes 0.55 seconds. The step comes before the curves are read,
        // so the last pass can use a t slightly above 1, for example 0.99 + 0.03 = 1.02.
        t += Time::DeltaTime() / 0.55f;
        // The curve's 0 to 1 maps to a scale of 0.5 to 1.5, and 0.5 is the normal size.
        tile->transform().SetLocalScale(0.5f + (1.5f - 0.5f) * punch.Evaluate(t));
        if (Sprite* s = tile->TileSprite.Get()) s->SetColor(Color::Lerp(body, Color::White(), blink.Evaluate(t)));
        if (Sprite* s = tile->SpecialtySprite.Get()) s->SetColor(Color::Lerp(overlay, Color::White(), blink.Evaluate(t)));
        co_await Wait::NextFrame();
    }
    if (!(tile = self.Get())) co_return;
    // Sets the exact end values, since the last pass stops wherever the frame time left the
    // curves.
    tile->transform().SetLocalScale(1.0f);
    if (Sprite* s = tile->TileSprite.Get()) s->SetColor(body);
    if (Sprite* s = tile->SpecialtySprite.Get()) s->SetColor(overlay);
}

Routine Cleansing(Handle<Tile> self) {
    BoardCounterLease hold = BoardCounterLease::Take(Counter::EnemyAnimation);
    Tile* tile = self.Get();
    if (!tile) co_return;
    // A frame animation still playing would keep changing the overlay's sprite during the flashes.
    if (SpriteAnimation* frames = tile->SpecialtyTween.Get(); frames && frames->IsPlaying()) frames->SetEnabled(false);
    TweenPtr flashes;
    if (GameObject* overlay = ObjectOf(tile->SpecialtySprite)) {
        Tweens::Kill(overlay);
        Tweens::Scale(*overlay, 1.2f, 0.2f)->SetEase(Ease::InQuint);
        // Two flashes of 0.1 seconds last as long as the overlay's growth of 0.2. Without an
        // overlay the pointer stays null and the wait is one frame.
        flashes = ColourFromTo(tile->SpecialtySprite, Color::White() * 4, Color::White(), 0.1f);
        if (flashes) flashes->SetLoops(2, LoopType::Restart);
    }
    co_await Await(flashes);
    if (!(tile = self.Get())) co_return;
    TweenPtr fade = WithEase(AlphaTo(tile->SpecialtySprite, 0, 0.15f), Ease::InQuad);
    FXManager::ShowAnimatedFX(FX::Poof, WorldOf(*tile));
    FXManager::ShowAnimatedFX(FX::Death, WorldOf(*tile));
    BattleSound::Play(AudioConfig::Lightning);
    co_await Wait::NextFrame();
    BattleSound::Play(AudioConfig::SpitImpact);
    co_await Await(fade);
    if (!(tile = self.Get())) co_return;
    BattleSound::Play(AudioConfig::BubblePop);
    // Cleared separately because DisableTile does nothing for a loose tile. For a tile in a cell,
    // DisableTile also removes the specialty and draws a new colour.
    tile->SetMatched(false);
    tile->DisableTile();
}
}  // namespace

void Tile::Highlight() {
    if (Sprite* frame = HighlightFrame.Get()) frame->SetColor(FontOf(TileType));
    WithEase(ColourFromTo(TileSprite, ColorList::Bleach(), Color::White(), 0.2f), Ease::OutQuint);
    // The icon may still be grey from its fall. It is brought back to white from its present
    // colour, and left alone if it is white already.
    if (Sprite* icon = Icon.Get(); icon && !(icon->GetColor() == Color::White()))
        WithEase(ColourFromTo(Icon, icon->GetColor(), Color::White(), 0.2f), Ease::InQuad);
    Punch(TileSprite, 0.05f, 0.15f, 10, 1);
    // The alpha of 0.25 leaves a faint glow.
    if (Sprite* glow = FrameGlow.Get()) glow->SetColor(ColorList::GetHighlightColor(TileType, 0.25f));
    Punch(Icon, 0.5f, 0.25f, 10, 1);
}

Routine Tile::AnimateTileIntro() { return Intro(GetHandle<Tile>()); }

Routine Tile::Drop(bool skyFall) {
    // Adopt takes over the count the board has raised, without raising it again. It runs at the
    // call, not when the sequence begins, so the board must raise the counter before calling Drop.
    return Fall(GetHandle<Tile>(), BoardCounterLease::Adopt(Counter::BringingDown), skyFall);
}

Routine Tile::ShakeTile() { return Wobble(GetHandle<Tile>()); }

Routine Tile::FadeTile(int delay) { return Fade(GetHandle<Tile>(), delay); }

Routine Tile::ClaimTileGathering(int power, Vec3 to, int delay) { return Gather(GetHandle<Tile>(), power, to, delay); }

Routine Tile::CreatePowerTile(int power) { return FormPowerTile(GetHandle<Tile>(), power); }

Routine Tile::ClaimSkillTile(int delay) { return ClaimPower(GetHandle<Tile>(), delay); }

Routine Tile::ExplodeTile() { return Explosion(GetHandle<Tile>()); }

Routine Tile::InfectTile(Enums::EnemyType enemyType) { return Infection(GetHandle<Tile>(), enemyType); }

Routine Tile::DesinfectTile() { return Cleansing(GetHandle<Tile>()); }

void Tile::AnimateRevive(float duration) {
    // Earlier tweens are completed first, because the present colours are read below as end
    // values. Read halfway through a fade, they would leave the tile stuck at a passing colour.
    for (const Handle<Sprite>* h : {&HighlightFrame, &TileSprite, &FrameGlow, &Icon})
        if (GameObject* o = ObjectOf(*h)) Tweens::Complete(o);
    Tweens::Complete(&gameObject());
    // These tweens start from a bright value and end at what the sprite shows now, so the tile
    // finishes with its former look. A glow at alpha 0.25, for example, runs from 1 back to 0.25.
    if (Sprite* frame = HighlightFrame.Get())
        WidgetTweens::ColorTo(*frame, HighlightOf(TileType), frame->GetColor(), duration)->SetEase(Ease::OutQuad);
    Tweens::PunchScale(gameObject(), 0.2f, 0.45f, 4, duration);
    if (Sprite* body = TileSprite.Get())
        WidgetTweens::ColorTo(*body, body->GetColor() * 2, body->GetColor(), 0.5f * duration)->SetEase(Ease::OutQuad);
    if (Sprite* glow = FrameGlow.Get())
        WidgetTweens::Alpha(*glow, 1, glow->Alpha(), duration)->SetEase(Ease::OutQuint);
    if (Sprite* icon = Icon.Get())
        WidgetTweens::ColorTo(*icon, icon->GetColor() * 2, icon->GetColor(), 0.75f * duration)->SetEase(Ease::InQuad);
    // Turned at once and then rotated back, so the tile ends upright after the full duration.
    transform().SetLocalRotationZ(90);
    Tweens::RotateZ(gameObject(), 0, duration)->SetEase(Ease::OutQuint);
}

}  // namespace qm
