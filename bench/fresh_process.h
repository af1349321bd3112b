#pragma once
#include "framework/OrsinaSDKTimer.h"
#include "framework/OrsinaSDK_ConfigData.h"
#include "framework/OrsinaSDK_OnFileMgr.h"
#include "framework/OrsinaSDK_StorageMgr.h"
#include "platform/core/Engine.h"
#include "platform/device/Preferences.h"
#include "profile/UserProfile.h"
#include "sdk/OrsinaSDK_CommonInit.h"
#include "shell/Boot.h"
#include "shell/DataManager.h"
#include "shell/GeneralManager.h"
#include "shell/LanguageManager.h"
#include "shell/QuillmoorIntro.h"
#include "shell/Quillmoor_ADS.h"
#include "shell/StandInCalls.h"
#include "shell/StateManager.h"
#include "shell/TestMemory.h"
#include "tutorial/TutorialManager.h"

// The statics of a fresh process, as a start-up benchmark begins each run: the engine, the
// publisher framework, the profile, the shell's start-up state, and empty preferences kept
// in memory.
inline void ResetToFreshProcess() {
    using namespace qm;
    Engine::ResetAll();
    OrsinaSDK_StorageMgr::ResetInstance();
    OrsinaSDK_OnFileMgr::ResetForTests();
    OrsinaSDKTimer::ResetForTests();
    OrsinaSDK_ConfigData::Reset();
    OrsinaSDK_CommonInit::Reset();
    LanguageManager::Reset();
    UserProfile::Reset();
    TutorialManager::Reset();
    DataManager::Reset();
    Quillmoor_ADS::Reset();
    GeneralManager::Reset();
    QuillmoorIntro::Reset();
    TestMemory::Reset();
    StandInCalls::Clear();
    StateManager::Reset();
    Boot::Reset();
    Preferences::OpenInMemory();
}
