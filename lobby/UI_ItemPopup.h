#pragma once
#include <map>
#include <memory>
#include <vector>

#include "data/Enums.h"
#include "data/StarNodeData.h"
#include "platform/core/Handle.h"
#include "platform/core/Routine.h"
#include "platform/core/Vec.h"
#include "shell/popups/PopupHelper.h"

namespace qm {

class GameObject;
class Label;
class Sprite;
class TableView;
class Widget;

// The item finder (screen state ItemDetails, popup kind ItemPopup), over the zone map: the
// item, how many the player holds, and the campaign levels that yield it, under a header per
// stage and, with the Normal mode open in light mode, a section per book. A finder opened
// with no item (None) lists where the selected stall's enemy is captured, whose bubbles fill
// that stall. A level row switches the stored level mode to its book and opens its level
// details; Close (or the back key) returns to the screen that opened the finder.
//
// Rules it keeps:
// - One finder at a time: the popup manager destroys an open one (ReplacePopup) first.
// - The list is built from the profile at set-up and at each light/dark switch only.
// - The closing sequence runs once, then the popup is destroyed.
class UI_ItemPopup : public PopupHelper {
public:
    // The open finder; null when none is open.
    static Handle<UI_ItemPopup> Instance();

    // The item looked for. Setting anything but None clears Evo, and the reverse.
    static Enums::LevelDrop LevelDrop();
    static void SetLevelDrop(Enums::LevelDrop drop);
    static Enums::Evos SelectedEvo();
    static void SetEvo(Enums::Evos evo);
    // Set once a stall-ingredient list has been shown (the zone map's back reads it).
    static inline bool BubbleScreenWasLoaded = false;

    // Parts (the template).
    Handle<TableView> _tableView;
    Handle<Widget> fader, border;
    Handle<Sprite> itemSprite;
    Handle<GameObject> closeButton;
    std::vector<Handle<Label>> itemNameLabels;
    Handle<Label> itemCountLabel, infoLabel, chestsOnlyLabel, darkModeOnlyLabel, lightModeOnlyLabel;
    Handle<GameObject> node, ButtonNode;
    std::vector<Handle<Sprite>> bgs;
    Vec3 buttonPos, buttonPosOut;
    bool isIngredient = false;
    bool callquits = false;
    // Set by the popup manager just before it destroys this popup to open another.
    bool ReplacePopup = false;

    void Setup();
    void SetupLevels();
    void OnItemPopup(bool on, Enums::LevelDrop drop);
    void OnCloseClicked();
    void OnDarkMode(bool on);
    void UpdateBGsDarkness(bool isDark);
    // The list row at an index (the tutorial's pointer); null outside the built rows.
    GameObject* GetTutorialItem(int index) const;

    // The records the list shows, headers included, in order.
    const std::vector<std::shared_ptr<StarNodeData>>& Rows() const { return rows_; }
    int LevelRowCount() const { return levelRows_; }

    // Back to a fresh run (tests).
    static void Reset();

    static void Build(GameObject& root, UI_ItemPopup& popup);
    static constexpr int kListWidth = 500;
    static constexpr int kListHeight = 560;

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void Subscribe(bool add);
    void SetupHead();
    // Adds a section of the query's stages; returns the level rows it added.
    int AddSection(const std::map<Enums::StageType, std::vector<StarNodeData>>& stages, Enums::LevelMode mode);
    void PlayIntro();
    Routine CloseSequence();

    std::vector<std::shared_ptr<StarNodeData>> rows_;
    int levelRows_ = 0;
    bool subscribed_ = false;
    bool started_ = false;
};

}  // namespace qm
