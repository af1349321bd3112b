#pragma once
// The debug popup is a debug aid: it exists only in builds with the debug aids.
#if QM_DEBUG_TOOLS
#include <functional>
#include <string>
#include <vector>

#include "platform/core/Handle.h"
#include "platform/core/Routine.h"
#include "shell/popups/PopupHelper.h"

namespace qm {

class Quillmoor_DeBugInput;
class Widget;

// The debug popup (popup kind DebugPopup, opened by the debug button): one button per
// testing command that changes the player's state or puts an offer on show. A command
// without a value runs at once (most then close the popup); a command that needs a value
// swaps the buttons for the numeric input box and waits: a confirmed value runs the command
// and its follow-up and closes the popup, a closed box brings the buttons back unchanged.
class Quillmoor_DeBugPopup : public PopupHelper {
public:
    struct Command {
        std::string name;
        std::string caption;  // what the button says (orange buttons ask for a value)
        bool input = false;  // asks for a value first
        bool closes = true;  // closes the popup after a command without input
        std::function<void(int)> action;
        std::function<void()> followUp;
    };
    // Every command, in the order of the buttons.
    static const std::vector<Command>& Commands();
    // The month card's switch of the offers, installed by their registration (unset: the
    // month-card rows do nothing).
    static inline std::function<void(bool on)> SetMonthCard;
    // Starts the time-limited gift of that screen through the lobby's right offer grid and
    // opens its page; false when there is no grid (the page is then opened alone).
    static inline std::function<bool(Enums::ScreenState giftScreen)> StartOfferTimedGift;

    static Handle<Quillmoor_DeBugPopup> Instance();

    bool isFinishInput = true;
    bool isInputClose = false;
    Handle<Widget> buttonFader, InsideFader;
    Handle<GameObject> closeButton;
    Handle<Quillmoor_DeBugInput> FaderInput;
    // The command buttons by command name.
    std::vector<std::pair<std::string, Handle<GameObject>>> commandButtons;

    void Run(const Command& command);
    void OnClose();
    void SwitchFader(bool buttons, bool insider);

    static void Build(GameObject& root, Quillmoor_DeBugPopup& popup);

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    Routine WaitForInput(std::function<void()> followUp);
};

}  // namespace qm
#endif
