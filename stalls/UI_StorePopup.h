#pragma once
#include "platform/core/Handle.h"
#include "shell/popups/UI_PlaceholderPopup.h"

namespace qm {

// The stall popup. Until the village stalls are built it is a placeholder that registers
// itself while it is open.
class UI_StorePopup : public UI_PlaceholderPopup {
public:
    // The open stall popup; null when none is open.
    static Handle<UI_StorePopup> Instance();
    // The stall popup's answer to the back key: closes it (recorded in StandInCalls).
    void OnAndroidBack();

protected:
    void Awake() override;
    void OnDestroy() override;
};

}  // namespace qm
