// The hero star-up gift as the game opens it: the gift shown (the first above the hero's stars
// not bought yet), its hero panel and cards, no gift sending the player back to the lobby, a
// gift granted once without touching the first-pay record, and the pictures.
#include <filesystem>

#include "data/HeroDB.h"
#include "offers/catalogue/packs/Quillmoor_FirstPayDB.h"
#include "offers/catalogue/tables/Quillmoor_UpUpDB.h"
#include "offers/popups/shootup/UI_ShootUpPopup.h"
#include "platform/render/Screenshot.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "tests/offers/offer_popup_test_support.h"

namespace qm::test {
namespace {

using S = Enums::ScreenState;
using DB = Quillmoor_UpUpDB;
const std::string kPopup = "UI Root/Camera/PopupNest/ShootUpPopUp";
const std::string kContent = kPopup + "/ContentFader";

class ShootUpPopupTest : public OfferPopupTest {
protected:
    void SetUp() override {
        OfferPopupTest::SetUp();
        HeroDB::Init();
        DB::Init();
        Quillmoor_FirstPayDB::Init();
        ASSERT_GE(DB::ShootUpHero(), 0);
        hero = HeroDB::GetData(DB::ShootUpHero());
        ASSERT_TRUE(hero);
    }
    void SetStars(int stars) { hero->Stars = stars; }
    static void Bought(std::initializer_list<int> gifts) {
        for (int g = 1; g <= 5; ++g) DB::SetDailTimePayLocal("ShootUpData" + std::to_string(g), 0);
        for (int g : gifts) DB::SetDailTimePayLocal("ShootUpData" + std::to_string(g), 1);
    }
    void Open() {
        StateManager::GoTo(S::FirstPay);
        Frames(Seconds(0.6f));
    }
    static UI_ShootUpPopup* Popup() {
        GameObject* o = GameObject::Find(kPopup);
        return o ? o->GetComponent<UI_ShootUpPopup>() : nullptr;
    }
    std::shared_ptr<HeroData> hero;
};

TEST_F(ShootUpPopupTest, OffersTheFirstGiftAboveTheHerosStarsThatIsNotBought) {
    struct Case {
        int stars;
        std::initializer_list<int> bought;
        int gift;
    };
    const Case cases[] = {{0, {}, 1}, {2, {}, 3}, {1, {1, 2, 3}, 4}, {3, {5}, 4}, {5, {}, 0}, {0, {1, 2, 3, 4, 5}, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.stars) + " stars, gift " + std::to_string(c.gift));
        SetStars(c.stars);
        Bought(c.bought);
        EXPECT_EQ(UI_ShootUpPopup::GiftToShow(), c.gift);
    }
}

TEST_F(ShootUpPopupTest, ShowsTheHerosNextStarWithItsCardsAndPrice) {
    SetStars(2);
    Bought({});
    Open();
    UI_ShootUpPopup* p = Popup();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->Gift(), 3);
    EXPECT_EQ(p->bigRewardStarBg->Width(), 180);
    EXPECT_EQ(p->bigRewardStar->Width(), 108) << "three stars of five";
    EXPECT_TRUE(Shown(kContent + "/txt_TopUpLabel"));
    EXPECT_FALSE(Shown(kContent + "/txt_TopTitleLabel"));
    EXPECT_EQ(p->bigRewardSprite->SpriteName(), "fig_" + hero->Prefix);
    EXPECT_EQ(p->txt_BuyNum[0]->Text(),
              Quillmoor_PayConfig::GetShowPriceByPayName(OfferPopupFrame::ListedName(Purchaser::kProductIDShootUp()[2])));
    // The hero's tokens and the gems as two cards, 60 apart about the middle; no gold row.
    EXPECT_EQ(Find(kContent + "/ItemParent/Card0")->transform().LocalPosition().x, -30);
    EXPECT_EQ(Find(kContent + "/ItemParent/Card1")->transform().LocalPosition().x, 30);
    EXPECT_FALSE(Find(kContent + "/ItemParent/Card2"));
    EXPECT_FALSE(Shown(kContent + "/FirstPanel/otherreward"));
    EXPECT_TRUE(UserProfile::IsFirstShootUpGuideOver());
}

