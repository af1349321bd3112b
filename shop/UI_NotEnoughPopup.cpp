/*
 * Fills the panel a player sees when a purchase falls short of gold or spirit rain. Build makes
 * the labels, the clipped list and one hidden row template; UpdateView then hides the old rows,
 * sets the texts and asks InitItem for one row after another. InitItem reuses the row stored under
 * that index or copies the template, so Build must have run before the first UpdateView. Closing
 * goes through UI_ConfirmationPopup, not through this panel.
 */
#include "shop/UI_NotEnoughPopup.h"

#include <string>

#include "platform/core/GameObject.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "platform/ui/ScrollView.h"
#include "profile/UserProfile.h"
#include "shell/popups/PopupLayout.h"
#include "shell/text/LanguageManager.h"
#include "shop/UI_ConfirmationPopup.h"

namespace qm {

namespace {

// The text with "{0}" replaced by `value`.
std::string Formatted(std::string text, const std::string& value) {
    // Only the first placeholder is replaced, and a text without one comes back unchanged: "Visit
    // {0}" with "Gold" gives "Visit Gold".
    const std::size_t at = text.find("{0}");
    if (at != std::string::npos) text.replace(at, 3, value);
    return text;
}

constexpr int kScrollingRows = 5;

}  // namespace

void UI_NotEnoughPopup::Build(GameObject& panel, UI_NotEnoughPopup& list) {
    list.titleLabel = PopupLayout::AddLabel(panel, "TitleLabel", "", 30, {0, 202, 0}, 480, 4, Color::White())->GetHandle<Label>();
    list.fairyLabel = PopupLayout::AddLabel(panel, "FairyLabel", "", 22, {0, 132, 0}, 520, 4, PopupLayout::kInk)->GetHandle<Label>();
    GameObject& rows = *GameObject::Create("ScrollView", &panel).Get();
    rows.transform().SetLocalPosition({0, 80, 0});
    Panel* clip = PopupLayout::AddPanel(rows, 210);
    clip->SetClipping(Panel::Clipping::ConstrainButDontClip);
    clip->SetBaseClipRegion({0, -70, 520, 190});  // five rows
    // The class has a member named ScrollView, which hides the type of that name here, so the type
    // needs its qm:: prefix.
    auto* scroll = rows.AddComponent<qm::ScrollView>();
    scroll->movement = qm::ScrollView::Movement::Vertical;
    scroll->disableDragIfFits = true;
    list.ScrollView = rows.GetHandle();
    GameObject& item = *GameObject::Create("ITEM", &rows).Get();
    NotEnoughItem::Build(item);
    item.AddComponent<NotEnoughItem>();
    // Stays hidden as the pattern for copies; InitItem switches a row on after fetching it.
    item.SetActive(false);
    list.ITEM = item.GetHandle();
    list.closebtn = PopupLayout::AddButton(panel, "closebtn", "X", {255, 205, 0}, 56, 56, "red", 6)->GetHandle();
}

void UI_NotEnoughPopup::Start() {
    // The click handler holds a handle instead of `this`, so a click arriving after the panel is
    // gone finds null and does nothing.
    Handle<UI_NotEnoughPopup> self = GetHandle<UI_NotEnoughPopup>();
    RegisterButton(closebtn.Get(), [self] {
        if (UI_NotEnoughPopup* p = self.Get()) p->CloseClick();
    }, true);
}

void UI_NotEnoughPopup::CloseClick() {
    if (UI_ConfirmationPopup* dialog = UI_ConfirmationPopup::Instance().Get()) dialog->CallItQuits();
}

void UI_NotEnoughPopup::HideItems() {
    for (const auto& h : items)
        if (NotEnoughItem* item = h.Get()) item->gameObject().SetActive(false);
}

void UI_NotEnoughPopup::UpdateView(NOT_ENOUGH kind, int gemCost) {
    HideItems();
    Label* fairy = fairyLabel.Get();
    const std::string lead = LanguageManager::Get("not_enought_goto");
    if (fairy) fairy->SetText(lead);
    // Counts the rows placed so far: `row` says which way to get more is meant, the count says
    // where it stands.
    int rows = 0;
    if (kind == NOT_ENOUGH::Spirite) {
        if (fairy) fairy->SetText(Formatted(lead, LanguageManager::Get("SpriterRain")));
        if (Label* t = titleLabel.Get()) t->SetText(LanguageManager::Get("confirm_notenoughDew"));
        // The arena row only while the arena can be entered.
        const bool arena = UserProfile::IsArenaPossible() && !UserProfile::IsArenaCoolingDown();
        for (int row = 0; row < 3; ++row) {
            if (row == 2 && !arena) continue;
            InitItem(kind, row, gemCost, rows++);
        }
    } else if (kind == NOT_ENOUGH::Gold) {
        if (fairy) fairy->SetText(Formatted(lead, LanguageManager::Get("Gold")));
        if (Label* t = titleLabel.Get()) t->SetText(LanguageManager::Get("confirm_notenoughgold"));
        for (int row = 0; row < 5; ++row) InitItem(kind, row, gemCost, rows++);
    }
    // Five gold rows are not more than kScrollingRows, so the scroller is off for them.
    if (GameObject* view = ScrollView.Get())
        if (auto* scroll = view->GetComponent<qm::ScrollView>()) scroll->SetEnabled(rows > kScrollingRows);
}

void UI_NotEnoughPopup::InitItem(NOT_ENOUGH kind, int row, int gemCost, int position) {
    NotEnoughItem* item = nullptr;
    // Rows are requested in rising order from 0, so a new row's place in `items` equals its row
    // number, and the lookup finds the same object next time.
    if (row >= 0 && row < static_cast<int>(items.size())) item = items[static_cast<std::size_t>(row)].Get();
    if (!item) {
        GameObject* tmpl = ITEM.Get();
        GameObject* parent = ScrollView.Get();
        if (!tmpl || !parent) return;
        GameObject* copy = GameObject::Instantiate(*tmpl, parent).Get();
        copy->SetName("Item" + std::to_string(items.size()));
        item = copy->GetComponent<NotEnoughItem>();
        if (!item) return;
        items.push_back(item->GetHandle<NotEnoughItem>());
    }
    item->gameObject().SetActive(true);
    item->Init(kind, row, gemCost, position);
}

std::vector<NotEnoughItem*> UI_NotEnoughPopup::ShownItems() const {
    std::vector<NotEnoughItem*> out;
    for (const auto& h : items)
        if (NotEnoughItem* item = h.Get(); item && item->gameObject().ActiveSelf()) out.push_back(item);
    return out;
}

}  // namespace qm
