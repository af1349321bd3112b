/*
 * Shows a notice over the battle with Back as its one way out, and releases the battle's forced
 * pause when it is taken. Awake puts the popup into a shared handle that other code reads through
 * Instance, and OnDestroy takes it out again. Start sizes and wires what Build created; the button
 * and Escape both lead to BackClicked, which works once.
 */
#include "offers/popups/cards/UI_BuyMonthPassLevelPopup.h"

#include <algorithm>

#include "battle/flow/BattleStatsProfile.h"
#include "offers/popups/frame/OfferPopupFrame.h"
#include "platform/ui/BoxCollider2D.h"
#include "platform/ui/Input.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Widget.h"
#include "shell/popups/PopupLayout.h"
#include "shell/text/LanguageManager.h"
#include "shell/util/ScreenX.h"
#include "shop/Quillmoor_VideoTime.h"

namespace qm {

namespace {
Handle<UI_BuyMonthPassLevelPopup>& Current() {
    static Handle<UI_BuyMonthPassLevelPopup> h;
    return h;
}
}  // namespace

Handle<UI_BuyMonthPassLevelPopup> UI_BuyMonthPassLevelPopup::Instance() { return Current(); }

void UI_BuyMonthPassLevelPopup::Awake() { Current() = GetHandle<UI_BuyMonthPassLevelPopup>(); }

void UI_BuyMonthPassLevelPopup::OnDestroy() {
    // Cleared only while it still points here, so destroying an older popup does not unregister a
    // newer one.
    if (Current().Get() == this) Current() = Handle<UI_BuyMonthPassLevelPopup>();
}

void UI_BuyMonthPassLevelPopup::Start() {
    Quillmoor_VideoTime::GetInstance().SetIsMonthADPop(false);
    if (Widget* panel = contentFader.Get()) OfferPopupFrame::FitToScreen(panel->gameObject());
    // A late tap goes through the handle and finds null once the popup is gone.
    Handle<UI_BuyMonthPassLevelPopup> self = GetHandle<UI_BuyMonthPassLevelPopup>();
    RegisterButton(backButton.Get(), [self] {
        if (auto* p = self.Get()) p->BackClicked();
    }, true);
    if (Widget* b = blackout.Get()) b->SetDimensions(std::max(ScreenX::Width(), 1), std::max(ScreenX::Height(), 1));
    OfferPopupFrame::LaunchTween(blackout.Get(), contentFader.Get(), nullptr, 0.9f);
}

void UI_BuyMonthPassLevelPopup::Update() {
    if (!_clicked && Input::GetKeyDown(KeyCode::Escape)) BackClicked();
}

void UI_BuyMonthPassLevelPopup::BackClicked() {
    if (_clicked) return;
    // Set before QuitPopup, so Update ignores Escape while the popup is closing.
    _clicked = true;
    // The pause is released by the answer, not by OnDestroy: a new way to close the prompt has to
    // clear ForcePause too.
    BattleStatsProfile::ForcePause = false;
    QuitPopup(true);
}

void UI_BuyMonthPassLevelPopup::Build(GameObject& root, UI_BuyMonthPassLevelPopup& popup) {
    // The depths rise with the layers: dimmer 160, window 162, text 166, button 168.
    PopupLayout::AddPanel(root, 160);
    Sprite* dim = PopupLayout::AddSpriteChild(root, "Blackout", "Blackout_black", {0, 0, 0}, 2000, 3000, 160,
                                              {0, 0, 0, 0.9f});
    PopupLayout::HideArtName(*dim);
    dim->gameObject().AddComponent<BoxCollider2D>()->SetFollowWidget(true);
    popup.blackout = dim->GetHandle<Widget>();
    GameObject* fader = GameObject::Create("ContentFader", &root).Get();
    Widget* faderWidget = fader->AddComponent<Widget>();
    faderWidget->SetDimensions(600, 460);
    popup.contentFader = faderWidget->GetHandle<Widget>();
    GameObject* window = PopupLayout::AddWindow(*fader, LanguageManager::Get("MonthCardTitle"), {0, 0, 0}, 580, 440, 162);
    PopupLayout::AddLabel(*window, "Text", LanguageManager::Get("month_pass_level_text"), 30, {0, 60, 0}, 500, 166,
                          PopupLayout::kInk);
    popup.backButton = PopupLayout::AddButton(*window, "BackButton", LanguageManager::Get("popup_back"), {0, -130, 0}, 240,
                                              84, "red", 168)
                           ->GetHandle();
}

}  // namespace qm
