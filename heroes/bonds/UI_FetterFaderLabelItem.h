#pragma once
#include <string>
#include <vector>

#include "heroes/bonds/Quillmoor_FetterData.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Handle.h"

namespace qm {

class GameObject;
class Label;
class Sprite;

// One level line of a bond's detail: the hero level the level asks of every hero of the
// bond, the bonus it adds, and its state: locked (a lock), ready (the activate button) or
// activated (a check). Activating saves the level once, recomputes every hero's stats and
// raises the bond notice, which animates the team's power and refreshes the bond dots.
class UI_FetterFaderLabelItem : public Cloneable<UI_FetterFaderLabelItem, Behaviour> {
public:
    static constexpr const char* _idleLvColor = "E0E0E0";
    static constexpr const char* _idleMiddleColor = "B2ACE0";
    static constexpr const char* _activeMiddleColor = "10B417";
    static constexpr const char* _unActiveMiddleColor = "807E7E";

    // The template line under parent (inactive).
    static UI_FetterFaderLabelItem* Build(GameObject& parent, int depth);

    // The texts of a level row: "fetterLvLabel" with the row's hero level, and the bonus
    // ("heroes_attack+15,heroes_health+60"; "%" after each amount of a percentage row).
    static std::string LevelText(const Quillmoor_FetterData& row);
    static std::string BonusText(const Quillmoor_FetterData& row);

    void Init(const Quillmoor_FetterData& row, int fetterIndex, int itemIndex);
    void Setup();
    void ActivedClick();

    std::vector<Handle<Label>> _lvLabels, _infoLabels;
    Handle<GameObject> _unFinish;
    Handle<Sprite> _lock, _unLock;
    Quillmoor_FetterData _fetterItemData;
    int _itemIndex = 0;
    int _fetterIndex = 0;

protected:
    void Start() override;
    void RemapReferences(const CopyMap& map) override;
};

}  // namespace qm
