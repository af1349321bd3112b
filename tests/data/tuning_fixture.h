#pragma once
#include <gtest/gtest.h>

#include "data/CurrentArenaFloor.h"
#include "data/GameSession.h"
#include "data/HeroDB.h"
#include "data/Tuning.h"
#include "platform/core/Engine.h"
#include "platform/core/Random.h"
#include "platform/device/RemoteSettings.h"
#include "platform/core/Resources.h"
#include "tests/data/fake_player_record.h"

namespace qm {

// Every balance value at its default, no remote settings, a fresh player record and session.
class TuningTest : public ::testing::Test {
protected:
    void SetUp() override { ResetEverything(); }
    void TearDown() override { ResetEverything(); }
    static void ResetEverything() {
        Engine::ResetAll();
        RemoteSettings::Clear();
        Resources::ClearOverrides();
        Tuning::ResetToDefaults();
        GameSession::Reset();
        CurrentArenaFloor::Reset();
        HeroDB::Reset();
        Random::Reset();
    }
    test::FakePlayerRecord record;
};

}  // namespace qm
