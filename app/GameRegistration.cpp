#include "app/GameRegistration.h"

#include "arena/ArenaRegistration.h"
#include "battle/BattleRegistration.h"
#include "heroes/HeroesRegistration.h"
#include "lobby/LobbyRegistration.h"
#include "offers/popups/OffersRegistration.h"
#include "results/ResultsRegistration.h"
#include "shop/ShopRegistration.h"
#include "stalls/StallsRegistration.h"
#include "tutorial/TutorialRegistration.h"

namespace qm {

void GameRegistration::RegisterAll() {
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
