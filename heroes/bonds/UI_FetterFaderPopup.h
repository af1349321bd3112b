#pragma once
#include <vector>

#include "heroes/bonds/Quillmoor_FetterData.h"
#include "platform/core/Handle.h"
#include "platform/core/Routine.h"
#include "shell/popups/PopupHelper.h"

namespace qm {

class GameObject;
class Quillmoor_PowerPopUI;
class ScrollView;
class Sprite;
class UI_FetterFaderLabelItem;
class Widget;

// A bond's detail, over the bond list: the bond's heroes with their levels and one line per
// bond level (its hero level, its bonus, its state and, when it can be taken, the activate
// button). Each activation shows what it did to the team's power, counting on from what the
// previous one showed. It reads its bond from the open list; for bond id 0 it shows no line.
class UI_FetterFaderPopup : public PopupHelper {
public:
    static constexpr int _offsetY = 60;
    static constexpr int kScrollFrom = 5;  // levels from which the level list scrolls

    static void Build(GameObject& root, UI_FetterFaderPopup& popup);

    void BackClicked();
    void FetterUpgrade(int index);

    Handle<Sprite> blackout, border;
    Handle<Widget> contentFader;
    Handle<GameObject> backButton, _labelItemParent, powerNode;
    Handle<UI_FetterFaderLabelItem> _labelItem;
    Handle<ScrollView> _scrollView;
    Handle<Quillmoor_PowerPopUI> powerWidget, _PowerChange;

    int _fetterIndex = 0;
    int _labelItemCount = 0;
    bool _ableClicked = false;
    bool _clicked = false;
    int _lastPower = 0;
    std::vector<Quillmoor_FetterData> _fetterDatas;
    std::vector<Handle<UI_FetterFaderLabelItem>> _labelItemDatas;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void BuildLines();
    Routine Intro();
    bool subscribed_ = false;
};

}  // namespace qm
