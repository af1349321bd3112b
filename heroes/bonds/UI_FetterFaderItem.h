#pragma once
#include <vector>

#include "heroes/bonds/FetterHeroRow.h"
#include "heroes/bonds/Quillmoor_FetterData.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Handle.h"
#include "platform/core/Vec.h"

namespace qm {

class UI_FetterItemForHero;

// The bond's header in its detail: drawn like the bond's row in the list (title, unlocked
// count, heroes), but here each hero opens its own details.
class UI_FetterFaderItem : public Behaviour {
public:
    static constexpr int _offsetX = FetterHeroRow::kOffsetX;

    static UI_FetterFaderItem* Build(GameObject& parent, Vec3 pos, int depth);

    FetterHeroRow::Parts row;
    int _fetterIndex = 0;
    bool _clicked = false;
    int _heroItemCount = 0;
    std::vector<Quillmoor_FetterData> _fetterDatas;
    std::vector<Handle<UI_FetterItemForHero>> _heroItemDatas;

protected:
    void Start() override;
};

}  // namespace qm
