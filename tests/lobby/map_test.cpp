// The island map as the lobby scene builds it: node looks from the profile's records, the
// chapter arithmetic of the shipped tables, the energy check of Play and the hand-over fields
// that the battle reads.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <type_traits>

#include "battle/flow/LevelManager.h"
#include "data/LevelDB.h"
#include "data/StoreDB.h"
#include "data/Tuning.h"
#include "lobby/map/UI_ChapterPage.h"
#include "lobby/map/UI_ChapterProgress.h"
#include "reporting/events/Quillmoor_DataUpLoading.h"
#include "lobby/map/UI_EnemyWidget.h"
#include "lobby/map/UI_LevelInfo.h"
#include "lobby/map/UI_StarNode.h"
#include "lobby/map/UI_ZonePopup.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/render/ScriptRunner.h"
#include "profile/Quillmoor_UserDataMgr.h"
#include "reporting/events/DataUpEnums.h"
#include "shell/boot/GeneralManager.h"
#include "platform/ui/Widget.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "shell/state/StateManager.h"
#include "shell/text/LanguageManager.h"
#include "shell/util/ScreenX.h"
#include "shop/ShopRegistration.h"
#include "shop/UI_ConfirmationPopup.h"
#include "tests/heroes/lobby_heroes_support.h"
#include "tests/lobby/level_node_support.h"