// The title lines keep the template's places for the Chinese texts and move for any other
// language: the star after the line to (88, 0), the line to (0, 255), its background to (0, 279).
TEST_F(ShootUpPopupTest, TheTitleLinesMoveForLanguagesOtherThanChinese) {
    struct Case {
        LanguageManager::Locations language;
        bool moved;
    };
    const Case cases[] = {{LanguageManager::Locations::English, true}, {LanguageManager::Locations::ChineseSimplified, false}};
    SetStars(2);
    Bought({});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.moved ? "English" : "Chinese");
        LanguageManager::SetLanguage(c.language);
        Open();
        UI_ShootUpPopup* p = Popup();
        ASSERT_NE(p, nullptr);
        ASSERT_EQ(p->txt_TouPLable.size(), 4u);
        const Vec3 mark = p->txt_TouPLable[3]->gameObject().transform().LocalPosition();
        const Vec3 line = Find(kContent + "/txt_TopUpLabel")->transform().LocalPosition();
        const Vec3 bg = Find(kContent + "/img_TopTitleBg")->transform().LocalPosition();
        const bool atMoved = mark.x == 88 && mark.y == 0 && line.x == 0 && line.y == 255 && bg.x == 0 && bg.y == 279;
        EXPECT_EQ(atMoved, c.moved) << "mark " << mark.x << "," << mark.y << " line " << line.y << " bg " << bg.y;
        StateManager::GoTo(S::MainLobby);
        Frames(Seconds(0.5f));
    }
}

TEST_F(ShootUpPopupTest, WithNoGiftLeftItGoesBackToTheLobby) {
    SetStars(5);
    Open();
    EXPECT_EQ(StateManager::ScreenState(), S::MainLobby);
    EXPECT_EQ(Popup(), nullptr);
}

TEST_F(ShootUpPopupTest, AGiftIsGrantedOnceAndLeavesTheFirstPayRecordAlone) {
    SetStars(0);
    Bought({});
    const int firstPay = Quillmoor_FirstPayDB::getFirstPayLocal();
    Open();
    const int gems = UserProfile::Gems();
    TapOn(kContent + "/buyReward");
    TapOn(kContent + "/buyReward");  // with payments off the first tap granted at once
    Frames(Seconds(0.3f));
    EXPECT_EQ(DB::getFirstPayLocal(1), 1);
    EXPECT_EQ(DB::getFirstPayLocal(2), 0);
    EXPECT_EQ(UserProfile::Gems(), gems + 60) << "gift 1's gems, once";
    EXPECT_FLOAT_EQ(UserProfile::TotalPay(),
                    Quillmoor_PayConfig::GetPriceByPayName(OfferPopupFrame::ListedName(Purchaser::kProductIDShootUp()[0])));
    EXPECT_EQ(Quillmoor_FirstPayDB::getFirstPayLocal(), firstPay) << "the first-pay record is not the star-up's";
    EXPECT_TRUE(UserProfile::isGetFirstPay());
    EXPECT_EQ(Popup(), nullptr) << "the popup closed for the reward popup";
    ASSERT_TRUE(UI_RewardPopup::Instance);
    CloseReward();
    EXPECT_EQ(StateManager::ScreenState(), S::MainLobby) << "the reward popup returns to the lobby";
    EXPECT_EQ(UI_ShootUpPopup::GiftToShow(), 2);
}

// Pictures at 720 x 1280, light and dark, in English and Simplified Chinese: the first gift
// and a later one.
TEST_F(ShootUpPopupTest, ScreenshotsInBothModesAndLanguages) {
    InModesAndLanguages([&](const std::string& tag, bool dark) {
        SetStars(dark ? 2 : 0);
        Open();
        ASSERT_NE(Popup(), nullptr);
        const std::string shot = ShotPath("quillmoor_shootup_" + tag + ".png");
        ASSERT_TRUE(Screenshot::Save(shot));
        EXPECT_GT(std::filesystem::file_size(shot), 1000u);
        StateManager::GoTo(S::MainLobby);
        Frames(Seconds(0.5f));
    });
}

}  // namespace
}  // namespace qm::test
