#pragma once
#include "data/Enums.h"
#include "platform/core/Handle.h"
#include "shell/popups/PopupHelper.h"

namespace qm {

class Label;
class Sprite;
class UI_TokenWidget;

// A tappable item icon of the hero screens: a tap on a token or material opens the item
// finder for its drop, a tap on the figurine icon of the hero details tries the unlock, any
// other kind only answers with a punch and a flash. A refusal shakes the icon and flashes it
// (and its count) red. Taps while the finder is open are ignored.
class ItemHelper : public PopupHelper {
public:
    Handle<Sprite> _sprite;
    Enums::LevelDrop _item = Enums::LevelDrop::None;
    Handle<Label> _label;
    Handle<UI_TokenWidget> TokenWidget;
    Enums::ItemType ItemType = Enums::ItemType::Token;

    void OnItemClick();
    void ShowDeny();
};

}  // namespace qm
