#pragma once
#include <array>
#include <string>

#include "platform/core/Handle.h"
#include "platform/core/Routine.h"
#include "shell/popups/PopupHelper.h"

namespace qm {

class GameObject;
class Label;
class Quillmoor_ChestItem;

// The chests page: the golden chest (paid with keys), the gem chest and the super-gem chest
// (a gem key or super-gem key, else gems), each on its side's keys, prices and contents. A
// paid chest counts toward its pity counter (and, light golden, the golden chest level) and
// opens in the results popup, whose set-up draws and grants it; the page waits for the reveal
// and refreshes its counters. The chest opened is ChestsPage, which the results popup reads.
class UI_ChestPopup : public PopupHelper {
public:
    enum class ChestsPages { GoldenChest = 0, GemChest = 1, GemSuperChest = 2, None = 3 };
    // The chest the next opening opens (set by whoever opens a chest).
    static inline ChestsPages ChestsPage = ChestsPages::None;
    // True while the results popup has not finished revealing a chest bought here.
    static inline bool IsWaitingForReturn = true;
    // The open chests page, if any.
    static inline Handle<Component> Instance;
    // The back operation of the open page (the device back key).
    static void OnBackButton();
    // Back to a fresh run (tests).
    static void Reset() {
        ChestsPage = ChestsPages::None;
        IsWaitingForReturn = true;
        Instance.Reset();
    }

    // The template "ChestsPopup": the three chest pages side by side and the back button.
    static void Build(GameObject& root, UI_ChestPopup& popup);

    // Pays for the chest of ChestsPage and starts its opening; a refusal pays nothing.
    void OnChestClicked();
    // A tap on page `page`'s chest: it becomes the current page, then is paid for.
    void ChestTapped(int page);
    void UpdateKeys();
    // Centres chest page `page`; before set-up nothing (the set-up starts on the golden chest).
    void CenterOn(int page);
    bool isShowingChest() const { return showingChest; }
    void Back();
    // The chest opening of ChestsPage, paid for or free: the results popup draws and grants
    // the chest and the page waits for its reveal. The free video chest runs it on itself.
    Routine BuyChest();

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    Routine WaitForReturn();
    void Refresh();
    void Refuse();

    struct PageParts {
        Handle<Label> title, price, contents, pityHint;
        Handle<GameObject> button, chest, icons, darkIcons;
    };
    std::array<PageParts, 3> pages;
    // The free video of the golden and the gem chest page.
    std::array<Handle<Quillmoor_ChestItem>, 2> videoItems;
    Handle<Label> chestBarLabel;
    Handle<GameObject> backButton;
    bool setUp = false, showingChest = false, purchased = false, clicked = false;
};

}  // namespace qm
