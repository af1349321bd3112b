#pragma once
#include <any>

#include "data/Enums.h"

namespace qm {

// The single record of which full-screen view the player is in, and the switch between
// views. GoTo records the state left, then raises on the current event hub the launch
// notice of the state left (flag off) and of the state entered (flag on, with the payload).
// The machine loads nothing itself: the popup manager and the screens answer the notices.
//
// Rules of GoTo: the current state again is refused with a warning (but silently for
// Loading); Loading forgets the screen without any notice; entering MainLobby first clears
// the screen waiting after the month-card advert and tells the publisher SDK. Five states
// carry a typed payload (LevelDetails a std::shared_ptr<StarNodeData>, HeroDetails
// a std::shared_ptr<HeroData>, ItemDetails an Enums::LevelDrop, Amulets an Enums::HeroClass,
// GrowthFund anything, handed on unchanged); a payload of another type is logged and
// replaced by the empty value. Leave notices carry the empty value, except GrowthFund's.
// Notices are raised synchronously: a handler may GoTo again, and that transition completes
// before the outer one raises its enter notice.
//
// It also keeps three flags that cross screens and scenes: the light/dark book (changed by
// ToggleDarkMode, which also switches the lobby music), whether the battle being prepared
// is an arena battle, and whether the lobby has not been shown yet in this run.
// Nothing here is saved; it starts with the process in Loading.
class StateManager {
public:
    static Enums::ScreenState ScreenState();
    // A plain write: nothing is raised and PreviousState stays (the store marks its tabs).
    static void SetScreenState(Enums::ScreenState state);
    static Enums::ScreenState PreviousState();
    static void SetPreviousState(Enums::ScreenState state);

    static void GoTo(Enums::ScreenState state, std::any pass = {});
    // GoTo(PreviousState()).
    static void GoToPrevious();
    // Raises the launch notice of one state, if it has one.
    static void RunEvents(Enums::ScreenState state, bool on, const std::any& obj);

    // True while the dark book (hard campaign) is shown.
    static bool DarkMode();
    // A plain write: nothing is raised and the music is left alone.
    static void SetDarkMode(bool on);
    // The switch of the light/dark button: raises the dark-mode notice and fades in the
    // lobby music of the mode over 0.75 s; nothing when the mode is already set.
    static void ToggleDarkMode(bool on);

    static bool Firstsy();
    static void SetFirstsy(bool value);

    static bool IsArenaBattle();
    static void SetIsArenaBattle(bool value);
    static void SetArenaBattleStatus(bool state);
    // Not an arena battle, in the dark book.
    static bool IsDarkBattle();
    static bool IsCampaignBattle();

    // Back to a fresh run: Loading, light book, campaign battle, lobby not shown (tests).
    static void Reset();
};

}  // namespace qm
