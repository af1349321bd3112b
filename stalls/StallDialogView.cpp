/*
 * Draws the current stall dialog request as a dimmed card with a question and two buttons, and
 * keeps a handle to the one view shown. Show reads the request from StallDialogs, so the request
 * must be set before Show is called. The buttons hand control back to StallDialogs, whose
 * CallItQuits clears the request and calls Hide.
 */
#include "stalls/StallDialogView.h"

#include "platform/core/GameObject.h"
#include "platform/ui/BoxCollider2D.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "shell/popups/PopupHelper.h"
#include "shell/popups/PopupLayout.h"
#include "shell/text/LanguageManager.h"
#include "stalls/StallDialogs.h"

namespace qm {

namespace {
Handle<StallDialogView>& Current() {
    static Handle<StallDialogView> h;
    return h;
}
std::string Question(const StallDialogs::Request& r) {
    std::string key;
    switch (r.screen) {
        case StallDialogs::Screen::SpeedUp: key = "stall_dialog_speedup"; break;
        case StallDialogs::Screen::OutOfSpices: key = "stall_dialog_spices"; break;
        case StallDialogs::Screen::NotEnoughBubbles: key = "stall_dialog_bubbles"; break;
        case StallDialogs::Screen::None: return "";
    }
    // Only the first "_X_" is replaced: with a price of 12, "Pay _X_ gems" becomes "Pay 12 gems".
    // A text without the marker stays as it is.
    std::string text = LanguageManager::Get(key);
    if (auto p = text.find("_X_"); p != std::string::npos) text.replace(p, 3, std::to_string(r.price));
    return text;
}
}  // namespace

Handle<StallDialogView> StallDialogView::Instance() { return Current(); }

void StallDialogView::Hide() {
    if (StallDialogView* v = Current().Get()) Destroy(&v->gameObject());
    // Clearing the handle makes Instance() empty at once, whatever the destroyed object still
    // does.
    Current() = Handle<StallDialogView>();
}

void StallDialogView::Show() {
    // The old view goes before the checks below, so it is gone even when there is no nest or no
    // request to show.
    Hide();
    GameObject* nest = PopupHelper::PopupNest();
    const StallDialogs::Request& r = StallDialogs::Current();
    if (!nest || r.screen == StallDialogs::Screen::None) return;
    GameObject* root = GameObject::Create("StallDialog", nest).Get();
    auto* view = root->AddComponent<StallDialogView>();
    PopupLayout::AddPanel(*root, 160);
    Sprite* dim = PopupLayout::AddSpriteChild(*root, "Blackout", "Blackout_black", {0, 0, 0}, 2000, 3000, 160, {0, 0, 0, 0.6f});
    PopupLayout::HideArtName(*dim);
    // The collider follows the size of the dimmer, 2000 by 3000, and so covers far more than the
    // card.
    dim->gameObject().AddComponent<BoxCollider2D>()->SetFollowWidget(true);
    Sprite* card = PopupLayout::AddSpriteChild(*root, "Card", "Panel_dark", {0, 0, 0}, 560, 360, 161);
    card->SetType(Sprite::Type::Sliced);
    PopupLayout::HideArtName(*card);
    view->Text = PopupLayout::AddLabel(*root, "Text", Question(r), 30, {0, 110, 0}, 480, 162, Color::White())->GetHandle<Label>();
    // The bubble request has nothing to buy, so its button shows no price.
    const bool pays = r.screen != StallDialogs::Screen::NotEnoughBubbles;
    // The missing bubbles lead to the levels that hold the stall's enemy ("Select").
    std::string select = LanguageManager::Get("level_levelselect");
    std::erase(select, ':');
    GameObject* ok = PopupLayout::AddButton(*root, "ConfirmButton",
                                            pays ? LanguageManager::Get("stall_dialog_buy") + " " + std::to_string(r.price)
                                                 : select,
                                            {110.0f, -100, 0}, 220, 90, "green", 163);
    view->ConfirmButton = ok->GetHandle();
    // The result of Confirm is dropped: when the gems don't suffice it returns false without
    // closing, and the dialog stays up. Neither button captures the view, so replacing the view
    // leaves no stale pointer in them.
    PopupHelper::RegisterButton(ok, [] { StallDialogs::Confirm(); }, true);
    GameObject* cancel = PopupLayout::AddButton(*root, "CancelButton", LanguageManager::Get("stall_dialog_cancel"), {-130, -100, 0},
                                                200, 90, "red", 163);
    view->CancelButton = cancel->GetHandle();
    PopupHelper::RegisterButton(cancel, [] { StallDialogs::CallItQuits(); }, true);
    Current() = view->GetHandle<StallDialogView>();
}

}  // namespace qm
