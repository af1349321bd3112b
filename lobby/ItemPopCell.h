#pragma once
#include <any>
#include <memory>
#include <vector>

#include "data/StarNodeData.h"
#include "platform/core/Handle.h"
#include "shell/util/TableViewCell.h"

namespace qm {

class GameObject;
class Label;
class UI_StarNode;

// One row of the item finder's list: a stage header (the stage's name and, with the Normal
// mode open in light mode, its book) or a level drawn as the map's level node from the row of
// its record's own book. A tap on a level switches the stored level mode to that book and
// opens its level details, as a tap on the map's node does; a locked level only shakes its lock.
//
// The list copies the cell's template; each copy builds its header and level parts on its
// first record, so nothing in them points back at the template.
class ItemPopCell : public Cloneable<ItemPopCell, TableViewCell> {
public:
    static constexpr int kWidth = 480;
    static constexpr int kHeight = 112;

    // Parts (built on the first record).
    Handle<GameObject> _bannerGo, _startGo;
    std::vector<Handle<Label>> _stageLabels;  // face and under-layer of the stage name
    Handle<Label> type;                       // the book of the header
    Handle<UI_StarNode> node;                 // the level part's node widget

    using TableViewCell::SetData;
    // The record (a std::shared_ptr<StarNodeData>); anything else is logged and skipped.
    void SetData(const std::any& data) override;
    void UpdateBanner(const StarNodeData& record);
    void UpdateNode(std::shared_ptr<StarNodeData> record, bool isIngredient);
    void OnDarkMode(bool isDark);
    void OnClick();

    const std::shared_ptr<StarNodeData>& NodeDataShown() const { return _nodeData; }

private:
    void BuildParts();
    std::shared_ptr<StarNodeData> _nodeData;
};

}  // namespace qm
