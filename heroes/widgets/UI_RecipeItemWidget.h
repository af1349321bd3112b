#pragma once
#include <vector>

#include "heroes/widgets/ItemHelper.h"

namespace qm {

class GameObject;

// A material or gemstone icon with the owned count against the count needed: red while
// short, green once held, with a checkmark and full opacity when held (half while short);
// in a dialog, the missing count alone ("3x"). With allowClick a tap opens the item finder.
class UI_RecipeItemWidget : public ItemHelper {
public:
    static UI_RecipeItemWidget* Build(GameObject& parent, const std::string& name, Vec3 pos, int depth);

    Handle<Sprite> IconSprite, Checkmark;
    std::vector<Handle<Label>> IconCountLabel;
    bool allowClick = true;

    void UpdateRecipeItem(Enums::LevelDrop item, int count, int total);
    void InitConfirmationSpice(Enums::LevelDrop item, int count);

    static std::string CountText(int count, int total);
};

}  // namespace qm
