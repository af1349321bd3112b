#pragma once
#include <memory>

#include "framework/ui/OrsinaSDK_CoinAniNodeData.h"
#include "framework/core/OrsinaSDK_PoolData.h"
#include "framework/core/OrsinaSDK_SingletonMonoAddToDontCanvas.h"

namespace qm {

// The coin fly animation on the framework canvas: coins from a pool (template: the game's
// "prefab/other/gold", 15 made in advance) burst out from a start point and fly to a
// counter. Several animations may run at once and share the pool.
class OrsinaSDK_CoinAniNode : public OrsinaSDK_SingletonMonoAddToDontCanvas<OrsinaSDK_CoinAniNode> {
public:
    static constexpr const char* SHOW_COIN_ANI = "SHOW_COIN_ANI";
    static constexpr const char* kTemplate = "prefab/other/gold";
    static constexpr int kSpreadCoins = 15;
    static constexpr int kCoinSibling = 20;

    // Plays the animation of the configured coin type; other types play nothing.
    void showAni(const OrsinaSDK_CoinAniNodeData& data);
    OrsinaSDK_PoolData& pool() { return pool_; }

protected:
    void Awake() override;

private:
    bool EnsurePool();
    GameObject* TakeCoin();
    void Spread(const OrsinaSDK_CoinAniNodeData& data);
    void ScalToRandomPos(const OrsinaSDK_CoinAniNodeData& data);

    OrsinaSDK_PoolData pool_;
    [[maybe_unused]] bool smooth_ = false;  // kept as the framework has it; nothing reads it
};

}  // namespace qm
