#pragma once
#include "platform/core/Behaviour.h"
#include "platform/core/Handle.h"
#include "profile/ProfileSession.h"

namespace qm {

// The hero detail screen. Until the hero screens are built only its presence, its close
// action and the number of levels its level-up panel buys at once are known: the screen
// registers itself while it lives, CloseWindow is recorded in StandInCalls, and
// MultiCounter (1 buys a single level) is read by the profile's multi-level purchase.
class UI_CharacterInfo : public Cloneable<UI_CharacterInfo, Behaviour> {
public:
    // The open one; null when none is open.
    static Handle<UI_CharacterInfo> Instance();
    void CloseWindow();

    static inline int& MultiCounter = ProfileSession::MultiCounter;
    static void Reset() { MultiCounter = 1; }

protected:
    void Awake() override;
    void OnDestroy() override;
};

}  // namespace qm
