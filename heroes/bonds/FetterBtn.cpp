/*
 * Sets the pin from the bond table whenever the bond notice arrives, subscribing while enabled.
 */
#include "heroes/bonds/FetterBtn.h"

#include "heroes/bonds/Quillmoor_FetterDB.h"
#include "platform/core/GameObject.h"
#include "shell/state/Events.h"

namespace qm {

void FetterBtn::SetNotificationActive(int) {
    if (GameObject* pin = NotificationPin.Get()) pin->SetActive(Quillmoor_FetterDB::GetInstance().GetAbleActiveFetter());
}

void FetterBtn::OnEnable() {
    Events* hub = Events::Instance().Get();
    // Without a hub the flag stays false, so the next enable tries again.
    if (!hub || subscribed_) return;
    hub->UI_Update_Is_FetterUp.Add(this, &FetterBtn::SetNotificationActive);
    subscribed_ = true;
}

void FetterBtn::OnDisable() {
    // The flag is cleared even if the hub is gone, so a later enable subscribes afresh.
    if (!subscribed_) return;
    if (Events* hub = Events::Instance().Get()) hub->UI_Update_Is_FetterUp.Remove(this, &FetterBtn::SetNotificationActive);
    subscribed_ = false;
}

}  // namespace qm
