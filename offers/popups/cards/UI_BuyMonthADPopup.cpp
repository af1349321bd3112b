/*
 * Asks the player to choose between the month card and the advert, and turns the first answer into
 * one report, one callback and the end of the popup. Build creates the widgets and stores their
 * handles, which Start then sizes, wires to the two buttons and tweens in. Both buttons and Escape
 * end in Answer, where _clicked lets a single answer through. The opener has to set its callbacks
 * before that answer, since an empty one is skipped.
 */
#include "offers/popups/cards/UI_BuyMonthADPopup.h"

#include <algorithm>

#include "offers/popups/frame/OfferPopupFrame.h"
#include "platform/ui/BoxCollider2D.h"
#include "platform/ui/Input.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Widget.h"
#include "profile/UserProfile.h"
#include "reporting/events/Quillmoor_DataUpLoading.h"
#include "shell/popups/PopupHelper.h"
#include "shell/popups/PopupLayout.h"
#include "shell/state/StateManager.h"
#include "shell/text/LanguageManager.h"
#include "shell/util/ScreenX.h"
#include "shop/Quillmoor_VideoTime.h"

namespace qm {

void UI_BuyMonthADPopup::Start() {
    Quillmoor_VideoTime::GetInstance().SetIsMonthADPop(false);
    if (Widget* panel = contentFader.Get()) OfferPopupFrame::FitToScreen(panel->gameObject());
    // The button callbacks hold a handle instead of this, so one that runs after the popup is
    // destroyed finds null and does nothing.
    Handle<UI_BuyMonthADPopup> self = GetHandle<UI_BuyMonthADPopup>();
    PopupHelper::RegisterButton(backButton.Get(), [self] {
        if (auto* p = self.Get()) p->BackClicked();
    }, true);
    PopupHelper::RegisterButton(confirmButton.Get(), [self] {
        if (auto* p = self.Get()) p->GoMonthCardPop();
    }, true);
    // Replaces the template's 2000 x 3000 with the real screen size, at least 1 x 1 should ScreenX
    // give 0.
    if (Widget* b = blackout.Get()) b->SetDimensions(std::max(ScreenX::Width(), 1), std::max(ScreenX::Height(), 1));
    OfferPopupFrame::LaunchTween(blackout.Get(), contentFader.Get(), nullptr, 0.9f);
}

void UI_BuyMonthADPopup::Update() {
    if (!_clicked && Input::GetKeyDown(KeyCode::Escape)) BackClicked();
}

void UI_BuyMonthADPopup::GoMonthCardPop() { Answer(true); }
void UI_BuyMonthADPopup::BackClicked() { Answer(false); }

void UI_BuyMonthADPopup::Answer(bool go) {
    if (_clicked) return;
    Quillmoor_DataUpLoading::GetInstance().UpLoadingDataForVideoForMonthPop(
        UserProfile::GetMaxLevelIndex(false), UserProfile::GetMaxLevelIndex(true),
        go ? DataUpEnums::GoOrCancel::Go : DataUpEnums::GoOrCancel::Cancel);
    _clicked = true;
    // Each action runs at most once: it is taken out before it runs.
    std::function<void()> action = std::move(go ? _confirmCallBack : _canelCallBack);
    // A moved-from std::function has an unspecified value, so both are emptied by hand; this also
    // frees what the action not chosen had captured.
    _confirmCallBack = nullptr;
    _canelCallBack = nullptr;
    // The action runs ahead of GoTo, so the confirm action is done before the state becomes
    // CardPay.
    if (action) action();
    if (go) StateManager::GoTo(Enums::ScreenState::CardPay);
    Destroy(&gameObject());
}

void UI_BuyMonthADPopup::Build(GameObject& root, UI_BuyMonthADPopup& popup) {
    PopupLayout::AddPanel(root, 160);
    Sprite* dim = PopupLayout::AddSpriteChild(root, "Blackout", "Blackout_black", {0, 0, 0}, 2000, 3000, 160,
                                              {0, 0, 0, 0.9f});
    PopupLayout::HideArtName(*dim);
    // Start resizes the dimmer later, so its collider is made to follow the widget.
    dim->gameObject().AddComponent<BoxCollider2D>()->SetFollowWidget(true);
    popup.blackout = dim->GetHandle<Widget>();
    GameObject* fader = GameObject::Create("ContentFader", &root).Get();
    Widget* faderWidget = fader->AddComponent<Widget>();
    faderWidget->SetDimensions(600, 520);
    popup.contentFader = faderWidget->GetHandle<Widget>();
    GameObject* window = PopupLayout::AddWindow(*fader, LanguageManager::Get("MonthCardTitle"), {0, 0, 0}, 580, 500, 162);
    PopupLayout::AddLabel(*window, "Text", LanguageManager::Get("month_ad_text"), 30, {0, 80, 0}, 500, 166,
                          PopupLayout::kInk);
    popup.backButton = PopupLayout::AddButton(*window, "BackButton", LanguageManager::Get("month_ad_cancel"),
                                              {-130, -160, 0}, 220, 84, "red", 168)
                           ->GetHandle();
    popup.confirmButton = PopupLayout::AddButton(*window, "ConfirmButton", LanguageManager::Get("month_ad_go"),
                                                 {130, -160, 0}, 220, 84, "green", 168)
                              ->GetHandle();
}

}  // namespace qm
