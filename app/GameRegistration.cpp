#include "app/GameRegistration.h"

#include "arena/ArenaRegistration.h"
#include "battle/BattleRegistration.h"
#include "heroes/HeroesRegistration.h"
#include "lobby/LobbyRegistration.h"
#include "offers/catalogue/state/OffersProfileListeners.h"
#include "offers/popups/OffersRegistration.h"
#include "profile/ProfileServiceHooks.h"
#include "reporting/ArchiveReporting.h"
#include "reporting/analytics/GEManager.h"
#include "reporting/analytics/TAManager.h"
#include "reporting/datasdk/PembraMain.h"
#include "results/ResultsRegistration.h"
#include "sdk/OrsinaSDKManager.h"
#include "sdk/compliance/OrsinaSDK_Yinsi.h"
#include "shell/popups/ArchiveRetryAlert.h"
#include "shop/ShopRegistration.h"
#include "stalls/StallsProfileListeners.h"
#include "stalls/StallsRegistration.h"
#include "tutorial/TutorialRegistration.h"

namespace qm {

void GameRegistration::RegisterAll() {
    // The publisher's services and the reports reach the layers above them through hooks.
    ProfileServiceHooks::Install();
    ArchiveReporting::Install();
    GEManager::Install();
    OrsinaSDKManager::analyticsUserSet = [](const std::string& key, const std::string& value) {
        TAManager::UserSet(key, value);
    };
    ArchiveRetryAlert::Install();
    // The data-reporting client gathers nothing before the player accepted the privacy terms.
    PembraMain::SetConsent([] { return OrsinaSDK_Yinsi::ConsentGiven(); });
    // The offers and the stalls listen to the profile from the start (they have no object
    // that lives for the run).
    OffersProfileListeners::Install();
    StallsProfileListeners::Install();
    RegisterBattle();
    RegisterLobby();
    RegisterHeroes();
    RegisterResults();
    RegisterShop();
    RegisterStalls();
    RegisterArena();
    RegisterTutorial();
    RegisterOffers();
}

}  // namespace qm
