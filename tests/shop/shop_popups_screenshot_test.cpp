// Pictures of the shop's popups that no scripted run reaches (the gem-sale popup opens only
// while a promotion runs; the not-enough list is the dialog's shortfall panel), drawn headless at
// 720 x 1280 in English and Simplified Chinese (QM_SHOT_DIR names the folder).
#include <filesystem>
#include <functional>

#include <functional>

#include "arena/UI_ArenaWidget.h"
#include "data/HeroDB.h"
#include "shell/state/StateManager.h"
#include "data/StoreDB.h"
#include "platform/render/Screenshot.h"
#include "platform/core/Templates.h"
#include "platform/ui/Sprite.h"
#include "profile/StoreData.h"
#include "profile/UserProfile.h"
#include "shell/state/StateManager.h"
#include "shell/popups/PopupLayout.h"
#include "shop/ShopRegistration.h"
#include "shop/UI_ArenaSalePopup.h"
#include "shop/UI_ConfirmationPopup.h"
#include "shop/UI_NotEnoughPopup.h"
#include "tests/offers/offer_popup_test_support.h"

namespace qm::test {
namespace {

using Lang = LanguageManager::Locations;

class ShopPopupShots : public OfferPopupTest {
protected:
    void SetUp() override {
        OfferPopupTest::SetUp();
        RegisterShop();
        UI_ConfirmationPopup::Reset();
    }
    void TearDown() override {
        UI_ConfirmationPopup::Reset();
        OfferPopupTest::TearDown();
    }
    static GameObject* Backdrop() {
        GameObject* backdrop = GameObject::Create("Backdrop", Find("UI Root")).Get();
        Sprite* screen = backdrop->AddComponent<Sprite>();
        screen->SetSpriteName("Lobby_green");
        screen->SetDimensions(720, 1280);
        screen->SetDepth(-10);
        return backdrop;
    }
    static std::string Shoot(const std::string& file) {
        const std::string path = ShotPath(file);
        EXPECT_TRUE(Screenshot::Save(path));
        EXPECT_GT(std::filesystem::file_size(path), 1000u);
        return path;
    }
};

TEST_F(ShopPopupShots, TheGemSalePopupAfterItsEntrance) {
    std::vector<std::string> shots;
    for (const auto& [file, lang] : {std::pair{"quillmoor_gem_sale_en.png", Lang::English},
                                     std::pair{"quillmoor_gem_sale_zh.png", Lang::ChineseSimplified}}) {
        SCOPED_TRACE(file);
        LanguageManager::SetLanguage(lang);
        GameObject* backdrop = Backdrop();
        Templates::Instantiate(UI_ArenaSalePopup::kTemplatePath, Find("UI Root/Camera/PopupNest"));
        Frames(Seconds(2.5f));
        ASSERT_TRUE(UI_ArenaSalePopup::Instance());
        EXPECT_FALSE(UI_ArenaSalePopup::Instance()->Clicked());
        shots.push_back(Shoot(file));
        Destroy(&UI_ArenaSalePopup::Instance()->gameObject());
        Destroy(backdrop);
        Frames(1);
    }
    EXPECT_NE(Bytes(shots[0]), Bytes(shots[1])) << "the two languages differ";
}

TEST_F(ShopPopupShots, TheNotEnoughListOfEachShortfall) {
    std::vector<std::string> shots;
    struct Case {
        const char* file;
        UI_ConfirmationPopup::NOT_ENOUGH kind;
        Lang lang;
    };
    const Case cases[] = {{"quillmoor_not_enough_gold_en.png", UI_ConfirmationPopup::NOT_ENOUGH::Gold, Lang::English},
                          {"quillmoor_not_enough_spirit_zh.png", UI_ConfirmationPopup::NOT_ENOUGH::Spirite,
                           Lang::ChineseSimplified}};
    UserProfile::SetGems(100);
    UserProfile::SetGold(0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        LanguageManager::SetLanguage(c.lang);
        GameObject* backdrop = Backdrop();
        // The dialog as the lobby builds it, opened by a shortfall of 1,000.
        UI_ConfirmationPopup* dialog = UI_ConfirmationPopup::Build(*Find("UI Root/Camera"));
        Frames(1);
        UI_ConfirmationPopup::LaunchConvertCoins({}, 1000, false, c.kind);
        Frames(Seconds(1.0f));
        ASSERT_TRUE(dialog->notEnoughList.Get() && dialog->notEnoughList->gameObject().ActiveSelf());
        shots.push_back(Shoot(c.file));
        Destroy(&dialog->gameObject());
        Destroy(backdrop);
        Frames(1);
    }
    EXPECT_NE(Bytes(shots[0]), Bytes(shots[1]));
}

// The arena-shop item screen (the arena lobby opens it) of a hero's tokens with its progress
// bar, priced in arena coins the player lacks in English and has in Chinese.
TEST_F(ShopPopupShots, TheArenaItemScreenOfAHerosTokens) {
    std::vector<std::string> shots;
    struct Case {
        const char* file;
        Lang lang;
        int coins;
    };
    const Case cases[] = {{"quillmoor_arena_item_en.png", Lang::English, 100},
                          {"quillmoor_arena_item_zh.png", Lang::ChineseSimplified, 5000}};
    HeroDB::Init();
    UserProfile::SetTokens(1, 1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        LanguageManager::SetLanguage(c.lang);
        UserProfile::SetArenaCoins(c.coins);
        GameObject* backdrop = Backdrop();
        UI_ConfirmationPopup* dialog = UI_ConfirmationPopup::Build(*Find("UI Root/Camera"));
        Frames(1);
        dialog->LaunchBuyArenaItem({1200, 1, 0, Enums::ItemType::Token, 1});
        Frames(Seconds(1.0f));
        ASSERT_EQ(dialog->ConfirmationState, UI_ConfirmationPopup::ScreenType::ArenaPurchase);
        shots.push_back(Shoot(c.file));
        Destroy(&dialog->gameObject());
        Destroy(backdrop);
        Frames(1);
    }
    EXPECT_NE(Bytes(shots[0]), Bytes(shots[1]));
    HeroDB::Reset();
}

// The dialog's screens with a top picture or the fairy: the arena's key and cool-down screens,
// a gem pack bought, the out-of-gems screen, a gold package and a hero's missing tokens, each
// in English or Chinese on the light or the dark side.
TEST_F(ShopPopupShots, TheDialogsPicturesAndFairy) {
    struct Case {
        const char* file;
        Lang lang;
        bool dark;
        std::function<void(UI_ConfirmationPopup&)> open;
    };
    HeroDB::Init();
    UserProfile::CreateNewArena(true);
    UserProfile::SetArenaKeys(0);
    UserProfile::SetGems(40);
    UI_ArenaWidget::_remaining = 7200;
    const Case cases[] = {
        {"quillmoor_dialog_arena_keys_en.png", Lang::English, false, [](auto& d) { d.LaunchArenaKeyPopup(); }},
        {"quillmoor_dialog_arena_keys_zh.png", Lang::ChineseSimplified, true, [](auto& d) { d.LaunchArenaKeyPopup(); }},
        {"quillmoor_dialog_arena_cooldown_zh.png", Lang::ChineseSimplified, false,
         [](auto& d) { d.LaunchArenaCooldown(); }},
        {"quillmoor_dialog_gems_bought_en.png", Lang::English, true,
         [](auto& d) { d.LaunchPurchasedGemsSuccessful(4, false, true); }},
        {"quillmoor_dialog_out_of_gems_zh.png", Lang::ChineseSimplified, true, [](auto& d) { d.LaunchOutOfGems(); }},
        {"quillmoor_dialog_gold_package_en.png", Lang::English, false, [](auto& d) { d.LaunchBuyCoins(2); }},
        {"quillmoor_dialog_tokens_missing_zh.png", Lang::ChineseSimplified, false,
         [](auto&) { UI_ConfirmationPopup::LaunchOutOfTokens(1, true); }},
    };
    std::vector<std::string> shots;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        LanguageManager::SetLanguage(c.lang);
        StateManager::SetDarkMode(c.dark);
        GameObject* backdrop = Backdrop();
        UI_ConfirmationPopup* dialog = UI_ConfirmationPopup::Build(*Find("UI Root/Camera"));
        Frames(1);
        c.open(*dialog);
        Frames(Seconds(1.0f));
        ASSERT_TRUE(dialog->IsOn());
        shots.push_back(Shoot(c.file));
        Destroy(&dialog->gameObject());
        Destroy(backdrop);
        Frames(1);
    }
    StateManager::SetDarkMode(false);
    EXPECT_NE(Bytes(shots[0]), Bytes(shots[1])) << "the two languages differ";
    HeroDB::Reset();
    UI_ArenaWidget::_remaining = 1;
}

// The stalls' three screens of the dialog (a village stall opens them): the speed-up of a
// running sale short of gems, the missing bubbles of a closed stall and the missing spices of
// an upgrade, over the light and the dark lobby in English and Chinese.
TEST_F(ShopPopupShots, TheStallScreensInBothModesAndLanguages) {
    using Open = std::function<void(StoreData&)>;
    struct Screen {
        const char* name;
        UI_ConfirmationPopup::ScreenType type;
        Open open;
    };
    const Screen screens[] = {
        {"speedup", UI_ConfirmationPopup::ScreenType::SpeedUpStall,
         [](StoreData& s) { UI_ConfirmationPopup::LaunchSpeedUpStore([] {}, s); }},
        {"bubbles", UI_ConfirmationPopup::ScreenType::OutOfBubbles,
         [](StoreData& s) { UI_ConfirmationPopup::LaunchNotEnoughBubbles(s, "blob_bubble"); }},
        {"spices", UI_ConfirmationPopup::ScreenType::OutOfSpices,
         [](StoreData& s) { UI_ConfirmationPopup::LaunchOutOfSpices([] {}, s); }},
    };
    HeroDB::Init();
    StoreDB::Init();
    UserProfile::Init();
    StoreData* stall = UserProfile::GetStoreData(Enums::EnemyType::Blob);
    ASSERT_NE(stall, nullptr);
    StoreData& blob = *stall;
    UserProfile::SetGems(3);
    for (const Screen& screen : screens) {
        std::vector<std::string> shots;
        for (const bool dark : {false, true}) {
            for (const Lang lang : {Lang::English, Lang::ChineseSimplified}) {
                const std::string file = std::string("quillmoor_stall_") + screen.name + (dark ? "_dark" : "_light") +
                                         (lang == Lang::English ? "_en" : "_zh") + ".png";
                SCOPED_TRACE(file);
                LanguageManager::SetLanguage(lang);
                StateManager::SetDarkMode(dark);
                // The speed-up of a 6-star sale; the bubbles and spices of a closed 4-star stall.
                blob.SetStars(screen.type == UI_ConfirmationPopup::ScreenType::SpeedUpStall ? 6 : 4);
                blob.CloseStore();
                blob.SetEnemyBubbles(3);
                if (screen.type == UI_ConfirmationPopup::ScreenType::SpeedUpStall) blob.OpenStore(true);
                GameObject* backdrop = Backdrop();
                if (dark) backdrop->GetComponent<Sprite>()->SetColor({0.25f, 0.2f, 0.35f, 1});
                UI_ConfirmationPopup* dialog = UI_ConfirmationPopup::Build(*Find("UI Root/Camera"));
                Frames(1);
                screen.open(blob);
                Frames(Seconds(1.0f));
                ASSERT_EQ(dialog->ConfirmationState, screen.type);
                shots.push_back(Shoot(file));
                Destroy(&dialog->gameObject());
                Destroy(backdrop);
                Frames(1);
            }
        }
        EXPECT_NE(Bytes(shots[0]), Bytes(shots[1])) << screen.name << ": the two languages differ";
        EXPECT_NE(Bytes(shots[0]), Bytes(shots[2])) << screen.name << ": the two modes differ";
    }
    StateManager::SetDarkMode(false);
    LanguageManager::SetLanguage(Lang::English);
    StoreDB::ResetForTests();
    HeroDB::Reset();
}

}  // namespace
}  // namespace qm::test
