#pragma once
#include <map>
#include <memory>
#include <vector>

#include "data/Enums.h"
#include "data/StarNodeData.h"
#include "platform/core/Handle.h"
#include "platform/core/Routine.h"
#include "platform/core/Vec.h"
#include "platform/ui/WidgetSignal.h"
#include "shell/popups/PopupHelper.h"

namespace qm {

class CenterOnChild;
class GameObject;
class Label;
class LevelData;
class Sprite;
class UI_ChapterPage;
class UI_LevelInfo;
class Widget;

// The campaign map of the lobby scene: one screen with three views that follow the screen
// state: the island view (Zone: one island per stage, swiped sideways and centred on one), the
// chapter view (Levels: the chapter pages of the focused stage) and the level details
// (LevelDetails: the level's enemies, drop and energy cost, Play and Team). It changes the
// screen state only through StateManager::GoTo and draws everything from the launch notices.
//
// Play checks the energy (at least the cost starts the battle; the battle itself spends it)
// and otherwise opens the out-of-energy dialog with Play as its callback, the details staying
// open. The battle learns the level only through the hand-over fields (GameSession: stage,
// level index, chapter, boss flag, drop) with the dark mode and the stored level mode.
class UI_ZonePopup : public PopupHelper {
public:
    static Handle<UI_ZonePopup> Instance();

    // Statics that outlive the screen.
    static inline Enums::StageType FocusedStage = Enums::StageType::Forest;
    static inline std::shared_ptr<LevelData> SelectedLevelData;
    static inline std::shared_ptr<StarNodeData> NowMyNodeData;
    static constexpr Color outIslandColor{96 / 255.0f, 84 / 255.0f, 105 / 255.0f, 1};

    // Parts (the screen's template).
    Handle<Widget> fader, LevelinfoFader, ChaptersFader;
    Handle<GameObject> mainButton, playButton, playHideButton, backButton, returnButton, teamButton, buttonGroup;
    Handle<GameObject> SelectBtNode, LockedNode, TeamBtsNode, islandRow, chapterRow;
    // The level-mode row (light book, island view, once the Normal mode is open).
    Handle<GameObject> levelModeRow;
    Handle<CenterOnChild> islandCenterer, chapterCenterer;
    Handle<Sprite> mainBlackout;
    std::vector<Handle<GameObject>> islands;
    std::vector<Handle<Sprite>> islandsSprites, locks;
    // Each island's sprite sits in an upright mover (raised on the chapter view and the level
    // details) inside a sideways one (the lean towards the centred island, the drag's pull).
    std::vector<Handle<GameObject>> islandsMoversX, islandsMoversY;
    // Per island: its enemy layer, the light decorations under it, and its enemy figures.
    std::vector<Handle<Widget>> islandsAllEnemiesFader, lightFaders;
    std::vector<std::vector<Handle<Sprite>>> enemieLst;
    // The page dots (one per island, the first five also serve the chapters).
    Handle<GameObject> trayNode;
    std::vector<Handle<Sprite>> pageDots;
    static constexpr Color idleColor{0.55f, 0.5f, 0.68f, 1};
    // Layout heights: the island's upright mover at rest and raised; the island name at rest
    // (in the island) and at the top of the level details; the page dots on the island view,
    // the chapter view and out of sight.
    static constexpr float islandPosY = 0, islandPosUpY = 90;
    static constexpr float islandNamePos = 232, TopTitlePosY = 330;
    static constexpr float trayStagePosY = -150, trayChapterPosY = -492, trayPosYOut = -720;
    std::vector<Handle<Label>> percentageLabels, islandNames;
    // Each island title's second layer and its backing, coloured from the stage's title palette.
    std::vector<Handle<Label>> islandNamesUnder;
    std::vector<Handle<Sprite>> islandTitleBacks;
    std::vector<Handle<UI_ChapterPage>> allChapters;
    Handle<UI_ChapterPage> selectedChapter;
    Handle<UI_LevelInfo> LevelInfo;
    std::vector<Handle<Label>> subTitleLabels, energyLabels;
    // The stage titles' palette, three colours a stage at 3 x stage + k: k = 0 the title's
    // first label layer, 1 its second layer, 2 its backing. Set by the template.
    std::vector<Color> titleColors, titleColorsDark;
    // Entry 3 x stage + k of the light (or dark) palette; white outside it.
    Color GetTitleColor(Enums::StageType stage, int k, bool dark = false) const;
    // The islands' touch areas (off while the item finder lies over the map).
    void ToggleIslandsColliders(bool on);

