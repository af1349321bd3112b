#pragma once
#include <any>
#include <vector>

#include "heroes/bonds/FetterHeroRow.h"
#include "heroes/bonds/Quillmoor_FetterData.h"
#include "platform/core/Handle.h"
#include "platform/core/Routine.h"
#include "shell/util/TableViewCell.h"

namespace qm {

class GameObject;
class Label;
class ScrollView;
class Sprite;
class UI_FetterItemForHero;
class Widget;

// One row of the bond list: the bond's title, how many of its heroes are unlocked, the
// heroes themselves, and a dot while one of its levels can be activated. The row fades in
// after its bond id × 0.1 s and only then answers a tap, which opens the bond's detail (one
// detail for taps within 0.1 s of each other).
class UI_FetterItem : public Cloneable<UI_FetterItem, TableViewCell> {
public:
    static constexpr int kHeight = 200;
    static constexpr int kWidth = 600;
    static constexpr int _offsetX = FetterHeroRow::kOffsetX;

    // The list's cell template under parent (inactive), its row background dragging `list`.
    static UI_FetterItem* Build(GameObject& parent, ScrollView* list, int depth);

    using TableViewCell::SetData;
    void SetData(const std::any& data) override;
    void judgeNotifi(int index);
    void Setup(bool anim);
    void ClickItem();

    Handle<Sprite> _bg, _bottomLine, _notification;
    Handle<Widget> selfWidget;
    FetterHeroRow::Parts row;

    int _fetterIndex = 0;
    bool _clicked = false;
    bool _ableStart = false;
    bool _isEnd = false;
    int _heroItemCount = 0;
    std::vector<Quillmoor_FetterData> _fetterDatas;
    std::vector<Handle<UI_FetterItemForHero>> _heroItemDatas;

protected:
    void Start() override;
    void OnDestroy() override;
    void RemapReferences(const CopyMap& map) override;

private:
    Routine FadeIn();
    Routine ClearClicked();
    bool subscribed_ = false;
};

}  // namespace qm
