#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "framework/time/OrsinaSDK_TimeTool.h"
#include "platform/core/Time.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/SpriteAtlas.h"
#include "profile/StoreData.h"
#include "platform/ui/ScrollView.h"
#include "reporting/events/Quillmoor_DataUpLoading.h"
#include "shell/state/StateManager.h"
#include "data/ColorList.h"
#include "data/EnemyDB.h"
#include "data/EnemyData.h"
#include "data/Tuning.h"
#include "platform/core/GameObject.h"
#include "platform/ui/SpriteAnimation.h"
#include "platform/ui/Widget.h"
#include "stalls/BossPacer.h"
#include "profile/ProfileText.h"
#include "shell/state/Quillmoor_LoadTime.h"
#include "shop/UI_ConfirmationPopup.h"
#include "stalls/StoreManager.h"
#include "stalls/UI_Store.h"
#include "stalls/UI_StoreButton.h"
#include "shell/text/LanguageManager.h"
#include "stalls/UI_StallUnlockPopup.h"
#include "tutorial/TutorialManager.h"
#include "stalls/UI_StorePopup.h"
#include "stalls/UI_TrayDots.h"
#include "stalls/visuals/StallSprites.h"
#include "stalls/visuals/UI_EvoTopFeedback.h"
#include "stalls/visuals/UI_StoreWidgets.h"
#include "tests/heroes/lobby_heroes_support.h"
#include "data/LevelDB.h"
#include "lobby/UI_ItemPopup.h"
#include "shell/boot/Boot.h"
#include "shell/boot/GeneralManager.h"
#include "stalls/StallsProfileListeners.h"
#include "stalls/StallsRegistration.h"

