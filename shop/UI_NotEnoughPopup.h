#pragma once
#include <vector>

#include "platform/core/Handle.h"
#include "shell/popups/PopupHelper.h"
#include "shop/NotEnoughItem.h"

namespace qm {

class GameObject;
class Label;

// The dialog's shortfall panel for missing light gold or spirit rain: a lead text and a list of
// ways to get more (pay the shortfall in gems, or go where the resource is earned). Rows are
// made on demand from the row template and kept for reuse; each list hides them all first.
class UI_NotEnoughPopup : public Cloneable<UI_NotEnoughPopup, PopupHelper> {
public:
    using NOT_ENOUGH = NotEnoughItem::NOT_ENOUGH;

    // The panel under `panel`: lead text, title, the rows' parent with its hidden row template,
    // and the close button.
    static void Build(GameObject& panel, UI_NotEnoughPopup& list);

    // Fills the list for a shortfall; gemCost is the gems that pay it, shown on the first row.
    void UpdateView(NOT_ENOUGH kind, int gemCost);
    void HideItems();
    void InitItem(NOT_ENOUGH kind, int row, int gemCost, int position);
    // Closes the dialog.
    void CloseClick();

    // The rows shown, top to bottom.
    std::vector<NotEnoughItem*> ShownItems() const;
    Label* FairyLabel() const { return fairyLabel.Get(); }
    Label* TitleLabel() const { return titleLabel.Get(); }

protected:
    void Start() override;

private:
    std::vector<Handle<NotEnoughItem>> items;
    Handle<GameObject> ITEM, ScrollView, closebtn;
    Handle<Label> fairyLabel, titleLabel;
};

}  // namespace qm
