/*
 * Gives an item icon its answer to a tap and its sign of refusal, both through one punch-and-flash
 * helper. The owner or a derived widget fills in the sprite, label, item and kind beforehand; the
 * tap then branches on the kind.
 */
#include "heroes/widgets/ItemHelper.h"

#include "heroes/growth/UI_AmuletPopup.h"
#include "heroes/growth/UI_CharacterInfo.h"
#include "heroes/roster/UI_HeroesPopup.h"
#include "shell/boot/GeneralManager.h"
#include "stalls/UI_StorePopup.h"
#include "platform/core/GameObject.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/WidgetTweens.h"
#include "shell/state/StateManager.h"

namespace qm {

namespace {

// Running tweens are completed first because the colour read below becomes the one the flash
// settles on. Without that, a second refusal within the second would settle on a half-red tint. A
// null widget is skipped, so callers need not check.
void PunchAndFlash(Widget* w, Color from, float flash) {
    if (!w) return;
    Tweens::Complete(&w->gameObject());
    Tweens::PunchScale(w->gameObject(), 0.2f, 0.4f);
    WidgetTweens::ColorTo(*w, from, w->GetColor(), flash);
}

}  // namespace

void ItemHelper::OnItemClick() {
    if (StateManager::ScreenState() == Enums::ScreenState::ItemDetails) return;
    Sprite* s = _sprite.Get();
    // The flash starts at twice the current colour: a grey of 0.5 starts at 1.0 and falls back to
    // 0.5 over a second.
    PunchAndFlash(s, s ? s->GetColor() * 2.0f : Color::White(), 1.0f);
    switch (ItemType) {
        case Enums::ItemType::Token: {
            // Where the finder was opened from, for the quick-loot reports (the last match wins).
            using EP = DataUpEnums::EnterPointID;
            auto record = [](EP point) {
                GeneralManager::QuickLootEnterPointID = point;
                GeneralManager::QuickLootEnterPointIDReflash = point;
            };
            // These tests are not exclusive: with the store and the roster both open, PointSpice
            // is recorded and then replaced by PointToken. With none of the three open, the
            // earlier values stay.
            if (UI_StorePopup::Instance()) record(EP::PointSpice);
            if (UI_HeroesPopup::Instance()) record(EP::PointToken);
            if (UI_AmuletPopup::Instance()) record(EP::PointMaterial);
            StateManager::GoTo(Enums::ScreenState::ItemDetails, _item);
            break;
        }
        case Enums::ItemType::Figurine:
            // An icon with no TokenWidget set stops at the punch and flash, as does one tapped
            // while the character info is closed.
            if (TokenWidget)
                if (UI_CharacterInfo* info = UI_CharacterInfo::Instance().Get()) info->LevelUpClicked();
            break;
        default:
            break;
    }
}

void ItemHelper::ShowDeny() {
    const Color red{1, 0, 0, 1};
    PunchAndFlash(_sprite.Get(), red, 1.0f);
    PunchAndFlash(_label.Get(), red, 1.0f);
}

}  // namespace qm
