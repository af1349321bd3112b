// The one-shot moments over the lobby as the game builds it, for a returning player of the
// heroes' data fixtures: each is asked for by its screen, played frame by frame at the fixed
// frame time by taps as a player makes them, and leaves its done bit in the saved profile.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "data/HeroDB.h"
#include "data/LevelDB.h"
#include "data/LevelData.h"
#include "data/Tuning.h"
#include "heroes/growth/UI_CharacterInfo.h"
#include "lobby/UI_MainScreen.h"
#include "platform/ui/Label.h"
#include "profile/StoreData.h"
#include "profile/UserProfile.h"
#include "shell/boot/GeneralManager.h"
#include "shell/state/StateManager.h"
#include "shell/text/LanguageManager.h"
#include "shop/ShopRegistration.h"
#include "shop/UI_ChestPopup.h"
#include "stalls/StallsRegistration.h"
#include "stalls/StoreManager.h"
#include "stalls/UI_Store.h"
#include "stalls/UI_StorePopup.h"
#include "results/ResultsRegistration.h"
#include "tests/heroes/lobby_heroes_support.h"
#include "tutorial/Tutorial.h"
#include "tutorial/TutorialManager.h"
#include "tutorial/TutorialRegistration.h"

namespace qm::test {
namespace {

using Moment = Enums::TutorialMoment;
using SS = Enums::ScreenState;

// Every moment bit but the one under test, so that the lobby's own choice stays out of it.
Moment AllBut(Moment m) {
    std::int32_t all = 0;
    for (int bit = 0; bit < 14; ++bit) all |= 1 << bit;
    return static_cast<Moment>(all & ~static_cast<std::int32_t>(m));
}

std::vector<std::string> Texts(const std::vector<std::string>& keys) {
    std::vector<std::string> out;
    for (const std::string& k : keys) out.push_back(LanguageManager::Get(k));
    return out;
}
std::vector<std::string> Numbered(const std::string& prefix, int from, int to) {
    std::vector<std::string> out;
    for (int i = from; i <= to; ++i) out.push_back(prefix + std::to_string(i));
    return out;
}

class MomentsTest : public LobbyHeroesTest {
protected:
    void SetUp() override {
        LobbyHeroesTest::SetUp();
        TutorialManager::Reset();
        UI_StorePopup::Reset();
        UI_Store::IsUpgrading = false;
        RegisterResults();
        RegisterShop();
        RegisterStalls();
        RegisterTutorial();
    }
    void TearDown() override {
        TutorialManager::Reset();
        UI_StorePopup::Reset();
        LobbyHeroesTest::TearDown();
    }

    // The fixture's player in the lobby, with every moment done but `open`, then `arrange`
    // applied and the lobby entered again as a returning player does.
    void Lobby(Moment open, const std::function<void()>& arrange = {},
               const std::string& fixture = "growth_player.sql") {
        // A table case starts from the fixture again.
        Preferences::Close();
        std::filesystem::remove(assets.Path() / "prefs.db");
        EnterLobby(fixture);
        UserProfile::SetTutorialMomentState(AllBut(open));
        if (arrange) arrange();
        SceneManager::LoadScene(LobbyScene::kBuildIndex);
        Frames(3);
    }

