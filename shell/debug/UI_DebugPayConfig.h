#pragma once
// The pay-config list is a debug aid: it exists only in builds with the debug aids.
#if QM_DEBUG_TOOLS
#include <any>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "data/Enums.h"
#include "platform/core/Handle.h"
#include "platform/core/Routine.h"
#include "shell/popups/PopupHelper.h"

namespace qm {

class TableView;
class UI_DebugPayConfig;

// One entry of the list: a row of the table and the list screen that owns it.
struct PayConfigItemData {
    int id = 0;
    int productId = 0;
    std::string name;
    Handle<UI_DebugPayConfig> uI_DebugPayConfig;
};

// The debug pay-config list (popup kind PayConfigPopup, opened from the debug popup): one
// entry per row of the debug pay-config table. Tapping an entry puts the offer behind it into
// its showing state and opens its screen, in the light or dark mode the offer belongs to, so
// that every offer screen can be reached without meeting its conditions; one second later
// the list closes. Ids outside the table of offers only close the list.
class UI_DebugPayConfig : public PopupHelper {
public:
    enum class Mode { Unchanged, Light, Dark };
    enum class Offer { None, EvoGift, GoldGift, KeyStore, SpiritRainGift, GrowthFund };
    // What an entry's id opens: the offer, its pack, step or tab, and the mode it needs.
    struct Action {
        Offer offer = Offer::None;
        int value = 0;
        Mode mode = Mode::Unchanged;
    };
    static Action Dispatch(int id);

    // The key store screen of the offers, installed by their registration: whether it is
    // open, and its tab switch (unset: no key store is ever found).
    static inline std::function<bool()> KeyStoreShown;
    static inline std::function<void(int tab)> SelectKeyStoreTab;

    std::vector<PayConfigItemData> _pageData;
    Handle<GameObject> closeBtn;
    Handle<TableView> _tableView;

    void SetUp();
    void OnClose();
    // Puts the entry's offer on show (the mode switch first); the screen opens 0.5 s later.
    void Run(const Action& action);
    // true: the light mode is on; false: the dark mode is on (switching only when needed).
    static void SetIsDark(bool state);
    Routine StrongShowStorePayPop(Enums::ScreenState strongScreen, std::any pass);
    Routine SwitchKeyStoreTab(int tab);

    static void Build(GameObject& root, UI_DebugPayConfig& popup);

protected:
    void Start() override;
};

}  // namespace qm
#endif
