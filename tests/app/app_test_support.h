#pragma once
// The shell's popup and top-bar fixtures with the game's registration: every screen folder
// has filled the shell's registries and installed its hooks, as at the game's start-up, and
// the screens' popup statics start and end each test fresh.
#include "app/GameRegistration.h"
#include "arena/UI_ArenaPopup.h"
#include "heroes/growth/UI_AmuletPopup.h"
#include "lobby/UI_ItemPopup.h"
#include "shop/UI_ChestPopup.h"
#include "shop/UI_ConfirmationPopup.h"
#include "tests/shell/hud_test_support.h"
#include "tests/shell/popup_test_support.h"
#include "tests/shell/shell_test_support.h"

namespace qm::test {

inline void ResetScreenPopups() {
    UI_ItemPopup::Reset();
    UI_AmuletPopup::Reset();
    UI_ArenaPopup::Reset();
    UI_ChestPopup::Reset();
    UI_ConfirmationPopup::Reset();
}

class GameShellTest : public ShellTest {
protected:
    void SetUp() override {
        GameRegistration::RegisterAll();
        ResetScreenPopups();
        ShellTest::SetUp();
    }
    void TearDown() override {
        ShellTest::TearDown();
        ResetScreenPopups();
    }
};

class GamePopupTest : public PopupTest {
protected:
    void SetUp() override {
        GameRegistration::RegisterAll();
        ResetScreenPopups();
        PopupTest::SetUp();
    }
    void TearDown() override {
        PopupTest::TearDown();
        ResetScreenPopups();
    }
};

class GameHudTest : public HudTest {
protected:
    void SetUp() override {
        GameRegistration::RegisterAll();
        ResetScreenPopups();
        HudTest::SetUp();
    }
    void TearDown() override {
        HudTest::TearDown();
        ResetScreenPopups();
    }
};

}  // namespace qm::test