    // Plays the live overlay as a player does: a line waiting for its tap is tapped away, a
    // touch area the fairy points at is tapped once she has finished typing. Returns the lines
    // shown, in order; stops when the overlay is gone or after maxSeconds.
    std::vector<std::string> Play(float maxSeconds = 90) {
        std::vector<std::string> lines;
        const Vec2 middle{360, 640};
        for (int f = 0; f < static_cast<int>(maxSeconds * 60) && Tutorial::Instance(); ++f) {
            Tutorial* t = Tutorial::Instance().Get();
            if (Label* l = t->fairyLabel.Get(); l && !l->Text().empty() && (lines.empty() || lines.back() != l->Text()))
                lines.push_back(l->Text());
            if (f % 20 == 0 && !t->animatingFairy) {
                GameObject* clicker = t->Clicker.Get();
                if (t->WaitsForLineTap()) {
                    TapAt(middle);
                    continue;
                }
                if (clicker && clicker->ActiveInHierarchy()) {
                    Tap(*clicker);
                    continue;
                }
            }
            Frames(1);
        }
        return lines;
    }
    static void TapAt(Vec2 p) {
        Input::QueuePointerMove(p);
        Input::QueuePointerDown(p);
        Frames(1);
        Input::QueuePointerUp(p);
        Frames(2);
    }
    // The moment that the overlay started (the pending one is cleared as it starts).
    static Moment Started() { return Tutorial::Instance() ? TutorialManager::LastTutorialMoment() : Moment::None; }
    // The done bits as the saved profile holds them.
    static bool SavedDone(Moment m) {
        UserProfile::Init();
        return HasFlag(UserProfile::TutorialMomentState(), m);
    }
};

// The screens that ask for a moment ask for it once its conditions hold, and not otherwise.
TEST_F(MomentsTest, EachScreenAsksForItsMoment) {
    struct Case {
        const char* what;
        Moment moment;
        std::function<void()> arrange;  // before the lobby is entered
        std::function<void()> open;     // the player's way to the screen
        bool asked;
    };
    auto dark = [] {
        UserProfile::SetXPLevel(Tuning::DarkModeXpLevelRequirement);
        UserProfile::SetStarCount(Tuning::DarkModeStarsRequirement);
    };
    const std::vector<Case> cases = {
        {"the market, first shop visit at the market's level", Moment::MarketUnlock,
         [] { UserProfile::SetXPLevel(Tuning::MarketUnlockLevel); }, [] { StateManager::GoTo(SS::Shop); }, true},
        {"the market below its level", Moment::MarketUnlock,
         [] { UserProfile::SetXPLevel(Tuning::MarketUnlockLevel - 1); }, [] { StateManager::GoTo(SS::Shop); }, false},
        {"dark mode ready to unlock, at the lobby's set-up", Moment::DarkModeIntro, dark, [] {}, true},
        {"dark mode one star short", Moment::DarkModeIntro,
         [] {
             UserProfile::SetXPLevel(Tuning::DarkModeXpLevelRequirement);
             UserProfile::SetStarCount(Tuning::DarkModeStarsRequirement - 1);
         },
         [] {}, false},
    };
    for (const Case& c : cases) {
        SetUp();
        Lobby(c.moment, c.arrange);
        c.open();
        Frames(2);
        EXPECT_EQ(Started() == c.moment, c.asked) << c.what;
        TearDown();
    }
}

// The moments that only talk play their lines in order, close on the player's taps and leave
// their bit saved; the dark heroes' moment grants its figurines once.
TEST_F(MomentsTest, TalkingMomentsPlayTheirLinesAndSaveTheirBit) {
    struct Case {
        Moment moment;
        std::vector<std::string> keys;
    };
    const std::vector<Case> cases = {
        {Moment::SixStarShop, Numbered("tutorial_16_line", 1, 4)},
        {Moment::MarketUnlock, Numbered("tutorial_11_line", 1, 5)},
        {Moment::Amulets, Numbered("tutorial_15_line", 1, 10)},
        {Moment::DarkModeHeroes, Numbered("tutorial_14_2_line", 1, 5)},
    };
    for (const Case& c : cases) {
        SetUp();
        Lobby(c.moment);
        // Heroes 63 and 64: figurines while locked, tokens once owned.
        auto holding = [](int hero) {
            auto d = HeroDB::GetData(hero);
            return d && !d->IsLocked() ? UserProfile::GetTokens(hero)
                                       : UserProfile::GetFigurines(hero) * Tuning::RepeatedFigurineTokenConversion;
        };
        const int before63 = holding(63), before64 = holding(64);
        ASSERT_TRUE(TutorialManager::RequestMoment(c.moment)) << Enums::ToString(c.moment);
        Frames(1);
        ASSERT_EQ(Started(), c.moment);
        const std::vector<std::string> shown = Play();
        EXPECT_FALSE(Tutorial::Instance()) << Enums::ToString(c.moment) << " still running";
        EXPECT_EQ(shown, Texts(c.keys)) << Enums::ToString(c.moment);
        EXPECT_FALSE(TutorialManager::IsTutorialOn()) << Enums::ToString(c.moment);
        const int reward = c.moment == Moment::DarkModeHeroes ? 5 * Tuning::RepeatedFigurineTokenConversion : 0;
        EXPECT_EQ(holding(63), before63 + reward) << Enums::ToString(c.moment);
        EXPECT_EQ(holding(64), before64 + reward) << Enums::ToString(c.moment);
        EXPECT_FALSE(TutorialManager::RequestMoment(c.moment)) << "asked again: " << Enums::ToString(c.moment);
        EXPECT_TRUE(SavedDone(c.moment)) << Enums::ToString(c.moment);
        TearDown();
    }
}

// Dark mode's opening walks from the lobby's play button to the dark-mode button by taps on
// the real screens and leaves the lobby in dark mode on the island map.
TEST_F(MomentsTest, DarkModeIntroSwitchesToDarkModeThroughTheMap) {
    Lobby(Moment::DarkModeIntro, [] {
        UserProfile::SetXPLevel(Tuning::DarkModeXpLevelRequirement);
        UserProfile::SetStarCount(Tuning::DarkModeStarsRequirement);
    });
    ASSERT_EQ(Started(), Moment::DarkModeIntro);
    ASSERT_FALSE(StateManager::DarkMode());
    const std::vector<std::string> shown = Play();
    EXPECT_FALSE(Tutorial::Instance());
    EXPECT_EQ(shown, Texts(Numbered("tutorial_14_line", 1, 11)));
    EXPECT_TRUE(StateManager::DarkMode());
    EXPECT_NE(StateManager::ScreenState(), SS::MainLobby);
    EXPECT_TRUE(UserProfile::IsDarkModeUnlocked());
    EXPECT_TRUE(SavedDone(Moment::DarkModeIntro));
}

// The gem chest moment grants the gem chest's price once, in the step that opens the chest and
// saves its bit; left before that step it grants nothing and is offered again.
TEST_F(MomentsTest, MagicChestGrantsTheChestsGemsOnceWithItsBit) {
    auto beeOpen = [] {
        UserProfile::GetStoreData(Enums::EnemyType::Bee)->SetStars(1);
        UserProfile::SetGemKeys(0);
    };
    Lobby(Moment::MagicChest, beeOpen);
    const int gems = UserProfile::Gems();
    const int gemChests = UserProfile::GetChestLastNum(1, false);
    ASSERT_TRUE(TutorialManager::RequestMoment(Moment::MagicChest));
    Frames(1);
    // Quitting half way: the lobby is made again before the last step.
    for (int i = 0; i < 60 * 6; ++i) Frames(1);
    SceneManager::LoadScene(LobbyScene::kBuildIndex);
    Frames(3);
    EXPECT_EQ(UserProfile::Gems(), gems) << "no gems before the last step";
    EXPECT_FALSE(TutorialManager::IsTutorialized(Moment::MagicChest));

    ASSERT_TRUE(TutorialManager::RequestMoment(Moment::MagicChest));
    Frames(1);
    Play();
    EXPECT_FALSE(Tutorial::Instance());
    EXPECT_EQ(UserProfile::Gems(), gems) << "the granted gems paid the gem chest";
    EXPECT_EQ(UserProfile::GetChestLastNum(1, false), gemChests + 1) << "one gem chest opened";
    EXPECT_TRUE(UserProfile::IsFirstGemChestGuideOver());
    EXPECT_TRUE(SavedDone(Moment::MagicChest));
}

// The moments that walk the player through other screens end on the screen they lead to, with
// the real handler of the last tap run: the spirit's level-up (started by the tutorial manager,
// so without the stall's speech), and the Normal mode's map walk for a player whose map has no
// Normal button yet (the island step goes on without it).
TEST_F(MomentsTest, WalkingMomentsEndWithTheirScreensOwnAction) {
    struct Case {
        Moment moment;
        std::function<void()> arrange;
        std::function<void()> check;
    };
    static int spiritLevel = 0;
    const std::vector<Case> cases = {
        {Moment::UnLockSpriter,
         [] {
             UserProfile::SetGold(1000000);
             UserProfile::AddSpriterRains(Enums::ToInt(Enums::LevelDrop::spriter_00_rain), 1000, true);
             spiritLevel = UserProfile::SpriterLevel();
             GeneralManager::tutorialMoment = Moment::UnLockSpriter;
         },
         [] {
             EXPECT_EQ(UserProfile::SpriterLevel(), spiritLevel + 1) << "one level up by the last tap";
             EXPECT_EQ(StateManager::ScreenState(), SS::Spirite);
             EXPECT_EQ(GeneralManager::tutorialMoment, Moment::None);
         }},
        {Moment::UnLockNormal, [] {},
         [] {
             EXPECT_NE(StateManager::ScreenState(), SS::MainLobby);
             EXPECT_NE(StateManager::ScreenState(), SS::Zone) << "the island's stage entered";
         }},
    };
    for (const Case& c : cases) {
        SetUp();
        Lobby(c.moment, c.arrange);
        ASSERT_TRUE(TutorialManager::RequestMoment(c.moment)) << Enums::ToString(c.moment);
        Frames(1);
        Play();
        EXPECT_FALSE(Tutorial::Instance()) << Enums::ToString(c.moment) << " still running";
        c.check();
        EXPECT_TRUE(SavedDone(c.moment)) << Enums::ToString(c.moment);
        TearDown();
    }
}

// The stall upgrade moment, asked for by the stall details popup of a stall ready to upgrade:
// the fairy leads to the upgrade view and to the upgrade button, whose real handler gives the
// stall its star once.
TEST_F(MomentsTest, StallUpgradeLeadsToTheStallsOwnUpgrade) {
    Lobby(Moment::StallUpgrade, [] {
        StoreData* blob = UserProfile::GetStoreData(Enums::EnemyType::Blob);
        ASSERT_NE(blob, nullptr);
        blob->SetStars(1);
        UserProfile::SetXPLevel(30);
        UserProfile::SetXP(0);
        for (const auto& [drop, count] : blob->RecipeItemsRequirements()) UserProfile::AddRecipeItem(drop, count, true);
    });
    StoreData* blob = UserProfile::GetStoreData(Enums::EnemyType::Blob);
    ASSERT_TRUE(blob->IsReadyToUpgrade());
    Seconds(4);
    GameObject* button = Find("UI Root/Camera/MainScreen/Fader/RestScroll/StoreManager/ST_stall_Blob/UINode/StorePopupButton");
    ASSERT_NE(button, nullptr);
    Tap(*button);
    Frames(2);
    ASSERT_EQ(Started(), Moment::StallUpgrade) << "the popup's first frame asks for it";
    const std::vector<std::string> shown = Play();
    EXPECT_FALSE(Tutorial::Instance());
    EXPECT_EQ(shown, Texts(Numbered("tutorial_10_line", 1, 6)));
    EXPECT_EQ(blob->Stars(), 2) << "one star from the upgrade button's own handler";
    EXPECT_TRUE(SavedDone(Moment::StallUpgrade));
}

// The evo moment, asked for by the tap collection that fills the stall's evo counter: the fairy
// points at the stall, and the press on it collects the dropped material through the stall.
TEST_F(MomentsTest, EvoCollectEndsWithTheStallsOwnCollection) {
    Lobby(Moment::EvoCollect, [] {
        StoreData* blob = UserProfile::GetStoreData(Enums::EnemyType::Blob);
        ASSERT_NE(blob, nullptr);
        blob->SetStars(1);
        while (UserProfile::GetEvoCounter(blob->EvoDrop()) < Tuning::EvoRequirementAmount - 1)
            UserProfile::AddToEvoCounter(blob->EvoDrop(), 1);
        blob->OpenStore(true);
    });
    StoreData* blob = UserProfile::GetStoreData(Enums::EnemyType::Blob);
    const Enums::Evos evo = blob->EvoDrop();
    const int owned = UserProfile::GetEvo(evo);
    // The sale has run its course: the device clock (the server's stand-in) moves on.
    const auto later = OrsinaSDK_TimeTool::DeviceNow() + std::chrono::hours(1);
    OrsinaSDK_TimeTool::SetDeviceClock([later] { return later; });
    // The village shows the Blob stall in the middle, where the player taps it.
    ASSERT_TRUE(StoreManager::Instance());
    StoreManager::Instance()->CenterOn(blob->LevelIndex());
    Seconds(2);
    ASSERT_TRUE(blob->IsReadyToCollect());
    GameObject* stall = Find("UI Root/Camera/MainScreen/Fader/RestScroll/StoreManager/ST_stall_Blob/DragArea");
    ASSERT_NE(stall, nullptr);
    Tap(*stall);
    Frames(2);
    ASSERT_EQ(Started(), Moment::EvoCollect) << "the collection that fills the counter asks for it";
    const std::vector<std::string> shown = Play();
    EXPECT_FALSE(Tutorial::Instance());
    EXPECT_EQ(shown, Texts(Numbered("tutorial_12_line", 1, 7)));
    Seconds(3);
    EXPECT_EQ(UserProfile::GetEvo(evo), owned + 1) << "the dropped material collected through the stall";
    EXPECT_TRUE(SavedDone(Moment::EvoCollect));
}

// The Bee stall's unlock asks for the gem chest moment in place of the stall's speech: the
// fairy's spell after her second line lets the inauguration zap the stall, the press that
// closes her last line opens it, and only then does the moment go on to the chest.
TEST_F(MomentsTest, TheBeeStallsUnlockOpensWithTheMomentsSpeech) {
    Lobby(Moment::MagicChest, [] {
        for (Enums::EnemyType type : {Enums::EnemyType::Blob, Enums::EnemyType::Mushroom, Enums::EnemyType::Snake})
            if (StoreData* d = UserProfile::GetStoreData(type); d && d->Stars() < 1) d->SetStars(1);
        UserProfile::GetStoreData(Enums::EnemyType::Bee)->SetStars(0);
        UserProfile::SetGemKeys(0);
    });
    StoreData* bee = UserProfile::GetStoreData(Enums::EnemyType::Bee);
    ASSERT_EQ(Started(), Moment::MagicChest) << "asked for by the stall ready to unlock";
    const int gems = UserProfile::Gems();
    const std::vector<std::string> shown = Play();
    EXPECT_FALSE(Tutorial::Instance());
    std::vector<std::string> keys = {"stall_unlock1", "stall_unlock2", "stall_unlock3"};
    for (const std::string& k : Numbered("tutorial_08_line", 1, 6)) keys.push_back(k);
    EXPECT_EQ(shown, Texts(keys));
    EXPECT_EQ(bee->Stars(), 1) << "the inauguration took its press";
    EXPECT_EQ(UserProfile::Gems(), gems) << "the granted gems paid the gem chest";
    EXPECT_TRUE(SavedDone(Moment::MagicChest));
}

// The Mushroom stall at the stars given (0: ready to be unlocked, its boss beaten) for the
// player of primm_player.sql (hero 3 locked, no figurines), early enough for the lobby to host
// the tutorial.
void PrimmPlayer(int mushroomStars) {
    UserProfile::SetXPLevel(5);
    UserProfile::GetStoreData(Enums::EnemyType::Mushroom)->SetStars(mushroomStars);
    ASSERT_TRUE(HeroDB::GetData(3)->IsLocked());
    ASSERT_EQ(UserProfile::GetFigurines(3), 0);
}
constexpr const char* kPrimmPlayer = "primm_player.sql";

// Hero 3's unlock lesson, asked for by the lobby's set-up (Mushroom stall open) or by the
// Mushroom stall's own unlock (with the stall's speech first): the fairy walks through the
// heroes button, hero 3's card and its details, the details count the figurines up and grant
// them once, and the details' own level-up unlocks the hero.
TEST_F(MomentsTest, UnlockPrimmGrantsHero3sFigurinesAndUnlocksItThroughItsDetails) {
    struct Case {
        const char* what;
        int mushroomStars;
        std::vector<std::string> keys;
    };
    const std::vector<Case> cases = {
        {"the lobby's set-up, stall open", 1, Numbered("tutorial_07_line", 7, 12)},
        {"the Mushroom stall's unlock", 0, Numbered("tutorial_07_line", 1, 12)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        Lobby(Moment::UnlockPrimm, [&] { PrimmPlayer(c.mushroomStars); }, kPrimmPlayer);
        ASSERT_EQ(Started(), Moment::UnlockPrimm);
        const std::vector<std::string> shown = Play();
        EXPECT_FALSE(Tutorial::Instance()) << "still running";
        EXPECT_EQ(shown, Texts(c.keys));
        auto primm = HeroDB::GetData(3);
        ASSERT_TRUE(primm);
        EXPECT_FALSE(primm->IsLocked()) << "unlocked by the level-up button's own handler";
        EXPECT_EQ(StateManager::ScreenState(), SS::HeroDetails);
        EXPECT_EQ(UserProfile::GetStoreData(Enums::EnemyType::Mushroom)->Stars(), std::max(1, c.mushroomStars));
        EXPECT_TRUE(UserProfile::IsFirstPrimmGuideOver());
        EXPECT_FALSE(TutorialManager::IsTutorialOn());
        EXPECT_TRUE(SavedDone(Moment::UnlockPrimm));
        TearDown();
    }
}

// Left before the figurine gift, the lesson grants nothing and is offered again on the next
// lobby visit; once done, the lobby goes on to the moments after it (the first golden chest).
TEST_F(MomentsTest, UnlockPrimmIsOfferedUntilDoneAndThenMakesWayForTheNextMoment) {
    Lobby(
        Moment::UnlockPrimm,
        [] {
            PrimmPlayer(1);
            UserProfile::SetTutorialMomentState(AllBut(Moment::UnlockPrimm) & ~Moment::FirstTreasureChest);
            UserProfile::SetChestCounter(0);
            UserProfile::SetKeys(Tuning::GoldChestCostInKeys);
        },
        kPrimmPlayer);
    ASSERT_EQ(Started(), Moment::UnlockPrimm) << "the earlier rule wins";
    ASSERT_EQ(UserProfile::ChestCount(), 0);
    // Quitting on the roster: the lobby is made again before the gift.
    Seconds(8);
    SceneManager::LoadScene(LobbyScene::kBuildIndex);
    Frames(3);
    EXPECT_EQ(UserProfile::GetFigurines(3), 0) << "nothing granted before the gift";
    EXPECT_FALSE(TutorialManager::IsTutorialized(Moment::UnlockPrimm));
    ASSERT_EQ(Started(), Moment::UnlockPrimm) << "offered again";
    Play();
    ASSERT_TRUE(TutorialManager::IsTutorialized(Moment::UnlockPrimm));
    SceneManager::LoadScene(LobbyScene::kBuildIndex);
    Frames(3);
    EXPECT_EQ(Started(), Moment::FirstTreasureChest);
}

// The gift belongs to the tutorial: asked for where no tutorial serves the scene, it logs and
// grants nothing, and the lesson that waits on it lets the screen go instead of holding it.
TEST_F(MomentsTest, WithoutATutorialTheFigurineGiftGrantsNothingAndTheLessonEnds) {
    Lobby(Moment::UnlockPrimm, [] { PrimmPlayer(1); }, kPrimmPlayer);
    ASSERT_EQ(Started(), Moment::UnlockPrimm);
    // The scene's tutorial goes away while the lesson runs (a manager that removed itself).
    TutorialManager::SetIsTutorialAvailable(false);
    const std::vector<std::string> shown = Play();
    EXPECT_FALSE(Tutorial::Instance()) << "the lesson holds the screen";
    EXPECT_EQ(shown, Texts(Numbered("tutorial_07_line", 7, 10)));
    EXPECT_EQ(UserProfile::GetFigurines(3), 0);
    EXPECT_TRUE(HeroDB::GetData(3)->IsLocked());
    EXPECT_FALSE(TutorialManager::IsTutorialized(Moment::UnlockPrimm));
    EXPECT_FALSE(TutorialManager::IsTutorialOn());
}

// The quick-loot lesson, left pending by a lost battle and loaded by the lobby's set-up: the
// fairy walks from the heroes button through hero 0's token and its sources to the third Forest
// level's details, the quick loot opens its results, and she waits until their prizes are in
// before she takes the screen back and leaves.
TEST_F(MomentsTest, QuicklootWaitsForTheQuickLootsResultsAndEnds) {
    // The level tables the map and the results read, as the start-up loads them.
    LevelDB::Init();
    Lobby(Moment::Quickloot, [] { UserProfile::SetXPLevel(5); });
    ASSERT_FALSE(Tutorial::Instance());
    // The lost battle leaves the moment pending and the lobby is loaded.
    TutorialManager::SetTutorialMoment(Moment::Quickloot);
    SceneManager::LoadScene(LobbyScene::kBuildIndex);
    Frames(3);
    ASSERT_EQ(Started(), Moment::Quickloot);
    const int energy = UserProfile::Energy();
    std::vector<std::string> keys = Numbered("tutorial_13_line", 1, 15);
    for (const std::string& k : Numbered("tutorial_13_line", 18, 20)) keys.push_back(k);
    const std::vector<std::string> shown = Play(180);
    EXPECT_FALSE(Tutorial::Instance()) << "still running";
    EXPECT_EQ(shown, Texts(keys));
    EXPECT_FALSE(Tutorial::WaitTrigger) << "the results popup handed the screen back";
    EXPECT_EQ(TutorialManager::LastTutorialMoment(), Moment::None);
    auto level = LevelDB::GetSubLevel(Enums::StageType::Forest, 2);
    ASSERT_TRUE(level);
    EXPECT_EQ(UserProfile::Energy(), energy - level->EnergyCost) << "the quick loot's results paid once";
    EXPECT_FALSE(TutorialManager::IsTutorialOn());
    EXPECT_TRUE(SavedDone(Moment::Quickloot));
}

}  // namespace
}  // namespace qm::test
