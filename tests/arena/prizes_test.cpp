// A finished arena floor: the prize draws with their odds under fixed seeds, the pickups, the
// advance and the report; a lost floor pays only its pickups. The finale's prize by floor and
// arena.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "arena/UI_ArenaResultsPopup.h"
#include "data/Tuning.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "shell/hud/UI_HUD_widget.h"
#include "shell/text/LanguageManager.h"
#include "shell/popups/PopupRegistry.h"
#include "tests/arena/arena_test_support.h"

namespace qm::test {
namespace {

using IT = Enums::ItemType;
using Tier = Enums::HeroTier;

// Opens the results popup on a floor whose drop the test chooses. The tests seed the balances, the
// random generator and the battle's tallies first, because Setup pays everything out at once and
// the checks compare balances before and after it.
class ArenaPrizes : public ArenaTest {
protected:
    // The popup as the battle's results step builds it, set up on a floor of `drop`.
    UI_ArenaResultsPopup* Open(bool won) {
        // The verdict has to be in place before Setup, which decides there between a win's prizes
        // and a defeat.
        LevelManager::ArenaSuccess = won;
        GameObject* root = GameObject::Create("ArenaResultsPopup").Get();
        PopupRegistry::Built<UI_ArenaResultsPopup>()(*root);
        auto* popup = root->GetComponent<UI_ArenaResultsPopup>();
        popup->Setup();
        return popup;
    }
    // Plays on the floor of index `at`, made into a floor dropping `drop` x `amount`.
    static std::shared_ptr<LevelData> OnFloor(int at, IT drop, int amount) {
        // The progress index is set first because CurrentFloorData looks up the floor it points
        // at. The floor is then edited through the shared pointer, so the popup opened afterwards
        // finds the changed drop.
        UserProfile::SetArenaLevelProgress(at);
        auto floor = UI_ArenaPopup::CurrentFloorData();
        // ASSERT macros need a void function, so this helper records the failure with EXPECT and
        // leaves with a null pointer instead of dereferencing it.
        EXPECT_NE(floor, nullptr);
        if (!floor) return nullptr;
        floor->Drop = drop;
        floor->DropAmount = amount;
        // The last index gets the boss and other floors get none. With 6 floors, index 5 is the
        // boss floor.
        floor->BossType = at == Floors() - 1 ? Enums::EnemyType::ArenaBear : Enums::EnemyType::None;
        return floor;
    }
    // Keeps the list's order, so comparing kinds also checks the order in which the prizes are
    // shown.
    static std::vector<IT> Kinds(const std::vector<RewardItemData>& list) {
        std::vector<IT> kinds;
        for (const auto& p : list) kinds.push_back(p.ItemType);
        return kinds;
    }
    static std::vector<Quillmoor_DataUpLoading::Report> FloorReports() {
        return Quillmoor_DataUpLoading::GetInstance().Reports("ArenaLevelOver");
    }
};

// The expected tiers fit a row read as percent shares in the order legendary, epic, rare, common,
// but walked as epic, rare, legendary, common. For {4, 11, 35, 50} epic runs below 0.11, rare to
// 0.46, legendary to 0.50 and common takes the rest. A roll equal to a bound belongs to the next
// tier, so 0.50 is already common.
TEST(ArenaTier, TheOddsRowSetsTheFigurineTier) {
    struct Case {
        std::vector<int> row;
        float v;
        Tier tier;
    };
    const std::vector<Case> cases = {
        {{4, 11, 35, 50}, 0.10f, Tier::Epic},   {{4, 11, 35, 50}, 0.30f, Tier::Rare},
        {{4, 11, 35, 50}, 0.48f, Tier::Legendary}, {{4, 11, 35, 50}, 0.50f, Tier::Common},
        {{1, 4, 15, 80}, 0.0f, Tier::Epic},     {{1, 4, 15, 80}, 0.18f, Tier::Rare},
        {{1, 4, 15, 80}, 0.195f, Tier::Legendary}, {{1, 4, 15, 80}, 1.0f, Tier::Common},
        {{}, 0.0f, Tier::Common},  // a short row has no shares
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << "v " << c.v);
        EXPECT_EQ(UI_ArenaResultsPopup::DraftTier(c.row, c.v), c.tier);
    }
}

// Two runs with one seed must give equal prize lists, which pins the draws as depending on the
// seed alone. Each run begins with a new arena, so the progress and cool-down left by the first do
// not leak into the second.
TEST_F(ArenaPrizes, AChestOnTheLastFloorPaysInCardOrderAndEndsTheRun) {
    const int last = Floors() - 1;
    ASSERT_GT(last, 0);
    std::vector<RewardItemData> first;
    for (int run = 0; run < 2; ++run) {
        SCOPED_TRACE(run ? "the same seed again" : "seed 11");
        UserProfile::CreateNewArena(true);
        OnFloor(last, IT::ArenaChest, 1);
        // Read before Open, because the popup credits the profile during Setup.
        const int gold = UserProfile::Gold(), gems = UserProfile::Gems(), keys = UserProfile::Keys();
        // Seeded after the floor is prepared and right before the popup opens, so random numbers
        // used by the preparation cannot shift the prize draws.
        Random::Seed(11);
        UI_ArenaResultsPopup* popup = Open(true);
        EXPECT_EQ(popup->chestType, Enums::ChestTypes::ArenaFinal);
        EXPECT_EQ(popup->Chest->SpriteName(), "skull_chest_final");
        EXPECT_TRUE(popup->Chest->gameObject().ActiveInHierarchy());
        EXPECT_EQ(Kinds(popup->floorPrizes), (std::vector<IT>{IT::XP, IT::Gold, IT::Energy, IT::Key, IT::Gems, IT::Token,
                                                              IT::Token, IT::Figurine}));
        // A fatal check, since the lines below index up to element 7.
        ASSERT_EQ(popup->floorPrizes.size(), 8u);
        EXPECT_EQ(popup->floorPrizes[0].Amount, 50);
        EXPECT_EQ(popup->floorPrizes[1].Amount, 1000);
        EXPECT_EQ(popup->floorPrizes[5].Amount, 5);
        EXPECT_EQ(popup->floorPrizes[7].Amount, 3);
        // LevelDrop tells the heroes apart. The two tokens sit at 5 and 6 and the figurine at 7,
        // and the three pairwise checks together demand three different heroes.
        EXPECT_NE(popup->floorPrizes[5].LevelDrop, popup->floorPrizes[6].LevelDrop) << "two different heroes' tokens";
        EXPECT_NE(popup->floorPrizes[7].LevelDrop, popup->floorPrizes[5].LevelDrop);
        EXPECT_NE(popup->floorPrizes[7].LevelDrop, popup->floorPrizes[6].LevelDrop);
        EXPECT_EQ(UserProfile::Gold(), gold + 1000);
        EXPECT_EQ(UserProfile::Gems(), gems + 50);
        EXPECT_EQ(UserProfile::Keys(), keys + 1);
        EXPECT_TRUE(UserProfile::IsArenaCoolingDown()) << "the last floor ends the run at once";
        // Progress counts finished floors, so winning index 5 of a 6-floor arena leaves it at 6,
        // one past the last valid index.
        EXPECT_EQ(UserProfile::ArenaLevelProgress(), last + 1);
        // On a floor without a chest the XP comes with the pickups, so finding it here as well
        // would mean it was paid twice.
        EXPECT_TRUE(std::none_of(popup->pickups.begin(), popup->pickups.end(),
                                 [](const RewardItemData& p) { return p.ItemType == IT::XP; }))
            << "the chest held the XP";
        if (run == 0)
            first = popup->floorPrizes;
        else
            EXPECT_EQ(popup->floorPrizes, first);
        // The popup is removed and a frame run before the next round, so two popups never stand
        // side by side.
        Destroy(&popup->gameObject());
        Frames(1);
    }
}

// In arena 3 (two arenas beaten) a chest on a floor other than the last: the plain skull
// chest with 20 XP, 300 gold and 15 energy, then one token prize and the figurine.
TEST_F(ArenaPrizes, AChestOnAPlainFloorOfArenaThreePaysByTheArena) {
    // The arena number is set before the new run is created, so the run belongs to the third
    // arena. The value counts beaten arenas, hence 2 for arena 3.
    UserProfile::SetArenaProgress(2);
    UserProfile::CreateNewArena(true);
    OnFloor(0, IT::ArenaChest, 1);
    Random::Seed(3);
    UI_ArenaResultsPopup* popup = Open(true);
    EXPECT_EQ(popup->chestType, Enums::ChestTypes::Arena);
    EXPECT_EQ(popup->Chest->SpriteName(), "skull_chest");
    ASSERT_EQ(Kinds(popup->floorPrizes), (std::vector<IT>{IT::XP, IT::Gold, IT::Energy, IT::Token, IT::Figurine}));
    EXPECT_EQ(popup->floorPrizes[0].Amount, 20);
    EXPECT_EQ(popup->floorPrizes[1].Amount, 300);
    EXPECT_EQ(popup->floorPrizes[2].Amount, 15);
}

TEST_F(ArenaPrizes, APlainCoinFloorPaysItsDropThePickupsAndTheSpiritRain) {
    // The drop of 300 and the 20 coins picked up in battle are different sources: the first lands
    // in floorPrizes, the second in pickups, and both reach the balance, 300 + 20 = 320.
    OnFloor(0, IT::ArenaCoins, 300);
    BattleStatsProfile::SetArenaCoins(20);
    BattleStatsProfile::SetGold(40);
    // The rain balance is kept per id, so the same id has to be read before and after the popup.
    const int coins = UserProfile::ArenaCoins(), gold = UserProfile::Gold(), rain = UserProfile::GetSpriterRains(103);
    UI_ArenaResultsPopup* popup = Open(true);
    EXPECT_EQ(Kinds(popup->floorPrizes), std::vector<IT>{IT::ArenaCoins});
    EXPECT_EQ(Kinds(popup->pickups), (std::vector<IT>{IT::ArenaCoins, IT::SpriterRain, IT::Gold, IT::XP}));
    EXPECT_EQ(popup->pickups[1].Amount, 160) << "(20 + 300) / 2";
    EXPECT_EQ(popup->pickups[3].Amount, 10) << "the first floor's XP";
    EXPECT_EQ(UserProfile::ArenaCoins(), coins + 320);
    EXPECT_EQ(UserProfile::Gold(), gold + 40);
    EXPECT_EQ(UserProfile::GetSpriterRains(103), rain + 160);
    EXPECT_EQ(BattleStatsProfile::ArenaCoins(), 0) << "the battle's tallies are paid once";
    EXPECT_EQ(UserProfile::ArenaLevelProgress(), 1);
    const auto reports = FloorReports();
    ASSERT_EQ(reports.size(), 1u);
    // The second report argument carries the verdict: 1 here for a win, 0 in the lost-floor test
    // below.
    EXPECT_EQ(reports[0].args[1], 1);
}

// A defeat still pays what was picked up, so 30 coins raise the balance by 30 and 0 leave it
// alone, while prizes, keys and progress stay untouched. Both cases must send exactly one report.
TEST_F(ArenaPrizes, OnlyTheBattlesOwnVerdictWinsAFloor) {
    struct Case {
        const char* what;
        int pickedUp;
    };
    for (const Case c : {Case{"a lost floor with no pickups", 0}, Case{"a lost floor with pickups", 30}}) {
        SCOPED_TRACE(c.what);
        // Reports add up across the loop, so without this reset the second case would count two.
        Quillmoor_DataUpLoading::Reset();
        UserProfile::SetArenaLevelProgress(2);
        BattleStatsProfile::SetArenaCoins(c.pickedUp);
        // The screen state reads MainLobby while the results are shown: still a defeat.
        StateManager::SetScreenState(Enums::ScreenState::MainLobby);
        const int coins = UserProfile::ArenaCoins(), keys = UserProfile::ArenaKeys();
        UI_ArenaResultsPopup* popup = Open(false);
        EXPECT_FALSE(popup->success);
        EXPECT_TRUE(popup->floorPrizes.empty());
        EXPECT_EQ(UserProfile::ArenaLevelProgress(), 2) << "no advance";
        EXPECT_EQ(UserProfile::ArenaKeys(), keys);
        EXPECT_EQ(UserProfile::ArenaCoins(), coins + c.pickedUp);
        const auto reports = FloorReports();
        ASSERT_EQ(reports.size(), 1u) << "every floor's end is reported";
        EXPECT_EQ(reports[0].args[1], 0);
        Destroy(&popup->gameObject());
        Frames(1);
    }
}

// The prize depends on the floors finished and on the arena. The arena number moves on for 6 of 6
// floors, but stays put for 3, and also for the out-of-range counts 10 and 11, which probe the
// ends of the prize tables.
TEST_F(ArenaPrizes, TheFinalePaysByTheFloorReachedAndTheArena) {
    // The first case counts as a full clear only while this arena has 6 floors. A changed table
    // stops the test here instead of failing with confusing prizes.
    ASSERT_EQ(Floors(), 6) << "the shipped table's first arena";
    struct Case {
        const char* what;
        int arena;
        int reached;
        int prize;
        int arenaAfter;
    };
    const std::vector<Case> cases = {
        {"all 6 floors of arena 0", 0, 6, 300, 1},
        {"floor 3 of arena 2 when time ran out", 2, 3, 110, 2},
        {"floor 1 of arena 0", 0, 1, 25, 0},
        {"floor 10, the prize tables' last", 0, 10, 1000, 0},
        {"past the prize tables: nothing", 0, 11, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Order matters: the arena is chosen, the run is created in it, and then the floor count
        // and start time are placed on that new run.
        UserProfile::SetArenaProgress(c.arena);
        UserProfile::CreateNewArena(true);
        UserProfile::SetArenaLevelProgress(c.reached);
        // A run lasts 48 hours, so 50 hours ago puts it past its end but still in the cool-down.
        RunStartedAgo(50 * kHour);
        const int coins = UserProfile::ArenaCoins();
        GameObject* root = GameObject::Create("Finale").Get();
        auto* finale = root->AddComponent<UI_ArenaFinalePopup>();
        finale->CreatePrizes();
        EXPECT_EQ(finale->prizeAmount, c.prize);
        EXPECT_EQ(UserProfile::ArenaCoins(), coins + c.prize);
        EXPECT_EQ(UserProfile::ArenaProgress(), c.arenaAfter);
        // Paying the prize also clears the floor count, which keeps the same floors from being
        // paid again.
        EXPECT_EQ(UserProfile::ArenaLevelProgress(), 0);
        // Indexed by the arena that was played, not the one the profile now holds. After the full
        // clear the profile says 1, yet the finale still shows arena 0's floors.
        EXPECT_EQ(finale->floorsShown, static_cast<int>(ArenaDB::GetAllArenas()[static_cast<std::size_t>(c.arena)].size()));
        Destroy(root);
        Frames(1);
    }
}

// At 70 hours both the run and its cool-down are over, so CreatePrizes must also begin a new run,
// with the full 48 hours left and the keys filled to the cap.
TEST_F(ArenaPrizes, AFinaleAfterTheCoolDownStartsTheNextArena) {
    UserProfile::SetArenaLevelProgress(4);
    RunStartedAgo(70 * kHour);
    GameObject* root = GameObject::Create("Finale").Get();
    auto* finale = root->AddComponent<UI_ArenaFinalePopup>();
    finale->CreatePrizes();
    EXPECT_EQ(UserProfile::ArenaRemainingSecs(), 48 * kHour);
    EXPECT_EQ(UserProfile::ArenaKeys(), Tuning::ArenaKeysCap);
}

}  // namespace
}  // namespace qm::test

