#pragma once
#include "framework/time/OrsinaSDKTimer.h"
#include "framework/storage/OrsinaSDK_ConfigData.h"
#include "framework/storage/OrsinaSDK_OnFileMgr.h"
#include "framework/storage/OrsinaSDK_StorageMgr.h"
#include "platform/core/Engine.h"
#include "platform/device/Preferences.h"
#include "profile/UserProfile.h"
#include "sdk/OrsinaSDK_CommonInit.h"
#include "shell/boot/Boot.h"
#include "shell/boot/DataManager.h"
#include "shell/boot/GeneralManager.h"
#include "shell/text/LanguageManager.h"
#include "shell/boot/QuillmoorIntro.h"
#include "shell/util/ScreenX.h"
#include "shell/boot/Quillmoor_ADS.h"
#include "framework/core/StandInCalls.h"
#include "shell/state/StateManager.h"
#include "shell/boot/TestMemory.h"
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
    // The first boot's rescale sets the layout's virtual size for the rest of a process.
    ScreenX::Reset();
    Preferences::OpenInMemory();
}
