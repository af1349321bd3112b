/*
 * Ties a label to the coin balance through the event centre. Start subscribes before it raises the
 * event, so its own label gets its first text from that same event; OnDestroy ends the
 * subscription.
 */
#include "framework/ui/OrsinaSDK_CoinLable.h"

#include "framework/ui/OrsinaSDK_CoinData.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Label.h"

namespace qm {

void OrsinaSDK_CoinLable::Start() {
    if (txt.IsNull())
        if (Label* own = gameObject().GetComponent<Label>()) txt = own->GetHandle<Label>();
    Handle<OrsinaSDK_CoinLable> self = GetHandle<OrsinaSDK_CoinLable>();
    auto& events = OrsinaSDK_EventCenter::GetInstance();
    listener_ = events.AddEventListener(OrsinaSDK_CoinData::ON_COIN_CHANGE, [self] {
        if (auto* l = self.Get()) l->Refresh();
    });
    events.EventTrigger(OrsinaSDK_CoinData::ON_COIN_CHANGE);
}

void OrsinaSDK_CoinLable::Refresh() {
    if (Label* l = txt.Get()) l->SetText(OrsinaSDK_CoinData::CoinText());
}

void OrsinaSDK_CoinLable::OnDestroy() {
    // An id of 0 means Start never subscribed; HasInstance keeps teardown from calling GetInstance
    // when no event centre exists.
    if (listener_ != 0 && OrsinaSDK_EventCenter::HasInstance())
        OrsinaSDK_EventCenter::GetInstance().RemoveEventListener(OrsinaSDK_CoinData::ON_COIN_CHANGE, listener_);
    listener_ = 0;
}

}  // namespace qm
