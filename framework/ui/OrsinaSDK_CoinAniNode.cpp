/*
 * Flies pooled coins from a start point to a counter in one of two styles and reports each
 * landing. showAni makes sure the pool has a template, then picks the style from the configured
 * coin type. Both styles build one tween sequence per coin, and the sequences of a run share one
 * Arrivals record. A finished sequence returns its coin to the pool before it reports, so
 * callbacks run with that coin already given back.
 */
#include "framework/ui/OrsinaSDK_CoinAniNode.h"

#include <cmath>
#include <vector>

#include "framework/storage/OrsinaSDK_GlobalValue.h"
#include "framework/core/OrsinaSDK_MathTool.h"
#include "framework/core/OrsinaSDK_ResMgr.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/Tweens.h"

namespace qm {
namespace {

float Distance(Vec3 a, Vec3 b) {
    float dx = a.x - b.x, dy = a.y - b.y, dz = a.z - b.z;
    return std::sqrt(dx * dx + dy * dy + dz * dz);
}

// Counts arrivals of one animation and calls its callbacks.
struct Arrivals {
    // Cut to the number launched when the pool gives out early; otherwise the last arrival would
    // never reach it.
    int total = 0;
    int arrived = 0;
    std::function<void()> callback;
    std::function<void(int)> stepCallback;
    void Arrive() {
        ++arrived;
        // On the 15th of 15 arrivals stepCallback(15) runs first, then callback, which fires once
        // because arrived only goes up.
        if (stepCallback) stepCallback(arrived);
        if (arrived == total && callback) callback();
    }
};

}  // namespace

void OrsinaSDK_CoinAniNode::Awake() {
    EnsurePool();
    pool_.Create(kSpreadCoins);
}

// After a failed load the prefab stays unset, so the next showAni tries the load again.
bool OrsinaSDK_CoinAniNode::EnsurePool() {
    if (pool_.prefab()) return true;
    Handle<GameObject> prefab = OrsinaSDK_ResMgr::GetInstance().Load<GameObject>(kTemplate, true, false, &gameObject());
    if (GameObject* p = prefab.Get()) {
        p->SetActive(false);
        pool_.SetPrefab(p);
        return true;
    }
    Log::Warning("COIN TEMPLATE NOT FOUND: " + OrsinaSDK_ResMgr::ResolveName(kTemplate, false));
    return false;
}

GameObject* OrsinaSDK_CoinAniNode::TakeCoin() {
    GameObject* coin = pool_.GetObj();
    if (!coin) return nullptr;
    coin->SetParent(&gameObject(), false);
    coin->SetSiblingIndex(kCoinSibling);
    return coin;
}

void OrsinaSDK_CoinAniNode::showAni(const OrsinaSDK_CoinAniNodeData& data) {
    if (!EnsurePool()) return;
    switch (OrsinaSDK_GlobalValue::CoinType()) {
        case OrsinaSDK_CoinAniNodeType::ScalToRandomPos:
            ScalToRandomPos(data);
            break;
        case OrsinaSDK_CoinAniNodeType::Spread:
            Spread(data);
            break;
    }
}

void OrsinaSDK_CoinAniNode::Spread(const OrsinaSDK_CoinAniNodeData& data) {
    auto arrivals = std::make_shared<Arrivals>();
    arrivals->total = kSpreadCoins;
    arrivals->callback = data.callback;
    arrivals->stepCallback = data.stepCallback;
    const float s = transform().LocalScale().x;
    Handle<OrsinaSDK_CoinAniNode> self = GetHandle<OrsinaSDK_CoinAniNode>();
    for (int i = 0; i < kSpreadCoins; ++i) {
        GameObject* coin = TakeCoin();
        if (!coin) {
            arrivals->total = i;
            break;
        }
        // The node's scale sets the size of the burst: at 0.5 the coins stop 50 to 100 units out.
        float radius = Random::Range(s * 100, s * 200);
        // 360 / 15 is a step of 24 degrees, so coin 1 leaves at 24 degrees and coin 14 at 336.
        float angle = OrsinaSDK_MathTool::AngleToRadians(static_cast<float>(i * (360 / kSpreadCoins)));
        Vec3 dir{std::cos(angle), std::sin(angle), 0};
        coin->transform().SetPosition(data.fromPos);
        coin->transform().SetLocalScale(1);
        Vec3 spread = data.fromPos + dir * radius;
        float d = Distance(spread, data.toPos);
        SequencePtr seq = Tweens::NewSequence();
        seq->Append(Tweens::Move(*coin, spread, 0.3f));
        // The coins set off together and later ones fly longer: with d = 500, coin 0 takes 0.5 s
        // and coin 14 takes 0.21 + 0.5 = 0.71 s.
        seq->Append(Tweens::Move(*coin, data.toPos, static_cast<float>(i) * 0.015f + d / 1000.0f));
        seq->SetEase(Ease::InSine);
        seq->SetTarget(coin);
        Handle<GameObject> coinHandle = coin->GetHandle();
        // Captures handles instead of pointers because the node or the coin may be destroyed
        // during the flight; the arrival counts either way.
        seq->OnComplete([self, coinHandle, arrivals] {
            if (auto* node = self.Get())
                if (GameObject* c = coinHandle.Get()) node->pool_.PushObj(c);
            arrivals->Arrive();
        });
    }
}

void OrsinaSDK_CoinAniNode::ScalToRandomPos(const OrsinaSDK_CoinAniNodeData& data) {
    // Stays below the 16 cells built next, so each coin gets a cell of its own and the list never
    // runs empty.
    const int count = Random::Range(10, 15);
    std::vector<std::pair<int, int>> cells;
    for (int a = -2; a <= 1; ++a)
        for (int b = -2; b <= 1; ++b) cells.emplace_back(a, b);
    // Start positions are set in local space, while toPos stays in world space for the final Move.
    Vec3 from = transform().InverseTransformPoint(data.fromPos);
    auto arrivals = std::make_shared<Arrivals>();
    arrivals->total = count;
    arrivals->callback = data.callback;
    arrivals->stepCallback = data.stepCallback;
    Handle<OrsinaSDK_CoinAniNode> self = GetHandle<OrsinaSDK_CoinAniNode>();
    for (int k = 0; k < count; ++k) {
        float r = Random::Range(20.0f, 40.0f);
        GameObject* coin = TakeCoin();
        if (!coin) {
            arrivals->total = k;
            break;
        }
        coin->transform().SetLocalScale(0);
        int pick = Random::Range(0, static_cast<int>(cells.size()));
        auto [a, b] = cells[static_cast<std::size_t>(pick)];
        cells.erase(cells.begin() + pick);
        int j1 = Random::Range(-10, 10);
        int j2 = Random::Range(-10, 10);
        // With a = -2 and j1 = 5 the coin starts 87 units left of from.x; cells are 46 apart, so
        // the small jitter cannot make them overlap.
        Vec3 start{from.x + static_cast<float>(a * 46 + j1), from.y + static_cast<float>(b * 46 + j2), 0};
        coin->transform().SetLocalPosition(start);
        float d = Distance({data.toPos.x, data.toPos.y, 0}, coin->transform().Position());
        SequencePtr seq = Tweens::NewSequence();
        seq->Insert(Random::Range(0.0f, 0.5f), Tweens::Scale(*coin, Vec3{1, 1, 0}, 0.3f));
        // Traced with r = 35, d = 600 and the scaling begun at 0.1 s: the rise runs from 0.3 to
        // 0.8 s, the drop of 2r until 1.3 s, and the flight of 0.5 + 0.6 s until 2.4 s.
        seq->Insert(0.3f, Tweens::MoveLocal(*coin, {start.x, start.y + r, start.z}, r / 70.0f));
        seq->Append(Tweens::MoveLocal(*coin, {start.x, start.y - r, start.z}, r / 70.0f));
        seq->Append(Tweens::Move(*coin, data.toPos, r / 70.0f + d / 1000.0f));
        seq->SetTarget(coin);
        Handle<GameObject> coinHandle = coin->GetHandle();
        seq->OnComplete([self, coinHandle, arrivals] {
            if (auto* node = self.Get())
                if (GameObject* c = coinHandle.Get()) node->pool_.PushObj(c);
            arrivals->Arrive();
        });
    }
}

}  // namespace qm
