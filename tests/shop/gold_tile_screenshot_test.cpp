// Pictures of the free gold tile at 720 x 1280 in its three states (free, video with today's
// count, exhausted), English and Simplified Chinese, drawn headless (QM_SHOT_DIR names the
// folder). The tile sits on a gold package's box as the shop's gold page gives it.
#include <filesystem>

#include "platform/render/Screenshot.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "shell/popups/PopupLayout.h"
#include "shop/Quillmoor_ShopGoldItem.h"
#include "shop/Quillmoor_VideoTime.h"
#include "tests/offers/offer_popup_test_support.h"

namespace qm::test {
namespace {

// Draws one tile per case on its own backdrop, saves the picture, and tears the backdrop down
// before the next case. A tile takes its look from the shared video counters and the current
// language, so both are set before it is built. The saved files are then compared by their bytes,
// which proves that the states look different but not that any one of them looks right.
TEST_F(OfferPopupTest, ScreenshotsOfTheFreeGoldTileInItsThreeStates) {
    struct Case {
        const char* file;
        bool freeOpen;
        int videos;
        LanguageManager::Locations language;
    };
    // The order matters: the comparisons after the loop take entries 0, 1 and 2 as free, video and
    // exhausted. With the free claim gone, 0 or 1 videos watched still leaves one to watch, while
    // 2 uses up the day.
    const Case cases[] = {
        {"quillmoor_gold_tile_free_en.png", true, 0, LanguageManager::Locations::English},
        {"quillmoor_gold_tile_video_en.png", false, 1, LanguageManager::Locations::English},
        {"quillmoor_gold_tile_exhausted_en.png", false, 2, LanguageManager::Locations::English},
        {"quillmoor_gold_tile_video_zh.png", false, 0, LanguageManager::Locations::ChineseSimplified},
    };
    Quillmoor_VideoTime::ResetForTests();
    std::vector<std::string> shots;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        LanguageManager::SetLanguage(c.language);
        Quillmoor_VideoTime::GetInstance().SetGoldFreeGet(c.freeOpen);
        Quillmoor_VideoTime::GetInstance().SetGoldADTime(c.videos);
        GameObject* backdrop = GameObject::Create("Backdrop", Find("UI Root")).Get();
        Sprite* screen = backdrop->AddComponent<Sprite>();
        screen->SetSpriteName("Lobby_green");
        screen->SetDimensions(720, 1280);
        screen->SetDepth(-10);
        PopupLayout::AddPanel(*backdrop, 5);
        GameObject* window = PopupLayout::AddWindow(*backdrop, LanguageManager::Get("shop_gold_pouch"), {0, 0, 0}, 300, 360, 1);
        Sprite* box = PopupLayout::AddSpriteChild(*window, "GoldTile0", "HeroBoxSquare", {0, -10, 0}, 220, 250, 3);
        PopupLayout::AddSpriteChild(box->gameObject(), "Coin", "CoinIconUIbig", {0, 60, 0}, 72, 72, 4);
        PopupLayout::AddLabel(box->gameObject(), "Reward", "2,000", 30, {0, 20, 0}, 200, 4, Color::White());
        Label* price = PopupLayout::AddLabel(box->gameObject(), "Price", "50", 28, {0, -46, 0}, 200, 4, Color::White());
        auto* tile = box->gameObject().AddComponent<Quillmoor_ShopGoldItem>();
        Quillmoor_ShopGoldItem::Build(box->gameObject(), *tile, &price->gameObject());
        tile->InitData(0);
        // Half a second of frames lets the new tile settle before it is drawn.
        Frames(Seconds(0.5f));
        shots.push_back(ShotPath(c.file));
        // A failed save ends the whole test here, so the indexed comparisons below run only when
        // every path is in the list.
        ASSERT_TRUE(Screenshot::Save(shots.back()));
        EXPECT_GT(std::filesystem::file_size(shots.back()), 1000u);
        // The frame after the destroy lets the removal finish, so the old tile can't show in the
        // next picture.
        Destroy(backdrop);
        Frames(1);
    }
    EXPECT_NE(Bytes(shots[0]), Bytes(shots[1])) << "free and video differ";
    EXPECT_NE(Bytes(shots[1]), Bytes(shots[2])) << "video and exhausted differ";
    Quillmoor_VideoTime::ResetForTests();
}

}  // namespace
}  // namespace qm::test
