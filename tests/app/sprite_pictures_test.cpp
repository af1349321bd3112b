// Every sprite the game names has a picture in resources/Atlases/: the names the code registers
// in its atlases (those of the tables included: heroes, enemies, colours, level drops) and the
// names the sprites actually show on the way through the loading screen, the first battle, the
// lobby and the island map's views (a view hidden behind a faded screen shows no name, so the
// map is opened view by view).
// A name may instead stand in the short list of names still waiting for their screens; a
// name of that list that has a picture by now must leave it.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "battle/board/BoardArt.h"
#include "battle/board/GameManager.h"
#include "battle/board/Grid.h"
#include "battle/board/GridCell.h"
#include "battle/combatants/CombatantArt.h"
#include "battle/effects/BattleBackgroundArt.h"
#include "battle/effects/FXArt.h"
#include "battle/popups/UI_PausePopup.h"
#include "lobby/LobbyArt.h"
#include "lobby/map/MapArt.h"
#include "lobby/map/UI_ChapterPage.h"
#include "lobby/map/UI_StarNode.h"
#include "lobby/map/UI_ZonePopup.h"
#include "shell/state/StateManager.h"
#include "platform/core/Scene.h"
#include "platform/ui/Input.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/SpriteAtlas.h"
#include "platform/ui/VectorPictures.h"
#include "shell/hud/UI_HUDTemplate.h"
#include "shell/popups/PopupLayout.h"
#include "tests/app/boot_test_support.h"
#include "tutorial/Tutorial.h"

namespace qm::test {
namespace {

// Names whose screens are not built yet; their sprites draw as placeholder art until then.
// "atlas/sprite", or "/sprite" for a sprite that names no atlas.
const std::set<std::string> kWaitingForTheirScreens = {};

struct Named {
    std::string atlas, sprite;
    bool operator<(const Named& o) const { return atlas != o.atlas ? atlas < o.atlas : sprite < o.sprite; }
    std::string Text() const { return atlas + "/" + sprite; }
};

// Whether a name shows a picture that reads: a vector picture must rasterise.
bool HasPicture(const Named& n) {
    if (n.atlas.empty()) return false;
    SpriteAtlas* atlas = SpriteAtlas::Get(n.atlas);
    const SpriteData* d = atlas ? atlas->GetSprite(n.sprite) : nullptr;
    if (!d || d->imagePath.empty()) return false;
    if (!VectorPictures::IsVector(d->imagePath)) return true;
    return VectorPictures::Get(d->imagePath, std::max(1, d->width), std::max(1, d->height)) != nullptr;
}

std::string AtlasBase(const std::string& nameOrPath) {
    const auto slash = nameOrPath.find_last_of('/');
    return slash == std::string::npos ? nameOrPath : nameOrPath.substr(slash + 1);
}

class SpritePicturesTest : public BootTest {
protected:
    // Collects the name of every sprite that draws in a loaded scene.
    void Collect() {
        for (Scene* scene : SceneManager::LoadedScenes())
            for (const auto& root : scene->Roots())
                for (Sprite* s : root->GetComponentsInChildren<Sprite>())
                    if (s->IsVisible() && !(s->SpriteName().empty() && s->AtlasName().empty()))
                        seen.insert({AtlasBase(s->AtlasName()), s->SpriteName()});
    }
    // The first battle's tutorial played as it asks, collecting: a tap on each of the fairy's
    // lines, the drag of each swap it names, until the board is the player's.
    void PlayFirstBattleTutorial() {
        auto centre = [](int index) {
            const ScreenRect& a = Grid::Cells[static_cast<std::size_t>(index)]->ClickArea;
            return Vec2{a.x + a.width / 2, a.y + a.height / 2};
        };
        for (int n = 0; n < 60 * 120 && GameManager::GameplayState() != Enums::GameplayState::Ready; ++n) {
            const Tutorial* t = Tutorial::Instance().Get();
            if (t && t->WaitsForLineTap()) {
                Input::QueuePointerMove({360, 640});
                Input::QueuePointerDown({360, 640});
                FramesCollecting(1);
                Input::QueuePointerUp({360, 640});
            } else if (t && t->WaitsForSwipe()) {
                const Vec2 from = centre(t->swipeTile), to = centre(t->swipePartner);
                Input::QueuePointerMove(from);
                Input::QueuePointerDown(from);
                for (int i = 1; i <= 6; ++i) {
                    FramesCollecting(1);
                    Input::QueuePointerMove({from.x + (to.x - from.x) * static_cast<float>(i) / 6,
                                             from.y + (to.y - from.y) * static_cast<float>(i) / 6});
                }
                FramesCollecting(1);
                Input::QueuePointerUp(to);
            }
            FramesCollecting(1);
        }
    }

