/*
 * Switches a spirit button's dot by comparing stored rain and gold with the current level's cost
 * row, listening to the spirit event between OnEnable and OnDisable.
 */
#include "heroes/spirit/FairyBtn.h"

#include <algorithm>

#include "data/Enums.h"
#include "data/SpiritDB.h"
#include "data/SpiritData.h"
#include "platform/core/GameObject.h"
#include "profile/UserProfile.h"
#include "shell/state/Events.h"

namespace qm {

void FairyBtn::SetNotificationActive() {
    GameObject* pin = NotificationPin.Get();
    if (!pin) return;
    // Levels count from 1 and rows from 0, so level 5 reads row 4; without a row the dot stays
    // off.
    const SpiritData* row = SpiritDB::GetDataByIndex(UserProfile::SpriterLevel() - 1);
    const int rain = UserProfile::GetSpriterRains(Enums::ToInt(Enums::LevelDrop::spriter_00_rain));
    pin->SetActive(row && rain >= row->RainCost && UserProfile::Gold() >= row->GoldCost);
}

void FairyBtn::OnEnable() {
    Events* hub = Events::Instance().Get();
    if (!hub || subscribed_) return;
    hub->UI_Update_Is_SpiriteUp.Add(this, &FairyBtn::SetNotificationActive);
    subscribed_ = true;
}

void FairyBtn::OnDisable() {
    if (!subscribed_) return;
    if (Events* hub = Events::Instance().Get()) hub->UI_Update_Is_SpiriteUp.Remove(this, &FairyBtn::SetNotificationActive);
    subscribed_ = false;
}

}  // namespace qm
