#pragma once
#include <array>
#include <string>
#include <vector>

#include "data/Enums.h"
#include "platform/core/Handle.h"
#include "shell/popups/PopupHelper.h"
#include "shell/state/ShopPages.h"

namespace qm {

class GameObject;
class Label;

// The shop page of the store, and the same class as the in-battle gem shop: which of them a
// popup is, is decided once at set-up by the screen state. In a battle (Gameplay) only the gem
// page is built; its six gem packs buy through the battle's own purchase handler and a
// successful purchase closes it. In any other state outside Shop and Chests it logs
// "Chests/Shop Screen fault" and builds no page content.
class UI_ShopPopup : public PopupHelper {
public:
    // The pages of the shop; the open shop scrolls to one when asked to focus on it.
    using ShopPages = ::qm::ShopPages;
    enum class ChestsPages { GoldenChest = 0, GemChest = 1, GemSuperChest = 2, None = 3 };

    // The page the shop opens on; openers write it before opening.
    static inline ShopPages ShopPage = ShopPages::Market;
    // A bundle's chest being revealed: ShopGem or ShopSuperGem, None otherwise.
    static inline Enums::ChestTypes BundleChestPurchased = Enums::ChestTypes::None;
    static inline ChestsPages ChestsPage = ChestsPages::None;
    static inline bool IsWaitingForReturn = true;

    // The last shop popup created; users test whether it still exists.
    static Handle<UI_ShopPopup> Instance();
    // A shop page is on screen: the battle shop, or the store wrapper that holds the shop tab.
    static bool ShopExists();
    static void Reset();

    // Title keys of the figurine bundles by bundle index, light and dark shop.
    static const std::array<std::string, 4>& BundleNames();
    static const std::array<std::string, 4>& Dark_BundleNames();
    // Name keys of the gem packs by pack index.
    static const std::array<std::string, 6>& GemPackageNames();

    // The standalone template "ShopPopup": the gem page with its arrows and back button.
    static void Build(GameObject& root, UI_ShopPopup& popup);

    bool isBattleShop() const;
    void Setup();
    void SetupBattleShop();
    void BuyGems(int position);
    void ScrollRight();
    void ScrollLeft();
    void OnBackButton();
    bool GemRight() const { return gemRight; }

protected:
    void Awake() override;
    void Start() override;

private:
    void ScrollGems(bool right);

    Handle<GameObject> gemMover, gemTileTemplate, rightArrow, leftArrow, backButton;
    std::vector<Handle<GameObject>> HC_Gos;
    bool gemRight = false, showArrowBounce = true, purchased = false, clicked = false;
    static constexpr int gemMoverGap = 228;
    static constexpr float arrowAlpha = 0.3f;
};

}  // namespace qm
