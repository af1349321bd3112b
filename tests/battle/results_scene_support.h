/*
 * Brings up a running battle before a test body starts and resets shared static state afterwards.
 * SetUp fills the databases and the profile, registers two scene builders, then loads scene 2,
 * whose builder creates the board and the level manager the tests work with. Results() looks under
 * that board's popup nest for the popup that the battle's end opens. Much of the state touched
 * here is static and outlives a test, so TearDown resets it before the base class finishes.
 */
#pragma once
// A whole battle scene (board, turn director, level manager with its team and enemy pool, the
// tally board) over two one-wave Forest levels, with the popup templates, the board's popup and
// top nests, and a lobby scene to return to: the battle's end opens the results popup in it as
// the game does.
#include "battle/flow/BattleStatsProfile.h"
#include "battle/flow/CinematicManager.h"
#include "battle/flow/LevelManager.h"
#include "data/EnemyDB.h"
#include "data/HeroDB.h"
#include "data/LevelDB.h"
#include "framework/core/StandInCalls.h"
#include "platform/core/Resources.h"
#include "platform/core/SceneManager.h"
#include "profile/UserProfile.h"
#include "results/UI_ResultsPopup.h"
#include "shell/boot/GeneralManager.h"
#include "shell/boot/QuillmoorIntro.h"
#include "shell/popups/PopupTemplates.h"
#include "shell/state/Events.h"
#include "shell/util/ScreenX.h"
#include "shop/UI_ChestPopup.h"
#include "shop/UI_ShopPopup.h"
#include "tests/battle/battle_registration_support.h"
#include "tests/battle/battle_test_support.h"
#include "tutorial/TutorialManager.h"

namespace qm::test {

class ResultsSceneTest : public BoardTest {
protected:
    void SetUp() override {
        BoardTest::SetUp();
        HintsOff();
        StandInCalls::Clear();
        CombatantArt::Register();
        RegisterBattleScreens();
        PopupTemplates::EnsureRegistered();
        EnemyDB::Clear();
        HeroDB::Reset();
        HeroDB::Init();
        // The override stands before LevelDB::Init so that the table is in place when the levels
        // are loaded. Its two level rows differ in one field: Forest,1,1 and Forest,1,2.
        Resources::SetOverride("data_A/datacsv/LevelDB",
                               "titles\nskip\nskip\n"
                               "1,,,,,,,,,,,,,,,Forest,1,1,3,0,10,6,token_Warrior,,0,100,100\n"
                               "1,,,,,,,,,,,,,,,Forest,1,2,3,0,10,6,token_Warrior,,0,100,100\n");
        LevelDB::Init();
        UserProfile::Init();
        UserProfile::SetXPLevel(1);
        UserProfile::SetEnergy(1000);
        UserProfile::SetDeck({0, 5, 2});
        GeneralManager::overSDK = true;
        GeneralManager::ToStrongScreen = Enums::ScreenState::None;
        GeneralManager::NowStagePayIndex.clear();
        SceneManager::Register(1, "Lobby", [](Scene&) { GameObject::Create("LobbyMarker"); });
        // The builder runs when scene 2 is loaded, not at registration, so level stays null until
        // then. It captures the fixture and writes into its members, so it may run only while the
        // fixture is alive.
        SceneManager::Register(2, "Battle", [this](Scene&) {
            MakeBoardObjects();
            board->PopupNest = GameObject::Create("PopupNest", root).Get()->GetHandle();
            board->TopNest = GameObject::Create("TopNest", root).Get()->GetHandle();
            GameObject* model = GameObject::Create("Hero", GameObject::Create("Heroes", root).Get()).Get();
            CombatantArt::BuildHero(*model);
            level = GameObject::Create("Level", root).Get()->AddComponent<LevelManager>();
            // BuildHero has to come first, because it puts the Hero component on the model that is
            // fetched here.
            level->HeroModel = model->GetComponent<Hero>()->GetHandle<Hero>();
            level->EnemyNest = GameObject::Create("EnemyNest", root).Get()->GetHandle();
            GameObject::Create("Stats", root).Get()->AddComponent<BattleStatsProfile>();
        });
        SceneManager::LoadScene(2);
        Frames(2);
        // A fatal failure in SetUp makes GoogleTest skip the test body but still run TearDown, so
        // a test body can count on a started battle.
        ASSERT_TRUE(LevelManager::BattleStarted);
    }
    void TearDown() override {
        ScreenX::Reset();
        GeneralManager::overSDK = false;
        GeneralManager::ToStrongScreen = Enums::ScreenState::None;
        GeneralManager::NowStagePayIndex.clear();
        QuillmoorIntro::Intro = false;
        QuillmoorIntro::SceneToLoad = 1;
        TutorialManager::SetLastTutorialMoment(Enums::TutorialMoment::None);
        UI_ShopPopup::BundleChestPurchased = Enums::ChestTypes::None;
        // These two flags go back to true, while overSDK and Intro go back to false.
        UI_ShopPopup::IsWaitingForReturn = UI_ChestPopup::IsWaitingForReturn = true;
        EnemyDB::Clear();
        HeroDB::Reset();
        StandInCalls::Clear();
        BoardTest::TearDown();
    }

    // Gives null while the nest has no child named ResultsPopup, so a test can also use it to
    // check that nothing has opened yet.
    UI_ResultsPopup* Results() const {
        GameObject* o = board->PopupNest->FindChild("ResultsPopup");
        return o ? o->GetComponent<UI_ResultsPopup>() : nullptr;
    }

    LevelManager* level = nullptr;
};

}  // namespace qm::test
