/*
 * Turns a row id of the debug pay table into an offer, a value and a light or dark mode, then puts
 * that offer on show. Start loads the table and hands its rows to the table view; each row carries
 * a handle back to this popup. Dispatch is a pure mapping, and Run acts on its result: it switches
 * the mode, records the named calls of the offer's set-up and opens a screen, directly or from a
 * coroutine. Build creates the objects and fills the handles that Start and SetUp read, so it has
 * to come before them.
 */
#include "shell/debug/UI_DebugPayConfig.h"
#if QM_DEBUG_TOOLS
#include "platform/core/Log.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/BoxCollider2D.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/WrapContent.h"
#include "shell/debug/DeBugPayConfigItem.h"
#include "shell/debug/DebugPayConfigDB.h"
#include "shell/boot/GeneralManager.h"
#include "shell/popups/PopupLayout.h"
#include "framework/core/StandInCalls.h"
#include "shell/state/StateManager.h"
#include "shell/util/TableView.h"

namespace qm {

namespace {

// The row pitch of the list. The cell is built 6 units lower, at 58, which leaves a gap between
// rows.
constexpr int kCellHeight = 64;

void Record(const std::string& call) { StandInCalls::Record(call); }

GeneralManager* Manager() { return GeneralManager::Instance().Get(); }

// Without a general manager the choice is dropped silently.
void SetTimeGiftScreen(Enums::ScreenState screen) {
    if (GeneralManager* gm = Manager()) gm->timeGiftScreen = screen;
}

// Shared by the three offers that open through the TimeGiftPay screen.
void RestackLobbyButtons() {
    Record("Quillmoor_StoreGridWidget.UpdateCheckTimeGiftPayButton");
    Record("Quillmoor_StoreGridWidget.reflashWidget");
}

}  // namespace

// The ranges follow on from 0 to 61 without gaps. Packs, steps and tabs count from 1, but the
// growth fund's value counts from 0. Id 27 gives GoldGift with 27 - 25 + 1 = 3 in light mode; an
// id outside the ranges gives the default action, None with the mode unchanged, for which Run does
// nothing.
UI_DebugPayConfig::Action UI_DebugPayConfig::Dispatch(int id) {
    if (id >= 0 && id <= 24) return {Offer::EvoGift, id + 1, Mode::Light};
    if (id >= 25 && id <= 28) return {Offer::GoldGift, id - 25 + 1, Mode::Light};
    // Two ids share a tab: 29 and 30 give tab 1, 33 and 34 give tab 3.
    if (id >= 29 && id <= 34) return {Offer::KeyStore, (id - 29) / 2 + 1, Mode::Light};
    if (id >= 35 && id <= 37) return {Offer::SpiritRainGift, id - 34, Mode::Light};
    // Ids 38 and 39 give 0, 40 and 41 give 1, both in light mode; 42 and 43 give 2 in dark mode.
    if (id >= 38 && id <= 43) return {Offer::GrowthFund, (id - 38) / 2, id <= 41 ? Mode::Light : Mode::Dark};
    // Six ids share a tab here: 44 to 49 give tab 1, and 61 gives 17 / 6 + 1 = 3.
    if (id >= 44 && id <= 61) return {Offer::KeyStore, (id - 44) / 6 + 1, Mode::Dark};
    return {};
}

// The argument means light while DarkMode() means dark, so equal values mean the wrong mode is on.
// With true and dark mode on, this calls ToggleDarkMode(false); with true and light mode on,
// nothing happens.
void UI_DebugPayConfig::SetIsDark(bool state) {
    // state true asks for the light mode.
    if (state == StateManager::DarkMode()) StateManager::ToggleDarkMode(!state);
}

void UI_DebugPayConfig::Start() {
    // The table has to be loaded before SetUp reads its rows.
    DebugPayConfigDB::Init();
    // The callback keeps a handle instead of this, so a press after the popup is gone does
    // nothing.
    Handle<UI_DebugPayConfig> self = GetHandle<UI_DebugPayConfig>();
    if (closeBtn) RegisterButton(closeBtn.Get(), [self] {
        if (UI_DebugPayConfig* p = self.Get()) p->OnClose();
    }, true);
    SetUp();
}

// Rebuilds both lists from the table, so a repeated call does not double the rows. The view gets
// its own shared list of type-erased copies, which stays valid when OnClose clears _pageData.
void UI_DebugPayConfig::SetUp() {
    _pageData.clear();
    auto items = std::make_shared<std::vector<std::any>>();
    for (const DebugPayConfigData& row : DebugPayConfigDB::GetList()) {
        PayConfigItemData d{row.id, row.productId, row.name, GetHandle<UI_DebugPayConfig>()};
        _pageData.push_back(d);
        items->push_back(d);
    }
    if (TableView* view = _tableView.Get()) view->SetData(items);
}

void UI_DebugPayConfig::OnClose() {
    _pageData.clear();
    Destroy(&gameObject());
}

void UI_DebugPayConfig::Run(const Action& a) {
    if (a.mode != Mode::Unchanged) SetIsDark(a.mode == Mode::Light);
    switch (a.offer) {
        case Offer::EvoGift:
            Record("Quillmoor_EvoGradePayDB.DealNewPop");
            Record("Quillmoor_EvoGradePayOutTime.DeBugDealStartShow " + std::to_string(a.value));
            if (GeneralManager* gm = Manager()) gm->evoGrade_heroIndex = -1;
            RestackLobbyButtons();
            // The offer screen is stored before the delayed move to TimeGiftPay, so the choice is
            // already in place when that screen opens. The other two timed gifts keep the same
            // order.
            SetTimeGiftScreen(Enums::ScreenState::EvoGradePay);
            StartCoroutine(StrongShowStorePayPop(Enums::ScreenState::TimeGiftPay, {}));
            break;
        // Id 27 arrives with value 3: the log shows index 2, packs 1 and 2 are recorded as bought
        // and pack 3 as not bought.
        case Offer::GoldGift: {
            Record("Quillmoor_GoldGradePayDB.DealNewPop");
            Record("Quillmoor_GoldGradePayOutTime.DealStartShow");
            Log::Info("index = " + std::to_string(a.value - 1));
            // Packs 1 to k - 1 bought, pack k not.
            for (int pack = 1; pack <= a.value; ++pack)
                Record("Quillmoor_GoldGradePayDB.SetSimpleStateGoldGrade " + std::to_string(pack) +
                       (pack < a.value ? " bought" : " not bought"));
            RestackLobbyButtons();
            SetTimeGiftScreen(Enums::ScreenState::GoldGradePay);
            StartCoroutine(StrongShowStorePayPop(Enums::ScreenState::TimeGiftPay, {}));
            break;
        }
        case Offer::SpiritRainGift:
            Record("Quillmoor_SpriterRainPayDB.DealNewPop");
            Record("Quillmoor_SpriterRainPayDB.StartShow " + std::to_string(a.value));
            Record("Quillmoor_SpriterRainPayOutTime.calculateTime");
            RestackLobbyButtons();
            SetTimeGiftScreen(Enums::ScreenState::SpriterRainPay);
            StartCoroutine(StrongShowStorePayPop(Enums::ScreenState::TimeGiftPay, {}));
            break;
        case Offer::KeyStore:
            // Opened as its lobby button opens it, then switched to the tab.
            Record("Quillmoor_LeftStoreGridWidget.KeyStoreGiftClicked");
            StateManager::GoTo(Enums::ScreenState::KeyStorePay);
            // GoTo comes first because the coroutine waits for the screen that it opens.
            StartCoroutine(SwitchKeyStoreTab(a.value));
            break;
        case Offer::GrowthFund:
            Log::Info(std::string("DEBUG PAY CONFIG: dark mode ") + (StateManager::DarkMode() ? "on" : "off"));
            Record("Quillmoor_LeftStoreGridWidget.GrowthFundClicked " + std::to_string(a.value));
            // The value, 0 to 2, travels with the state change as its argument.
            StateManager::GoTo(Enums::ScreenState::GrowthFund, a.value);
            break;
        case Offer::None:
            break;
    }
}

Routine UI_DebugPayConfig::SwitchKeyStoreTab(int tab) {
    // The key store opens through the popup manager; its screen sets itself up on its first
    // frame, so the tab is switched once it is there (or given up after half a second).
    const auto shown = [] { return KeyStoreShown && KeyStoreShown(); };
    // Waits at most 60 frames. An unset KeyStoreShown counts as not shown, so the wait then runs
    // its full length and ends in the warning.
    for (int frame = 0; frame < 60 && !shown(); ++frame) co_await Wait::NextFrame();
    // One more frame lets the screen finish its own set-up before the tab changes. The check below
    // is repeated because the screen may have closed meanwhile.
    co_await Wait::NextFrame();
    if (shown() && SelectKeyStoreTab) SelectKeyStoreTab(tab);
    else Log::Warning("DEBUG PAY CONFIG: NO KEY STORE SCREEN FOR TAB " + std::to_string(tab));
}

// The screen and its argument are taken by value, so they live in the coroutine across the wait.
Routine UI_DebugPayConfig::StrongShowStorePayPop(Enums::ScreenState strongScreen, std::any pass) {
    co_await Wait::Seconds(0.5f);
    StateManager::GoTo(strongScreen, pass);
}

// Lays out the window, a clipped scrolling list, one cell that serves as the row template, and the
// close button, then wires them together through handles.
void UI_DebugPayConfig::Build(GameObject& root, UI_DebugPayConfig& popup) {
    PopupLayout::AddPanel(root, 60);
    GameObject* window = PopupLayout::AddWindow(root, "Pay config", {0, 0, 0}, 660, 1100, 0);
    GameObject* list = GameObject::Create("List", window).Get();
    list->transform().SetLocalPosition({0, 10, 0});
    auto* panel = list->AddComponent<Panel>();
    panel->SetClipping(Panel::Clipping::SoftClip);
    panel->SetBaseClipRegion({0, 0, 600, 880});
    // One above the popup's own panel at 60, so that the rows draw over the window.
    panel->SetDepth(61);
    auto* scroll = list->AddComponent<ScrollView>();
    scroll->movement = ScrollView::Movement::Vertical;
    GameObject* wrapObject = GameObject::Create("Wrap", list).Get();
    auto* wrap = wrapObject->AddComponent<WrapContent>();
    wrap->itemSize = kCellHeight;

    GameObject* cell = GameObject::Create("Cell", window).Get();
    cell->AddComponent<Widget>()->SetDimensions(580, kCellHeight - 6);
    PopupLayout::AddSprite(*cell, "Row_white", 580, kCellHeight - 6, 2, {0.9f, 0.86f, 0.76f, 1});
    // Lets a drag that begins on a row scroll the list.
    cell->AddComponent<DragScrollView>();
    auto* item = cell->AddComponent<DeBugPayConfigItem>();
    Label* label = PopupLayout::AddLabel(*cell, "Label", "", 26, {0, 0, 0}, 560, 3, PopupLayout::kInk);
    // A long name shrinks to fit one line of 560 by 40 instead of wrapping into the next row.
    label->SetOverflow(Label::Overflow::ShrinkContent);
    label->SetMaxLineCount(1);
    label->SetDimensions(560, 40);
    item->ClickBtn = cell->GetHandle();
    item->label = label->GetHandle<Label>();
    // The template itself stays hidden; the table view gets it as its cell below.
    cell->SetActive(false);

    auto* view = list->AddComponent<TableView>();
    view->_tableViewCell = cell->GetHandle();
    view->_wrapContent = wrap->GetHandle<WrapContent>();
    view->_scrollView = scroll->GetHandle<ScrollView>();
    popup._tableView = view->GetHandle<TableView>();
    popup.closeBtn =
        PopupLayout::AddButton(*window, "Close", "Close", {0, -490, 0}, 240, 80, "red", 5)->GetHandle();
}

}  // namespace qm
#endif
