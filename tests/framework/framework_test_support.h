/*
 * Gives framework tests a common fixture that puts shared framework and engine state back to its
 * start before and after a test, so that neither a test's leftovers nor its order among the others
 * affects the next one.
 */
#pragma once
#include <gtest/gtest.h>

#include "framework/storage/FrameworkSettings.h"
#include "framework/storage/GameConfig.h"
#include "framework/time/OrsinaSDKTimer.h"
#include "framework/storage/OrsinaSDK_ConfigData.h"
#include "framework/core/OrsinaSDK_EventCenter.h"
#include "framework/storage/OrsinaSDK_GlobalValue.h"
#include "framework/core/OrsinaSDK_MonoMgr.h"
#include "framework/storage/OrsinaSDK_OnFileMgr.h"
#include "framework/storage/OrsinaSDK_StorageMgr.h"
#include "framework/time/OrsinaSDK_TimeTool.h"
#include "platform/core/Engine.h"
#include "platform/device/HttpClient.h"
#include "platform/device/Preferences.h"

namespace qm::test {

// A power of two is exact in binary floating point, so adding up frames gathers no rounding error:
// 64 frames make exactly 1.0 second.
constexpr double kFrame = 1.0 / 64.0;

// Must be extended when a framework class gains process-wide state; otherwise that state leaks
// from one test into the next. It is safe to call repeatedly, as the fixture does in SetUp and
// TearDown.
inline void ResetFramework() {
    HttpClient::Reset();
    Engine::ResetAll();
    OrsinaSDKTimer::ResetForTests();
    OrsinaSDK_EventCenter::ResetInstance();
    OrsinaSDK_StorageMgr::ResetInstance();
    OrsinaSDK_StorageMgr::SetCoinBalanceReload(nullptr);
    OrsinaSDK_OnFileMgr::ResetForTests();
    OrsinaSDK_MonoMgr::ResetInstance();
    FrameworkSettings::Reset();
    GameConfig::Reset();
    OrsinaSDK_ConfigData::Reset();
    OrsinaSDK_GlobalValue::Reset();
    OrsinaSDK_TimeTool::ResetDeviceClock();
    Preferences::OpenInMemory();
}

// Every framework test starts from an empty engine, empty framework state and an empty
// in-memory preference store.
class FrameworkTest : public ::testing::Test {
protected:
    void SetUp() override { ResetFramework(); }
    void TearDown() override { ResetFramework(); }
};

}  // namespace qm::test
