#pragma once
// The store as the game builds it for the shop's tests: the shop's registrations and popup
// templates over the shell's popup fixture, the shop and chests pages' statics cleared around
// each test, and the store opened as the popup manager opens it on entering Shop.
#include <string>

#include "data/Quillmoor_ItemForGame.h"
#include "platform/ui/Label.h"
#include "shell/popups/PopupRegistry.h"
#include "shop/ShopRegistration.h"
#include "shop/UI_ChestPopup.h"
#include "shop/UI_NewStore.h"
#include "shop/UI_ShopPopup.h"
#include "tests/shell/popup_test_support.h"

namespace qm::test {

class StoreTest : public PopupTest {
protected:
    void SetUp() override {
        PopupTest::SetUp();
        RegisterShop();
        PopupRegistry::RegisterTemplates();
        UI_ShopPopup::Reset();
        UI_ChestPopup::Reset();
    }
    void TearDown() override {
        UI_ShopPopup::Reset();
        UI_ChestPopup::Reset();
        Quillmoor_ItemForGame::ResetForTests();
        PopupTest::TearDown();
    }

    // The store as the popup manager opens it on entering Shop from `from`.
    void EnterStore(Enums::ScreenState from = Enums::ScreenState::MainLobby) {
        StateManager::SetScreenState(from);
        StateManager::GoTo(Enums::ScreenState::Shop);
        PopupHelper::LoadPopup(Enums::Popups::NewStore, nest);
        Frames(2);
    }
    // The shop tab as the lobby's shop button opens it.
    UI_ShopPopup* OpenShop() {
        EnterStore();
        return UI_ShopPopup::Instance().Get();
    }
    // The text of the label at path under a widget of the store, "<none>" when there is none.
    static std::string Text(Component& widget, const char* path) {
        GameObject* o = widget.gameObject().FindChild(path);
        Label* l = o ? o->GetComponent<Label>() : nullptr;
        return l ? l->Text() : "<none>";
    }
};

}  // namespace qm::test
