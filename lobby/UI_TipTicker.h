#pragma once
#include <array>

#include "platform/core/Handle.h"
#include "shell/popups/PopupHelper.h"

namespace qm {

class Label;
class Sprite;

// A strip showing one gameplay tip at a time, with a left and a right arrow that page
// through the five tips (wrapping at both ends); nothing rotates on its own. It starts on a
// random tip (the seeded generator) and slides into place: down from above when
// topAnchored, up from below otherwise.
class UI_TipTicker : public PopupHelper {
public:
    static constexpr std::array<const char*, 5> keys = {"tip_doubledamage", "tip_targeting", "tip_xp", "tip_leader",
                                                        "tip_stars"};

    // ---- Wiring (set by the template) ----
    Handle<Label> TipLabel;
    Handle<Sprite> Bg, LeftButton, RightButton;
    bool topAnchored = false;
    int current = 0;

    void ClickLeft();
    void ClickRight();
    void UpdateLabel();

    // Lays a strip out under parent at pos.
    static UI_TipTicker* Build(GameObject& parent, Vec3 pos, bool topAnchored);

protected:
    void Start() override;

private:
    void Punch(Sprite* arrow);
};

}  // namespace qm