    void FramesCollecting(int n) {
        for (int i = 0; i < n; ++i) {
            Frames();
            Collect();
        }
    }
    // The names without a picture that the waiting list does not hold.
    static std::string Missing(const std::set<Named>& names) {
        std::ostringstream out;
        for (const Named& n : names)
            if (!HasPicture(n) && !kWaitingForTheirScreens.count(n.Text())) out << "\n  " << n.Text();
        return out.str();
    }
    std::set<Named> seen;
};

TEST_F(SpritePicturesTest, EveryNameTheCodeAndTheTablesRegisterHasAPicture) {
    HeroDB::Init();  // every hero's portrait, not only the first battle's
    ASSERT_GT(HeroDB::GetAllData().size(), 3u);
    FXArt::Register();
    BoardArt::Register();
    CombatantArt::Register();
    BattleBackgroundArt::Register();
    PopupLayout::RegisterAtlas();
    UI_HUDTemplate::Register();
    LobbyArt::Register();
    MapArt::Register();
    MapArt::RegisterDarkBanners();
    std::set<Named> names;
    for (const char* atlas : {"BattleAtlas", "BattleAtlasDark", "guanqia_dark", "CombatantAtlas", "BossAtlas", "DarkBossAtlas",
                              "DarkPointAtlas", "ArenaAtlas", FXArt::AdditiveAtlas, FXArt::PointAtlas, FXArt::RestaurantAtlas,
                              FXArt::CollectionAtlas, FXArt::FairyAtlas, PopupLayout::kAtlas, UI_HUDTemplate::kAtlas,
                              LobbyArt::kAtlas, MapArt::kAtlas, MapArt::kDarkBannerAtlas}) {
        SpriteAtlas* a = SpriteAtlas::Get(atlas);
        ASSERT_TRUE(a) << atlas;
        EXPECT_FALSE(a->SpriteNames().empty()) << atlas << " registers no sprite";
        for (const std::string& sprite : a->SpriteNames()) names.insert({a->Name(), sprite});
    }
    EXPECT_EQ(Missing(names), "");
}

TEST_F(SpritePicturesTest, EverySpriteOnTheWayThroughTheFirstBattleAndTheLobbyHasAPicture) {
    // A new install: the loading screen, the first battle's tutorial, then 20 s of its play
    // (waves, the fuse burning out and both sides striking), then back through the logo to the
    // lobby.
    Application::SetScreenSize(720, 1280);
    SceneManager::LoadSceneNow(0);
    FramesCollecting(62);
    ASSERT_EQ(SceneManager::ActiveSceneIndex(), 2);
    PlayFirstBattleTutorial();
    ASSERT_EQ(GameManager::GameplayState(), Enums::GameplayState::Ready) << "the tutorial gave the board to the player";
    FramesCollecting(1200);
    // Out through the battle's own way: the pause popup, its quit question and the yes.
    for (int n = 0; !UI_PausePopup::PauseAllowed() && n < 600; ++n) FramesCollecting(1);
    UI_PausePopup::PauseGame();
    FramesCollecting(30);
    ASSERT_TRUE(UI_PausePopup::Instance.Get());
    static_cast<UI_PausePopup*>(UI_PausePopup::Instance.Get())->QuitClicked();
    FramesCollecting(30);
    ASSERT_TRUE(UI_PausePopup::Instance.Get());
    static_cast<UI_PausePopup*>(UI_PausePopup::Instance.Get())->ConfirmClicked();
    for (int n = 0; SceneManager::ActiveSceneIndex() != 1 && n < 300; ++n) FramesCollecting(1);
    ASSERT_EQ(SceneManager::ActiveSceneIndex(), 1);
    FramesCollecting(120);
    EXPECT_EQ(Missing(seen), "");
}

TEST_F(SpritePicturesTest, EverySpriteOfAReturningPlayersLoadingScreenAndLobbyHasAPicture) {
    UserProfile::Init();
    UserProfile::SetXP(40);
    UserProfile::SetTutorialFlow(Enums::TutorialFlow::Finished);
    OrsinaSDK_StorageMgr::ResetInstance();
    UserProfile::Reset();
    Application::SetScreenSize(720, 1280);
    SceneManager::LoadSceneNow(0);
    for (int n = 0; SceneManager::ActiveSceneIndex() != 1 && n < 300; ++n) FramesCollecting(1);
    ASSERT_EQ(SceneManager::ActiveSceneIndex(), 1);
    FramesCollecting(240);
    // The island map: the islands, Forest's chapter pages and the first level's details.
    StateManager::GoTo(Enums::ScreenState::Zone);
    FramesCollecting(60);
    UI_ZonePopup* map = UI_ZonePopup::Instance().Get();
    ASSERT_TRUE(map);
    map->MainClicked();
    FramesCollecting(60);
    ASSERT_EQ(StateManager::ScreenState(), Enums::ScreenState::Levels);
    UI_StarNode* first = nullptr;
    for (const auto& page : map->allChapters)
        if (UI_ChapterPage* p = page.Get(); p && !first)
            for (const auto& node : p->allNodes)
                if (UI_StarNode* n = node.Get(); n && n->MyNodeData && n->MyNodeData->LevelIndex == 0) first = n;
    ASSERT_TRUE(first);
    first->OnClick();
    FramesCollecting(60);
    ASSERT_EQ(StateManager::ScreenState(), Enums::ScreenState::LevelDetails);
    EXPECT_EQ(Missing(seen), "");
}

TEST_F(SpritePicturesTest, TheWaitingListHoldsOnlyNamesStillWithoutAPicture) {
    LobbyArt::Register();
    MapArt::Register();
    FXArt::Register();
    BoardArt::Register();
    CombatantArt::Register();
    BattleBackgroundArt::Register();
    PopupLayout::RegisterAtlas();
    UI_HUDTemplate::Register();
    for (const std::string& entry : kWaitingForTheirScreens) {
        const auto slash = entry.find('/');
        ASSERT_NE(slash, std::string::npos) << entry;
        EXPECT_FALSE(HasPicture({entry.substr(0, slash), entry.substr(slash + 1)}))
            << entry << " has a picture now: take it off the waiting list";
    }
}

}  // namespace
}  // namespace qm::test
