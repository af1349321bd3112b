#pragma once
#include <vector>

#include "data/Enums.h"
#include "platform/core/Handle.h"
#include "platform/core/Routine.h"
#include "shell/popups/PopupHelper.h"

namespace qm {

class GameObject;
class Sprite;

// A small picture on a chest page that keeps cycling through the things of one kind the chest
// can hold now: hero tokens, spices, amulet materials or figurines, from the same possible-drop
// lists the chest's prize draw uses. Each pass through a bag shows every possible item once, in
// random order, before any repeats; a figurine shows the mark of its hero's rarity.
class UI_IconDisplay : public Cloneable<UI_IconDisplay, PopupHelper> {
public:
    // Template values.
    Enums::ItemType DropType = Enums::ItemType::Token;
    bool isDark = false;
    bool firstsy = false;
    Handle<GameObject> commonNode, legendaryNode, epicNode, actualLegendaryNode;

    // A display of `type` under `object`, with its four rarity-mark templates.
    static UI_IconDisplay* Build(GameObject& object, Enums::ItemType type, bool dark);

    void Setup();
    Routine StartDisplay();

    // The marks made at set-up (Common, Rare, Epic, Legendary); empty before.
    std::vector<GameObject*> RarityMarks() const;
    Sprite* DisplaySprite() const { return sprite.Get(); }

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    // The next entry of the kind's bag, refilled from its source when empty; false when
    // there is nothing to show.
    bool NextSprite(std::string& name, int& tier);
    void Begin();

    Handle<Sprite> sprite;
    bool setup = false, running_ = false, started_ = false;
    std::vector<Enums::LevelDrop> tokenList, ingList;
    std::vector<int> figsList;
    Handle<GameObject> _commonNode, _rareNode, _epicNode, _legendaryNode;
};

}  // namespace qm
