#pragma once
#include <functional>
#include <string>
#include <vector>

#include "heroes/bonds/Quillmoor_FetterData.h"
#include "platform/core/Handle.h"

namespace qm {

class GameObject;
class Label;
class ScrollView;
class UI_FetterItemForHero;

// What a bond's row in the list and the bond's header in its detail share: the title, the
// "unlocked (U/N)" count of the bond's heroes, and the row of hero icons (68 units apart,
// scrolling sideways only with more than three heroes).
class FetterHeroRow {
public:
    static constexpr int kOffsetX = 68;
    static constexpr int kScrollFrom = 4;  // heroes from which the hero row scrolls

    // The widgets of one such row, made by Build.
    struct Parts {
        std::vector<Handle<Label>> titleLabels, unLockLabels;
        Handle<UI_FetterItemForHero> heroItem;
        Handle<ScrollView> scrollView;
        Handle<GameObject> heroItemParent;
    };
    // The title at (titleX, y), the count right-aligned to the row's right edge at x right,
    // and the hero row centred below them.
    static Parts Build(GameObject& parent, float titleX, float right, float y, float heroY, int width, int depth);

    // "[E3E3E3]" + unLock + "(" + red or grey + U + "[E3E3E3]/" + N + ")", over the heroes of
    // the bond's first level (U of them unlocked, N in all).
    static std::string UnlockText(const std::vector<Quillmoor_FetterData>& levels);
    static int HeroCount(const std::vector<Quillmoor_FetterData>& levels);

    // Draws title, count and icons; each icon set up is handed to after (may be empty).
    static void Draw(Parts& parts, int fetterIndex, const std::vector<Quillmoor_FetterData>& levels,
                     std::vector<Handle<UI_FetterItemForHero>>& pool, bool clickable, bool touchArea,
                     const std::function<void(UI_FetterItemForHero&)>& after);
};

}  // namespace qm
