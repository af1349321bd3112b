#pragma once
#include <memory>
#include <string>

#include "data/LevelData.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Handle.h"

namespace qm {

class Label;
class Sprite;

// One entry of the arena lobby's floor strip. Its set-up also marks the floor record that the
// rest of the arena reads: the floor's position, its completion state and the boss mark (the
// last floor of the arena is the boss floor, whatever the table says).
class UI_ArenaItem : public Behaviour {
public:
    std::shared_ptr<LevelData> FloorData;
    Handle<Sprite> ItemSprite;
    Handle<Sprite> Background;
    Handle<Label> FloorLabel;
    Handle<Label> KeysLabel;
    Handle<GameObject> Checkmark;

    void Init(std::shared_ptr<LevelData> data, int index, bool isboss);
    // "skull_chest_final" for a chest on the boss floor, "skull_chest" for another chest
    // floor, "gift_icon_arena" for every other floor.
    static std::string GetDropName(const LevelData& data);

    // One entry under parent.
    static UI_ArenaItem* Build(GameObject& parent, const std::string& name);
};

}  // namespace qm
