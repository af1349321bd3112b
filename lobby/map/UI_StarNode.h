#pragma once
#include <memory>
#include <vector>

#include "data/StarNodeData.h"
#include "platform/core/Handle.h"
#include "platform/core/Vec.h"
#include "shell/popups/PopupHelper.h"

namespace qm {

class BoxCollider2D;
class GameObject;
class Label;
class Sprite;
class Widget;

// One level node of a chapter page: up to three stars, the level number (or a lock, or a
// boss skull), the level's energy cost and its drop. The record it draws is shared: the page
// that built it, this widget, the level details (UI_ZonePopup::NowMyNodeData) and the
// level-details notice all hold the same record, and the widget writes MyLevelData and
// IsDropAvailable into it. A tap on an unlocked node in the chapter view (or the item finder)
// writes the battle's hand-over fields and opens the level details with the record; a tap on
// a locked one only shakes its lock.
class UI_StarNode : public PopupHelper {
public:
    using NodeData = StarNodeData;

    // How a record is drawn, from its stars and its drop.
    enum class Look { Locked, Next, Dimmed, Looted, Plain };
    static Look LookOf(const NodeData& node);

    // Parts, set by the node's template.
    Handle<Widget> Fader;
    std::vector<Handle<Sprite>> Stars;
    std::vector<Handle<Label>> LevelLabels;   // number (face), its under-layer, a light-only layer
    std::vector<Handle<Label>> EnergyLabels;  // face and under-layer
    Handle<Sprite> EnergyBG, NodeSprite, LockSprite, DropSprite, DropSpriteOther, DropSpriteUnknown, DropCheckmark;
    std::vector<Handle<Label>> BubbleAmountLabels;  // face and under-layer (a child of the face)
    // The parent of DropSprite, taken when the node is built: it scales the drop icon.
    Handle<GameObject> _dropSpriteScaler;
    Handle<GameObject> SelectObj;
    Handle<GameObject> cloneSelectObj;

    // Colours (8-bit defaults of the node).
    Color idleColor = Rgb(220, 218, 249, 255);
    Color selectedColor = Rgb(255, 255, 168, 255);
    Color levelColorOff = Rgb(139, 138, 163, 255);
    Color nodeLootedColor = Rgb(250, 242, 255, 255);
    Color nodeIdleColor = Rgb(179, 177, 201, 255);
    Color nodeIdleColorDark = Rgb(139, 127, 150, 255);
    Color nodeColorLocked = Rgb(126, 126, 152, 255);
    Color starLootedColor = Rgb(234, 218, 255, 227);
    Color starLootedColorDark = Rgb(160, 150, 170, 200);
    Color selectionGlowColor{1, 1, 0.6f, 0.8f};

    std::shared_ptr<NodeData> MyNodeData;
    int ShowIndex = 0;
    // A row of the item finder: it draws the row of its record's own book (the Dark book in
    // dark mode), shows no selection glow, and drops its dark-mode subscription when hidden.
    bool FinderRow = false;

    // The node selected last (the loot paths redraw it).
    static Handle<UI_StarNode> SelectedNode;

    // A list cell's record at position index: shown and drawn.
    void SetData(std::shared_ptr<NodeData> data, int index);
    void ReUpdateNode(std::shared_ptr<NodeData> data);
    void UpdateNode(std::shared_ptr<NodeData> data, bool isIngredient);
    // Marks the record's drop available (or taken) and draws again; nothing without a record.
    void UpdateNodeStatus(bool status);
    void OnDarkMode(bool isDark);
    void OnClick();
    // Shows or hides the tutorial's pointing hand on this node.
    void ShowTutorial_02_SelectLevel(bool value);
    // The battle hand-over of this node (stage excepted: the map writes it).
    void SelectNode();

    // The node's layout under parent (one list cell).
    static UI_StarNode* Build(GameObject& parent, const std::string& name, Vec3 pos);
    static constexpr int kWidth = 470;
    static constexpr int kHeight = 104;

    static constexpr Color Rgb(int r, int g, int b, int a) {
        return {static_cast<float>(r) / 255.0f, static_cast<float>(g) / 255.0f, static_cast<float>(b) / 255.0f,
                static_cast<float>(a) / 255.0f};
    }

protected:
    void OnDisable() override;
    void OnDestroy() override;

private:
    void Subscribe(bool add);
    bool subbed_ = false;
    bool isIngredient_ = false;
    // The drop icons' heights as built (an ingredient list draws them 2 units lower).
    float dropY_ = 0, dropOtherY_ = 0;
};

}  // namespace qm
