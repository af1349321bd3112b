#pragma once
#include "platform/core/Behaviour.h"
#include "platform/core/Handle.h"

namespace qm {

// The XP level-up popup. Until it is built only its presence and its icon pulse are known:
// the popup registers itself while it lives, and a pulse is counted (the punch and flash of
// the icon belong to the popup).
class UI_XpLevelUpPopup : public Behaviour {
public:
    // The open popup; null when none is open.
    static Handle<UI_XpLevelUpPopup> Instance();

    void HighlightIcon() { ++highlights_; }
    int Highlights() const { return highlights_; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    int highlights_ = 0;
};

}  // namespace qm
