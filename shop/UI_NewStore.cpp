#include "shop/UI_NewStore.h"

#include <functional>

#include "lobby/UI_MainScreen.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/SceneManager.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Widget.h"
#include "profile/UserProfile.h"
#include "shell/boot/GeneralManager.h"
#include "shell/popups/PopupLayout.h"
#include "shell/state/Events.h"
#include "shell/state/StateManager.h"
#include "shell/text/LanguageManager.h"
#include "shell/util/ScreenX.h"
#include "shop/UI_ChestPopup.h"

namespace qm {

namespace {

Handle<UI_NewStore>& Current() {
    static Handle<UI_NewStore> h;
    return h;
}

constexpr int kLobbyBuildIndex = 1;
constexpr int kShopPages = 4;    // Market, BuyCoins, BuyGems, BuyBundles
constexpr int kChestPages = 3;   // GoldenChest, GemChest, GemSuperChest
// The tab bar stands at the screen's foot where the lobby's bottom bar stands, whatever the
// screen's height: the light/dark switch, which slides in at the bottom-right corner over the
// bar's right end, then floats above the bar (its faces' lower rim is 135 units above the
// bottom edge, the bar's top 115) instead of covering the top of its end.
Vec3 TabBarPosition() { return {0, -static_cast<float>((ScreenX::Height() - 130) / 2), 0}; }

// A tab: the selected picture (does nothing when tapped) and the unselected one (the tappable).
void AddTab(GameObject& bar, const std::string& name, const std::string& caption, float x) {
    GameObject& tab = *GameObject::Create(name, &bar).Get();
    tab.transform().SetLocalPosition({x, 0, 0});
    PopupLayout::AddButton(tab, "Check", caption, {0, 0, 0}, 240, 80, "green", 72);
    PopupLayout::AddButton(tab, "UnCheck", caption, {0, 0, 0}, 240, 80, "blue", 72);
    Sprite* pin = PopupLayout::AddSpriteChild(tab, "NotificationPin", "notification", {104, 30, 0}, 30, 30, 76);
    pin->SetAtlas("HeroesAtlas");
    pin->gameObject().SetActive(false);
}

void ResizeBy(GameObject* object, int narrower) {
    if (!object) return;
    if (Widget* w = object->GetComponent<Widget>()) w->SetWidth(w->Width() - narrower);
}

}  // namespace

Handle<UI_NewStore> UI_NewStore::instance() { return Current(); }

void UI_NewStore::Build(GameObject& root, UI_NewStore& store) {
    PopupLayout::AddPanel(root, 70);
    GameObject& bar = *GameObject::Create("Tabs", &root).Get();
    bar.transform().SetLocalPosition(TabBarPosition());
    store.ButtonsBG = PopupLayout::AddSpriteChild(bar, "ButtonsBG", "HeroBoxSquare", {0, 0, 0}, 540, 100, 70)
                          ->gameObject()
                          .GetHandle();
    AddTab(bar, "shopBtn", LanguageManager::Get("lobby_btn_shop"), -130);
    AddTab(bar, "chestBtn", LanguageManager::Get("lobby_btn_chests"), 130);
    GameObject* shop = bar.FindChild("shopBtn");
    GameObject* chest = bar.FindChild("chestBtn");
    store.shopBtn = shop->GetHandle();
    store.chestBtn = chest->GetHandle();
    store.ShopCheckButton = shop->FindChild("Check")->GetHandle();
    store.ShopUnCheckButton = shop->FindChild("UnCheck")->GetHandle();
    store.ShopNotificationPin = shop->FindChild("NotificationPin")->GetHandle();
    store.ChestCheckButton = chest->FindChild("Check")->GetHandle();
    store.ChestUnCheckButton = chest->FindChild("UnCheck")->GetHandle();
    store.ChestNotificationPin = chest->FindChild("NotificationPin")->GetHandle();
}

void UI_NewStore::Awake() {
    Current() = GetHandle<UI_NewStore>();
    // A re-issued shop order is delivered once when the store opens: the purchase flow's
    // success reaches the dialog, which grants it and confirms the order after the grant.
    if (GeneralManager::isPayOutReward && GeneralManager::payoutRewardCallBackForShop) {
        std::function<void()> deliver = std::move(GeneralManager::payoutRewardCallBackForShop);
        GeneralManager::payoutRewardCallBackForShop = nullptr;
        deliver();
    }
}

void UI_NewStore::Start() {
    InitPopup(Pivot::Center, false);
    // The screen's height is final once the scene runs.
    if (GameObject* bar = gameObject().FindChild("Tabs")) bar->transform().SetLocalPosition(TabBarPosition());
    Handle<UI_NewStore> self = GetHandle<UI_NewStore>();
    RegisterButton(ShopUnCheckButton.Get(), [self] {
        if (UI_NewStore* s = self.Get()) s->SwitchClick(s->shopBtn.Get());
    }, true);
    RegisterButton(ChestUnCheckButton.Get(), [self] {
        if (UI_NewStore* s = self.Get()) s->SwitchClick(s->chestBtn.Get());
    }, true);
    // The selected tab only animates.
    RegisterButton(ShopCheckButton.Get(), [] {}, true);
    RegisterButton(ChestCheckButton.Get(), [] {}, true);
    SetWeight();
    SetBtnActive(true);
    Subscribe(true);
    // An opener may already have shown a tab; otherwise the store opens on the shop tab.
    if (!ShopPopup && !ChestsPopup) GoToShop(0);
    if (UI_MainScreen* lobby = UI_MainScreen::Instance().Get()) lobby->CheckForShopAndChest();
    // Chests opened in this store draw from the current possible drops.
    UserProfile::SetupPossibleDrops();
}

void UI_NewStore::OnDestroy() {
    Subscribe(false);
    if (Current().Get() == this) Current() = Handle<UI_NewStore>();
}

void UI_NewStore::Subscribe(bool add) {
    Events* hub = Events::Instance().Get();
    if (!hub || subscribed_ == add) return;
    if (add) {
        hub->UI_On_Shop.Add(this, &UI_NewStore::OnStateLaunch);
        hub->UI_On_Chests.Add(this, &UI_NewStore::OnStateLaunch);
    } else {
        hub->UI_On_Shop.Remove(this, &UI_NewStore::OnStateLaunch);
        hub->UI_On_Chests.Remove(this, &UI_NewStore::OnStateLaunch);
    }
    subscribed_ = add;
}

// The shown page's leave notice: whichever tab is shown, its state was left and the store goes.
void UI_NewStore::OnStateLaunch(bool on) {
    if (!on) OnLaunchPopup(on);
}

void UI_NewStore::SetWeight() {
    if (!UserProfile::IsDarkModeUnlocked() || SceneManager::ActiveSceneIndex() != kLobbyBuildIndex) return;
    ResizeBy(ButtonsBG.Get(), 45);
    for (const Handle<GameObject>& picture : {ShopCheckButton, ShopUnCheckButton, ChestCheckButton, ChestUnCheckButton})
        if (GameObject* button = picture.Get()) {
            ResizeBy(button, 18);
            if (GameObject* face = button->FindChild("Face")) ResizeBy(face, 18);
            if (GameObject* shadow = button->FindChild("Shadow")) ResizeBy(shadow, 18);
        }
    if (GameObject* b = shopBtn.Get()) b->transform().SetLocalPosition(b->transform().LocalPosition() + Vec3{-15, 0, 0});
    if (GameObject* b = chestBtn.Get()) b->transform().SetLocalPosition(b->transform().LocalPosition() + Vec3{-65, 0, 0});
}

void UI_NewStore::SetBtnActive(bool state) {
    if (GameObject* o = ShopCheckButton.Get()) o->SetActive(state);
    if (GameObject* o = ShopUnCheckButton.Get()) o->SetActive(!state);
    if (GameObject* o = ChestCheckButton.Get()) o->SetActive(!state);
    if (GameObject* o = ChestUnCheckButton.Get()) o->SetActive(state);
}

// A page is created the first time its tab is shown; it sets itself up on its next frame,
// when the screen state already names its tab.
GameObject* UI_NewStore::EnsurePage(bool shop) {
    Handle<GameObject>& slot = shop ? ShopPopup : ChestsPopup;
    if (GameObject* page = slot.Get()) return page;
    GameObject* page = GameObject::Create(shop ? "ShopPopup" : "ChestsPopup", &gameObject()).Get();
    if (shop) UI_ShopPopup::Build(*page, *page->AddComponent<UI_ShopPopup>());
    else UI_ChestPopup::Build(*page, *page->AddComponent<UI_ChestPopup>());
    slot = page->GetHandle();
    return page;
}

void UI_NewStore::GoToShop(int index) {
    isShop = true;
    EnsurePage(true)->SetActive(true);
    if (GameObject* chests = ChestsPopup.Get()) chests->SetActive(false);
    SetBtnActive(true);
    StateManager::SetScreenState(Enums::ScreenState::Shop);
    GoToShopPage(index);
}

void UI_NewStore::GoToChest(int index) {
    isShop = false;
    if (GameObject* shop = ShopPopup.Get()) shop->SetActive(false);
    EnsurePage(false)->SetActive(true);
    SetBtnActive(false);
    StateManager::SetScreenState(Enums::ScreenState::Chests);
    GoToChestPage(index);
}

void UI_NewStore::GoToShopPage(int index) {
    if (index < 0 || index >= kShopPages) return;
    shownPage_ = static_cast<UI_ShopPopup::ShopPages>(index);
    if (auto* page = ShopPopup.Get() ? ShopPopup.Get()->GetComponent<UI_ShopPopup>() : nullptr) page->CenterOn(shownPage_);
}

void UI_NewStore::GoToChestPage(int index) {
    if (index < 0 || index >= kChestPages) return;
    shownChest_ = index;
    if (auto* page = ChestsPopup.Get() ? ChestsPopup.Get()->GetComponent<UI_ChestPopup>() : nullptr)
        page->CenterOn(index);
}

void UI_NewStore::SwitchClick(GameObject* button) {
    if (_clicked || !button) return;
    _clicked = true;
    StartCoroutine(ClearClicked());
    if (GameObject* shop = shopBtn.Get(); shop && button->Name() == shop->Name()) GoToShop(-1);
    else if (GameObject* chest = chestBtn.Get(); chest && button->Name() == chest->Name()) GoToChest(-1);
    if (Events* hub = Events::Instance().Get()) hub->UI_CHANGE_MODE_On_DarkMode(StateManager::DarkMode());
}

Routine UI_NewStore::ClearClicked() {
    co_await Wait::Seconds(0.2f);
    _clicked = false;
}

void UI_NewStore::ToggleShopNotification(bool on) {
    if (GameObject* pin = ShopNotificationPin.Get()) pin->SetActive(on);
}

void UI_NewStore::ToggleChestNotification(bool on) {
    if (GameObject* pin = ChestNotificationPin.Get()) pin->SetActive(on);
}

void UI_NewStore::OnLaunchPopup(bool) {
    if (closing_) return;
    closing_ = true;
    QuitPopup(true);
}

void UI_NewStore::OnBackButton() {
    // The first back that applies leaves the state (and so closes the store); the second
    // finds the state changed and does nothing.
    if (GameObject* shop = ShopPopup.Get())
        if (auto* page = shop->GetComponent<UI_ShopPopup>()) page->OnBackButton();
    if (GameObject* chests = ChestsPopup.Get())
        if (auto* page = chests->GetComponent<UI_ChestPopup>()) page->Back();
}

}  // namespace qm
