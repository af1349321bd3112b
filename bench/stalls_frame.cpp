// The village's logic for one lobby frame with every stall selling: each stall derives its
// stage and its remaining time, the side notifications are reconciled with the records and
// the reminder reads the longest remaining sale; and the same village built as the lobby
// builds it (every stall's picture, panel, sale timer and street life), one engine frame of 1/60 s with
// no renderer. The goal is under 0.17 ms a frame.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "data/EnemyDB.h"
#include "data/HeroDB.h"
#include "data/StoreDB.h"
#include "framework/storage/OrsinaSDK_OnFileMgr.h"
#include "framework/storage/OrsinaSDK_StorageMgr.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/device/Preferences.h"
#include "profile/StoreData.h"
#include "profile/UserProfile.h"
#include "stalls/StoreManager.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/UIRoot.h"
#include "shell/state/StateManager.h"
#include "stalls/UI_Store.h"
#include "tests/profile/late_game_profile.h"

namespace {

namespace fs = std::filesystem;

// A player whose thirty stalls all sell at five stars.
fs::path SellingVillage() {
    const fs::path dir = fs::temp_directory_path() / ("qm_bench_stalls_" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    qm::Log::SetEnabled(false);
    qm::Preferences::Open((dir / "prefs.db").string());
    qm::Preferences::SetString(qm::UserProfile::UserKey, qm::test::LateGameProfile::Text());
    qm::Preferences::Save();
    qm::OrsinaSDK_StorageMgr::ResetInstance();
    qm::OrsinaSDK_OnFileMgr::ResetForTests();
    qm::HeroDB::Init();
    qm::EnemyDB::Init();
    qm::StoreDB::Init();
    qm::UserProfile::Load();
    {
        qm::UserProfile::SaveScope once;
        for (auto type : qm::StoreData::StoreTypes()) {
            qm::StoreData* s = qm::UserProfile::GetStoreData(type);
            if (!s) continue;
            s->SetStars(5);
            s->OpenStore(true);
        }
    }
    return dir;
}

void BM_VillageFrameAllSelling(benchmark::State& state) {
    const fs::path dir = SellingVillage();
    for (auto _ : state) {
        int selling = 0;
        for (qm::StoreData* s : qm::StoreManager::ShownRecords()) {
            if (!s) continue;
            const auto stage = qm::UI_Store::DeriveStage(*s);
            selling += stage == qm::UI_Store::StoreStage::Open ? 1 : 0;
            benchmark::DoNotOptimize(s->IsNotifiable());
            benchmark::DoNotOptimize(s->GetDuration(0) - s->ElapsedSeconds());
        }
        benchmark::DoNotOptimize(qm::StoreManager::GetMaxGetDuration());
        benchmark::DoNotOptimize(selling);
    }
    qm::Preferences::Close();
    fs::remove_all(dir);
}
BENCHMARK(BM_VillageFrameAllSelling)->Unit(benchmark::kMicrosecond);

void BM_VillageSceneFrameAllSelling(benchmark::State& state) {
    qm::Engine::ResetAll();
    const fs::path dir = SellingVillage();
    qm::GameObject* root = qm::UIRoot::Create("UI Root").Get();
    qm::GameObject* strip = qm::GameObject::Create("RestScroll", root).Get();
    strip->AddComponent<qm::ScrollView>()->movement = qm::ScrollView::Movement::Horizontal;
    // The lobby is the screen, so the built stalls' street life walks (it holds still under
    // any other screen).
    qm::StateManager::GoTo(qm::Enums::ScreenState::MainLobby);
    qm::StoreManager::Build(*strip);
    qm::Engine::RunFrames(3, 1.0 / 60);  // the stalls are built on the manager's first frame
    state.counters["stalls"] = static_cast<double>(qm::StoreManager::Exists() ? qm::StoreManager::Instance()->Stores().size() : 0);
    for (auto _ : state) qm::Engine::Frame(1.0 / 60);
    // The customers on the street during the run (the stalls built so far: the centred one and
    // its neighbours).
    int customers = 0;
    for (const auto& h : qm::StoreManager::Instance()->Stores())
        if (qm::UI_Store* s = h.Get(); s && s->lineupIsShowing) customers += static_cast<int>(s->lineupPeasants.size());
    state.counters["customers"] = customers;
    qm::Engine::ResetAll();
    qm::StoreManager::Reset();
    qm::Preferences::Close();
    fs::remove_all(dir);
}
BENCHMARK(BM_VillageSceneFrameAllSelling)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
