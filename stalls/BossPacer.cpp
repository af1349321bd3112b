/*
 * Builds a boss, its shadow and a guard as sprites, dresses them for one stall index and walks the
 * boss to and fro in a coroutine. Build comes first, since it makes the figures that InitBossPacer
 * dresses. InitBossPacer then sets index_, which also lets OnEnable start the walk from that point
 * on. Both starters share pacing_, so they can tell whether a walk is running and keep to one
 * loop.
 */
#include "stalls/BossPacer.h"

#include <algorithm>
#include <string>

#include "data/EnemyDB.h"
#include "data/EnemyData.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/ui/SpriteAnimation.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Sprite.h"

namespace qm {

namespace {
constexpr const char* kAtlas = "CombatantAtlas";

Sprite* Figure(GameObject& parent, const std::string& name, Vec3 pos, int depth) {
    GameObject* go = GameObject::Create(name, &parent).Get();
    go->transform().SetLocalPosition(pos);
    auto* s = go->AddComponent<Sprite>();
    s->SetAtlas(kAtlas);
    s->SetDepth(depth);
    s->SetPivot(Pivot::Bottom);
    return s;
}

// An enemy type without data gives an empty prefix, which leaves the caller with only its own
// suffix as the sprite name.
std::string PrefixOf(Enums::EnemyType type) {
    const auto data = EnemyDB::GetEnemyData(type);
    return data ? data->Prefix : std::string();
}

// The prefix carries its last underscore: "X_idle_" shows "X_idle_00" first. An animation
// component already there is reused, so a figure can be dressed again for another stall.
void Dress(Sprite& s, const std::string& prefix) {
    s.SetColor(BossPacer::kLockedNight);
    s.SetSpriteName(prefix + "00");
    s.MakePixelPerfect();
    auto* anim = s.gameObject().GetOrAddComponent<SpriteAnimation>();
    anim->framesPerSecond = 3;
    anim->SetNamePrefix(prefix);
}
}  // namespace

BossPacer* BossPacer::Build(GameObject& root) {
    GameObject* go = GameObject::Create("BossPacer", &root).Get();
    auto* pacer = go->AddComponent<BossPacer>();
    Sprite* shadow = Figure(*go, "BossShadow", {kWalkX, -6, 0}, 19);
    shadow->SetSpriteName("EnemyShadow");
    shadow->SetPivot(Pivot::Center);
    shadow->SetDimensions(100, 20);
    shadow->SetColor({1, 1, 1, 0.6f});
    pacer->bossShadow = shadow->GetHandle<Sprite>();
    pacer->bossSprite = Figure(*go, "Boss", {kWalkX, 0, 0}, 21)->GetHandle<Sprite>();
    pacer->guard = Figure(*go, "Guard", {kGuardX, 8, 0}, 20)->GetHandle<Sprite>();
    return pacer;
}

void BossPacer::InitBossPacer(int index) {
    const auto& bosses = EnemyDB::BossList();
    if (bosses.empty()) {
        Log::Warning("BossPacer: the enemy table lists no boss");
        return;
    }
    // Only the first 30 bosses count: with 40 in the list, 35 becomes 29, and -1 becomes 0.
    index = std::clamp(index, 0, static_cast<int>(std::min<std::size_t>(bosses.size(), 30)) - 1);
    index_ = index;
    Sprite* boss = bossSprite.Get();
    if (!boss) return;
    Dress(*boss, PrefixOf(bosses[static_cast<std::size_t>(index)]) + "_idle_");
    bossAnim = boss->gameObject().GetComponent<SpriteAnimation>()->GetHandle<SpriteAnimation>();
    // This has to follow Dress, which gives the boss the size of its new sprite.
    if (Sprite* shadow = bossShadow.Get()) shadow->SetDimensions(boss->Width(), shadow->Height());
    if (Sprite* g = guard.Get()) {
        // Stall index 4 gives enemy type 4 * 3 + 2 = 14.
        Dress(*g, PrefixOf(static_cast<Enums::EnemyType>(index * 3 + 2)) + "_idle_");
        // The second guard is made on the first call and only placed and dressed again on later
        // ones.
        if (!guard2) {
            GameObject* copy = GameObject::Create("Guard2", &gameObject()).Get();
            auto* s = copy->AddComponent<Sprite>();
            s->SetAtlas(kAtlas);
            s->SetDepth(g->Depth());
            s->SetPivot(Pivot::Bottom);
            guard2 = s->GetHandle<Sprite>();
        }
        if (Sprite* g2 = guard2.Get()) {
            const Vec3 p = g->gameObject().transform().LocalPosition();
            g2->gameObject().transform().SetLocalPosition({-p.x, p.y, p.z});
            Dress(*g2, PrefixOf(static_cast<Enums::EnemyType>(index * 3 + 2)) + "_idle_");
            // The mirrored guard faces the other way.
            g2->SetFlip(Sprite::Flip::Horizontally);
        }
    }
    gameObject().SetActive(true);
    // SetActive may already have started a walk through OnEnable, so that one is stopped first.
    // Under an inactive parent nothing starts here, and OnEnable does it later.
    if (gameObject().ActiveInHierarchy()) {
        StopCoroutine(pacing_);
        pacing_ = StartCoroutine(Pacing());
    }
}

void BossPacer::OnEnable() {
    if (index_ >= 0 && !pacing_.IsRunning()) pacing_ = StartCoroutine(Pacing());
}

Routine BossPacer::Pacing() {
    Sprite* boss = bossSprite.Get();
    if (!boss) co_return;
    GameObject& body = boss->gameObject();
    Handle<Sprite> shadowHandle = bossShadow;
    Tweens::Kill(&body);
    float x = body.transform().LocalPosition().x;
    turns_ = 0;
    boss->SetFlip(Sprite::Flip::Nothing);
    for (;;) {
        // From x = 120 the first leg ends at -120 and the next back at 120; by default each takes
        // 30 s plus a 7 s pause.
        x = -x;
        auto walk = Tweens::MoveLocalX(body, x, pacingDuration);
        walk->SetEase(Ease::Linear);
        if (Sprite* shadow = shadowHandle.Get()) Tweens::MoveLocalX(shadow->gameObject(), x, pacingDuration)->SetEase(Ease::Linear);
        co_await Wait::Seconds(pacingDuration);
        co_await Wait::Seconds(pacingPause);
        ++turns_;
        if (Sprite* b = bossSprite.Get()) b->SetFlip(turns_ % 2 == 1 ? Sprite::Flip::Horizontally : Sprite::Flip::Nothing);
    }
}

}  // namespace qm
