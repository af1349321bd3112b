#pragma once
#include "platform/core/Handle.h"
#include "shell/UI_PlaceholderPopup.h"

namespace qm {

// The store wrapper (shop and chest tabs). Until the shop is built it is a placeholder that
// registers itself while it is open.
class UI_NewStore : public UI_PlaceholderPopup {
public:
    // The open store; null when none is open.
    static Handle<UI_NewStore> instance();

protected:
    void Awake() override;
    void OnDestroy() override;
};

}  // namespace qm
