#pragma once

namespace qm {

// The chests page. Until the shop is built only the page on show is known.
class UI_ChestPopup {
public:
    enum class ChestsPages { GoldenChest = 0, GemChest = 1, GemSuperChest = 2, None = 3 };
    // The chest page on show.
    static inline ChestsPages ChestsPage = ChestsPages::GoldenChest;

    // Back to a fresh run (tests).
    static void Reset() { ChestsPage = ChestsPages::GoldenChest; }
};

}  // namespace qm
