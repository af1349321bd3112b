#pragma once
#include <any>
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "data/Enums.h"
#include "platform/core/GameObject.h"
#include "platform/core/Handle.h"
#include "platform/core/Routine.h"
#include "platform/core/Signal.h"
#include "shell/boot/GeneralManager.h"
#include "shell/popups/PopupHelper.h"

namespace qm {

class Label;
class Sprite;
class TableView;
class Widget;

// The growth funds, one fund at a time behind its tab (gems; gold, or dark gold in dark
// mode): a row per XP level with its free reward and the rewards of the cheap and the
// expensive tier, each tier bought once through the purchase sheet, rewards claimed one cell
// at a time or all at once. A bought tier opens no reward popup: it makes the tier's reached
// rewards claimable, and the popup stays open.
//
// A purchase is taken from its result, never from the tab shown by then: the fund and tier
// are those of the product the result names. The tier, its unlocked rewards and the price
// paid are written in one commit with the order's ledger record, so a late or repeated
// answer grants nothing more. A claim is written and saved before the reward popup shows it.
class UI_GrowthFundPopup : public PopupHelper {
public:
    using Labels = std::array<Handle<Label>, 2>;

    // One listed row of a fund.
    struct GrowthFundItemData {
        int type = 0;   // the fund
        int id = 0;     // the row id
        int level = 0;  // the XP level that reaches it
    };

    static Handle<UI_GrowthFundPopup> Instance();

    Handle<Widget> blackout, contentFader, border;
    Handle<GameObject> backButton;
    Handle<TableView> _tableView;
    Handle<GameObject> GemBtn, GoldBtn, DarkGoldBtn;
    Handle<Sprite> GemCheckButton, GoldCheckButton, DarkGoldCheckButton;
    Handle<Sprite> GemUnCheckButton, GoldUnCheckButton, DarkGoldUnCheckButton;
    Handle<Sprite> ButtonsBG;
    Handle<GameObject> GemNotificationPin, GoldNotificationPin, DarkGoldNotificationPin;
    Labels cheapLabels, expensiveLabels;
    Handle<GameObject> cheapButton, expensiveButton, cheapGameObject, expensiveGameObject, getAllButton;
    Handle<Label> fairyLabel;
    Handle<Sprite> Icon, BG, BGtop;
    Handle<GameObject> backButtonNode;
    Vec3 buttonPos, buttonPosOut;

    int CurrentIndex = 0;
    bool clicked = false;
    bool getAllRewardClicked = false;
    std::shared_ptr<std::vector<std::any>> _pageData = std::make_shared<std::vector<std::any>>();

    bool ableClicked() const { return true; }

    void SetData(const std::any& payload) override;
    void BtnClick(int index);
    void CheapPay();
    void ExpensivePay();
    void GetAllReward();
    void GetSimpleReward(int fund, int rowId, Enums::MatchDBGrowthFundType column);
    void OnPurchaseFinished(bool success, const std::string& productId);
    void OnDarkMode(bool isDark);
    void OnLaunchPopup(bool on);
    void OnBackButton();
    void ReflashBottom();

    // The fund and tier a growth-fund product buys (false for any other product).
    static bool TierOfProduct(const std::string& product, int& fund, Enums::MatchDBGrowthFundType& tier);
    // The title: "GrowthFundTitle" with the fund's and its currency's localised names.
    static std::string TitleOf(int fund);

    static void Build(GameObject& root, UI_GrowthFundPopup& popup);

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void Setup();
    void SetWeight();
    void TabLooks();
    void RebuildRows();
    void ReflashPrices();
    void ReflashHead();
    void ApplyBackground();
    void Buy(Enums::MatchDBGrowthFundType tier);
    void OpenReward();
    // Opens the reward popup for a claim whose step marks the rewards claimed in its grant's
    // commit; the page shows them claimed once granted.
    void OpenClaimReward(GeneralManager::ClaimStep step);
    void Close();
    Routine ClearClicked();
    Routine ClearGetAll();

    Subscription launchSub_, darkSub_, purchaseSub_;
    bool closing_ = false;
};

}  // namespace qm
