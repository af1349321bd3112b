#pragma once
#include "platform/core/Handle.h"
#include "shell/popups/UI_PlaceholderPopup.h"
#include "shop/UI_ShopPopup.h"

namespace qm {

// The store wrapper (shop and chest tabs). Until the shop is built it is a placeholder that
// registers itself while it is open.
class UI_NewStore : public UI_PlaceholderPopup {
public:
    // The open store; null when none is open.
    static Handle<UI_NewStore> instance();

    // Switches to the shop tab on the given page (the page is remembered until the shop exists).
    void GoToShop(UI_ShopPopup::ShopPages page);
    UI_ShopPopup::ShopPages ShownPage() const { return shownPage_; }
    // Switches to the chests tab on chest page `page` (remembered until the chests exist).
    void GoToChest(int page) { shownChest_ = page; }
    int ShownChest() const { return shownChest_; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    UI_ShopPopup::ShopPages shownPage_ = UI_ShopPopup::ShopPages::None;
    int shownChest_ = -1;
};

}  // namespace qm
