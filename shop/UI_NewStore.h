#pragma once
#include "platform/core/Handle.h"
#include "shell/popups/UI_PlaceholderPopup.h"
#include "shop/UI_ShopPopup.h"

namespace qm {

// The store wrapper (shop and chest tabs). Until the shop tab is built it is a placeholder
// that registers itself while it is open and carries one row of the gem page: a button per
// gem pack ("GemPacks/PackN", its gem amount as caption) that buys the pack through the
// dialog's real-money purchase.
class UI_NewStore : public UI_PlaceholderPopup {
public:
    // The placeholder with its gem-pack row, laid out into a template root.
    static void Build(GameObject& root, UI_NewStore& store);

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
    void Start() override;
    void OnDestroy() override;

private:
    UI_ShopPopup::ShopPages shownPage_ = UI_ShopPopup::ShopPages::None;
    int shownChest_ = -1;
};

}  // namespace qm
