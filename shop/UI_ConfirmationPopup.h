#pragma once
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "data/Enums.h"

#include "platform/core/Behaviour.h"
#include "platform/core/Handle.h"
#include "platform/ui/Label.h"

namespace qm {

// The shared confirmation and shortfall dialog. Until the shop builds it only its presence,
// its visibility, the out-of-energy request and the quit question are known: the dialog
// registers itself while it lives and is on while its object is active; an out-of-energy
// request is counted and its grant callback kept for the dialog that the shop will show.
// The shortfall dialogs of the hero screens (coins to convert, tokens, evo materials and
// amulet gemstones missing, the token sale) are known by their requests: each is kept, with
// what it asks for and the callback the dialog runs on confirmation, for the shop's dialog.
// The quit question is real: it fills the dialog's labels (when wired) with its texts and
// shows the dialog; the back key or the cancel button hides it again, the confirm button
// leaves the game through the back-key handler.
class UI_ConfirmationPopup : public Cloneable<UI_ConfirmationPopup, Behaviour> {
public:
    enum class Kind { None, AndroidQuit };

    // Wired by the scene that carries the dialog; each may be absent.
    Handle<Label> Title;
    Handle<Label> Text;
    Handle<Label> CancelLabel;
    Handle<Label> ConfirmLabel;

    // Shows the quit question (title "confirm_quit_title", text "confirm_exit", buttons
    // "btn_nevermind" and "btn_quit").
    void LaunchAndroidQuitsies();
    // The dialog's answer to the back key: hides it.
    void OnAndroidBack();
    // The cancel button: hides the dialog.
    void OnCancelClicked();
    // The confirm button of the quit question: leaves the game.
    void AndroidQuitConfirmed();
    Kind CurrentKind() const { return kind_; }

    // The dialog; null when there is none.
    static Handle<UI_ConfirmationPopup> Instance();
    bool IsOn() const;

    // Asks for the out-of-energy dialog; callback runs when it grants energy.
    static void LaunchOutOfEnergy(std::function<void()> callback);
    static int OutOfEnergyLaunches();
    static const std::function<void()>& PendingEnergyCallback();

    // What a conversion of gems makes up for.
    enum class NOT_ENOUGH { Gold, Spirite };
    // One shortfall or sale request of the hero screens.
    struct Request {
        std::string kind;  // "ConvertCoins", "OutOfTokens", "SellTokens", "OutOfEvos", "OutOfMaterials"
        int amount = 0;    // the purchase's total cost (ConvertCoins)
        bool isDark = false;
        NOT_ENOUGH type = NOT_ENOUGH::Gold;
        int heroIndex = -1;
        bool unlocked = false;
        std::map<Enums::LevelDrop, int> materials;
        std::function<void()> callback;
    };
    static void LaunchConvertCoins(std::function<void()> callback, int totalCost, bool isDark, NOT_ENOUGH type);
    static void LaunchOutOfTokens(int heroIndex, bool unlocked);
    static void LaunchSellTokens(std::function<void()> callback, int heroIndex);
    static void LaunchOutOfEvos(std::function<void()> callback, int heroIndex);
    static void LaunchOutOfMaterials(const std::map<Enums::LevelDrop, int>& materials);
    // The requests since the start or Reset, oldest first.
    static const std::vector<Request>& Requests();

    // No dialog, no request (tests).
    static void Reset();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    Kind kind_ = Kind::None;
};

}  // namespace qm
