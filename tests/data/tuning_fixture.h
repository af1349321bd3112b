#pragma once
#include <gtest/gtest.h>

#include "arena/UI_ArenaPopup.h"
#include "battle/board/GameManager.h"
#include "data/HeroDB.h"
#include "data/Tuning.h"
#include "platform/core/Engine.h"
#include "platform/core/Random.h"
#include "platform/device/RemoteSettings.h"
#include "platform/core/Resources.h"
#include "profile/UserProfile.h"
#include "shell/state/StateManager.h"

namespace qm {

// Every balance value at its default, no remote settings, a fresh profile and battle.
class TuningTest : public ::testing::Test {
protected:
    void SetUp() override { ResetEverything(); }
    void TearDown() override { ResetEverything(); }
    static void ResetEverything() {
        Engine::ResetAll();
        RemoteSettings::Clear();
        Resources::ClearOverrides();
        Tuning::ResetToDefaults();
        UserProfile::Reset();
        StateManager::Reset();
        GameManager::Reset();
        UI_ArenaPopup::Reset();
        HeroDB::Reset();
        Random::Reset();
    }
};

}  // namespace qm
