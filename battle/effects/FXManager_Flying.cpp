// The effects manager's flights of loot coins, enemy bubbles and the reward icons that the
// screens use after granting something (the claimed tiles fly in FXManager_Tiles.cpp).
#include <string>

#include "battle/effects/AnimationList.h"
#include "battle/effects/BattleSound.h"
#include "battle/flow/BattleStatsProfile.h"
#include "battle/board/BoardCounterLease.h"
#include "battle/effects/CollectionFXobj.h"
#include "battle/effects/FXManager.h"
#include "battle/board/GameManager.h"
#include "battle/effects/UI_CollectFeedback.h"
#include "data/ColorList.h"
#include "data/EnemyDB.h"
#include "data/EnemyData.h"
#include "data/HeroData.h"
#include "data/Tuning.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Mathf.h"
#include "platform/core/Random.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/WidgetTweens.h"
#include "shell/audio/AudioConfig.h"
#include "shell/boot/Boot.h"
#include "shell/util/ScreenX.h"
#include "shell/state/StateManager.h"
#include "shell/hud/UI_HUD.h"
#include "shell/util/VectorX.h"
#include "shell/util/iPhoneXAutoOffset.h"

namespace qm {

namespace {
using TT = Enums::TileType;
using IT = Enums::ItemType;
using BT = Enums::BattleType;

// Like the helpers below, it resolves the handle on each call and does nothing if the sprite is
// gone, so it can be used straight after a wait.
void SetActive(const Handle<Sprite>& sprite, bool on) {
    if (Sprite* s = sprite.Get()) s->gameObject().SetActive(on);
}
void SetAlpha(const Handle<Sprite>& sprite, float alpha) {
    if (Sprite* s = sprite.Get()) s->SetAlpha(alpha);
}
void SetColour(const Handle<Sprite>& sprite, Color colour) {
    if (Sprite* s = sprite.Get()) s->SetColor(colour);
}
void FadeTo(const Handle<Sprite>& sprite, float alpha, float seconds, Ease ease = Ease::Unset) {
    if (Sprite* s = sprite.Get()) {
        TweenPtr t = WidgetTweens::Alpha(*s, alpha, seconds);
        // Ease::Unset means that the tween keeps its default easing.
        if (ease != Ease::Unset) t->SetEase(ease);
    }
}

// The screen's width over its height.
float Aspect() {
    // A height of 0 yields 0 instead of a division by zero; 1920 by 1080 yields about 1.78.
    const int h = ScreenX::Height();
    return h > 0 ? static_cast<float>(ScreenX::Width()) / static_cast<float>(h) : 0.0f;
}

// One figurine icon in flight, given back when the flight ends however it ends.
class FigurineInFlight {
public:
    FigurineInFlight() = default;
    // A copy would hold the same count and give it back a second time, so copying is ruled out.
    FigurineInFlight(const FigurineInFlight&) = delete;
    FigurineInFlight& operator=(const FigurineInFlight&) = delete;
    // Runs when the coroutine's frame is destroyed, which covers early returns as well as a normal
    // end.
    ~FigurineInFlight() { Land(); }
    void Take() {
        // A second Take on the same guard is ignored, so one flight adds at most one to the
        // counter.
        if (held_) return;
        held_ = true;
        ++FXManager::FlyingFigCounter;
    }
    void Land() {
        // Makes an explicit Land followed by the destructor count down once, and lets a guard that
        // never took anything end without effect.
        if (!held_) return;
        held_ = false;
        --FXManager::FlyingFigCounter;
    }

private:
    bool held_ = false;
};
}  // namespace

// Both branches search the same CollectionPool; the flag just chooses whose lookup does it.
// Without a board the manager falls back to its own, so loot still flies.
CollectionFXobj* FXManager::TakeCollection(bool throughBoard) {
    if (throughBoard)
        if (GameManager* board = GameManager::Instance().Get()) return board->FindPoolObj(&CollectionPool);
    return FindPoolObj(&CollectionPool);
}

// The handle is passed by value, so the coroutine owns its copy across the two frames, and a
// sprite destroyed meanwhile is simply skipped.
Routine FXManager::BleachThenWhite(Handle<Sprite> sprite) {
    SetColour(sprite, ColorList::Bleach());
    co_await Wait::NextFrame();
    co_await Wait::NextFrame();
    SetColour(sprite, Color::White());
}

// ---------------------------------------------------------------------------------------
// Loot coins

void FXManager::ShowLootFX(Vec3 position, int amount, Enums::BattleType battleType) {
    // Each coin is a flight of its own and adds its own 1 to the tally on landing. An amount of 0
    // or less starts nothing.
    for (int i = 0; i < amount; ++i) {
        CollectionFXobj* coin = TakeCollection(true);
        if (!coin) {
            Log::Error("THIS POOL IS BROKEN: LootFXobj");
            continue;
        }
        StartCoroutine(LootCoin(coin->GetHandle<CollectionFXobj>(), position, battleType));
    }
}

Routine FXManager::LootCoin(Handle<CollectionFXobj> coin, Vec3 position, Enums::BattleType battleType) {
    // Taken before the first wait and released on the last line, after the tally has changed, so
    // code that waits for this count to fall finds the coin already added.
    BoardCounterLease claiming = BoardCounterLease::Take(BoardCounterLease::Counter::ClaimingTile);
    CollectionFXobj* c = coin.Get();
    if (!c) co_return;
    c->gameObject().SetActive(true);
    SetActive(c->Shadow, true);
    SetAlpha(c->Shadow, 0.2f);
    c->transform().SetLocalScale(1);
    // Seconds for the drop, from 0.35 to 1.05; a random value of 0.5 gives 0.7. The spread keeps
    // coins of one batch from landing together.
    const float d = (Random::Value() + 0.5f) * 0.7f;
    switch (battleType) {
        case BT::Dark:
            SetColour(c->Glow, Color::White());
            ShowSprite(c->Icon, "CoinIconUIbig_dark");
            break;
        case BT::Arena:
            SetColour(c->Glow, ColorList::GetFontColor(TT::Purple, 1));
            ShowSprite(c->Icon, "skull_coin");
            break;
        default:
            SetColour(c->Glow, ColorList::GetFontColor(TT::Yellow, 1));
            ShowSprite(c->Icon, "CoinIconUIbig");
            break;
    }
    // Has to follow ShowSprite, which sets the native size that is halved here.
    if (Sprite* icon = c->Icon.Get()) icon->transform().SetLocalScale(0.5f);
    const int dx = Random::Range(-70, 70);
    const int dy = Random::Range(-32, -28);
    // The coin lands up to about 70 to either side and roughly 30 below the start.
    const Vec3 landing = VectorX::AddOffset(static_cast<float>(dx), static_cast<float>(dy), position);
    c->transform().SetPosition(position);
    Tweens::Move(c->gameObject(), landing, d);
    if (Sprite* icon = c->Icon.Get()) {
        // The object slides to the landing point while the icon alone falls from 40 above it and
        // bounces. Splitting the two movements keeps the shadow at ground level.
        icon->transform().SetLocalPosition({0, 40, 0});
        Tweens::MoveLocal(icon->gameObject(), {0, 0, 0}, d)->SetEase(Ease::OutBounce);
        // The shadow sits a quarter of the icon's width below the centre: a width of 80 puts it at
        // -20.
        if (Sprite* shadow = c->Shadow.Get())
            shadow->transform().SetLocalPosition({0, -static_cast<float>(icon->Width() / 4), 0});
    }
    FadeTo(c->Glow, 0.1f, 0.35f);
    // Outlasts the drop by 0.1 s, so its Move has ended before the next one takes hold of the same
    // object.
    co_await Wait::Seconds(d + 0.1f);

    BattleStatsProfile::ShowCoinHUD();
    c = coin.Get();
    if (!c) co_return;
    FadeTo(c->Shadow, 0, 0.1f);
    // Height of the target relative to the top edge: -20 normally, lower by OffsetSize on an
    // iPhone X, and 40 higher for arena and dark battles, so -20 + 40 = 20 there without the
    // offset.
    float up = -20;
    if (Boot::IsiPhoneX()) up -= static_cast<float>(iPhoneXAutoOffset::OffsetSize);
    if (battleType == BT::Arena || battleType == BT::Dark) up += 40;
    // With half the screen's height as one world unit, (-aspect, 1) is the top left corner; the
    // offsets are counted from there.
    const Vec3 target = VectorX::AddOffset(20, up, Vec3{-Aspect(), 1, 0});
    Tweens::Move(c->gameObject(), target, 0.5f)->SetEase(Ease::InExpo);
    co_await Wait::Seconds(0.5f);
    // One frame more than the tween's 0.5 s, so that it can finish before the coin is put away.
    co_await Wait::NextFrame();

    // Done before the handle is resolved again, so a coin whose object vanishes in this last
    // stretch still counts.
    switch (battleType) {
        case BT::Dark: BattleStatsProfile::SetDarkGold(BattleStatsProfile::DarkGold() + 1); break;
        case BT::Arena: BattleStatsProfile::SetArenaCoins(BattleStatsProfile::ArenaCoins() + 1); break;
        default: BattleStatsProfile::SetGold(BattleStatsProfile::Gold() + 1); break;
    }
    c = coin.Get();
    if (c) {
        if (Sprite* icon = c->Icon.Get()) {
            // Puts the icon's size and position back for the pool's next user, since the drop
            // moved it within the object.
            icon->MakePixelPerfect();
            icon->transform().SetLocalPosition({0, 0, 0});
        }
        SetActive(c->Shadow, false);
        c->gameObject().SetActive(false);
    }
    BattleSound::Play(AudioConfig::CoinTick);
    claiming.Release();
}

// ---------------------------------------------------------------------------------------
// Enemy bubbles

void FXManager::ShowBubble(Vec3 startPos, Enums::EnemyType type, int amount) {
    for (int i = 0; i < amount; ++i) {
        CollectionFXobj* bubble = TakeCollection(false);
        if (!bubble) {
            Log::Error("THIS POOL IS BROKEN: LootFXobj");
            continue;
        }
        // The index sets the bubble's delay and, for the first one, its straight path.
        StartCoroutine(Bubble(bubble->GetHandle<CollectionFXobj>(), startPos, type, i));
    }
}

Routine FXManager::Bubble(Handle<CollectionFXobj> bubble, Vec3 startPos, Enums::EnemyType type, int index) {
    // Integer division rounds down to the first type of a group of three: 6, 7 and 8 all give 6,
    // whose data holds the bubble's prefix.
    const auto family = static_cast<Enums::EnemyType>(static_cast<int>(type) / 3 * 3);
    std::shared_ptr<EnemyData> data = EnemyDB::GetEnemyData(family);
    CollectionFXobj* b = bubble.Get();
    if (!b) co_return;
    // Checked before the object is activated, so leaving here keeps it free in the pool.
    if (!data) {
        Log::Error("ShowBubble: no enemy data for type " + std::to_string(static_cast<int>(family)));
        co_return;
    }
    const std::string sprite = data->Prefix + "_bubble";
    // Activated at once but with icon and shadow transparent: the object is reserved during the
    // delay without showing its previous picture.
    b->gameObject().SetActive(true);
    SetAlpha(b->Icon, 0);
    SetAlpha(b->Shadow, 0);
    // Bubbles follow each other at 0.1 s, so index 3 waits 0.3 s. The cast matters, as integer
    // division would give the first ten no delay.
    co_await Wait::Seconds(static_cast<float>(index) / 10.0f);

    b = bubble.Get();
    if (!b) co_return;
    SetColour(b->Glow, ColorList::GetFontColor(TT::Yellow, 1));
    FadeTo(b->Glow, 0.1f, 0.35f);
    b->transform().SetLocalScale(1);
    ShowSprite(b->Icon, sprite);
    Tweens::PunchScale(b->gameObject(), 0.6f, 0.2f, 10, 1);
    FadeTo(b->Icon, 1, 0.2f);
    b->transform().SetPosition(startPos);
    Vec3 target;
    // The first bubble rises straight up by 120; the others scatter up to about 50 sideways and 80
    // to 160 up, so they do not cover one another.
    if (index == 0) {
        target = VectorX::AddOffsetY(120, startPos);
    } else {
        const int dx = Random::Range(-50, 50);
        const int dy = Random::Range(80, 160);
        target = VectorX::AddOffset(static_cast<float>(dx), static_cast<float>(dy), startPos);
    }
    Tweens::Move(b->gameObject(), target, 0.5f)->SetEase(Ease::OutBack);
    // The rise takes 0.5 s and the bubble then hangs for 0.3 s, so the rise is over before the
    // next tween moves the object.
    co_await Wait::Seconds(0.8f);

    b = bubble.Get();
    if (!b) co_return;
    FadeTo(b->Icon, 0, 0.5f, Ease::InQuint);
    // Measured from the present local height, wherever the random target was: a bubble at 100 goes
    // to 220.
    Tweens::MoveLocalY(b->gameObject(), b->transform().LocalPosition().y + 120, 0.5f)->SetEase(Ease::InQuint);
    BattleSound::Play(AudioConfig::SlideSoft);
    co_await Wait::Seconds(0.5f);
    DeactivateIcon(bubble);
}

// ---------------------------------------------------------------------------------------
// Reward icons

void FXManager::ShowFlyingItemFX(Vec3 startPos, Vec3 endPos, int amount, Enums::ItemType type) {
    if (type != IT::Figurine) {
        // Only a scene with the village has the plus-amount labels' pool.
        UI_CollectFeedback* feedback = FeedbackFXPool.empty() ? nullptr : FindPoolObj(&FeedbackFXPool);
        if (feedback) {
            feedback->transform().SetPosition(VectorX::AddOffsetY(-50, startPos));
            // The label shows the full amount, while the number of icons is scaled separately
            // below. If no label is found, the icons still fly.
            feedback->ShowFeedback(type, amount);
        } else {
            Log::Error("THIS POOL IS BROKEN: LootFXobj");
        }
    }
    const int n = Tuning::GetFXParticleAmount(type, amount);
    for (int i = 0; i < n; ++i) {
        CollectionFXobj* icon = TakeCollection(false);
        if (!icon) {
            Log::Error("THIS POOL IS BROKEN: LootFXobj");
            continue;
        }
        // Each icon receives the total n, not its index, because the total decides how widely the
        // group scatters.
        StartCoroutine(RewardIcon(icon->GetHandle<CollectionFXobj>(), startPos, endPos, type, n));
    }
}

Routine FXManager::RewardIcon(Handle<CollectionFXobj> icon, Vec3 startPos, Vec3 endPos, Enums::ItemType type,
                              int count) {
    // Holds nothing until Take, so other item types leave the counter alone.
    FigurineInFlight figurine;
    CollectionFXobj* c = icon.Get();
    if (!c) co_return;
    // Scatter range, growing with the number of icons: 1 gives 10, 6 gives 25, and 11 or more give
    // 40.
    const int f = Mathf::TruncToInt(
        Mathf::Lerp(10, 40, Mathf::Clamp01(static_cast<float>(count - 1) / 10.0f)));
    c->gameObject().SetActive(true);
    SetActive(c->Shadow, false);
    c->transform().SetLocalScale(1.5f);
    // Between 0.7 and 1.7 s, drawn for each icon, so a group arrives as a stream.
    const float d = Random::Range(0.0f, 1.0f) + 0.7f;
    if (Sprite* s = c->Icon.Get()) WidgetTweens::Alpha(*s, 1, 0.2f, d)->SetEase(Ease::InExpo);

    const std::shared_ptr<HeroData> fig = FigData;
    // The caller must set FigData before asking for a token or figurine. The object is already
    // active here, so it has to be put away or it would stay out of the pool.
    if ((type == IT::Token || type == IT::Figurine) && !fig) {
        Log::Error("FIGURINE IS NULL");
        DeactivateIcon(icon);
        co_return;
    }
    switch (type) {
        case IT::Token:
            ShowSprite(c->Icon, "token_" + fig->Prefix);
            SetColour(c->Glow, ColorList::GetFontColor(fig->TileType, 1));
            break;
        case IT::Gold:
            ShowSprite(c->Icon, "CoinIconUI3_1.5x");
            SetColour(c->Glow, ColorList::GetFontColor(TT::Yellow, 1));
            break;
        case IT::Gems:
            ShowSprite(c->Icon, "icon_gems");
            SetColour(c->Glow, ColorList::GetFontColor(TT::Purple, 1));
            break;
        case IT::XP:
            ShowSprite(c->Icon, "icon_xp");
            SetColour(c->Glow, ColorList::GetFontColor(TT::Blue, 1));
            break;
        case IT::Figurine:
            ShowSprite(c->Icon, "fig_" + fig->Prefix);
            // Counted after the check for hero data, so a flight that was refused never touches
            // the counter.
            figurine.Take();
            SetColour(c->Glow, ColorList::GetFontColor(fig->TileType, 1));
            break;
        case IT::Energy:
            ShowSprite(c->Icon, "icon_energy");
            SetColour(c->Glow, ColorList::GetFontColor(TT::Red, 1));
            break;
        case IT::ArenaCoins:
            ShowSprite(c->Icon, "skull_coin");
            SetColour(c->Glow, ColorList::GetFontColor(TT::Purple, 1));
            break;
        case IT::DarkGold:
            ShowSprite(c->Icon, "CoinIconUI3_1.5x_dark");
            SetColour(c->Glow, Color{0.9f, 0.9f, 1, 1});
            break;
        default: SetColour(c->Glow, ColorList::GetFontColor(TT::Yellow, 1)); break;
    }
    if (Sprite* s = c->Icon.Get()) {
        s->MakePixelPerfect();
        // Under the object's own scale of 1.5 the icon ends up at 0.75 of its native size.
        s->transform().SetLocalScale(0.5f);
    }
    if (Sprite* g = c->Glow.Get()) g->transform().SetLocalScale(1.5f);
    const int dx = Random::Range(-f, f);
    const int dy = Random::Range(-f, f);
    c->transform().SetPosition(VectorX::AddOffset(static_cast<float>(dx), static_cast<float>(dy), startPos));
    // All icons share one end point, so the scatter exists only at the start; the easing begins
    // slowly and rushes at the end.
    Tweens::Move(c->gameObject(), endPos, d)->SetEase(Ease::InExpo);
    // The punch lengths are fractions of d, 0.3 for the icon and 0.6 for the glow, so both are
    // over before the icon arrives.
    if (Sprite* s = c->Icon.Get()) Tweens::PunchScale(s->gameObject(), 0.5f, 0.3f * d, 10, 1);
    if (Sprite* g = c->Glow.Get()) {
        Tweens::PunchScale(g->gameObject(), 0.2f, 0.6f * d, 10, 1);
        WidgetTweens::Alpha(*g, 1, 0.1f, 0.35f);
    }
    co_await Wait::Seconds(d);

    // Looked up after the wait, because the HUD can appear or go away during the flight; without
    // one the highlight is skipped.
    UI_HUD* hud = UI_HUD::Instance().Get();
    // Gems and energy are not highlighted on the gameplay screen; gold, XP and dark gold are
    // highlighted on any screen.
    const bool onBattleScreen = StateManager::ScreenState() == Enums::ScreenState::Gameplay;
    switch (type) {
        case IT::Gold:
            if (hud) hud->HighlightGold();
            break;
        case IT::XP:
            if (hud) hud->HighlightXP();
            break;
        case IT::DarkGold:
            if (hud) hud->HighlightDarkGold();
            break;
        case IT::Gems:
            if (hud && !onBattleScreen) hud->HighlightGems();
            break;
        case IT::Energy:
            if (hud && !onBattleScreen) hud->HighlightEnergy();
            break;
        default: break;  // the heroes button, the results popup and the arena finale are not built yet
    }
    // The sound does not depend on the pooled object, so it plays even if the icon was destroyed
    // on the way.
    switch (type) {
        case IT::Energy: BattleSound::Play(AudioConfig::EnergyCharge); break;
        case IT::Gems:
            // The flag flips with each landing, so when five gems arrive in a row and it starts
            // true, the first, third and fifth are heard.
            if (alternateSound) BattleSound::Play(AudioConfig::GemCollect);
            break;
        case IT::XP:
        case IT::Token:
        case IT::Figurine:
            if (alternateSound) BattleSound::Play(AudioConfig::XPCollect, true);
            break;
        case IT::Gold:
        case IT::ArenaCoins:
        case IT::DarkGold: BattleSound::Play(AudioConfig::CoinSoft); break;
        default: break;
    }
    // Flipped for all types, including those that ignore it, and shared by all reward icons of
    // this manager.
    alternateSound = !alternateSound;
    if ((c = icon.Get())) {
        SetActive(c->Shadow, false);
        c->gameObject().SetActive(false);
    }
    figurine.Land();
}

}  // namespace qm
