#pragma once
#include <memory>
#include <string>
#include <vector>

#include "data/LevelData.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Handle.h"
#include "platform/core/Vec.h"

namespace qm {

class Label;
class Sprite;
class Widget;

// One entry of the arena lobby's floor strip. Its set-up also marks the floor record that the
// rest of the arena reads: the floor's position, its completion state and the boss mark (the
// last floor of the arena is the boss floor, whatever the table says).
//
// The look follows the state: a completed floor is green with a checkmark and a dimmed drop,
// the current one pulses between BgColors[1] and [2], a locked one is grey; the boss entry is
// wider (132 pixels) in BgColors[4]. The key cost is one key icon per key, 30 pixels apart;
// on the current floor, while the keys do not cover it, the keys the player lacks are red.
class UI_ArenaItem : public Behaviour {
public:
    static constexpr int kBossWidth = 132;
    static constexpr int kKeyGap = 30;
    // The floor label's colours on the boss entry and on a completed floor.
    static constexpr Color kBossLabelColor{0.9f, 0.75f, 1, 1};
    static constexpr Color kCompletedLabelColor{0.3372549f, 0.54509807f, 0.3137255f, 1};

    std::shared_ptr<LevelData> FloorData;
    Handle<Sprite> ItemSprite;
    // The key icon; copies of it show a cost above one key.
    Handle<Sprite> KeySprite;
    // Every key icon shown, KeySprite first.
    std::vector<Handle<Sprite>> KeySprites;
    Handle<Label> FloorLabel;
    Handle<Sprite> Background;
    Handle<GameObject> Checkmark;
    Handle<Widget> CostFader;
    // [0] completed, [1] and [2] the two ends of the current floor's pulse, [3] locked, [4] boss.
    std::vector<Color> BgColors;

    void Init(std::shared_ptr<LevelData> data, int index, bool isboss);
    // "skull_chest_final" for a chest on the boss floor, "skull_chest" for another chest
    // floor, "gift_icon_arena" for every other floor.
    static std::string GetDropName(const LevelData& data);

    // One entry under parent.
    static UI_ArenaItem* Build(GameObject& parent, const std::string& name);

private:
    void ShowKeys(const LevelData& d);
};

}  // namespace qm
