#pragma once
#include "battle/flow/LevelManager.h"
#include "heroes/growth/UI_CharacterInfo.h"
#include "offers/catalogue/state/OffersProfileListeners.h"
#include "offers/catalogue/grids/Quillmoor_StoreGridWidget.h"
#include "shell/boot/GeneralManager.h"
#include "shell/state/StateManager.h"
#include "stalls/StallsProfileListeners.h"
#include "stalls/UI_Store.h"
#include "tutorial/TutorialManager.h"

namespace qm::test {

// A profile fixture (ProfileTest, EconomyTest, ProgressTest) with the screens above the
// profile as a run of the game has them: the offers and the stalls listen to the profile's
// notices as app/ installs them (the top bar, the lobby, the map, the team editor and the hub
// subscribe in their own Awake), and the screens' own state is back to a fresh run around
// each case.
template <class Fixture>
class WithScreens : public Fixture {
protected:
    void SetUp() override {
        ResetScreens();
        OffersProfileListeners::Install();
        StallsProfileListeners::Install();
        Fixture::SetUp();
    }
    void TearDown() override {
        Fixture::TearDown();
        ResetScreens();
    }

private:
    static void ResetScreens() {
        StateManager::Reset();
        TutorialManager::Reset();
        Quillmoor_StoreGridWidget::Reset();
        GeneralManager::Reset();
        LevelManager::Reset();
        UI_CharacterInfo::Reset();
        UI_Store::Reset();
    }
};

}  // namespace qm::test
