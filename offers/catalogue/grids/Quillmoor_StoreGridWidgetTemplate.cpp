// The right offer grid's template: the ShootUp, spend-milestone and time-gift buttons (the
// last in its holder "TimePayGiftCode", with the gifts' clock under it) at the right edge under
// the top bar, and beside it the countdown objects of the three time-limited gifts and of the
// key store's weekly refresh. Positions are in the village fader's units, whose origin stands
// 266 above the middle of the design screen.
#include "offers/catalogue/grids/OfferGridArt.h"
#include "offers/catalogue/grids/Quillmoor_StoreGridWidget.h"
#include "offers/catalogue/timers/Quillmoor_EvoGradePayOutTime.h"
#include "offers/catalogue/timers/Quillmoor_GoldGradePayOutTime.h"
#include "offers/catalogue/timers/Quillmoor_KeyStorePayOutTime.h"
#include "offers/catalogue/timers/Quillmoor_SpriterRainPayOutTime.h"
#include "offers/popups/timegift/Quillmoor_TimeGiftPayIcon.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Label.h"
#include "shell/popups/PopupLayout.h"

namespace qm {

Quillmoor_StoreGridWidget* Quillmoor_StoreGridWidget::Build(GameObject& parent) {
    GameObject* timers = GameObject::Create("OfferTimers", &parent).Get();
    timers->AddComponent<Quillmoor_GoldGradePayOutTime>();
    timers->AddComponent<Quillmoor_EvoGradePayOutTime>();
    timers->AddComponent<Quillmoor_SpriterRainPayOutTime>();
    timers->AddComponent<Quillmoor_KeyStorePayOutTime>();

    // Built inactive so that its creation sees the wiring.
    GameObject* root = GameObject::Create("StoreGrid", &parent).Get();
    root->SetActive(false);
    // Over the village's stall strip (1), under the screens that cover the village.
    PopupLayout::AddPanel(*root, 2);
    root->transform().SetLocalPosition({310, 204, 0});
    root->transform().SetLocalScale(OfferGridArt::kGridScale);
    auto* grid = root->AddComponent<Quillmoor_StoreGridWidget>();
    GameObject* shootUp = OfferGridArt::AddButton(*root, "FirstPayGift", "OfferShootUp", "offer_btn_shootup", grid->Labels);
    // The gift's own line stands left of the badge in every language: under it, it would reach
    // into the next button of the stack (46 units below, the badge 44 tall).
    GameObject* group = GameObject::Create("FirstPayLabel", shootUp).Get();
    group->transform().SetLocalPosition({-54, 0, 0});
    Label* line = PopupLayout::AddLabel(*group, "Label", "", 8, {0, 0, 0}, 60, 34, Color::White());
    line->SetEffect(Label::Effect::Outline);
    line->SetEffectColor({0.1f, 0.06f, 0.16f, 1});
    grid->FirstPayGiftTransform = shootUp->GetHandle();
    grid->TotalPayGiftTransform =
        OfferGridArt::AddButton(*root, "TotalPayGift", "OfferTotalPay", "offer_btn_totalpay", grid->Labels)->GetHandle();
    GameObject* holder = GameObject::Create("TimePayGiftCode", root).Get();
    GameObject* timeGift = OfferGridArt::AddButton(*holder, "TimePayGift", "OfferTimeGift", "offer_btn_timegift", grid->Labels);
    grid->TimePayGiftTransform = timeGift->GetHandle();
    // The gifts' clock under the button's caption, shown with the button while a gift has time
    // left; built before the countdown objects start, which register their gifts with it.
    Quillmoor_TimeGiftPayIcon* clock = Quillmoor_TimeGiftPayIcon::Build(*timeGift);
    clock->transform().SetLocalPosition({0, -30, 0});
    clock->transform().SetLocalScale({0.42f, 0.42f, 1});
    for (const Handle<Label>& h : clock->ClockLabels)
        if (Label* l = h.Get()) l->SetDepth(34);
    root->SetActive(true);
    return grid;
}

}  // namespace qm