namespace qm::test {
namespace {

using Stage = Enums::StageType;
using Enemy = Enums::EnemyType;

TEST(StallSpriteNames, FollowStageIndexAndStars) {
    struct Case {
        const char* what;
        std::string got, want;
    };
    const std::vector<Case> cases = {
        {"a locked stall", StallSprites::Store(Stage::Beach, 7, -1), "store_locked"},
        {"a stall ready to unlock", StallSprites::Store(Stage::Beach, 7, 0), "store_locked"},
        {"an unlocked stall: stage and index mod 5", StallSprites::Store(Stage::Beach, 7, 1), "store_01_02"},
        {"the locked sign", StallSprites::LockedSign(Stage::Desert, 29), "store_05_04_locked"},
        {"the thumbnail", StallSprites::Mini(Stage::Forest, 3), "store_00_03_mini"},
        {"scenery", StallSprites::Scenery(Stage::Mountains, "hills"), "res_mountains_hills"},
        {"Forest house at 0 stars", StallSprites::House(Stage::Forest, 0), "res_houses_00"},
        {"Forest house at 1 star", StallSprites::House(Stage::Forest, 1), "res_houses_00"},
        {"Forest house at 2 stars", StallSprites::House(Stage::Forest, 2), "res_houses_01"},
        {"Forest house at 3 stars", StallSprites::House(Stage::Forest, 3), "res_houses_01"},
        {"Forest house from 4 stars", StallSprites::House(Stage::Forest, 4), "res_houses_02"},
        {"Beach house at 6 stars", StallSprites::House(Stage::Beach, 6), "res_houses_02"},
        {"Snow house from 1 star", StallSprites::House(Stage::Snow, 1), "res_snow_houses_02"},
        {"Snow house locked", StallSprites::House(Stage::Snow, -1), "res_houses_00"},
        {"Mountains house", StallSprites::House(Stage::Mountains, 5), "res_mountains_houses_02"},
        {"Swamp house", StallSprites::House(Stage::Swamp, 2), "res_swamp_houses_00"},
        {"Desert house", StallSprites::House(Stage::Desert, 3), "res_desert_houses_00"},
        {"path of a locked stall", StallSprites::Path(Stage::Swamp, -1), "res_swamp_path_00"},
        {"path at 5 stars", StallSprites::Path(Stage::Forest, 5), "res_forest_path_05"},
        {"path stays at 05 for 6 stars", StallSprites::Path(Stage::Forest, 6), "res_forest_path_05"},
        {"side flag of a locked stall", StallSprites::SideFlag(Stage::Snow, -1), "store_sideprop_00_00"},
        {"side flag at 0 stars", StallSprites::SideFlag(Stage::Snow, 0), "store_sideprop_00_00"},
        {"side flag at 6 stars", StallSprites::SideFlag(Stage::Snow, 6), "store_sideprop_03_06"},
        {"goods", StallSprites::Goods("store_02_01", 3), "store_02_01_03_ingredients"},
        {"a prop by day", StallSprites::DayNight("store_lantern", false), "store_lantern"},
        {"a prop at night", StallSprites::DayNight("store_lantern", true), "store_lantern_off"},
        {"the vendor", StallSprites::VendorPrefix(Stage::Swamp, 23), "worker_04_03_"},
        {"the dog by day", StallSprites::DogPrefix(false), "Dog_idle_"},
        {"the dog at night", StallSprites::DogPrefix(true), "Dog_sleep_"},
        {"the sale's bar", StallSprites::ProgressBar(Enums::TileType::Purple), "progress_bar_purple"},
    };
    for (const auto& c : cases) EXPECT_EQ(c.got, c.want) << c.what;
}

// Every picture a stall can ask for, at any stage, position and star level, is in the stall
// atlas and has its picture in the art set.
TEST(StallSpriteNames, EveryNameAStallBuildsHasItsPicture) {
    SpriteAtlas::Reset();
    StallSprites::Register();
    const SpriteAtlas* atlas = SpriteAtlas::Get(StallSprites::kAtlas);
    ASSERT_NE(atlas, nullptr);
    const std::filesystem::path art = std::filesystem::path(QM_RESOURCE_DIR) / "Atlases" / StallSprites::kAtlas;
    std::vector<std::string> names;
    for (int s = 0; s <= 5; ++s) {
        const auto stage = static_cast<Stage>(s);
        for (int i = 0; i < 5; ++i) {
            names.push_back(StallSprites::LockedSign(stage, 5 * s + i));
            names.push_back(StallSprites::VendorPrefix(stage, 5 * s + i) + "00");
            for (int stars = -1; stars <= 6; ++stars) {
                const std::string store = StallSprites::Store(stage, 5 * s + i, stars);
                names.push_back(store);
                names.push_back(StallSprites::House(stage, stars));
                names.push_back(StallSprites::Path(stage, stars));
                names.push_back(StallSprites::SideFlag(stage, stars));
                if (stars >= 1)
                    for (int g = 0; g < 4; ++g) names.push_back(StallSprites::Goods(store, g));
            }
        }
    }
    for (const auto& name : names) {
        EXPECT_TRUE(atlas->HasSprite(name)) << name;
        EXPECT_TRUE(std::filesystem::exists(art / (name + ".svg"))) << name;
    }
    for (const auto& name : atlas->SpriteNames()) EXPECT_TRUE(std::filesystem::exists(art / (name + ".svg"))) << name;
    SpriteAtlas::Reset();
}

// The lobby's confirmation dialog, its main (green) and cancel (red) buttons.
const std::string kDialog = "UI Root/Camera/ConfirmationPopup";
const std::string kDialogMain = kDialog + "/Window/Cancel";
const std::string kDialogCancel = kDialog + "/Window/Quit";

// The village as the lobby builds it, on the players of the data fixtures.
class StallVillage : public LobbyHeroesTest {
protected:
    void SetUp() override {
        LobbyHeroesTest::SetUp();
        RegisterStalls();
        StallsProfileListeners::Install();
        PopupTemplates::EnsureRegistered();
        StoreManager::Reset();
        UI_StorePopup::Reset();
        UI_Store::Reset();
        UI_StallUnlockPopup::Reset();
    }
    void TearDown() override {
        StoreManager::Reset();
        UI_Store::Reset();
        UI_StallUnlockPopup::Reset();
        LobbyHeroesTest::TearDown();
    }
    // The player's clock runs with the frame loop: a fixed day plus the game time, so every
    // frame of 1/60 s moves the stalls' clock by the same step.
    void EnterVillage(const std::string& fixture) {
        OrsinaSDK_TimeTool::SetDeviceClock([] {
            const auto start = std::chrono::sys_days{std::chrono::year{2026} / 3 / 1};
            return std::chrono::system_clock::time_point(start) +
                   std::chrono::milliseconds(static_cast<std::int64_t>(Time::NowPrecise() * 1000.0));
        });
        // The level book the unlock repair reads, as the start-up loads it.
        LevelDB::Init();
        EnterLobby(fixture);
        Seconds(4);
    }
    static std::string Stall(const std::string& type) {
        return "UI Root/Camera/MainScreen/Fader/RestScroll/StoreManager/ST_stall_" + type;
    }
    static std::string SpriteOf(const std::string& path) {
        GameObject* o = Find(path);
        EXPECT_TRUE(o) << path;
        Sprite* s = o ? o->GetComponent<Sprite>() : nullptr;
        return s ? s->SpriteName() : std::string();
    }
    static bool Active(const std::string& path) {
        GameObject* o = Find(path);
        return o && o->ActiveInHierarchy();
    }
    static UI_Store* View(int index) {
        auto m = StoreManager::Instance();
        if (!m || index >= static_cast<int>(m->Stores().size())) return nullptr;
        return m->Stores()[static_cast<std::size_t>(index)].Get();
    }
};

TEST_F(StallVillage, EachStallIsPaintedByItsStageAndStars) {
    EnterVillage("../../stalls/fixtures/stall_player.sql");
    ASSERT_TRUE(StoreManager::Exists());
    ASSERT_EQ(StoreManager::Instance()->Stores().size(), 3u);  // up to the first locked stall
    // Unlocked, closed: its own building at night, the closed board or, with the bubbles, the
    // ready sign; no padlock.
    EXPECT_EQ(SpriteOf(Stall("Blob") + "/Building/StoreSprite"), "store_00_00");
    EXPECT_EQ(SpriteOf(Stall("Blob") + "/Props/Path"), "res_forest_path_01");
    EXPECT_EQ(SpriteOf(Stall("Blob") + "/Props/SidePropLeft"), "store_sideprop_00_01");
    EXPECT_EQ(SpriteOf(Stall("Blob") + "/Props/Lantern"), "store_lantern_off");
    EXPECT_TRUE(Active(Stall("Blob") + "/Signs/ReadySign"));
    EXPECT_FALSE(Active(Stall("Blob") + "/Signs/ClosedUI"));
    EXPECT_FALSE(Active(Stall("Blob") + "/Building/PadlockChain"));
    EXPECT_FALSE(Active(Stall("Blob") + "/Building/Vendor/VendorSprite"));
    // Locked (-1 stars): the locked building, its stage's sign, the chain, the first house,
    // the unlock hint naming the boss that opens it, no upgrade button.
    EXPECT_EQ(SpriteOf(Stall("Snake") + "/Building/StoreSprite"), "store_locked");
    EXPECT_EQ(SpriteOf(Stall("Snake") + "/Building/LockedSign"), "store_00_02_locked");
    EXPECT_EQ(SpriteOf(Stall("Snake") + "/Props/House"), "res_houses_00");
    EXPECT_TRUE(Active(Stall("Snake") + "/Building/PadlockChain"));
    EXPECT_TRUE(Active(Stall("Snake") + "/UINode/LockedNode"));
    EXPECT_EQ(Text(Stall("Snake") + "/UINode/LockedNode/LockedDetail"), "Beat the boss of FOREST 2");
    EXPECT_FALSE(Active(Stall("Snake") + "/UINode/StorePopupButton"));
    EXPECT_EQ(Find(Stall("Snake") + "/Building/StoreSprite")->GetComponent<Sprite>()->GetColor(),
              UI_StoreWidgets::kSkyNightColorLocked);
    // Names: an unlocked stall's in its tile colours over the dark outline, a locked stall's in
    // its locked label's colours without gradient.
    Label* blobName = Find(Stall("Blob") + "/UINode/Name")->GetComponent<Label>();
    const Enums::TileType red = UserProfile::GetStoreData(Enemy::Blob)->TileType();
    EXPECT_TRUE(blobName->ApplyGradient());
    EXPECT_EQ(blobName->GradientTop(), ColorList::GetFontColor(red, 1));
    EXPECT_EQ(blobName->GradientBottom(), ColorList::GetIdleColor(red, 1));
    EXPECT_EQ(blobName->EffectColor(), UI_Store::outlineColor);
    Label* snakeName = Find(Stall("Snake") + "/UINode/Name")->GetComponent<Label>();
    Label* snakeLocked = Find(Stall("Snake") + "/UINode/LockedNode/Locked")->GetComponent<Label>();
    EXPECT_FALSE(snakeName->ApplyGradient());
    EXPECT_EQ(snakeName->GetColor(), snakeLocked->GetColor());
    EXPECT_EQ(snakeName->EffectColor(), snakeLocked->EffectColor());
}

// A sale through the frame loop at 1/60 s: the clock, the gold counter and the bar follow it;
// at its end the stall turns to collect (night look) without a tap, and its speed-up screen
// goes away.
TEST_F(StallVillage, ASaleRunsThroughTheFrameLoopAndEndsReadyToCollect) {
    EnterVillage("../../stalls/fixtures/stall_player.sql");
    UI_Store* blob = View(0);
    ASSERT_NE(blob, nullptr);
    Tap(*Find(Stall("Blob") + "/StatClickCollider"));
    EXPECT_EQ(blob->State, UI_Store::StoreStage::Open);
    EXPECT_TRUE(Active(Stall("Blob") + "/Building/Vendor/VendorSprite")) << "day look while selling";
    EXPECT_EQ(SpriteOf(Stall("Blob") + "/Props/Lantern"), "store_lantern");
    const int fullbar = blob->fullbar;
    Seconds(61);
    // Blob at 1 star: 20 gold over 120 s.
    EXPECT_EQ(Text(Stall("Blob") + "/UINode/OpenNode/Time"), "00:59");
    EXPECT_EQ(Text(Stall("Blob") + "/Signs/OpenClock/GoldCounter"), "10");
    const int half = Find(Stall("Blob") + "/UINode/OpenNode/BarAnchor/ProgressBar")->GetComponent<Sprite>()->Width();
    EXPECT_GT(half, UI_Store::kBarMinWidth);
    EXPECT_LT(half, fullbar);
    // The speed-up offered while the sale runs is put away by the sale's end.
    Tap(*Find(Stall("Blob") + "/StatClickCollider"));
    ASSERT_TRUE(UI_ConfirmationPopup::IsOnSpeedUp());
    EXPECT_EQ(Text(kDialog + "/Window/Header/Title"), "59 s left");
    Seconds(60);
    EXPECT_FALSE(UI_ConfirmationPopup::Instance()->IsOn());
    EXPECT_EQ(blob->State, UI_Store::StoreStage::ToCollect);
    EXPECT_TRUE(Active(Stall("Blob") + "/Signs/CollectNode"));
    EXPECT_FALSE(Active(Stall("Blob") + "/Building/Vendor/VendorSprite")) << "night look once done";
    EXPECT_EQ(Text(Stall("Blob") + "/Signs/CollectNode/CollectCoins"), "20");
    const int gold = UserProfile::Gold();
    Tap(*Find(Stall("Blob") + "/StatClickCollider"));
    EXPECT_EQ(UserProfile::Gold(), gold + 20);
    EXPECT_EQ(blob->State, UI_Store::StoreStage::Closed);
    Seconds(2);
    ASSERT_TRUE(blob->Widgets);
    EXPECT_EQ(blob->Widgets->CollectCoinsLabel[0]->Text(), "0") << "the coin labels counted down";
    EXPECT_FALSE(Active(Stall("Blob") + "/Signs/CollectNode"));
}

// Leaving the lobby during a star upgrade ends the sequence with its scene; the lobby built
// again takes taps on its stalls (the upgrade's tap guard does not outlive the stall playing it).
TEST_F(StallVillage, AStallTakesTapsInALobbyReloadedDuringAStarUpgrade) {
    EnterVillage("../../stalls/fixtures/stall_player.sql");
    UI_Store* blob = View(0);
    ASSERT_NE(blob, nullptr);
    ASSERT_NE(blob->State, UI_Store::StoreStage::Open);
    blob->AnimateStarLevelUp();
    Frames(1);
    ASSERT_TRUE(UI_Store::IsUpgrading) << "the upgrade is playing";
    SceneManager::LoadScene(LobbyScene::kBuildIndex);
    Seconds(4);
    blob = View(0);
    ASSERT_NE(blob, nullptr);
    ASSERT_NE(blob->State, UI_Store::StoreStage::Open);
    Tap(*Find(Stall("Blob") + "/StatClickCollider"));
    EXPECT_EQ(blob->State, UI_Store::StoreStage::Open) << "the tap started the stall's sale";
}

// The star sequence after an upgrade: the strip holds still and taps wait while it plays; the
// lobby comes back 2.35 s in (0.8 s into the star's flight) and the sequence ends 2.5 s later.
TEST_F(StallVillage, TheStarSequenceReturnsToTheLobbyOnItsBeat) {
    EnterVillage("../../stalls/fixtures/stall_player.sql");
    UI_Store* blob = View(0);
    ASSERT_NE(blob, nullptr);
    auto* strip = StoreManager::Instance()->gameObject().GetComponentInParent<ScrollView>();
    ASSERT_NE(strip, nullptr);
    StateManager::GoTo(Enums::ScreenState::Stall);
    Seconds(1);
    ASSERT_EQ(StateManager::ScreenState(), Enums::ScreenState::Stall);
    blob->AnimateStarLevelUp();
    double lobbyAt = -1, endAt = -1;
    bool held = true;
    for (int frame = 1; frame <= 6 * 60 && endAt < 0; ++frame) {
        Frames(1);
        const double t = frame / 60.0;
        if (lobbyAt < 0 && StateManager::ScreenState() == Enums::ScreenState::MainLobby) lobbyAt = t;
        if (!UI_Store::IsUpgrading) endAt = t;
        else held = held && !strip->Enabled();
    }
    EXPECT_TRUE(held) << "the strip does not swipe during the sequence";
    EXPECT_TRUE(strip->Enabled());
    EXPECT_NEAR(lobbyAt, 2.35, 1.5 / 60);
    EXPECT_NEAR(endAt, 4.85, 1.5 / 60);
}

// The popup's quit group and button row wait 140 below their places, and past the notch band
// on a notched screen.
TEST_F(StallVillage, ThePopupsHiddenGroupsClearTheNotch) {
    EnterVillage("../../stalls/fixtures/stall_player.sql");
    struct FlatAgain {
        ~FlatAgain() { Boot::SetIsiPhoneX(false); }
    } flatAgain;
    for (const auto& [notch, below] : std::vector<std::pair<bool, float>>{{false, 140.0f}, {true, 198.0f}}) {
        SCOPED_TRACE(notch);
        Boot::SetIsiPhoneX(notch);
        Tap(*Find(Stall("Blob") + "/UINode/StorePopupButton"));
        Frames(1);
        auto popup = UI_StorePopup::Instance();
        ASSERT_TRUE(popup);
        EXPECT_FLOAT_EQ(popup->leftanchorPos.y - popup->leftanchorPosOff.y, below);
        EXPECT_FLOAT_EQ(popup->bottomanchorPos.y - popup->bottomanchorPosOff.y, below);
        popup->OnQuitClicked();
        Seconds(1);
        ASSERT_FALSE(UI_StorePopup::Instance());
    }
}

// Once dark mode is open a five-star stall offers its sixth star: the dark gold of six stars
// in the dark gold colours, no percentage, the dark coin and six stars in both rows.
TEST_F(StallVillage, TheSixthStarIsOfferedAsADarkGoldStep) {
    EnterVillage("../../stalls/fixtures/stall_player.sql");
    TutorialManager::CompleteTutorialMoment(Enums::TutorialMoment::DarkModeIntro);
    ASSERT_TRUE(UserProfile::IsDarkModeUnlocked());
    StoreData* blob = UserProfile::GetStoreData(Enemy::Blob);
    blob->SetStars(5);
    StoreManager::RefreshAllStatus();
    Tap(*Find(Stall("Blob") + "/UINode/StorePopupButton"));
    Seconds(1);
    auto popup = UI_StorePopup::Instance();
    ASSERT_TRUE(popup);
    ASSERT_GE(popup->EarningsLabels.size(), 2u);
    EXPECT_EQ(popup->EarningsLabels[0]->Text(), "+200");
    EXPECT_EQ(popup->EarningsLabels[0]->GetColor(), ColorList::DarkGoldFontColor());
    EXPECT_FALSE(popup->EarningsLabels[0]->ApplyGradient());
    EXPECT_EQ(popup->EarningsLabels[1]->GetColor(), ColorList::GetIdleColor(Enums::TileType::Blue, 1));
    EXPECT_EQ(popup->EarningsPercentageLabel->Text(), "");
    EXPECT_EQ(popup->EarningsIcon->SpriteName(), "CoinIconUI3_1.5x_dark");
    ASSERT_FALSE(popup->evoMultiplierLabels.empty());
    EXPECT_EQ(popup->evoMultiplierLabels[0]->Text(), "5x");
    EXPECT_TRUE(popup->evoMultiplierLabels[0]->gameObject().ActiveSelf());
    EXPECT_EQ(popup->evoMultiplierLabels[0]->GetColor(), popup->TitleLabels[0]->GetColor());
    ASSERT_FALSE(popup->evoMultiplierUpgradeLabels.empty());
    EXPECT_EQ(popup->evoMultiplierUpgradeLabels[0]->Text(), "x6");
    for (const auto* row : {&popup->StarsSprites, &popup->StarsSpritesInfo}) {
        ASSERT_EQ(row->size(), 6u);
        EXPECT_TRUE((*row)[5]->gameObject().ActiveSelf());
    }
    // Both rows make room for the sixth star: the upgrade face's 28 to the left, the info
    // face's 14.
    EXPECT_FLOAT_EQ(popup->StarsSprites[0]->gameObject().Parent()->transform().LocalPosition().x, -28.0f);
    EXPECT_FLOAT_EQ(popup->StarsSpritesInfo[0]->gameObject().Parent()->transform().LocalPosition().x, -14.0f);
}

// The rain of a rainy visit stops when the lobby is left and starts again on return over a
// stall that does not sell: at once, or 0.4 s later when the player comes back from the heroes.
TEST_F(StallVillage, TheRainComesBackLaterFromTheHeroes) {
    EnterVillage("../../stalls/fixtures/stall_player.sql");
    ASSERT_FALSE(UserProfile::GetStoreData(Enemy::Blob)->IsDay());
    StoreManager::IsRaining = true;
    StoreManager::ToggleRain(true);
    struct Case {
        Enums::ScreenState away;
        float late;  // seconds until the rain shows again
    };
    for (const Case& c : {Case{Enums::ScreenState::Stall, 0.0f}, Case{Enums::ScreenState::Heroes, 0.4f}}) {
        SCOPED_TRACE(Enums::ToString(c.away));
        StateManager::GoTo(c.away);
        Seconds(1);
        ASSERT_EQ(StateManager::ScreenState(), c.away);
        EXPECT_FALSE(StoreManager::RainShowing());
        StateManager::GoTo(Enums::ScreenState::MainLobby);
        if (c.late > 0) {
            Seconds(c.late - 0.05f);
            EXPECT_FALSE(StoreManager::RainShowing());
            Seconds(0.1f);
        }
        EXPECT_TRUE(StoreManager::RainShowing());
    }
}

// The upgrade arrow over the stall's thumbnail follows the record whenever the village is
// refreshed, such as after spices were bought elsewhere.
TEST_F(StallVillage, TheUpgradeArrowFollowsTheRecordOnARefresh) {
    EnterVillage("../../stalls/fixtures/stall_player.sql");
    StoreData* blob = UserProfile::GetStoreData(Enemy::Blob);
    ASSERT_NE(blob, nullptr);
    const std::string arrow = Stall("Blob") + "/UINode/StorePopupButton/MiniSpriteArrow";
    ASSERT_FALSE(blob->IsReadyToUpgrade());
    EXPECT_FALSE(Active(arrow));
    for (const auto& [drop, count] : blob->RecipeItemsRequirements()) UserProfile::AddRecipeItem(drop, count, true);
    ASSERT_TRUE(blob->IsReadyToUpgrade());
    StoreManager::RefreshAllStatus();
    EXPECT_TRUE(Active(arrow));
}

// The page dots follow the centred stall, whether a swipe or a tap on a dot moved the strip.
TEST_F(StallVillage, TheTrayDotsFollowTheCentredStall) {
    EnterVillage("../../stalls/fixtures/stall_player.sql");
    auto m = StoreManager::Instance();
    ASSERT_TRUE(m);
    UI_TrayDots* dots = m->TrayDots().Get();
    ASSERT_NE(dots, nullptr);
    ASSERT_EQ(dots->dots.size(), 3u);
    EXPECT_EQ(dots->Selected(), 0);
    Tap(*Find("UI Root/Camera/MainScreen/Fader/TrayDots/Dot2"));
    Seconds(1);
    EXPECT_EQ(dots->Selected(), 2);
    EXPECT_EQ(StoreManager::SelectedStore().Type, Enemy::Snake);
    EXPECT_EQ(dots->dots[2]->sprite->GetColor(), dots->colorOn);
    EXPECT_EQ(dots->dots[0]->sprite->GetColor(), dots->colorOff);
    // A swipe back by one page.
    const Vec2 from{200, 700}, to{680, 700};
    Drag(from, to, 12);
    Seconds(1);
    EXPECT_EQ(dots->Selected(), 1);
    EXPECT_EQ(StoreManager::SelectedStore().Type, Enemy::Mushroom);
}

// The side bubbles of seven stalls ready to open: five show, stacked from the anchor, and the
// sixth and seventh wait hidden below; a stall that stops needing the player leaves the stack,
// the rest move up one slot and the one arriving at the fifth slot shows. A notification that
// comes later lands at the end of the stack: from the seventh slot on it stays hidden.
TEST_F(StallVillage, TheSideBubblesStackFiveAndMoveUpWhenOneLeaves) {
    EnterVillage("../../stalls/fixtures/seven_ready_player.sql");
    Seconds(2);  // the fifth bubble fades in over 2.4 + 0.6 x 4 s
    ASSERT_EQ(UI_StoreButton::All.size(), 8u);
    EXPECT_EQ(StoreManager::Actives(), (std::vector<int>{0, 1, 2, 3, 4, 5, 6}));
    const auto alpha = [](int stall) { return UI_StoreButton::All[static_cast<std::size_t>(stall)]->Fader->Alpha(); };
    const auto pos = [](int stall) {
        return UI_StoreButton::All[static_cast<std::size_t>(stall)]->gameObject().transform().LocalPosition();
    };
    for (int i = 0; i < 7; ++i) {
        EXPECT_EQ(alpha(i), i < UI_StoreButton::showCap ? 1.0f : 0.0f) << "stall " << i;
        EXPECT_EQ(pos(i), UI_StoreButton::GetPos(i)) << "stall " << i;
        EXPECT_EQ(SpriteOf("UI Root/Camera/MainScreen/Fader/StoreButtons/StoreButton" + std::to_string(i) + "/Notification"),
                  "notification_blue");
    }
    EXPECT_EQ(alpha(7), 0.0f) << "the locked stall needs nothing";
    EXPECT_EQ(UI_StoreButton::GetPos(1), (Vec3{-100, -194, 0}));

    // The first stall opens a sale: its bubble goes, the others move up.
    Tap(*Find(Stall("Blob") + "/StatClickCollider"));
    Seconds(1);
    EXPECT_EQ(StoreManager::Actives(), (std::vector<int>{1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(alpha(0), 0.0f);
    for (int i = 1; i < 7; ++i) EXPECT_EQ(pos(i), UI_StoreButton::GetPos(i - 1)) << "stall " << i;
    EXPECT_EQ(alpha(5), 1.0f) << "arrived at the fifth slot";
    EXPECT_EQ(alpha(6), 0.0f) << "still below the stack";

    // The bubble of the fourth stall centres it; tapping it again changes nothing.
    Tap(*Find("UI Root/Camera/MainScreen/Fader/StoreButtons/StoreButton3/Thumbnail"));
    Seconds(1.5f);
    EXPECT_EQ(StoreManager::SelectedStore().Type, Enemy::Bee);
    Tap(*Find("UI Root/Camera/MainScreen/Fader/StoreButtons/StoreButton3/Thumbnail"));
    Seconds(1.5f);
    EXPECT_EQ(StoreManager::SelectedStore().Type, Enemy::Bee);

    // The sale ends away from the centre: its coin badge lands on the seventh slot, hidden.
    Seconds(120);
    EXPECT_EQ(StoreManager::Actives(), (std::vector<int>{1, 2, 3, 4, 5, 6, 0}));
    EXPECT_EQ(pos(0), UI_StoreButton::GetPos(6));
    EXPECT_EQ(alpha(0), 0.0f);
    EXPECT_EQ(SpriteOf("UI Root/Camera/MainScreen/Fader/StoreButtons/StoreButton0/Notification"), "notification_coin");
}

// The badge by the record, on the village player's Jelly Stand (one star, its upgrade's spices
// short).
TEST_F(StallVillage, TheSideBubblesBadgeFollowsTheRecord) {
    EnterVillage("../../stalls/fixtures/stall_player.sql");
    StoreData* blob = UserProfile::GetStoreData(Enemy::Blob);
    ASSERT_NE(blob, nullptr);
    struct Case {
        const char* what;
        int stars, bubbles;
        bool open, done;
        const char* want;
    };
    // Blob needs 6 bubbles a sale.
    const std::vector<Case> cases = {
        {"closed with the bubbles", 1, 6, false, false, "notification_blue"},
        {"closed without them", 1, 5, false, false, "notification"},
        {"a finished sale", 1, 20, true, true, "notification_coin"},
        {"a running sale", 1, 20, true, false, "notification"},
    };
    for (const auto& c : cases) {
        blob->SetStars(c.stars);
        blob->SetEnemyBubbles(c.bubbles);
        blob->SetStartingTime(!c.open  ? ProfileText::MinDateTime()
                              : c.done ? Quillmoor_LoadTime::Now().AddSeconds(-100000)
                                       : Quillmoor_LoadTime::Now());
        EXPECT_EQ(UI_StoreButton::BadgeSprite(*blob), c.want) << c.what;
        UI_StoreButton::AddToNotications(0);
        EXPECT_EQ(SpriteOf("UI Root/Camera/MainScreen/Fader/StoreButtons/StoreButton0/Notification"), c.want) << c.what;
    }
}

// The boss of the locked stall paces in front of it between its two guards, in the locked night
// colour: across in 30 s, a 7 s pause, turned round, and back.
TEST_F(StallVillage, TheBossPacerWalksInFrontOfTheNextStallToUnlock) {
    EnterVillage("../../stalls/fixtures/stall_player.sql");
    auto m = StoreManager::Instance();
    ASSERT_TRUE(m);
    BossPacer* pacer = m->Pacer().Get();
    ASSERT_NE(pacer, nullptr);
    EXPECT_FALSE(m->PacerCopy()) << "a locked stall has no copy waiting after it";
    EXPECT_EQ(pacer->Index(), 2);
    EXPECT_EQ(pacer->gameObject().Parent(), &View(2)->gameObject());
    Sprite* boss = pacer->bossSprite.Get();
    Sprite* guard = pacer->guard.Get();
    Sprite* guard2 = pacer->guard2.Get();
    ASSERT_TRUE(boss && guard && guard2);
    const std::string bossPrefix = EnemyDB::GetEnemyData(EnemyDB::BossList()[2])->Prefix + "_idle_";
    EXPECT_EQ(pacer->bossAnim->NamePrefix(), bossPrefix);
    EXPECT_EQ(boss->SpriteName().rfind(bossPrefix, 0), 0u) << boss->SpriteName();
    EXPECT_EQ(guard->gameObject().GetComponent<SpriteAnimation>()->NamePrefix(),
              EnemyDB::GetEnemyData(static_cast<Enemy>(8))->Prefix + "_idle_");
    EXPECT_EQ(boss->GetColor(), BossPacer::kLockedNight);
    EXPECT_EQ(guard2->GetColor(), BossPacer::kLockedNight);
    EXPECT_EQ(guard2->gameObject().transform().LocalPosition().x, -guard->gameObject().transform().LocalPosition().x);
    EXPECT_EQ(pacer->bossShadow->Width(), boss->Width());

    const auto x = [&] { return boss->gameObject().transform().LocalPosition().x; };
    // How long the boss has walked, from where it is on its first walk.
    const float start = x();
    ASSERT_LT(start, BossPacer::kWalkX);
    ASSERT_GT(start, 0.0f);
    float age = (BossPacer::kWalkX - start) / (2 * BossPacer::kWalkX) * pacer->pacingDuration;
    const auto until = [&](float t) {
        Seconds(t - age);
        age = t;
    };
    until(33.5f);  // across, pausing
    EXPECT_FLOAT_EQ(x(), -BossPacer::kWalkX);
    EXPECT_EQ(pacer->Turns(), 0);
    EXPECT_EQ(boss->GetFlip(), Sprite::Flip::Nothing);
    until(52);  // turned round, halfway back
    EXPECT_EQ(pacer->Turns(), 1);
    EXPECT_EQ(boss->GetFlip(), Sprite::Flip::Horizontally);
    EXPECT_NEAR(x(), 0.0f, 10.0f);
    until(70.5f);  // back, pausing
    EXPECT_FLOAT_EQ(x(), BossPacer::kWalkX);
    until(80);  // turned again, walking across
    EXPECT_EQ(pacer->Turns(), 2);
    EXPECT_LT(x(), BossPacer::kWalkX);
    EXPECT_EQ(boss->GetFlip(), Sprite::Flip::Nothing);
}

// The evo banner over a collected stall: the first collection of a kind shows 1/5 with the
// bar growing from nothing to a fifth and leaves by itself; the fifth shows 5/5, drops one evo
// item per star over the stall, which wait for the player's tap and then fly into the counter,
// one up each.
TEST_F(StallVillage, TheEvoBannerCountsCollectionsAndTheDropFliesToTheCounter) {
    EnterVillage("../../stalls/fixtures/stall_player.sql");
    UI_Store* blob = View(0);
    ASSERT_NE(blob, nullptr);
    UI_EvoTopFeedback* banner = blob->EvoFeedback.Get();
    ASSERT_NE(banner, nullptr);
    const StoreData* data = blob->Data();
    ASSERT_NE(data, nullptr);
    const Enums::Evos evo = data->EvoDrop();
    ASSERT_EQ(UserProfile::GetEvoCounter(evo), 0);
    const std::string font = "[" + ColorList::GetFontString(data->TileType(), 1, false) + "]";
    Sprite* bar = banner->progressBar.Get();
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->SpriteName(), StallSprites::EvoBar(data->TileType()));
    const auto sell = [&] {
        Tap(*Find(Stall("Blob") + "/StatClickCollider"));
        Seconds(121);
        ASSERT_EQ(blob->State, UI_Store::StoreStage::ToCollect);
        Tap(*Find(Stall("Blob") + "/StatClickCollider"));
    };

    sell();
    EXPECT_EQ(banner->fader->Alpha(), 0.0f);
    EXPECT_LE(bar->Width(), 1);
    Seconds(1);
    EXPECT_EQ(banner->fader->Alpha(), 1.0f);
    EXPECT_EQ(Text(Stall("Blob") + "/EvoTopFeedback/Fader/Count"), font + "1[-][BFB7DFFF]/5");
    std::string name = Enums::GetEvoName(evo);
    for (char& c : name) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    EXPECT_EQ(Text(Stall("Blob") + "/EvoTopFeedback/Fader/Name"), name) << "the material's name, in capitals";
    Seconds(1);
    EXPECT_EQ(bar->Width(), banner->fullbar / 5);
    Seconds(2);
    EXPECT_EQ(banner->fader->Alpha(), 0.0f) << "gone 3.6 s after the collection";
    EXPECT_EQ(blob->State, UI_Store::StoreStage::Closed);

    // Three more collections counted elsewhere, then the fifth here.
    for (int i = 0; i < 3; ++i) UserProfile::AddToEvoCounter(evo, data->Stars());
    const int owned = UserProfile::GetEvo(evo);
    sell();
    EXPECT_EQ(UserProfile::GetEvo(evo), owned + 1) << "one star, one evo material";
    EXPECT_EQ(blob->State, UI_Store::StoreStage::EvoDropped);
    EXPECT_TRUE(blob->AnimatingEvos);
    Seconds(0.5f);
    EXPECT_TRUE(blob->AnimatingEvos) << "the drop is still appearing";
    Seconds(0.5f);
    EXPECT_FALSE(blob->AnimatingEvos);
    EXPECT_EQ(Text(Stall("Blob") + "/EvoTopFeedback/Fader/Count"), font + "5[-][BFB7DFFF]/5");
    ASSERT_TRUE(blob->Widgets);
    ASSERT_EQ(blob->Widgets->evos.size(), 1u);
    Sprite* item = blob->Widgets->evos[0].Get();
    ASSERT_NE(item, nullptr);
    EXPECT_TRUE(item->gameObject().ActiveInHierarchy());
    EXPECT_EQ(item->SpriteName(), Enums::ToString(evo));
    EXPECT_EQ(item->gameObject().transform().LocalPosition().x, 0.0f) << "a single item at the centre";
    Seconds(10);
    EXPECT_EQ(blob->State, UI_Store::StoreStage::EvoDropped) << "the items wait for the player";
    EXPECT_EQ(banner->fader->Alpha(), 1.0f);

    Tap(*Find(Stall("Blob") + "/StatClickCollider"));
    EXPECT_NE(blob->State, UI_Store::StoreStage::EvoDropped);
    Frames(3);
    EXPECT_EQ(banner->AnimatedEvos, 1) << "in flight";
    Seconds(1);
    EXPECT_EQ(banner->AnimatedEvos, 0);
    EXPECT_FALSE(blob->Widgets->evos[0]) << "the landed item is gone";
    EXPECT_EQ(Text(Stall("Blob") + "/EvoTopFeedback/HudFader/HudScaler/Count"), std::to_string(owned + 1));
    EXPECT_EQ(banner->hudFader->Alpha(), 1.0f);
    Seconds(3);
    EXPECT_EQ(banner->hudFader->Alpha(), 0.0f) << "the counter leaves 2 s after the last landing";
    EXPECT_EQ(banner->fader->Alpha(), 0.0f);
    EXPECT_EQ(UserProfile::GetEvo(evo), owned + 1) << "the flight grants nothing more";
}

// A stall whose boss has just been beaten (0 stars) opens the fairy's speech and is held while
// she talks: presses end her lines, her spell after the second line releases the stall, which
// then waits for the player's press and takes its first star and its first sale for free. The
// speech stays until that press, however long the player waits.
TEST_F(StallVillage, AStallReadyToUnlockIsInauguratedByThePlayersPressAfterTheSpeech) {
    EnterVillage("../../stalls/fixtures/stall_player.sql");
    StoreData* snake = UserProfile::GetStoreData(Enemy::Snake);
    ASSERT_NE(snake, nullptr);
    snake->SetStars(0);
    snake->SetEnemyBubbles(2);
    // The spirits' moment, still to come for this player, takes the speech's place once.
    SceneManager::LoadScene(LobbyScene::kBuildIndex);
    Frames(3);
    EXPECT_EQ(TutorialManager::LastTutorialMoment(), Enums::TutorialMoment::UnLockSpriter);
    EXPECT_FALSE(UI_StallUnlockPopup::Instance());
    TutorialManager::CompleteTutorialMoment(Enums::TutorialMoment::UnLockSpriter);
    SceneManager::LoadScene(LobbyScene::kBuildIndex);
    Frames(3);
    UI_Store* view = View(2);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->State, UI_Store::StoreStage::ToUnlock);
    EXPECT_FALSE(Active(Stall("Snake") + "/Building/PadlockChain")) << "no chain on a stall ready to unlock";
    auto speech = UI_StallUnlockPopup::Instance();
    ASSERT_TRUE(speech);
    EXPECT_TRUE(UI_StallUnlockPopup::Animating);
    EXPECT_TRUE(UI_StallUnlockPopup::Showing);
    const auto label = [&] {
        Label* l = speech ? speech->fairyLabel.Get() : nullptr;
        return l ? l->Text() : std::string("<no label>");
    };
    // A press on the stall itself does nothing to it: it only ends the fairy's line.
    const auto press = [&] { Tap(*Find(Stall("Snake") + "/DragArea")); };
    const std::string line1 = LanguageManager::Get("stall_unlock1"), line2 = LanguageManager::Get("stall_unlock2"),
                      line3 = LanguageManager::Get("stall_unlock3");
    ASSERT_GT(line2.size(), 20u);

    Seconds(6);
    EXPECT_EQ(label(), line1) << "the first line is typed out and stays";
    EXPECT_EQ(snake->Stars(), 0);
    press();
    Seconds(0.9f);
    const std::string typing = label();
    EXPECT_FALSE(typing.empty());
    EXPECT_LT(typing.size(), line2.size()) << "typed two letters a frame";
    EXPECT_EQ(line2.rfind(typing, 0), 0u) << typing;
    Seconds(1.5f);
    EXPECT_EQ(label(), line2);
    EXPECT_TRUE(UI_StallUnlockPopup::Animating) << "no spell after the first line";
    press();
    Seconds(1.1f);
    EXPECT_FALSE(UI_StallUnlockPopup::Animating) << "the spell after the second line";
    EXPECT_EQ(speech->LineIndex(), 2);
    Seconds(8);
    EXPECT_EQ(label(), line3);
    EXPECT_TRUE(UI_StallUnlockPopup::Instance()) << "the speech waits for the stall's press";
    EXPECT_EQ(snake->Stars(), 0) << "nothing happens before the press";

    Quillmoor_DataUpLoading::Reset();
    Tap(*Find(Stall("Blob") + "/DragArea"));
    EXPECT_EQ(snake->Stars(), 1);
    // The Snake stall's first sale opens (its cost of 6 reported, nothing spent) before the
    // first star grants its evo material.
    std::vector<Quillmoor_DataUpLoading::Report> snakes;
    for (const auto& r : Quillmoor_DataUpLoading::GetInstance().Reports())
        if ((r.event == "StoreReady" && r.args.at(0) == 6) || r.event == "Evo") snakes.push_back(r);
    ASSERT_EQ(snakes.size(), 2u);
    EXPECT_EQ(snakes[0].event, "StoreReady");
    EXPECT_EQ(snakes[0].args, (std::vector<int>{6, 6, 6}));
    EXPECT_EQ(snakes[1].event, "Evo");
    EXPECT_TRUE(snake->IsDay()) << "its first sale runs";
    EXPECT_EQ(snake->EnemyBubbles(), 2) << "the first sale is free";
    EXPECT_EQ(view->State, UI_Store::StoreStage::Open);
    EXPECT_EQ(SpriteOf(Stall("Snake") + "/Building/StoreSprite"), "store_00_02");
    Seconds(1);
    EXPECT_FALSE(UI_StallUnlockPopup::Instance()) << "the speech ends after the stall opened";
    EXPECT_FALSE(UI_StallUnlockPopup::Showing);
}

// The stall popup's two faces and its back key, as the lobby opens it over the selected stall.
TEST_F(StallVillage, ThePopupOpensOnItsInfoFaceAndSwitchesFaces) {
    EnterVillage("../../stalls/fixtures/stall_player.sql");
    ASSERT_EQ(StateManager::ScreenState(), Enums::ScreenState::MainLobby);
    Tap(*Find(Stall("Blob") + "/UINode/StorePopupButton"));
    Seconds(1);
    ASSERT_EQ(StateManager::ScreenState(), Enums::ScreenState::Stall);
    auto popup = UI_StorePopup::Instance();
    ASSERT_TRUE(popup);
    // Every stall's panel has moved down and faded out under the popup.
    const auto panelAt = [](int i) {
        GameObject* p = View(i)->UINode.Get();
        return std::pair<float, float>{p->transform().LocalPosition().y, p->GetComponent<Widget>()->Alpha()};
    };
    for (int i : {0, 1}) {
        SCOPED_TRACE(i);
        EXPECT_FLOAT_EQ(panelAt(i).first, static_cast<float>(View(i)->storeUIY - 160));
        EXPECT_FLOAT_EQ(panelAt(i).second, 0.0f);
    }
    EXPECT_FALSE(popup->upgradeScreen);
    const std::string root = "UI Root/Camera/PopupNest/StallPopup";
    EXPECT_EQ(Text(root + "/InfoFader/EvoNode/EvoInfo"), "0/5");
    EXPECT_FALSE(Active(root + "/InfoFader/EvoNode/EvoBarAnchor/EvoBar")) << "no bar while the counter is 0";
    EXPECT_EQ(Text(root + "/InfoFader/Tooltip/TimerLabels"), "2 Min");
    EXPECT_EQ(Text(root + "/InfoFader/Tooltip/IngredientLabels"), "20/6");
    EXPECT_TRUE(Active(root + "/InfoFader/GoToUpgradeButton"));
    EXPECT_FALSE(Active(root + "/InfoFader/FullyUpgradedNode"));
    Tap(*Find(root + "/InfoFader/GoToUpgradeButton"));
    Seconds(1);
    EXPECT_TRUE(popup->upgradeScreen);
    EXPECT_NEAR(popup->UpgradeFader.Get()->Alpha(), 1.0f, 1e-3);
    EXPECT_NEAR(popup->InfoFader.Get()->Alpha(), 0.0f, 1e-3);
    EXPECT_EQ(Text(root + "/UpgradeFader/Steps/Duration"), "+4 min");
    EXPECT_EQ(Text(root + "/UpgradeFader/Steps/ToOpen"), "+2");
    EXPECT_EQ(Text(root + "/UpgradeFader/EvoUpgrade/ExtraEvo"), "+2");
    EXPECT_EQ(Text(root + "/UpgradeFader/EvoUpgrade/EvoMultiplierUpgrade"), "x2");
    EXPECT_FALSE(Active(root + "/InfoFader/EvoNode/EvoMultiplier")) << "no multiplier at one star";
    // One star of six on both rows; the marker stands one star gap into its row.
    for (const char* row : {"/UpgradeFader/Stars/Star", "/InfoFader/StarsInfo/Star"}) {
        EXPECT_EQ(SpriteOf(root + row + "0"), "star_tile3") << row;
        EXPECT_EQ(SpriteOf(root + row + "1"), "star_tile3_off") << row;
    }
    GameObject* blink = popup->StarBlink.Get();
    ASSERT_NE(blink, nullptr);
    EXPECT_FLOAT_EQ(blink->transform().LocalPosition().x, static_cast<float>(UI_StorePopup::stargap));
    // The upgrade face's stall picture is drawn at its atlas size.
    Sprite* icon = popup->StoreIcon.Get();
    ASSERT_NE(icon, nullptr);
    const SpriteData* art = SpriteAtlas::Get(icon->AtlasName())->GetSprite(icon->SpriteName());
    ASSERT_NE(art, nullptr);
    EXPECT_EQ(icon->Width(), art->width);
    EXPECT_EQ(icon->Height(), art->height);
    // The back key returns to the info face, then closes the popup to the lobby.
    popup->OnAndroidBack();
    Seconds(1);
    EXPECT_FALSE(popup->upgradeScreen);
    EXPECT_NEAR(popup->InfoFader.Get()->Alpha(), 1.0f, 1e-3);
    EXPECT_EQ(StateManager::ScreenState(), Enums::ScreenState::Stall);
    popup->OnAndroidBack();
    Seconds(1);
    EXPECT_EQ(StateManager::ScreenState(), Enums::ScreenState::MainLobby);
    EXPECT_FALSE(UI_StorePopup::Instance());
    for (int i : {0, 1}) {
        SCOPED_TRACE(i);
        EXPECT_FLOAT_EQ(panelAt(i).first, static_cast<float>(View(i)->storeUIY));
        EXPECT_FLOAT_EQ(panelAt(i).second, 1.0f);
    }
}

// The unlock repair of a save that lost its stalls, over the players of the data fixtures:
// repair_player.sql has beaten the first Forest boss (its ninth level) but keeps the Mushroom
// stall locked; growth_player.sql has won eight levels and returning_player.sql none, so no
// boss of theirs opens a stall.
struct RepairCase {
    const char* fixture;
    int mushroomAfter;  // the stall of the first Forest boss
};
class StallRepair : public StallVillage, public ::testing::WithParamInterface<RepairCase> {};

TEST_P(StallRepair, BeatenBossesGetTheirStallsBackOncePerRun) {
    EnterVillage(GetParam().fixture);
    const StoreData* mushroom = UserProfile::GetStoreData(Enemy::Mushroom);
    ASSERT_NE(mushroom, nullptr);
    EXPECT_EQ(mushroom->Stars(), GetParam().mushroomAfter);
    EXPECT_EQ(UserProfile::GetStoreData(Enemy::Snake)->Stars(), -1);
    EXPECT_EQ(UserProfile::GetStoreData(Enemy::Blob)->Stars(), 1) << "no record lost or lowered";
    // Once per run: a stall locked again in the same run is left as it is.
    UserProfile::GetStoreData(Enemy::Mushroom)->SetStars(-1);
    EXPECT_FALSE(StoreManager::CheckForUnlockStoreFails());
    EXPECT_EQ(UserProfile::GetStoreData(Enemy::Mushroom)->Stars(), -1);
}

INSTANTIATE_TEST_SUITE_P(Fixtures, StallRepair,
                         ::testing::Values(RepairCase{"../../stalls/fixtures/repair_player.sql", 1},
                                           RepairCase{"../../heroes/fixtures/growth_player.sql", -1},
                                           RepairCase{"../../shell/fixtures/returning_player.sql", -1}));

// The street's figures: which walker a draw of r gives, and the 25 customer looks drawn each
// once before the bag is refilled.
TEST(StallStreet, WalkerKindsFollowTheDrawAndLooksComeOutOfABag) {
    struct Case {
        float r;
        const char* want;
    };
    for (const Case& c : {Case{0.0f, "sheep_"}, Case{0.1199f, "sheep_"}, Case{0.12f, "blacksheep_"}, Case{0.24f, "pig_"},
                          Case{0.36f, "goat"}, Case{0.4799f, "goat"}, Case{0.48f, "dog_walking_"}, Case{0.6f, "cat_walking"},
                          Case{0.73f, "chicken_01_walking_"}, Case{0.85f, "chicken_02_walking_"}, Case{1.0f, "chicken_02_walking_"}})
        EXPECT_EQ(UI_Store::AnimalPrefix(c.r), c.want) << c.r;
    auto go = GameObject::Create("Stall");
    auto* store = go.Get()->AddComponent<UI_Store>();
    for (int k = 1; k <= 25; ++k) store->possiblePeasants.push_back(k);
    store->leftPeasants = store->possiblePeasants;
    std::vector<int> drawn;
    for (int i = 0; i < 25; ++i) drawn.push_back(store->GetPeasantID());
    EXPECT_TRUE(store->leftPeasants.empty());
    std::sort(drawn.begin(), drawn.end());
    EXPECT_EQ(drawn, store->possiblePeasants) << "every look once per bag";
    const int next = store->GetPeasantID();
    EXPECT_GE(next, 1);
    EXPECT_LE(next, 25);
    EXPECT_EQ(store->leftPeasants.size(), 24u) << "the empty bag was refilled";
    Destroy(go.Get());
}

namespace {
std::vector<SpriteAnimation*> Shown(const std::vector<Handle<SpriteAnimation>>& figures) {
    std::vector<SpriteAnimation*> out;
    for (const auto& h : figures)
        if (SpriteAnimation* a = h.Get(); a && a->gameObject().ActiveSelf()) out.push_back(a);
    return out;
}
}  // namespace

// The queue stands exactly while a stall sells and the walkers cross exactly while it does
// not; a locked stall's road shows its own enemies, five starts sharing three figures.
TEST_F(StallVillage, TheQueueStandsWhileAStallSellsAndWalkersCrossOtherwise) {
    EnterVillage("../../stalls/fixtures/stall_player.sql");
    UI_Store* blob = View(0);
    ASSERT_NE(blob, nullptr);
    ASSERT_EQ(blob->lineupPeasants.size(), static_cast<std::size_t>(Tuning::LineMax));
    ASSERT_EQ(blob->animalPeasants.size(), static_cast<std::size_t>(Tuning::PeasantsMax));
    EXPECT_TRUE(blob->animalIsShowing);
    EXPECT_TRUE(Shown(blob->lineupPeasants).empty());
    ASSERT_FALSE(Shown(blob->animalPeasants).empty());
    for (SpriteAnimation* a : Shown(blob->animalPeasants))
        EXPECT_EQ(a->NamePrefix().find("_idle_"), std::string::npos) << "animals before an open stall: " << a->NamePrefix();

    // Selling: the walkers leave the road and the whole queue stands, its head walking up.
    Tap(*Find(Stall("Blob") + "/StatClickCollider"));
    ASSERT_EQ(blob->State, UI_Store::StoreStage::Open);
    EXPECT_TRUE(Shown(blob->animalPeasants).empty());
    EXPECT_TRUE(blob->activePeasants.empty());
    EXPECT_EQ(Shown(blob->lineupPeasants).size(), static_cast<std::size_t>(Tuning::LineMax));
    Seconds(1);
    EXPECT_NE(blob->lineupPeasants[0]->NamePrefix().find("_walk_"), std::string::npos);
    EXPECT_NE(blob->lineupPeasants[1]->NamePrefix().find("_walk_"), std::string::npos) << "stepping forward after 1 s";
    EXPECT_NE(blob->lineupPeasants[2]->NamePrefix().find("_idle_"), std::string::npos) << "waiting 2 s";

    // The sale ends: the queue goes, the walkers come back, the next queue starts afresh.
    Seconds(121);
    ASSERT_EQ(blob->State, UI_Store::StoreStage::ToCollect);
    EXPECT_TRUE(Shown(blob->lineupPeasants).empty());
    EXPECT_TRUE(blob->lineFirstsy);
    EXPECT_TRUE(blob->animalIsShowing);

    // The locked Noodle Nook: its three enemy kinds walk, never animals.
    Tap(*Find("UI Root/Camera/MainScreen/Fader/TrayDots/Dot2"));
    Seconds(1);
    UI_Store* snake = View(2);
    ASSERT_NE(snake, nullptr);
    std::vector<std::string> enemies;
    for (int k = 0; k < 3; ++k)
        enemies.push_back(EnemyDB::GetEnemyData(static_cast<Enemy>(Enums::ToInt(Enemy::Snake) + k))->Prefix + "_idle_");
    // The road shown afresh: five starts take the three figures and the other two end.
    snake->ShowAnimals(false);
    EXPECT_TRUE(snake->activePeasants.empty());
    snake->ShowAnimals(true);
    EXPECT_EQ(snake->activePeasants.size(), static_cast<std::size_t>(Tuning::PeasantsMax));
    for (int i = 0; i < 3 * 60; ++i) {
        Frames(20);
        for (SpriteAnimation* a : Shown(snake->animalPeasants))
            ASSERT_NE(std::find(enemies.begin(), enemies.end(), a->NamePrefix()), enemies.end()) << a->NamePrefix();
    }
}

// With a queue of one: the customer walks up at once, orders from behind, pays, walks off and
// comes back as the whole queue, then waits its turn before each later walk-up; a dialog over
// the lobby holds the street still.
TEST_F(StallVillage, ALoneCustomerWalksUpPaysAndWaitsItsTurnAgain) {
    const int lineMax = Tuning::LineMax;
    Tuning::LineMax = 1;
    EnterVillage("../../stalls/fixtures/stall_player.sql");
    Tuning::LineMax = lineMax;
    UI_Store* blob = View(0);
    ASSERT_NE(blob, nullptr);
    ASSERT_EQ(blob->lineupPeasants.size(), 1u);
    Tap(*Find(Stall("Blob") + "/StatClickCollider"));
    SpriteAnimation* c = blob->lineupPeasants[0].Get();
    ASSERT_NE(c, nullptr);
    auto action = [c] { return c->NamePrefix().substr(11); };
    auto pos = [c] { return c->gameObject().transform().LocalPosition(); };
    const Vec3 head = blob->LineupSpotPos;
    Seconds(2.5f);
    EXPECT_EQ(action(), "walk_");
    EXPECT_GT(pos().x, head.x);
    EXPECT_LT(pos().x, 0);
    Seconds(3);  // 5.5 s: at the counter, ordering from behind
    EXPECT_EQ(action(), "back_");
    EXPECT_EQ(pos().x, 0);
    EXPECT_EQ(pos().y, head.y + static_cast<float>(static_cast<int>(head.y)) + 18);
    Seconds(2.7f);  // 8.2 s: paid, the coin in flight
    EXPECT_TRUE(blob->coinSprite->gameObject().ActiveSelf());
    EXPECT_EQ(action(), "walk_");
    Seconds(18.3f);  // 26.5 s: off, back in again at the head of the queue
    EXPECT_EQ(action(), "idle_");
    EXPECT_EQ(pos().x, head.x);
    EXPECT_EQ(blob->endOfLine, 0);
    Seconds(5);  // 31.5 s: waiting its turn (7 s)
    EXPECT_EQ(action(), "idle_");
    Seconds(2);  // 33.5 s: its second walk-up
    EXPECT_EQ(action(), "walk_");

    // The speed-up dialog holds the street still; closing it lets it go on.
    Tap(*Find(Stall("Blob") + "/StatClickCollider"));
    ASSERT_TRUE(UI_ConfirmationPopup::IsOnSpeedUp());
    const Vec3 held = pos();
    Seconds(2);
    EXPECT_EQ(pos().x, held.x);
    Tap(*Find(kDialogCancel));
    EXPECT_FALSE(UI_ConfirmationPopup::Instance()->IsOn());
    Seconds(1);
    EXPECT_GT(pos().x, held.x);
}

// The item finder opens from the stall: a spice icon of the upgrade face lists the levels that
// drop it and comes back to that face; a closed stall short of bubbles offers the levels that
// hold its enemy, spending nothing, and that finder closes to the lobby.
TEST_F(StallVillage, TheItemFinderOpensFromASpiceAndFromMissingBubbles) {
    using EP = DataUpEnums::EnterPointID;
    EnterVillage("../../stalls/fixtures/stall_player.sql");
    GeneralManager::QuickLootEnterPointID = GeneralManager::QuickLootEnterPointIDReflash = EP::None;
    Tap(*Find(Stall("Blob") + "/UINode/StorePopupButton"));
    Seconds(1);
    const std::string root = "UI Root/Camera/PopupNest/StallPopup";
    Tap(*Find(root + "/InfoFader/GoToUpgradeButton"));
    Seconds(1);
    auto popup = UI_StorePopup::Instance();
    ASSERT_TRUE(popup);
    ASSERT_EQ(popup->recipeWidgets.size(), 1u);
    const Enums::LevelDrop spice = popup->recipeWidgets.begin()->first;
    Tap(*Find(root + "/UpgradeFader/Recipes/RecipeItem/Icon"));
    Seconds(1);
    EXPECT_EQ(StateManager::ScreenState(), Enums::ScreenState::ItemDetails);
    ASSERT_TRUE(UI_ItemPopup::Instance());
    EXPECT_EQ(UI_ItemPopup::LevelDrop(), spice);
    EXPECT_FALSE(UI_ItemPopup::Instance()->isIngredient);
    EXPECT_EQ(GeneralManager::QuickLootEnterPointID, EP::PointSpice);
    EXPECT_EQ(GeneralManager::QuickLootEnterPointIDReflash, EP::PointSpice);
    UI_ItemPopup::Instance()->OnCloseClicked();
    Seconds(1.5f);
    EXPECT_EQ(StateManager::ScreenState(), Enums::ScreenState::Stall);
    ASSERT_TRUE(UI_StorePopup::Instance());
    EXPECT_TRUE(popup->upgradeScreen) << "back on the upgrade face";
    popup->OnAndroidBack();
    Seconds(1);
    popup->OnAndroidBack();
    Seconds(1);
    ASSERT_EQ(StateManager::ScreenState(), Enums::ScreenState::MainLobby);

    // Two bubbles of six: the dialog's main button opens the stall's enemy finder.
    StoreData* blob = UserProfile::GetStoreData(Enemy::Blob);
    ASSERT_NE(blob, nullptr);
    blob->SetEnemyBubbles(2);
    View(0)->UpdateStatus();
    Tap(*Find(Stall("Blob") + "/StatClickCollider"));
    UI_ConfirmationPopup* dialog = UI_ConfirmationPopup::Instance().Get();
    ASSERT_NE(dialog, nullptr);
    ASSERT_EQ(dialog->ConfirmationState, UI_ConfirmationPopup::ScreenType::OutOfBubbles);
    EXPECT_EQ(Text(kDialogMain + "/Face/Caption"), "Select");
    EXPECT_EQ(Text(kDialog + "/Window/CountRow"), "[FF0000]2[-]/6");
    EXPECT_EQ(Find(kDialog + "/Window/TopSprite")->GetComponent<Sprite>()->SpriteName(), "blob_bubble");
    Seconds(0.2f);  // past the opening
    Tap(*Find(kDialogMain));
    Seconds(1);
    EXPECT_FALSE(dialog->IsOn());
    EXPECT_EQ(StateManager::ScreenState(), Enums::ScreenState::ItemDetails);
    ASSERT_TRUE(UI_ItemPopup::Instance());
    EXPECT_EQ(UI_ItemPopup::LevelDrop(), Enums::LevelDrop::None);
    EXPECT_TRUE(UI_ItemPopup::Instance()->isIngredient);
    EXPECT_EQ(GeneralManager::QuickLootEnterPointID, EP::MainLobbyBubble);
    EXPECT_EQ(GeneralManager::QuickLootEnterPointIDReflash, EP::MainLobbyBubble);
    EXPECT_EQ(blob->EnemyBubbles(), 2) << "nothing spent";
    UI_ItemPopup::Instance()->OnCloseClicked();
    Seconds(1.5f);
    EXPECT_EQ(StateManager::ScreenState(), Enums::ScreenState::MainLobby);
}

// The mode switch repaints every built stall in the new mode's look: the dark book's sky at
// the dark village's night tint, also over a stall that sells, and back again.
TEST_F(StallVillage, TheModeSwitchRepaintsTheStallsSky) {
    EnterVillage("../../stalls/fixtures/stall_player.sql");
    Tap(*Find(Stall("Blob") + "/StatClickCollider"));  // Blob sells, Mushroom does not
    const std::string blobSky = Stall("Blob") + "/Props/Sky", soupSky = Stall("Mushroom") + "/Props/Sky";
    auto colour = [](const std::string& path) { return Find(path)->GetComponent<Sprite>()->GetColor(); };
    ASSERT_EQ(SpriteOf(blobSky), "res_sky");
    EXPECT_EQ(colour(blobSky), Color::White());
    EXPECT_EQ(colour(soupSky), ColorList::OffNightColor());
    StateManager::ToggleDarkMode(true);
    Frames(2);
    EXPECT_EQ(SpriteOf(blobSky), "res_sky_dark");
    EXPECT_EQ(colour(blobSky), ColorList::OffNightColorDarkMode()) << "a night sky over the dark village";
    EXPECT_EQ(colour(soupSky), ColorList::OffNightColorDarkMode());
    StateManager::ToggleDarkMode(false);
    Frames(2);
    EXPECT_EQ(SpriteOf(blobSky), "res_sky");
    EXPECT_EQ(colour(blobSky), Color::White());
    EXPECT_EQ(colour(soupSky), ColorList::OffNightColor());
}

}  // namespace
}  // namespace qm::test
