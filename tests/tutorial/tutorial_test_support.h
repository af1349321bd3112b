#pragma once
// Two small scenes that host the tutorial as the game's scenes do (an event hub, a UI root with
// its camera, the tutorial manager and its nest), over a profile made by the start-up's own
// data initialisation (the shipped tables), at a fixed frame time.
#include <gtest/gtest.h>

#include <string>

#include "data/HeroDB.h"
#include "data/PlayerRecord.h"
#include "data/Quillmoor_ActionLimitDB.h"
#include "data/Quillmoor_ControllerDB.h"
#include "data/StoreDB.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Resources.h"
#include "platform/core/SceneManager.h"
#include "platform/ui/UIRoot.h"
#include "profile/StoreData.h"
#include "profile/UserProfile.h"
#include "shell/state/Events.h"
#include "shell/state/StateManager.h"
#include "tests/profile/profile_test_support.h"
#include "tests/shell/popup_test_support.h"
#include "tutorial/Tutorial.h"
#include "tutorial/TutorialManager.h"

namespace qm::test {

class TutorialTest : public ::testing::Test {
protected:
    static constexpr int kLobby = 1;
    static constexpr int kBattle = 2;

    void SetUp() override {
        ResetShell();
        ResetScreens();
        ResetProfileWorld();
        Quillmoor_ActionLimitDB::ResetForTests();
        TutorialManager::Reset();
        // A suite that registered the tutorial's real routines leaves them in the tables.
        Tutorial::ClearRoutines();
        Tutorial::RegisterTemplate();
        HeroDB::Init();
        StoreDB::Init();
        UserProfile::Init();
        HeroDB::UpdateStats(UserProfile::GetHeroProgress());
        SceneManager::Register(kLobby, "Lobby", [](Scene&) { BuildScene(Enums::ScreenState::MainLobby); });
        SceneManager::Register(kBattle, "Battle", [](Scene&) { BuildScene(Enums::ScreenState::Gameplay); });
    }
    void TearDown() override {
        TutorialManager::Reset();
        Quillmoor_ActionLimitDB::ResetForTests();
        ResetScreens();
        ResetProfileWorld();
        ResetShell();
    }

    static void BuildScene(Enums::ScreenState state) {
        StateManager::SetScreenState(state);
        GameObject::Create("Events")->AddComponent<Events>();
        GameObject* root = UIRoot::Create("UI Root").Get();
        GameObject* camera = GameObject::Create("Camera", root).Get();
        TutorialManager::Build(*camera);
    }

    // Enters a scene and plays its first frame (the manager's decision).
    static void Enter(int scene) {
        SceneManager::LoadSceneNow(scene);
        Frames(1);
    }
    static void Frames(int n = 1) { Engine::RunFrames(n, kFrame); }

    // The feature switches of the chosen data folder, replaced by "name:on" pairs.
    static void Switches(bool normal, bool spriter) {
        std::string csv = "id,name,actionType,status,parameterType,giftID,star\n"
                          "int,text,text,bool,text,int,int\n"
                          "row,switch name,what it gates,on,parameter,from gift id,up to star\n";
        csv += std::string("1,Normal,feature,") + (normal ? "true" : "false") + ",none,0,0\n";
        csv += std::string("2,Spriter,feature,") + (spriter ? "true" : "false") + ",none,0,0\n";
        Resources::SetOverride(PlayerRecord::Get().getDataPathValueStorge() + "/datacsv/ContorllerLimit", csv);
        Quillmoor_ControllerDB::Instance().Init();
    }
    static void Stall(Enums::EnemyType type, int stars) {
        StoreData* d = UserProfile::GetStoreData(type);
        ASSERT_NE(d, nullptr) << Enums::ToString(type);
        d->SetStars(stars);
    }
};

}  // namespace qm::test
