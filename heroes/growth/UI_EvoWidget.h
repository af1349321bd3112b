#pragma once
#include <string>
#include <vector>

#include "data/Enums.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Handle.h"
#include "platform/core/Vec.h"

namespace qm {

class GameObject;
class Label;
class Sprite;

// An evo material icon with its count: owned against needed in the evolution popup (red
// while short), the missing count in the missing-evos dialog. A tap opens the material info
// popup for it, unless the icon is marked noClicky.
class UI_EvoWidget : public Behaviour {
public:
    static UI_EvoWidget* Build(GameObject& parent, const std::string& name, Vec3 pos, int depth);

    Handle<Sprite> IconSprite, IconSpriteShadow;
    Handle<Label> IconCountLabel, IconCountLabelShadow;
    Enums::Evos _item = Enums::Evos::None;
    bool noClicky = false;

    void Clicked();
    void UpdateEvoWidget(Enums::Evos item);
    void UpdateEvoWidget(Enums::Evos item, int count, int total);
    void InitConfirmationEvo(Enums::Evos item, int count, Enums::TileType tileType);
    void ShowDeny();
    // A stall's drop: the icon fades in to 0.3 when the drop is not available, to 1 when shown,
    // else to 0.55 (over 0.85 + index / 5 s) and punches, the count hidden.
    void ShowEvoDrop(bool available, int index, bool show);
    // The count label shown, with a new text unless text is empty; blinking swings the icon and
    // the label every 0.3 s without end, else the label turns white.
    void ShowLabel(const std::string& text, bool blink);

    static std::string CountText(int count, int total);

protected:
    void Start() override;
};

}  // namespace qm
