/*
 * Builds a bond's header and, at Start, fills it with the rows of the bond chosen in the open
 * list, leaving the drawing to the FetterHeroRow code that the list cells also use.
 */
#include "heroes/bonds/UI_FetterFaderItem.h"

#include "heroes/bonds/Quillmoor_FetterDB.h"
#include "heroes/bonds/UI_FetterItemForHero.h"
#include "heroes/bonds/UI_FetterPopup.h"
#include "platform/core/GameObject.h"

namespace qm {

UI_FetterFaderItem* UI_FetterFaderItem::Build(GameObject& parent, Vec3 pos, int depth) {
    GameObject* root = GameObject::Create("FetterFaderItem", &parent).Get();
    root->transform().SetLocalPosition(pos);
    auto* header = root->AddComponent<UI_FetterFaderItem>();
    header->row = FetterHeroRow::Build(*root, -270, 270, 70, -20, 540, depth);
    return header;
}

void UI_FetterFaderItem::Start() {
    if (!UI_FetterPopup::_instance) return;
    _fetterIndex = UI_FetterPopup::NowFetterIndex();
    _fetterDatas = Quillmoor_FetterDB::GetInstance().GetSimpleFetter(_fetterIndex);
    _heroItemCount = FetterHeroRow::HeroCount(_fetterDatas);
    // An id without rows in the table leaves the header undrawn, since Draw works from those rows.
    if (_fetterDatas.empty()) return;
    _clicked = false;
    FetterHeroRow::Draw(row, _fetterIndex, _fetterDatas, _heroItemDatas, true, true, {});
}

}  // namespace qm
