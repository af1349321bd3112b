#pragma once
#include <functional>
#include <string>
#include <vector>

#include "data/Enums.h"
#include "platform/core/Handle.h"

namespace qm {

class Label;
class Sprite;

// How a reward of the battle pass and of the purchase sheet is drawn by its item type: which
// of the three icon slots shows it, under which sprite name, the amount as "x" and the
// number, and the name the sheet writes beside it. A type without a rule draws nothing and
// leaves the amount as it was.
class PassPayRewardDrawing {
public:
    struct Slots {
        Handle<Sprite> icon, other, random;
        Handle<Label> amount, name;  // name: only the sheet has one
    };
    // Reads the reward's fields in the order asked (an empty answer: nothing to draw).
    using Fields = std::function<std::vector<int>(const std::vector<Enums::MatchDBItemPro>&)>;
    struct Scales {
        float random, other, icon;
    };
    // The rows' scales and the sheet's.
    static constexpr Scales kRowScales{1.0f, 1.2f, 1.1f};
    static constexpr Scales kSheetScales{1.3f, 1.5f, 1.4f};

    // The three icon objects are hidden, then the type's rule draws one. True when a rule
    // drew the reward.
    static bool Draw(const Slots& slots, const Fields& fields, const Scales& scales);
    // The sprite a reward of that type shows, and the name key the sheet looks up ("" when
    // the type has no rule). Exposed for tests of the table of rules.
    struct Look {
        enum class Slot { None, Icon, Other, Random } slot = Slot::None;
        std::string sprite;
        std::string nameKey;   // looked up in the localisation; empty: the fixed text below
        std::string nameText;  // used as it stands ("EVO")
    };
    static Look LookOf(Enums::ItemType type, int bindID, bool isDark);
};

}  // namespace qm
