#pragma once
#include <string>

#include "platform/core/Handle.h"
#include "platform/core/Routine.h"
#include "shell/popups/PopupHelper.h"
#include "shop/UI_ShopPopup.h"

namespace qm {

class GameObject;

// The store: a shop tab (the shop page) and a chests tab (the chests page), each a child
// object created the first time its tab is shown, under a tab bar with a pin per tab. It keeps
// the screen states Shop and Chests in step with the tab shown, by plain writes that raise
// nothing, so each page sets itself up in its own mode on its first frame. Leaving either
// state (back to the lobby or the level details) closes the whole store.
class UI_NewStore : public PopupHelper {
public:
    // The template "NewStore": the tab bar with its buttons and pins; the pages come later.
    static void Build(GameObject& root, UI_NewStore& store);

    // The open store; null when none is open.
    static Handle<UI_NewStore> instance();

    // Shows a tab and centres its page `index` (-1: no centring).
    void GoToShop(int index);
    void GoToShop(UI_ShopPopup::ShopPages page) { GoToShop(static_cast<int>(page)); }
    void GoToChest(int index);
    // Centres a page of the tab; an index outside the tab's pages is ignored.
    void GoToShopPage(int index);
    void GoToChestPage(int index);
    // A tap on a tab button, told apart by the object's name; ignored within 0.2 s of the last.
    void SwitchClick(GameObject* button);
    void SetBtnActive(bool state);
    void SetWeight();
    void ToggleShopNotification(bool on);
    void ToggleChestNotification(bool on);
    bool IsShop() const { return isShop; }
    // Closes the store (a page's screen state was left).
    void OnLaunchPopup(bool on);
    // The back operation of the whole store.
    void OnBackButton();

    // The page last centred on the shop tab (None before any).
    UI_ShopPopup::ShopPages ShownPage() const { return shownPage_; }
    int ShownChest() const { return shownChest_; }
    GameObject* ShopTab() const { return ShopPopup.Get(); }
    GameObject* ChestsTab() const { return ChestsPopup.Get(); }
    GameObject* ShopButton() const { return shopBtn.Get(); }
    GameObject* ChestButton() const { return chestBtn.Get(); }

    // The first page intro has slid the back button in.
    bool isFirst = false;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    Routine ClearClicked();
    void Subscribe(bool add);
    void OnStateLaunch(bool on);
    GameObject* EnsurePage(bool shop);

    Handle<GameObject> ShopPopup, ChestsPopup, shopBtn, chestBtn;
    Handle<GameObject> ShopCheckButton, ChestCheckButton, ShopUnCheckButton, ChestUnCheckButton, ButtonsBG;
    Handle<GameObject> ShopNotificationPin, ChestNotificationPin;
    bool isShop = false, _clicked = false, subscribed_ = false, closing_ = false;
    UI_ShopPopup::ShopPages shownPage_ = UI_ShopPopup::ShopPages::None;
    int shownChest_ = -1;
};

}  // namespace qm