namespace qm::test {
namespace {

// Goes through the arena widget instead of calling CreatePrizes by hand, so the labels, rows and
// animations are present. Show may return null, and the tests check that before using the result.
class ArenaFinaleScreen : public ArenaTest {
protected:
    // The finale as the arena button creates it, after its first frame.
    UI_ArenaFinalePopup* Show() {
        UI_ArenaWidget* widget = NewWidget();
        widget->ShowArenaFinale();
        Frames(2);
        return UI_ArenaFinalePopup::Instance().Get();
    }
};

// Floor 3 of a 6-floor arena when time ran out: the stage label reads 3 and "/6" in the dark
// colour; one prize row per floor, floor 1 on top and the reached floor's row at the list's
// origin, its prize at full alpha and the others at half.
TEST_F(ArenaFinaleScreen, TheListShowsEveryFloorsPrizeAroundTheReachedOne) {
    RunStartedAgo(50 * kHour);
    UserProfile::SetArenaLevelProgress(3);
    const int n = Floors();
    UI_ArenaFinalePopup* finale = Show();
    ASSERT_NE(finale, nullptr);
    std::string stage = LanguageManager::Get("arena_stage");
    // The cast to unsigned char is required, because toupper is undefined for negative char values
    // such as the bytes of accented UTF-8 letters.
    for (char& c : stage) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    EXPECT_EQ(finale->StageLabel->Text(), stage + " 3[8E90BAFF]/" + std::to_string(n));
    ASSERT_EQ(finale->PrizeRows.size(), static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) {
        SCOPED_TRACE(i);
        GameObject* row = finale->PrizeRows[static_cast<std::size_t>(i)].Get();
        ASSERT_NE(row, nullptr);
        // With floor 3 reached, floor 1 lies at 2 * gapY, floor 3 at 0 and floor 6 at -3 * gapY.
        EXPECT_EQ(row->transform().LocalPosition().y, static_cast<float>((3 - i - 1) * UI_ArenaFinalePopup::gapY));
        const int prize = Tuning::GetArenaCoinPrize(i, 0);
        Label* coins = row->FindChild("PrizeLabels")->GetComponent<Label>();
        EXPECT_EQ(coins->Text(), UI_HUD_widget::FormatValue(prize));
        // The loop counts from 0, so index 2 is floor 3, the one reached.
        EXPECT_FLOAT_EQ(coins->Alpha(), i == 2 ? 1.0f : 0.5f);
        // Integer division, so an odd prize such as 25 shows 12.
        EXPECT_EQ(row->FindChild("SpriterRainLabels")->GetComponent<Label>()->Text(), UI_HUD_widget::FormatValue(prize / 2));
        EXPECT_EQ(row->FindChild("PrizePosLabel")->GetComponent<Label>()->Text(), std::to_string(i + 1));
    }
    // The list starts two rows lower than it ends, which puts floor 1 where floor 3 comes to rest:
    // the entrance scrolls from the first floor to the reached one.
    EXPECT_EQ(finale->prizeNodeStartPos.y - finale->prizeNodeFinalPos.y, static_cast<float>(-2 * UI_ArenaFinalePopup::gapY));
}

// The buttons wait for the entrance (1.3 s); Collect then shows the new balance and, in the
// cool-down, the Shop and Done buttons, or after it (the next arena already made) turns into
// Done; Done closes the finale half a second later.
TEST_F(ArenaFinaleScreen, CollectWaitsForTheEntranceAndDoneClosesAfterTheExit) {
    struct Case {
        const char* what;
        std::int64_t ago;
        bool cooling;
    };
    for (const Case c : {Case{"in the cool-down", 50 * kHour, true}, Case{"after it", 70 * kHour, false}}) {
        SCOPED_TRACE(c.what);
        RunStartedAgo(c.ago);
        UserProfile::SetArenaLevelProgress(3);
        UI_ArenaFinalePopup* finale = Show();
        ASSERT_NE(finale, nullptr);
        // Done destroys the finale, so its end is watched through a handle, which turns empty,
        // instead of through the raw pointer, which would dangle.
        Handle<UI_ArenaFinalePopup> h = finale->GetHandle<UI_ArenaFinalePopup>();
        // A click this early must leave no trace, or the prize would be collected before it is
        // shown.
        finale->CollectClicked();
        EXPECT_FALSE(finale->collected) << "ignored during the entrance";
        EXPECT_FLOAT_EQ(finale->ArenaTimerLabel->Alpha(), 0.0f);
        Frames(150);
        EXPECT_FLOAT_EQ(finale->StageLabel->Alpha(), 1.0f);
        EXPECT_NEAR(finale->ArenaTimerLabel->Alpha(), 0.7f, 1e-4) << "the cool-down clock fades to 0.7";
        finale->CollectClicked();
        EXPECT_TRUE(finale->collected);
        // The flag blocks further clicks until the coins have landed, and is released within the
        // next 60 frames.
        EXPECT_TRUE(finale->clicked) << "held while the coins fly";
        Frames(60);
        EXPECT_FALSE(finale->clicked);
        EXPECT_EQ(finale->ArenaCoinsLabel->Text(), UI_HUD_widget::FormatValue(UserProfile::ArenaCoins()));
        EXPECT_EQ(finale->DoneButton->ActiveInHierarchy(), c.cooling);
        EXPECT_EQ(finale->ShopButton->ActiveInHierarchy(), c.cooling);
        EXPECT_EQ(finale->CollectButton->ActiveInHierarchy(), !c.cooling);
        if (c.cooling) {
            finale->DoneClicked();
        } else {
            EXPECT_EQ(finale->CollectButton->FindChild("Face/Caption")->GetComponent<Label>()->Text(),
                      LanguageManager::Get("btn_done"));
            // The same button now acts as Done, because the prize is already collected. Without a
            // cool-down there is no separate Done button to press.
            finale->CollectClicked();
        }
        // 20 frames fall short of the closing half second and the 30 after them pass it, so the
        // two checks bracket the delay.
        Frames(20);
        EXPECT_TRUE(h.Get()) << "still closing";
        Frames(30);
        EXPECT_FALSE(h.Get());
        EXPECT_FALSE(UI_ArenaFinalePopup::Instance());
    }
}

}  // namespace
}  // namespace qm::test
