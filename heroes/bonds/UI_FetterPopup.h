#pragma once
#include <any>
#include <memory>
#include <vector>

#include "platform/core/Handle.h"
#include "platform/core/Routine.h"
#include "heroes/widgets/HeroOverlayPopup.h"

namespace qm {

class GameObject;
class Label;
class ScrollView;
class Sprite;
class TableView;
class Widget;

// The hero bond list (screen state Fetter): one row per listed bond, in the bond table's
// order, each with its heroes and how many of them are unlocked; a row opens the bond's
// detail. It lives while the state is Fetter (leaving the state closes it); its back button
// takes the player back to the roster, which redraws its cards for the bonds' new bonus, or
// to the lobby when no roster is open.
class UI_FetterPopup : public HeroOverlayPopup {
public:
    // One row's data: the bond id and whether it is the list's last row.
    struct FetterItem {
        int fetterIndex = 0;
        bool isEnd = false;
    };

    static void Build(GameObject& root, UI_FetterPopup& popup);
    // The live list (null when none is open).
    static Handle<UI_FetterPopup> _instance;
    // The bond whose detail opens next.
    static inline int _fetterIndex = 0;
    static int NowFetterIndex() { return _fetterIndex; }
    static void Reset() {
        _instance = Handle<UI_FetterPopup>();
        _fetterIndex = 0;
    }

    void BackClicked() override;
    void OnLaunchPopup(bool on);
    void LanuchFetterFader(int fetterIndex);
    void CDForClicked();
    void OnFetterInfo(bool on);
    void Showtips(bool on) override;

    Handle<ScrollView> _scrollView;
    Handle<TableView> _tableView;
    std::shared_ptr<std::vector<std::any>> _fetterItemsData;
    bool _clicked = false;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    Routine ClearClicked();
    bool subscribed_ = false;
};

}  // namespace qm
