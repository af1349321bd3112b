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
class TableView;
class Widget;

// The battle pass of one chapter (a stage of the light book) at a time: its pass levels with
// a free reward and a reward of each paid tier, chapter tabs with arrows, claims of one
// reward or of everything claimable, and the two paid tiers bought through the purchase
// sheet laid over it. A bought tier opens no reward popup: it makes the tier's reached
// rewards claimable, and the popup stays open.
//
// A purchase is taken from its result, never from what the popup shows by then: the tier and
// chapter are those of the product the result names. The tier, its unlocked rewards and the
// price paid are written in one commit with the order's ledger record, so a late or repeated
// answer grants nothing more. A claim is written and saved before the reward popup shows it.
class UI_PassPayGiftPopup : public PopupHelper {
public:
    using Labels = std::array<Handle<Label>, 2>;
    static constexpr int kStageOffsetX = 450;

    struct ItemData {
        int page = 0;   // the chapter, from 1
        int id = 0;     // the pass level, from 1
        int level = 0;  // the light-book level records it needs
    };

    static Handle<UI_PassPayGiftPopup> Instance();

    Handle<Widget> blackout, contentFader, border;
    Handle<GameObject> closeButton, getAllButton, payButton, secPayButton;
    Handle<GameObject> payBoughtMarker, secPayBoughtMarker;
    Handle<GameObject> leftArrowButton, rightArrowButton;
    Handle<GameObject> topStageWidget;
    Labels passpayMoneyLabels, secpasspayMoneyLabels;
    Handle<TableView> _tableView;

    int nowPassPayIndex = 0;
    int maxTopStageNum = 0;
    int stageOffsetX = kStageOffsetX;
    Enums::MatchDBPassPayGiftType buyPassPayType = Enums::MatchDBPassPayGiftType::pay;
    bool clicked = false;
    bool allClicked = false;
    bool getAllRewardClicked = false;
    std::shared_ptr<std::vector<std::any>> _pageData = std::make_shared<std::vector<std::any>>();

    int nowStageID() const { return nowPassPayIndex + 1; }
    bool ableClicked() const { return !allClicked; }
    Enums::MatchDBPassPayGiftType nowBuyPassPayType() const { return buyPassPayType; }

    void Setup();
    void SetCurPageData();
    void ReflashUI();
    void ReflashTop();
    void ReflashMiddle();
    void ReflashBottom();
    void SwitchTopIndex(GameObject* button);
    void GetSimpleReward(int stage, int levelID, Enums::MatchDBPassPayGiftType itemType);
    void GetAllReward();
    void PayPassPay();
    void SecPayPassPay();
    void OnPurchaseFinished(bool success);
    void LaunchPurchasedPassPayGiftSuccessful(int chapter, Enums::MatchDBPassPayGiftType tier);
    void OnLaunchPopup(bool on);
    void BackClicked();
    void CallItQuits();

    // The chapter and tier of a pass product (false for any other product).
    static bool TierOfProduct(const std::string& product, int& chapter, Enums::MatchDBPassPayGiftType& tier);

    static void Build(GameObject& root, UI_PassPayGiftPopup& popup);

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void Buy(Enums::MatchDBPassPayGiftType tier);
    // Opens the reward popup for a claim whose step marks the rewards claimed in its grant's
    // commit; the page shows them claimed once granted.
    void OpenClaimReward(GeneralManager::ClaimStep step);
    void Close();
    GameObject* Tab(int index) const;
    Routine OnLaunchTopStage(int fromIndex, int toIndex);
    Routine OnLaunchMiddlePage();
    Routine waiteForCD();
    Routine CDForClicked();

    Subscription launchSub_, purchaseSub_;
    bool closing_ = false;
};

}  // namespace qm
