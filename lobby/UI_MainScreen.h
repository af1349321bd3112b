#pragma once
#include "platform/core/Component.h"
#include "platform/core/Handle.h"

namespace qm {

// The lobby's main screen. Until the lobby is built only its presence and the requests
// the profile makes of it are known: each request counts itself, the level-up popup and
// the shop and chest badges being part of the lobby.
class UI_MainScreen : public Component {
public:
    // The lobby's main screen; null outside the lobby.
    static Handle<UI_MainScreen> Instance();

    // Opens the XP level-up screen.
    void OpenLevelUpScreen() { ++levelUpScreens_; }
    // Opens the shop on its page 2 for a delivered product; recorded in StandInCalls
    // until the lobby is built.
    void outSideOpenShopPayOutReward();
    // Re-checks the shop and chest notices.
    void CheckForShopAndChest() { ++shopAndChestChecks_; }
    int LevelUpScreensOpened() const { return levelUpScreens_; }
    int ShopAndChestChecks() const { return shopAndChestChecks_; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    int levelUpScreens_ = 0;
    int shopAndChestChecks_ = 0;
};

}  // namespace qm
