#pragma once
#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "framework/core/StandInCalls.h"

namespace qm {

// The chests page. Until the shop is built only the page on show is known.
class UI_ChestPopup {
public:
    enum class ChestsPages { GoldenChest = 0, GemChest = 1, GemSuperChest = 2, None = 3 };
    // The chest page on show.
    static inline ChestsPages ChestsPage = ChestsPages::GoldenChest;

    // The open chest popup, if any (set by the popup while it lives).
    static inline Handle<Component> Instance;
    // The popup's back action; recorded in StandInCalls until the shop is built.
    static void OnBackButton() { StandInCalls::Record("UI_ChestPopup.OnBackButton"); }
    // Back to a fresh run (tests).
    static void Reset() {
        ChestsPage = ChestsPages::GoldenChest;
        Instance.Reset();
    }
};

}  // namespace qm