namespace qm::test {
namespace {

using SS = Enums::ScreenState;
using Look = UI_StarNode::Look;

class MapTest : public LobbyHeroesTest {
protected:
    // The team player of the heroes' fixtures, with the level books read. Called as
    // ASSERT_NO_FATAL_FAILURE(Enter()): a player that did not load ends the test there.
    void Enter() {
        LevelDB::Init();
        EnterLobby("team_player.sql");
    }
    // The lobby's map; a scene without one fails the test instead of handing out a null.
    UI_ZonePopup& Map() {
        UI_ZonePopup* map = UI_ZonePopup::Instance().Get();
        if (!map) throw std::logic_error("the lobby scene holds no map");
        return *map;
    }
    // Lobby -> map -> Forest's chapters -> the node of level index `level` (its page's list).
    std::shared_ptr<StarNodeData> OpenLevel(int level, int framesAfter = 3) {
        StateManager::GoTo(SS::Zone);
        Frames(5);
        Map().MainClicked();
        Frames(5);
        UI_StarNode* node = LevelNode(Map(), level);
        if (!node) {
            ADD_FAILURE() << "no node for level " << level;
            return nullptr;
        }
        node->OnClick();
        Frames(framesAfter);
        return node->MyNodeData;
    }
};

TEST(StarNodeLook, StarsAndDropDecideTheLook) {
    struct Case {
        int stars;
        bool drop;
        Look look;
    } cases[] = {{0, false, Look::Locked}, {0, true, Look::Locked}, {-1, true, Look::Next},
                 {1, true, Look::Plain},   {2, false, Look::Dimmed}, {3, false, Look::Looted},
                 {3, true, Look::Plain}};
    for (const Case& c : cases) {
        StarNodeData node;
        node.StarProgress = c.stars;
        node.IsDropAvailable = c.drop;
        EXPECT_EQ(UI_StarNode::LookOf(node), c.look) << c.stars << " stars, drop " << c.drop;
    }
}

TEST_F(MapTest, ChaptersCoverTheStageFromBossToBoss) {
    ASSERT_NO_FATAL_FAILURE(Enter());
    for (Enums::StageType stage : Enums::Values<Enums::StageType>()) {
        if (stage == Enums::StageType::Arena) continue;
        const auto levels = LevelDB::GetStage(stage);
        ASSERT_TRUE(levels) << Enums::ToString(stage);
        int next = 0;
        for (int c = 0; c < 5; ++c) {
            const UI_ChapterPage::Span span = UI_ChapterPage::ChapterSpan(stage, c);
            EXPECT_EQ(span.first, next) << Enums::ToString(stage) << " chapter " << c;
            ASSERT_GT(span.Count(), 0);
            EXPECT_TRUE((*levels)[span.end - 1]->IsBoss()) << Enums::ToString(stage) << " chapter " << c;
            EXPECT_EQ(UI_ChapterPage::StarGoal(span), 3 * span.Count());
            next = span.end;
        }
        EXPECT_EQ(next, static_cast<int>(levels->size()));
    }
    EXPECT_EQ(UI_ChapterPage::RewardIndex(Enums::StageType::Snow, 2), 17);
}

TEST_F(MapTest, NodeRecordsFollowTheBooksRecords) {
    ASSERT_NO_FATAL_FAILURE(Enter());
    UserProfile::SetLevelProgress(Enums::ModeType::Light, Enums::StageType::Forest,
                                  {{3, true}, {2, false}, {3, false}, {1, true}});
    int stars = 0, next = 0;
    const auto records = UI_ChapterPage::BuildRecords(Enums::StageType::Forest, 0, true, stars, next);
    ASSERT_GE(records.size(), 6u);
    const Look expected[] = {Look::Plain, Look::Dimmed, Look::Looted, Look::Plain, Look::Next, Look::Locked};
    for (int i = 0; i < 6; ++i) EXPECT_EQ(UI_StarNode::LookOf(*records[i]), expected[i]) << "level " << i;
    EXPECT_EQ(stars, 9);
    EXPECT_EQ(next, 5);
    const auto locked = UI_ChapterPage::BuildRecords(Enums::StageType::Forest, 1, false, stars, next);
    for (const auto& r : locked) EXPECT_EQ(r->StarProgress, 0);
    EXPECT_EQ(stars, 0);
}

// The player's energy against the level's cost: one less, equal, one more.
class EnergyCheck : public MapTest, public ::testing::WithParamInterface<int> {};

TEST_P(EnergyCheck, PlayStartsTheBattleFromEqualEnergyAndOpensTheShortfallBelowIt) {
    {
        const int delta = GetParam();
        ASSERT_NO_FATAL_FAILURE(Enter());
        UI_ConfirmationPopup::Reset();
        UserProfile::SetLevelProgress(Enums::ModeType::Light, Enums::StageType::Forest, {{3, true}, {2, true}});
        const auto node = OpenLevel(2);
        ASSERT_TRUE(node);
        ASSERT_EQ(StateManager::ScreenState(), SS::LevelDetails);
        const int cost = UI_ZonePopup::SelectedLevelData->EnergyCost;
        UserProfile::SetEnergy(cost + delta);
        // The energy change swaps the Play buttons while the details are open.
        GameObject* play = Map().playButton.Get();
        GameObject* playHidden = Map().playHideButton.Get();
        ASSERT_TRUE(play && playHidden);
        EXPECT_EQ(play->ActiveSelf(), delta >= 0);
        EXPECT_EQ(playHidden->ActiveSelf(), delta < 0);
        Map().MainClicked();
        EXPECT_EQ(Map().LoadLevelRequests(), delta >= 0 ? 1 : 0);
        EXPECT_EQ(UI_ConfirmationPopup::OutOfEnergyLaunches(), delta >= 0 ? 0 : 1);
        EXPECT_EQ(UserProfile::Energy(), cost + delta);  // the battle spends it, not the map
    }
}
INSTANTIATE_TEST_SUITE_P(CostMinusOneEqualPlusOne, EnergyCheck, ::testing::Values(-1, 0, 1));

TEST_F(MapTest, APickedNodeHandsItsLevelToTheBattle) {
    ASSERT_NO_FATAL_FAILURE(Enter());
    std::vector<UserProfile::LevelProgress> won(8, {3, true});
    UserProfile::SetLevelProgress(Enums::ModeType::Light, Enums::StageType::Forest, won);
    const int boss = UI_ChapterPage::ChapterSpan(Enums::StageType::Forest, 0).end - 1;
    GeneralManager::QuickLootEnterPointID = GeneralManager::QuickLootEnterPointIDReflash =
        DataUpEnums::EnterPointID::MainLobbyBubble;
    const auto node = OpenLevel(boss);
    ASSERT_TRUE(node);
    // The loots of a level picked on its chapter page report that page as their way in.
    EXPECT_EQ(GeneralManager::QuickLootEnterPointID, DataUpEnums::EnterPointID::StagePageLevelChange);
    EXPECT_EQ(GeneralManager::QuickLootEnterPointIDReflash, DataUpEnums::EnterPointID::StagePageLevelChange);
    EXPECT_EQ(LevelManager::CurrentStage, Enums::StageType::Forest);
    EXPECT_EQ(LevelManager::CurrentLevelIndex, boss);
    EXPECT_EQ(LevelManager::Chapter, 0);
    EXPECT_TRUE(LevelManager::IsBossLevel);
    const std::shared_ptr<LevelData> row = LevelManager::CurrentLevelRow();
    ASSERT_TRUE(row);
    EXPECT_EQ(row, LevelDB::GetSubLevel(Enums::StageType::Forest, boss));
    EXPECT_EQ(UI_ZonePopup::NowMyNodeData->LevelIndex, boss);
    EXPECT_EQ(LevelManager::EntryRefusal(row.get()), "");
}

// One node as its template builds it, drawing records of every look: what each part shows.
TEST_F(MapTest, ANodeDrawsItsRecordsLookPartByPart) {
    ASSERT_NO_FATAL_FAILURE(Enter());
    GameObject* camera = Find("UI Root/Camera");
    ASSERT_TRUE(camera);
    UI_StarNode* node = UI_StarNode::Build(*camera, "TestNode", {0, 0, 0});
    const auto active = [](const auto& h) {
        if constexpr (std::is_same_v<std::decay_t<decltype(h)>, Handle<GameObject>>) return h.Get() && h->ActiveSelf();
        else return h.Get() && h->gameObject().ActiveSelf();
    };
    struct Case {
        const char* what;
        int stars;
        bool drop, boss;
        float lockAlpha;
        bool number, unknownDrop, checkmark;
        float dropAlpha, energyBackAlpha, scale, scalerY;
        Color starColor, frameColor;
        bool glow;
    };
    const Color white = Color::White();
    const Color halfWhite{1, 1, 1, 0.5f};
    const std::vector<Case> cases = {
        {"a locked boss", 0, true, true, 0.8f, false, true, false, 1, 0.15f, 2, 6, halfWhite, node->nodeColorLocked, false},
        {"a looted 3-star level", 3, false, false, 0, true, false, true, 0.7f, 0.2f, 1, -3, node->starLootedColor,
         node->nodeIdleColor, false},
        {"a dimmed 2-star level", 2, false, false, 0, true, false, true, 0.7f, 0.2f, 1, -3, white, node->nodeLootedColor,
         false},
        {"a won boss with its drop", 3, true, true, 1, false, false, false, 1, 0.4f, 2, 6, white, node->nodeLootedColor,
         false},
        {"the next level", -1, true, false, 0, true, false, false, 1, 0.4f, 2, 6, white, node->nodeLootedColor, true},
        {"the next level, its drop taken", -1, false, false, 0, true, false, false, 1, 0.4f, 2, 6, white,
         node->nodeLootedColor, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto record = std::make_shared<StarNodeData>();
        record->LevelIndex = 4;
        record->StarProgress = c.stars;
        record->IsDropAvailable = c.drop;
        record->IsBoss = c.boss;
        node->UpdateNode(record, false);
        ASSERT_TRUE(record->MyLevelData);
        Sprite& lock = *node->LockSprite;
        EXPECT_EQ(lock.SpriteName(), c.boss ? "skullBig" : "icon_lock");
        EXPECT_FLOAT_EQ(lock.Alpha(), c.lockAlpha);
        EXPECT_EQ(lock.Width(), lock.NaturalWidth()) << "the lock at its natural size";
        EXPECT_EQ(active(node->LevelLabels[0]), c.number);
        EXPECT_TRUE(active(node->LevelLabels[2])) << "the light-only layer on a light row";
        EXPECT_EQ(node->LevelLabels[0]->ApplyGradient(), true) << "light rows draw the number's gradient";
        if (c.number) {
            EXPECT_EQ(node->LevelLabels[0]->Text(), "5");
        }
        EXPECT_EQ(active(node->DropSpriteUnknown), c.unknownDrop);
        EXPECT_EQ(active(node->DropSprite), !c.unknownDrop);
        EXPECT_EQ(active(node->DropCheckmark), c.checkmark);
        if (!c.unknownDrop) {
            EXPECT_FLOAT_EQ(node->DropSprite->Alpha(), c.dropAlpha);
        }
        EXPECT_FLOAT_EQ(node->EnergyBG->Alpha(), c.energyBackAlpha);
        const Transform& scaler = node->_dropSpriteScaler->transform();
        EXPECT_EQ(node->DropSprite->transform().Parent(), &scaler);
        EXPECT_EQ(scaler.LocalScale(), (Vec3{c.scale, c.scale, c.scale}));
        EXPECT_EQ(scaler.LocalPosition(), (Vec3{0, c.scalerY, 0}));
        for (const auto& star : node->Stars) EXPECT_EQ(star->GetColor(), c.starColor);
        EXPECT_EQ(node->NodeSprite->GetColor(), c.frameColor);
        EXPECT_EQ(active(node->cloneSelectObj), c.glow);
        if (c.glow) {
            EXPECT_EQ(node->cloneSelectObj->transform().LocalScale(), (Vec3{2, 2, 2}));
        }
        EXPECT_EQ(active(node->BubbleAmountLabels[0]), false) << "a chapter page's node counts no bubbles";
    }
    // An ingredient list's level: its bubbles by the icon (doubled in dark mode), the icons 2 down.
    const float dropY = node->DropSprite->transform().LocalPosition().y;
    const float otherY = node->DropSpriteOther->transform().LocalPosition().y;
    for (bool dark : {false, true}) {
        SCOPED_TRACE(dark ? "dark" : "light");
        StateManager::SetDarkMode(dark);
        auto record = std::make_shared<StarNodeData>();
        record->LevelIndex = 4;
        record->StarProgress = 2;
        record->IsDropAvailable = true;
        record->BubbleCount = 3;
        node->UpdateNode(record, true);
        EXPECT_TRUE(active(node->BubbleAmountLabels[0]));
        for (const auto& l : node->BubbleAmountLabels) EXPECT_EQ(l->Text(), dark ? "6x" : "3x");
        EXPECT_FLOAT_EQ(node->DropSprite->transform().LocalPosition().y, dropY - 2);
        EXPECT_FLOAT_EQ(node->DropSpriteOther->transform().LocalPosition().y, otherY - 2);
        record->IsDropAvailable = false;
        node->UpdateNode(record, true);
        EXPECT_FALSE(active(node->BubbleAmountLabels[0])) << "no bubbles to win once the drop is taken";
    }
    StateManager::SetDarkMode(false);
    node->ShowTutorial_02_SelectLevel(true);
    GameObject* hand = node->gameObject().FindChild("HandScaler");
    ASSERT_TRUE(hand);
    EXPECT_TRUE(hand->ActiveSelf());
    EXPECT_EQ(hand->transform().LocalPosition(), (Vec3{0, 14, 0}));
    node->ShowTutorial_02_SelectLevel(false);
    EXPECT_FALSE(hand->ActiveSelf());
}

// A chapter whose levels all have three stars pays its gems once per book: the tap reports the
// reward and opens the prize dialog, whose Collect grants them; the bar then shows the checkmark.
TEST_F(MapTest, AFullChaptersRewardIsCollectedThroughThePrizeDialogOncePerBook) {
    RegisterShop();  // the prize dialog's way in, as the game installs it
    ASSERT_NO_FATAL_FAILURE(Enter());
    const int levels = UI_ChapterPage::ChapterSpan(Enums::StageType::Forest, 0).end;
    std::vector<UserProfile::LevelProgress> won(static_cast<std::size_t>(levels), {3, true});
    UserProfile::SetLevelProgress(Enums::ModeType::Light, Enums::StageType::Forest, won);
    StateManager::GoTo(SS::Zone);
    Frames(5);
    Map().MainClicked();
    Frames(5);
    ASSERT_EQ(StateManager::ScreenState(), SS::Levels);
    ASSERT_FALSE(Map().allChapters.empty());
    UI_ChapterPage* page = Map().allChapters[0].Get();
    ASSERT_TRUE(page && page->progressWidget);
    UI_ChapterProgress& bar = *page->progressWidget;
    ASSERT_TRUE(bar.ReadyToCollect());
    // The bar fades in over 0.2 s, slow first (in-quad): a quarter of the way at half the time.
    page->HideProgressWidget();
    Frames(20);
    ASSERT_FLOAT_EQ(bar.fader->Alpha(), 0.0f);
    page->ShowProgressWidget();
    Frames(6);
    EXPECT_NEAR(bar.fader->Alpha(), 0.25f, 0.03f);
    Frames(20);
    EXPECT_FLOAT_EQ(bar.fader->Alpha(), 1.0f);
    UI_ConfirmationPopup* dialog = UI_ConfirmationPopup::Instance().Get();
    ASSERT_NE(dialog, nullptr);
    const int gems = UserProfile::Gems();
    bar.OnClick();
    const auto reports = Quillmoor_DataUpLoading::GetInstance().Reports("SmallStageReward");
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].args.at(0), 0) << "the reward index of Forest's first chapter";
    EXPECT_TRUE(dialog->IsOn());
    EXPECT_EQ(UserProfile::Gems(), gems) << "nothing is paid before Collect";
    Frames(10);
    dialog->ContinueClicked();
    Frames(3);
    EXPECT_EQ(UserProfile::Gems(), gems + Tuning::ChapterReward);
    EXPECT_EQ(UserProfile::ChapterRewards(Enums::ModeType::Light), std::vector<int>{0});
    EXPECT_FALSE(bar.ReadyToCollect());
    EXPECT_TRUE(bar.checkmark->gameObject().ActiveSelf());
    EXPECT_FALSE(bar.gemIcon->gameObject().ActiveSelf());
    Frames(130);
    bar.OnClick();
    EXPECT_EQ(Quillmoor_DataUpLoading::GetInstance().Reports("SmallStageReward").size(), 1u) << "collected: no tap";
    EXPECT_EQ(UserProfile::Gems(), gems + Tuning::ChapterReward);
}

// The islands of the active book: the first stage open and without a lock, a locked stage tinted
// with its lock at one and a half times its picture and "locked" in place of its completion, the
// titles in the book's palette; in dark mode the sprites take the dark pictures.
TEST_F(MapTest, TheIslandsShowTheirStagesStateAndTitlePalettePerBook) {
    ASSERT_NO_FATAL_FAILURE(Enter());
    UserProfile::SetLevelProgress(Enums::ModeType::Light, Enums::StageType::Forest, {{3, true}});
    for (bool dark : {false, true}) {
        SCOPED_TRACE(dark ? "dark" : "light");
        StateManager::SetDarkMode(dark);
        Map().RedrawIslands();
        const std::vector<Enums::StageType> open = UserProfile::UnlockedStages();
        for (int s = 0; s < static_cast<int>(Map().islands.size()); ++s) {
            SCOPED_TRACE(s);
            const auto stage = static_cast<Enums::StageType>(s);
            const bool unlocked = std::find(open.begin(), open.end(), stage) != open.end();
            Sprite& island = *Map().islandsSprites[s];
            EXPECT_EQ(island.SpriteName(), Enums::ToString(stage) + "_Stage" + (dark ? "_Dark" : ""));
            EXPECT_EQ(island.Width(), island.NaturalWidth());
            EXPECT_EQ(island.GetColor(), unlocked ? Color::White() : UI_ZonePopup::outIslandColor);
            Sprite* lock = Map().locks[s].Get();
            if (s == 0) {
                EXPECT_EQ(lock, nullptr) << "the first stage has no lock";
            } else {
                ASSERT_NE(lock, nullptr);
                EXPECT_EQ(lock->gameObject().ActiveSelf(), !unlocked);
                EXPECT_EQ(lock->transform().LocalScale(), (Vec3{1.5f, 1.5f, 1.5f}));
                EXPECT_EQ(lock->Width(), lock->NaturalWidth());
            }
            Label& completion = *Map().percentageLabels[s];
            EXPECT_EQ(completion.transform().LocalScale(), (Vec3{0.5f, 0.5f, 0.5f}));
            if (!unlocked) {
                EXPECT_EQ(completion.Text(), LanguageManager::Get("locked"));
                EXPECT_EQ(completion.GetColor(), (Color{125 / 255.0f, 110 / 255.0f, 144 / 255.0f, 1}));
            } else {
                EXPECT_EQ(completion.GetColor(), (Color{205 / 255.0f, 190 / 255.0f, 225 / 255.0f, 1}));
            }
            const std::vector<Color>& palette = dark ? Map().titleColorsDark : Map().titleColors;
            EXPECT_EQ(Map().islandNames[s]->GetColor(), palette[static_cast<std::size_t>(3 * s)]);
            EXPECT_EQ(Map().islandNamesUnder[s]->GetColor(), palette[static_cast<std::size_t>(3 * s + 1)]);
            EXPECT_EQ(Map().islandNamesUnder[s]->Text(), Map().islandNames[s]->Text());
            EXPECT_EQ(Map().islandTitleBacks[s]->GetColor(), palette[static_cast<std::size_t>(3 * s + 2)]);
        }
    }
    StateManager::SetDarkMode(false);
    Map().RedrawIslands();
    EXPECT_EQ(Map().percentageLabels[0]->Text(), UI_ZonePopup::CompletionText(LevelDB::GetStageCompletion(Enums::StageType::Forest)));
}

// Each island shows one enemy figure per chapter opened in the stored level mode's book, none
// in a stage that book has not opened and none at all in the other modes; the enemy layer is
// opaque only over a stage open in the shown book.
TEST_F(MapTest, IslandEnemyFiguresCountTheChaptersOpenedInTheLevelModesBook) {
    ASSERT_NO_FATAL_FAILURE(Enter());
    // Forest's second chapter open in the light book.
    UserProfile::SetChapterProgress(Enums::ModeType::Light, Enums::StageType::Forest, 1);
    ASSERT_EQ(UserProfile::GetChapterProgress(Enums::StageType::Forest, Enums::ModeType::Light), 1);
    const auto shown = [this](int stage) {
        int n = 0;
        for (const auto& f : Map().enemieLst[static_cast<std::size_t>(stage)]) n += f->gameObject().ActiveSelf() ? 1 : 0;
        return n;
    };
    const std::vector<Enums::StageType> lightOpen = UserProfile::UnlockedStages_Light();
    ASSERT_TRUE(std::find(lightOpen.begin(), lightOpen.end(), Enums::StageType::Desert) == lightOpen.end());
    struct Case {
        Enums::LevelMode mode;
        int forest;
    };
    for (const Case& c : {Case{Enums::LevelMode::Easy, 2}, Case{Enums::LevelMode::Difficult, 0}}) {
        SCOPED_TRACE(Enums::ToString(c.mode));
        Quillmoor_UserDataMgr::GetInstance().SetLevelModeIndex(c.mode);
        Map().ReflashEnemies();
        EXPECT_EQ(shown(0), c.forest);
        EXPECT_EQ(shown(5), 0) << "a stage the book has not opened";
    }
    Quillmoor_UserDataMgr::GetInstance().SetLevelModeIndex(Enums::LevelMode::Easy);
    Map().ControllEnemyParent(true);
    EXPECT_FLOAT_EQ(Map().islandsAllEnemiesFader[0]->Alpha(), 1.0f);
    EXPECT_FLOAT_EQ(Map().islandsAllEnemiesFader[5]->Alpha(), 0.0f);
}

// A tap on a locked node only shakes its lock; a second tap while it shakes starts the shake
// again from the lock's own scale, so taps in a row never leave the lock enlarged.
TEST_F(MapTest, ALockedNodesTapRestartsTheShakeOfItsLock) {
    ASSERT_NO_FATAL_FAILURE(Enter());
    UserProfile::SetLevelProgress(Enums::ModeType::Light, Enums::StageType::Forest, {{3, true}});
    StateManager::GoTo(SS::Zone);
    Frames(5);
    Map().MainClicked();
    Frames(5);
    UI_StarNode* locked = nullptr;
    for (const auto& h : Map().allChapters)
        if (UI_ChapterPage* page = h.Get())
            for (const auto& n : page->allNodes)
                if (UI_StarNode* node = n.Get(); !locked && node && node->MyNodeData && node->MyNodeData->StarProgress == 0)
                    locked = node;
    ASSERT_NE(locked, nullptr);
    GameObject& lock = locked->LockSprite->gameObject();
    const float base = lock.transform().LocalScale().x;
    // One tap alone: the lock's scale frame by frame.
    locked->OnClick();
    std::vector<float> alone;
    for (int i = 0; i < 12; ++i) {
        Frames(1);
        alone.push_back(lock.transform().LocalScale().x);
    }
    Frames(30);
    ASSERT_FLOAT_EQ(lock.transform().LocalScale().x, base);
    // A tap, then another in the middle of its shake: from there the lock moves as after one tap.
    locked->OnClick();
    Frames(5);
    ASSERT_NE(lock.transform().LocalScale().x, base) << "the lock shakes";
    locked->OnClick();
    for (int i = 0; i < 12; ++i) {
        Frames(1);
        EXPECT_NEAR(lock.transform().LocalScale().x, alone[static_cast<std::size_t>(i)], 1e-4f) << "frame " << i;
    }
    Frames(30);
    EXPECT_FLOAT_EQ(lock.transform().LocalScale().x, base);
    EXPECT_EQ(StateManager::ScreenState(), SS::Levels) << "a locked level opens nothing";
}

// The level details as the lobby scene lays them out: the level info stands above the team tray
// that opens with it, and the Back, Team and Play buttons stand side by side.
TEST_F(MapTest, TheLevelDetailsKeepClearOfTheTeamTrayAndTheirButtonsApart) {
    ASSERT_NO_FATAL_FAILURE(Enter());
    ASSERT_TRUE(OpenLevel(0));
    Frames(60);
    auto box = [](const std::string& path) {
        GameObject* o = ScriptRunner::FindByPath(path);
        EXPECT_NE(o, nullptr) << path;
        const Widget* w = o ? o->GetComponent<Widget>() : nullptr;
        EXPECT_NE(w, nullptr) << path;
        return w ? w->WorldCorners() : std::array<Vec3, 4>{};
    };
    GameObject* tray = GameObject::Find("TeamBG");
    ASSERT_TRUE(tray && tray->GetComponent<Widget>());
    ASSERT_TRUE(tray->ActiveInHierarchy());
    const float trayTop = tray->GetComponent<Widget>()->WorldCorners()[1].y;
    const float infoBottom = box("UI Root/Camera/ZonePopup/LevelDetails/LevelInfo/Background")[0].y;
    EXPECT_GT(infoBottom, trayTop);
    const char* row[] = {"UI Root/Camera/ZonePopup/Buttons/BackButton", "UI Root/Camera/ZonePopup/Buttons/PlayTeam/TeamButton",
                         "UI Root/Camera/ZonePopup/Buttons/PlayTeam/PlayButton"};
    for (std::size_t i = 0; i + 1 < std::size(row); ++i)
        EXPECT_LT(box(row[i])[2].x, box(row[i + 1])[0].x) << row[i] << " reaches into " << row[i + 1];
}

// The level details lay in through the frame loop: at first the level info is clear, 40 above
// its place, and the bottom buttons wait below theirs; after 0.6 s all stand at rest, and the
// way back to the chapters fades the pages in again.
TEST_F(MapTest, TheLevelDetailsLayInAndOutThroughTheFrameLoop) {
    ASSERT_NO_FATAL_FAILURE(Enter());
    StateManager::GoTo(SS::Zone);
    Frames(5);
    Map().MainClicked();
    Frames(30);
    Widget* info = Map().LevelinfoFader.Get();
    GameObject* buttons = Map().buttonGroup.Get();
    ASSERT_TRUE(info && buttons);
    const float infoRest = info->gameObject().transform().LocalPosition().y;
    const float buttonsRest = buttons->transform().LocalPosition().y;
    ASSERT_TRUE(OpenLevel(0, 1));
    EXPECT_FLOAT_EQ(info->Alpha(), 0);
    EXPECT_FLOAT_EQ(info->gameObject().transform().LocalPosition().y, infoRest + 40);
    EXPECT_FLOAT_EQ(buttons->transform().LocalPosition().y, buttonsRest - 130);
    Frames(36);
    EXPECT_FLOAT_EQ(info->Alpha(), 1);
    EXPECT_FLOAT_EQ(info->gameObject().transform().LocalPosition().y, infoRest);
    EXPECT_FLOAT_EQ(buttons->transform().LocalPosition().y, buttonsRest);

    Map().BackClicked();
    Frames(1);
    ASSERT_EQ(StateManager::ScreenState(), SS::Levels);
    Widget* chapters = Map().ChaptersFader.Get();
    ASSERT_TRUE(chapters);
    EXPECT_FLOAT_EQ(chapters->Alpha(), 0);
    Frames(36);
    EXPECT_FLOAT_EQ(chapters->Alpha(), 1);
    EXPECT_FLOAT_EQ(buttons->transform().LocalPosition().y, buttonsRest);
}

// What the player sees move on the way into a level, through the frame loop: the intro drops the
// stage title in and brings the buttons up; the neighbours lean towards the centred island and
// the page dots light its dot; the chapter view and the level details lift the island, the
// details also its name, and send the dots away; the team editor moves the buttons out and back.
TEST_F(MapTest, TheIslandViewMovesThroughTheFrameLoop) {
    ASSERT_NO_FATAL_FAILURE(Enter());
    StateManager::GoTo(SS::Zone);
    Frames(2);
    UI_ZonePopup& map = Map();
    GameObject* buttons = map.buttonGroup.Get();
    Label* name = map.islandNames[0].Get();
    ASSERT_TRUE(buttons && name);
    const float buttonsRest = -560;
    EXPECT_GT(name->gameObject().transform().LocalPosition().y, UI_ZonePopup::islandNamePos + 300) << "the title drops in";
    EXPECT_LT(buttons->transform().LocalPosition().y, buttonsRest - 100) << "the buttons wait below";
    Frames(60);
    EXPECT_FLOAT_EQ(name->gameObject().transform().LocalPosition().y, UI_ZonePopup::islandNamePos);
    EXPECT_FLOAT_EQ(buttons->transform().LocalPosition().y, buttonsRest);
    ASSERT_EQ(UI_ZonePopup::FocusedStage, Enums::StageType::Forest);
    // d = round((screen width - 640) / 3.7) + 80 in light mode.
    const float d = std::round(static_cast<float>(ScreenX::Width() - 640) / 3.7f) + 80;
    EXPECT_FLOAT_EQ(map.islandsMoversX[0].Get()->transform().LocalPosition().x, 0);
    EXPECT_FLOAT_EQ(map.islandsMoversX[1].Get()->transform().LocalPosition().x, -d);
    EXPECT_EQ(map.pageDots[0].Get()->GetColor(), Color::White());
    EXPECT_FLOAT_EQ(map.pageDots[1].Get()->GetColor().a, 0.5f) << "Beach is locked";

    map.MainClicked();
    Frames(60);
    GameObject* moverY = map.islandsMoversY[0].Get();
    EXPECT_FLOAT_EQ(moverY->transform().LocalPosition().y, UI_ZonePopup::islandPosUpY);
    EXPECT_FLOAT_EQ(map.trayNode.Get()->transform().LocalPosition().y, UI_ZonePopup::trayChapterPosY);
    EXPECT_FALSE(map.pageDots[5].Get()->gameObject().ActiveSelf()) << "five chapters, five dots";

    ASSERT_TRUE(OpenLevel(0, 60));
    EXPECT_FLOAT_EQ(name->gameObject().transform().LocalPosition().y, UI_ZonePopup::TopTitlePosY);
    EXPECT_FLOAT_EQ(moverY->transform().LocalPosition().y, UI_ZonePopup::islandPosUpY);
    EXPECT_FLOAT_EQ(map.trayNode.Get()->transform().LocalPosition().y, UI_ZonePopup::trayPosYOut);

    StateManager::GoTo(SS::Team);
    Frames(30);
    EXPECT_FLOAT_EQ(buttons->transform().LocalPosition().y, buttonsRest - 130) << "out of the team editor's way";
    StateManager::GoTo(SS::LevelDetails);
    Frames(40);
    EXPECT_FLOAT_EQ(buttons->transform().LocalPosition().y, buttonsRest);

    map.BackClicked();
    Frames(40);
    ASSERT_EQ(StateManager::ScreenState(), SS::Levels);
    EXPECT_FLOAT_EQ(name->gameObject().transform().LocalPosition().y, UI_ZonePopup::islandNamePos);
    EXPECT_FLOAT_EQ(map.trayNode.Get()->transform().LocalPosition().y, UI_ZonePopup::trayChapterPosY);
}

// A level whose waves hold more enemy groups than the level info has widgets: the first five by
// descending kind show with their counts, the rest are logged once, the tally keeps them all.
TEST_F(MapTest, MoreEnemyGroupsThanWidgetsShowTheFirstFiveAndLogTheRest) {
    ASSERT_NO_FATAL_FAILURE(Enter());
    const auto node = OpenLevel(0);
    ASSERT_TRUE(node);
    const std::shared_ptr<LevelData> row = LevelDB::GetSubLevel(Enums::StageType::Forest, 0);
    ASSERT_TRUE(row);
    using ET = Enums::EnemyType;
    // Seven base kinds over two waves (Shell2 counts as a Shell, Bee3 as a Bee).
    row->Waves = {{ET::Blob, ET::Mushroom, ET::Snake, ET::Bee, ET::Bee3}, {ET::Spider, ET::Crab, ET::Shell, ET::Shell2}};
    std::vector<std::string> warnings;
    const bool logWasOn = Log::Enabled();
    Log::SetEnabled(true);
    Log::SetSink([&warnings](LogLevel, const std::string& line) {
        if (line.find("LEVEL INFO") != std::string::npos) warnings.push_back(line);
    });
    UI_LevelInfo* info = Map().LevelInfo.Get();
    ASSERT_TRUE(info);
    info->UpdateLevelInfoVisuals();
    Frames(2);
    Log::SetSink(nullptr);
    Log::SetEnabled(logWasOn);

    EXPECT_EQ(info->ShownEnemies(), UI_LevelInfo::kPoolSize);
    EXPECT_EQ(UI_LevelInfo::CurrentEnemyList.size(), 7u);
    EXPECT_EQ(UI_LevelInfo::CurrentEnemyList[ET::Blob], 1);
    const struct {
        ET type;
        const char* count;
    } shown[] = {{ET::Shell, "x2"}, {ET::Crab, "x1"}, {ET::Spider, "x1"}, {ET::Bee, "x2"}, {ET::Snake, "x1"}};
    ASSERT_EQ(info->enemyWigPool.size(), std::size(shown));
    for (std::size_t i = 0; i < std::size(shown); ++i) {
        UI_EnemyWidget* w = info->enemyWigPool[i].Get();
        ASSERT_TRUE(w);
        EXPECT_TRUE(w->gameObject().ActiveInHierarchy()) << i;
        EXPECT_EQ(w->Type(), shown[i].type) << i;
        ASSERT_TRUE(w->QuantityLabel.Get());
        EXPECT_EQ(w->QuantityLabel->Text(), shown[i].count) << i;
    }
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find("2 ENEMY GROUPS"), std::string::npos) << warnings[0];
    LevelDB::Reset();
}

}  // namespace
}  // namespace qm::test
