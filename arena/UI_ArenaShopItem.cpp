#include "arena/UI_ArenaShopItem.h"

#include "arena/UI_ArenaPopup.h"
#include "data/HeroDB.h"
#include "platform/core/Log.h"
#include "shop/UI_ConfirmationPopup.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Widget.h"
#include "profile/UserProfile.h"
#include "shell/hud/UI_HUD_widget.h"
#include "shell/popups/PopupHelper.h"
#include "shell/popups/PopupLayout.h"
#include "shell/text/LanguageManager.h"

namespace qm {

void UI_ArenaShopItem::Setup(const Data& data) {
    ItemData = data;
    invalid = false;
    if (data.Type == Enums::ItemType::Figurine) {
        const auto hero = HeroDB::GetData(data.ItemIndex);
        invalid = hero && hero->IsUnlocked();
    }
    std::string title = Enums::ToString(data.Type);
    if (data.Type == Enums::ItemType::Token || data.Type == Enums::ItemType::Figurine) {
        if (const auto hero = HeroDB::GetData(data.ItemIndex)) title += " " + hero->Name;
    } else if (data.Type == Enums::ItemType::Energy) {
        title = LanguageManager::Get("gift_pop_stamina");
    }
    if (Label* l = TitleLabel.Get()) l->SetText(title);
    if (Label* l = QuantityLabel.Get()) l->SetText((data.Type == Enums::ItemType::Energy ? "" : "x") + std::to_string(data.Amount));
    if (Label* l = PriceLabel.Get()) l->SetText(UI_HUD_widget::FormatValue(data.Price));
    UpdateFontColor();
    UpdatePurchasezeness();
}

bool UI_ArenaShopItem::Affordable() const { return UserProfile::ArenaCoins() >= ItemData.Price; }

void UI_ArenaShopItem::UpdateFontColor() {
    if (Label* l = PriceLabel.Get()) l->SetColor(Affordable() ? Color::White() : Color{1, 0, 0, 1});
}

void UI_ArenaShopItem::UpdatePurchasezeness() {
    Widget* fader = ContentFader.Get();
    if (invalid) {
        if (fader) fader->SetAlpha(0.3f);
        return;
    }
    if (fader) fader->SetAlpha(ItemData.Purchased ? 0.5f : 1.0f);
    if (GameObject* p = PurchasedNode.Get()) p->SetActive(ItemData.Purchased);
    if (Label* l = PriceLabel.Get()) l->gameObject().SetActive(!ItemData.Purchased);
}

void UI_ArenaShopItem::ItemPressed() {
    if (clicked || ItemData.Purchased || invalid) return;
    UI_ConfirmationPopup* dialog = UI_ConfirmationPopup::Instance().Get();
    if (!dialog) {
        Log::Warning("UI_ArenaShopItem: no confirmation dialog to buy the item in");
        return;
    }
    // The press holds until the dialog is answered: its purchase or its cancel releases it.
    clicked = true;
    UI_ArenaPopup::SelectedItem = ItemData;
    dialog->LaunchBuyArenaItem(ItemData);
    if (dialog->ConfirmationState != UI_ConfirmationPopup::ScreenType::ArenaPurchase) clicked = false;
}

UI_ArenaShopItem* UI_ArenaShopItem::Build(GameObject& parent, const std::string& name) {
    GameObject* root = GameObject::Create(name, &parent).Get();
    auto* slot = root->AddComponent<UI_ArenaShopItem>();
    GameObject* button = PopupLayout::AddButton(*root, "Button", "", {0, 0, 0}, 200, 230, "blue", 62);
    slot->Button = button->GetHandle();
    GameObject* content = GameObject::Create("Content", root).Get();
    auto* fader = content->AddComponent<Widget>();
    slot->ContentFader = fader->GetHandle<Widget>();
    slot->TitleLabel = PopupLayout::AddLabel(*content, "Title", "", 22, {0, 95, 0}, 190, 66, Color::White())
                           ->GetHandle<Label>();
    slot->QuantityLabel = PopupLayout::AddLabel(*content, "Quantity", "", 34, {0, 20, 0}, 190, 66, Color::White())
                              ->GetHandle<Label>();
    slot->PriceLabel = PopupLayout::AddLabel(*content, "Price", "", 28, {0, -70, 0}, 190, 66, Color::White())
                           ->GetHandle<Label>();
    GameObject* bought = &PopupLayout::AddSpriteChild(*content, "Purchased", "Checkmark", {0, -70, 0}, 40, 40, 67)
                              ->gameObject();
    bought->SetActive(false);
    slot->PurchasedNode = bought->GetHandle();
    Handle<UI_ArenaShopItem> self = slot->GetHandle<UI_ArenaShopItem>();
    PopupHelper::RegisterButton(button, [self] {
        if (auto* s = self.Get()) s->ItemPressed();
    }, true);
    return slot;
}

}  // namespace qm