    void MainClicked();
    void BackClicked();
    void ReturnClicked();
    // The tutorial keeps the player on its road: the return button hides and the back button
    // dims to 0.2.
    void HideReturnButtons();
    void IslandClicked(int i);
    void OnTeamClicked();
    void UpdateCenteredIsland(GameObject* island);
    void UpdateCenteredChapter(GameObject* page);
    // Dot `index` lit and punched; the others idle, dimmed for a locked stage.
    void UpdateTrayNode(int index);
    // The island view's drag: notes the movers and the press; each frame while pressed the
    // leaning islands follow the press by an eighth (never crossing the centre line).
    void IslandDragStarted();
    // reset: the leaning islands return to the centre line over 0.1 s.
    void UpdateIslandDrag(bool reset);
    void NodeClickedFromItemPopup(std::shared_ptr<StarNodeData> node);
    // The quick loot of the shown level, as its loot button opens it but without the energy
    // check (the tutorial's quick-loot lesson); logged and skipped on a map without loot.
    void QuickLoot();
    // The quick-loot button, as the tutorial's pointer target; null on a map without loot.
    GameObject* GetTutorialRaidNode() const;
    void ResetIslandsAndAll();
    void CheckForEnergyLabelColor();
    void CheckForGemLabelColor() {}

    // Hub reactions.
    void OnZonePopup(bool on);
    void OnLevels(bool on);
    void OnLevelDetails(bool on, std::shared_ptr<StarNodeData> node);
    void OnTeam(bool on);
    void OnLobby(bool on);
    void OnDarkMode(bool isDark);
    void onLevelMode();

    // The islands' looks for the active book (sprite, tint, lock, completion label).
    void RedrawIslands();
    // Each island's enemy figures: one shown per chapter opened in the stored level mode's book
    // (Easy: the light book, Normal: the Normal book, other modes: none).
    void ReflashEnemies();
    void DisplayEnemiesLevelMode(int stage);
    // The islands' enemy layers: opaque for a stage open in the shown book (the dark book in dark
    // mode, the light book otherwise), transparent for the rest.
    void ControllEnemyParent(bool on);
    bool ChaptersShown() const { return chaptersState_; }
    int LoadLevelRequests() const { return loadRequests_; }
    // The completion label's text: the share of the stage's stars as a whole percentage.
    static std::string CompletionText(float share);

    static UI_ZonePopup* Build(GameObject& parent);

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void Subscribe(bool add);
    void ShowChapters(bool state);
    void UpdateLevelInfo(const StarNodeData& node);
    void LoadLevel();
    void ShowView(Enums::ScreenState state);
    // The level details' lay-in (in: the chapters fade, the level info fades in sliding down
    // from 40 above, the bottom buttons rise from their hidden place) and lay-out (back to the
    // chapters: they fade in, the bottom buttons rise again), through the frame loop.
    void ShowLevelInfo(bool in);
    void CenterOnIsland(int stage, bool instant);
    // The island view's intro from the lobby (on) and its outro back to it, through the frame
    // loop; taps wait (clicked_) until the buttons are in.
    Routine AnimateIntro(bool on);

    bool subscribed_ = false;
    bool chaptersState_ = false;
    bool firstsy_ = true;
    bool clicked_ = false;
    bool loading_ = false;
    int loadRequests_ = 0;
    Enums::StageType savedStageFromItemPopup_ = Enums::StageType::Forest;
    std::map<const GameObject*, Enums::StageType> islandCenters_;
    // The resting heights of the bottom buttons and of the level info, read at start.
    float buttonPos_ = 0, levelInfoY_ = 0;
    float titlePosSaved_ = islandNamePos;
    bool dragging_ = false;
    bool introState_ = false;
    float dragStartX_ = 0;
    std::vector<float> dragNotedX_;
    WidgetSubscription dragSub_;
};

}  // namespace qm
