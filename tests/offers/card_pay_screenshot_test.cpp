// Pictures of the offer popups at 720 x 1280 over a lobby-coloured screen, light and dark, in
// English and Simplified Chinese, drawn headless (QM_SHOT_DIR names the folder).
#include <filesystem>
#include <fstream>
#include <iterator>

#include "offers/catalogue/packs/Quillmoor_FirstPayDB.h"
#include "offers/popups/cards/UI_BuyMonthADPopup.h"
#include "offers/popups/cards/UI_CardPayPopup.h"
#include "offers/popups/firstpay/UI_FirstPayGiftPopup.h"
#include "shell/popups/PopupRegistry.h"
#include "platform/render/Screenshot.h"
#include "platform/ui/Sprite.h"
#include "tests/offers/offer_popup_test_support.h"

namespace qm::test {
namespace {

// The cases run in one scene, so each must take down its popup and backdrop before the next is
// drawn. The files are compared with each other and not with stored pictures, so a changed design
// does not fail here.
TEST_F(OfferPopupTest, ScreenshotsOfTheCardPopupInBothModesAndLanguages) {
    struct Case {
        const char* file;
        bool dark;
        LanguageManager::Locations language;
    };
    const Case cases[] = {
        {"quillmoor_cards_light_en.png", false, LanguageManager::Locations::English},
        {"quillmoor_cards_dark_en.png", true, LanguageManager::Locations::English},
        {"quillmoor_cards_light_zh.png", false, LanguageManager::Locations::ChineseSimplified},
        {"quillmoor_cards_dark_zh.png", true, LanguageManager::Locations::ChineseSimplified},
    };
    OnPhone();
    // One card active with today's claim taken, the other locked: every button state shows.
    Quillmoor_WeekCardPayDB::BuyWeekCard();
    // Buying opens the day's claim, so the flag is cleared afterwards; in the other order the week
    // side would show its claim button.
    Quillmoor_WeekCardPayDB::setCanGetWeekCardDay(false);
    std::vector<std::string> shots;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        LanguageManager::SetLanguage(c.language);
        StateManager::SetDarkMode(c.dark);
        GameObject* backdrop = GameObject::Create("Backdrop", Find("UI Root")).Get();
        Sprite* screen = backdrop->AddComponent<Sprite>();
        screen->SetSpriteName(c.dark ? "Lobby_dark" : "Lobby_green");
        screen->SetDimensions(720, 1280);
        // The negative depth keeps the full-screen backdrop behind the popup.
        screen->SetDepth(-10);
        StateManager::GoTo(Enums::ScreenState::CardPay);
        Frames(Seconds(2.5f));  // past the launch tween and the border's sweep
        ASSERT_TRUE(UI_CardPayPopup::Instance());
        shots.push_back(ShotPath(c.file));
        ASSERT_TRUE(Screenshot::Save(shots.back()));
        // The size floor catches an empty or cut-off file but says nothing about what is drawn.
        EXPECT_GT(std::filesystem::file_size(shots.back()), 1000u);
        StateManager::GoTo(Enums::ScreenState::MainLobby);
        Frames(Seconds(0.5f));
        Destroy(backdrop);
        // One frame lets the destroyed backdrop go before the next case creates another under the
        // same name.
        Frames(1);
    }
    // The indices follow the case table: 0 is light English, 1 dark English, 2 light Chinese.
    // Reordering the table changes what these lines compare.
    EXPECT_NE(Bytes(shots[0]), Bytes(shots[1])) << "light and dark differ";
    EXPECT_NE(Bytes(shots[0]), Bytes(shots[2])) << "the languages differ";
}

// The advert prompt and the first-pay popup (reward open), one picture a mode and language.
TEST_F(OfferPopupTest, ScreenshotsOfTheAdvertPromptAndTheFirstPayPopup) {
    // The spend is set before Init so that the pack's state is read with it in place, which gives
    // the open reward in the picture.
    UserProfile::SetTotalPay(6);
    Quillmoor_FirstPayDB::Init();
    std::vector<std::string> shots;
    InModesAndLanguages([&](const std::string& tag, bool dark) {
        GameObject* backdrop = LobbyBackdrop(dark);

        Component* prompt = GeneralManager::CreateBuyMonthADPopup([] {}, [] {});
        ASSERT_NE(prompt, nullptr);
        Frames(Seconds(1));
        shots.push_back(ShotPath("quillmoor_month_ad_" + tag + ".png"));
        ASSERT_TRUE(Screenshot::Save(shots.back()));
        // Answering the prompt removes it, so it does not cover the first-pay picture.
        static_cast<UI_BuyMonthADPopup*>(prompt)->BackClicked();
        Frames(2);

        StateManager::GoTo(Enums::ScreenState::FirstPay);
        // This popup is built by hand: an empty root under the popup nest is passed to the
        // registry's builder for its type.
        GameObject* root = GameObject::Create("FirstPayGiftPopup", Find("UI Root/Camera/PopupNest")).Get();
        PopupRegistry::Built<UI_FirstPayGiftPopup>()(*root);
        Frames(Seconds(1));
        shots.push_back(ShotPath("quillmoor_first_pay_" + tag + ".png"));
        ASSERT_TRUE(Screenshot::Save(shots.back()));
        StateManager::GoTo(Enums::ScreenState::MainLobby);
        Frames(Seconds(0.5f));
        Destroy(backdrop);
        Frames(1);
    });
    for (const std::string& shot : shots) EXPECT_GT(std::filesystem::file_size(shot), 1000u) << shot;
    // Each run adds two pictures, prompt first, so 0 and 2 are the prompt in the first and second
    // runs.
    EXPECT_NE(Bytes(shots[0]), Bytes(shots[2])) << "the languages differ";
}

}  // namespace
}  // namespace qm::test
