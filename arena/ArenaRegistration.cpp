/*
 * Hands the arena's popups to the shell: two become registry entries with a builder each, the
 * finale popup registers its own template, and a predicate tells the top bar when to block taps.
 */
#include "arena/ArenaRegistration.h"

#include <iterator>
#include <string>

#include "arena/UI_ArenaFinalePopup.h"
#include "arena/UI_ArenaPopup.h"
#include "arena/UI_ArenaResultsPopup.h"
#include "shell/debug/DebugShortcuts.h"
#include "shell/hud/UI_HUD_widget.h"
#include "shell/popups/PopupRegistry.h"
#include "shell/state/StateManager.h"

namespace qm {

void RegisterArena() {
    using P = Enums::Popups;
    using S = Enums::ScreenState;
    PopupRegistry::Register(P::ArenaResultsPopup, {S::None, PopupRegistry::Built<UI_ArenaResultsPopup>(), {}});
    // The last field admits an ArenaPopup only while no instance exists; the results entry above
    // leaves it empty.
    PopupRegistry::Register(P::ArenaPopup, {S::Arena, PopupRegistry::Built<UI_ArenaPopup>(),
                                            [](const std::any&) { return !UI_ArenaPopup::Instance(); }});
    UI_ArenaFinalePopup::RegisterTemplate();
    UI_HUD_widget::SetTapBlocker("arena.team", [] {
        return StateManager::ScreenState() == S::Arena && UI_ArenaPopup::state == UI_ArenaPopup::ArenaState::Team;
    });
#if QM_DEBUG_TOOLS
    DebugShortcuts::ArenaStates = [] {
        static const char* const names[] = {"Disabled", "Lobby", "Team", "Shop", "LevelInfo"};
        const auto name = [](UI_ArenaPopup::ArenaState s) {
            // The names are indexed by the enum's value, so their order must follow ArenaState; a
            // value past the fifth prints "?".
            const auto i = static_cast<std::size_t>(s);
            return std::string(i < std::size(names) ? names[i] : "?");
        };
        return "arena " + name(UI_ArenaPopup::state) + ", former arena " + name(UI_ArenaPopup::formerState);
    };
#endif
}

}  // namespace qm
