#pragma once
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>

#include "framework/storage/OrsinaSDK_CheckData.h"
#include "framework/ui/OrsinaSDK_CoinData.h"
#include "framework/core/OrsinaSDK_PoolMgr.h"
#include "framework/core/OrsinaSDK_ResMgr.h"
#include "framework/ui/OrsinaSDK_UIManager.h"
#include "platform/core/Application.h"
#include "platform/ui/Input.h"
#include "platform/core/Random.h"
#include "platform/core/Resources.h"
#include "platform/ui/TouchRouter.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/UIRoot.h"
#include "tests/framework/framework_test_support.h"

namespace qm::test {

inline void ResetFrameworkUi() {
    ResetFramework();
    Tweens::Reset();
    Input::Reset();
    TouchRouter::Reset();
    Resources::ClearOverrides();
    Random::Reset();
    OrsinaSDK_CheckData::Reset();
    OrsinaSDK_CoinData::Reset();
    OrsinaSDK_ResMgr::ResetInstance();
    OrsinaSDK_PoolMgr::ResetInstance();
    OrsinaSDK_UIManager::ResetInstance();
    Application::SetScreenSize(720, 1280);
}

// Framework state, the engine, tweens and input all fresh; a 720 x 1280 screen; the game
// name set as the publisher start-up sets it.
class Fw2Test : public ::testing::Test {
protected:
    void SetUp() override {
        ResetFrameworkUi();
        OrsinaSDK_GlobalValue::SetGameName("Quillmoor");
    }
    void TearDown() override { ResetFrameworkUi(); }

    static void Frames(int n) { Engine::RunFrames(n, kFrame); }
    // Runs frames of kFrame until at least `seconds` of game time passed.
    static void RunFor(double seconds) { Frames(static_cast<int>(seconds / kFrame + 0.5)); }

    // Sets the device clock to a UTC instant.
    static void SetClock(std::int64_t unixSeconds) {
        OrsinaSDK_TimeTool::SetDeviceClock(
            [unixSeconds] { return std::chrono::system_clock::time_point(std::chrono::seconds(unixSeconds)); });
    }
};

}  // namespace qm::test
