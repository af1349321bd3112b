#pragma once
#include "platform/core/Handle.h"
#include "shell/popups/UI_PlaceholderPopup.h"

namespace qm {

// The key-store popup. Until the offer screens are built it is a placeholder that registers
// itself while it is open and shows its selected tab (1 to 3).
class UI_KeyStorePayPopup : public UI_PlaceholderPopup {
public:
    static constexpr const char* kTabKey = "key_store_tab";

    // The open key store; null when none is open.
    static Handle<UI_KeyStorePayPopup> Instance();

    // The selected tab, 1 to 3.
    int curClickType = 1;
    // Switches to tab 1 to 3 and rebuilds its packs; another tab is logged and ignored.
    void UpdateGiftClick(int tab);

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void RefreshPacks();
};

}  // namespace qm
