// The gem-sale popup as its template builds it: the discount in its title, buttons inert until
// the entrance ends, the first tap acted on once, the shop opened on its gem page or the lobby
// kept, and the popup removed.
#include <gtest/gtest.h>

#include "data/Quillmoor_ItemForGame.h"
#include "platform/core/Templates.h"
#include "platform/ui/Label.h"
#include "profile/UserProfile.h"
#include "shell/popups/PopupRegistry.h"
#include "shop/ShopRegistration.h"
#include "shop/UI_ArenaSalePopup.h"
#include "shop/UI_ChestPopup.h"
#include "shop/UI_NewStore.h"
#include "shop/UI_ShopPopup.h"
#include "tests/shell/popup_test_support.h"

namespace qm::test {
namespace {

using SS = Enums::ScreenState;

// Drives the sale popup with real taps and counted frames, then reads the outcome from static
// state: the screen state, the shop page and the popup's own instance. Because that state outlives
// a test, the shop and chest popups are reset on both sides of each test, and every test starts in
// the main lobby. The shop and the popup templates must be registered before Open, which builds
// the popup by its template path.
class GemSale : public PopupTest {
protected:
    void SetUp() override {
        PopupTest::SetUp();
        Quillmoor_ItemForGame::GetInstance().Init();
        UserProfile::Init();
        RegisterShop();
        PopupRegistry::RegisterTemplates();
        UI_ShopPopup::Reset();
        UI_ChestPopup::Reset();
        StateManager::SetScreenState(SS::MainLobby);
    }
    void TearDown() override {
        UI_ShopPopup::Reset();
        UI_ChestPopup::Reset();
        Quillmoor_ItemForGame::ResetForTests();
        PopupTest::TearDown();
    }
    UI_ArenaSalePopup* Open() {
        Templates::Instantiate(UI_ArenaSalePopup::kTemplatePath, nest);
        Frames(1);
        return UI_ArenaSalePopup::Instance().Get();
    }
    // The name is that of a direct child of Fader and must exist, as the lookup is dereferenced at
    // once.
    static GameObject& Button(UI_ArenaSalePopup& p, const char* name) {
        return *p.gameObject().FindChild(std::string("Fader/") + name);
    }
};

TEST_F(GemSale, TheGemButtonActsOnceAfterTheEntranceAndOpensTheGemPage) {
    UI_ArenaSalePopup* popup = Open();
    ASSERT_NE(popup, nullptr);
    Label* title = popup->gameObject().FindChild("Fader/Ribbon/PromoTitle")->GetComponent<Label>();
    std::string expected = LanguageManager::Get("sale_x_off");
    // Only the three characters of the placeholder are swapped, so the rest of the localized text
    // is compared as it stands. A text without the placeholder makes replace throw and fails the
    // test.
    expected.replace(expected.find("_X_"), 3, "50");
    EXPECT_EQ(title->Text(), expected);

    Tap(Button(*popup, "MainButton"));
    EXPECT_EQ(StateManager::ScreenState(), SS::MainLobby) << "inert during the entrance";
    Frames(Seconds(2.0f));
    ASSERT_FALSE(popup->Clicked());
    // Another page is chosen first, so the gem page found below can only come from the tap.
    UI_ShopPopup::ShopPage = UI_ShopPopup::ShopPages::Market;
    Tap(Button(*popup, "MainButton"));
    // No frame runs between the two taps, so the popup still exists and has to refuse the second
    // one itself.
    Tap(Button(*popup, "CancelButton"));
    EXPECT_EQ(StateManager::ScreenState(), SS::Shop) << "the cancel after it is ignored";
    EXPECT_EQ(UI_ShopPopup::ShopPage, UI_ShopPopup::ShopPages::BuyGems);
    Frames(Seconds(0.3f));
    EXPECT_FALSE(UI_ArenaSalePopup::Instance());
}

TEST_F(GemSale, CancelInTheLobbyKeepsThePlayerThere) {
    UI_ArenaSalePopup* popup = Open();
    ASSERT_NE(popup, nullptr);
    // Without this wait the cancel would fall into the entrance and be ignored.
    Frames(Seconds(2.0f));
    Tap(Button(*popup, "CancelButton"));
    Frames(Seconds(0.3f));
    EXPECT_EQ(StateManager::ScreenState(), SS::MainLobby);
    EXPECT_FALSE(UI_NewStore::instance());
    EXPECT_FALSE(UI_ArenaSalePopup::Instance());
}

}  // namespace
}  // namespace qm::test
