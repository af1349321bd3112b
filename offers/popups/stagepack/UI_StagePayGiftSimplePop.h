#pragma once
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Handle.h"
#include "platform/core/Routine.h"
#include "platform/core/Signal.h"

namespace qm {

class Label;
class Sprite;
class UI_StagePayGiftItem;
class Widget;

// One page of the stage packs: the pack's background, its headline reward (a hero figurine
// with its name, class line and star bar, or any other reward with its text), a cell per
// further reward, the price with the pack's percentage, Buy and Back.
//
// Rules it keeps:
// - A purchase answer acts on the page whose pack its product names; the pack's bought state,
//   the price and the grant go together into the profile (one grant per order).
// - Buy answers once per purchase and not at all once the pack is bought.
class UI_StagePayGiftSimplePop : public Behaviour {
public:
    using Labels = std::vector<Handle<Label>>;

    int nowGiftID = 0;
    int NowGiftID() const { return nowGiftID; }
    Handle<Widget> contentFader;
    Handle<Sprite> Bg;
    Labels headLabels, soldOutMoneyLabels, moneyLabels;
    Handle<Sprite> bigIconSprite, bigOtherIconSprite, bigRandomIconSprite;
    Labels otherInfoLabels, otherNumLabels;
    Labels figNameLabels, figInfoLabels, bigRewardNumLabels;
    Handle<Sprite> bigRewardStarBg, bigRewardStar;
    Handle<GameObject> cellParent;
    Handle<GameObject> buyButton, closeButton;
    float soldOutMoney = 0;
    float offsetItemX = 60;
    int starWidth = 36;
    bool clicked = false;
    std::vector<Handle<UI_StagePayGiftItem>> cells;

    void InitData(int id);
    void Setup();
    void InitFirstReward();
    void buyGift();
    void OnPurchaseFinished(bool success, int index);
    void BackClicked();
    void LaunchPopup();
    // x of cell i of a pack of n rows (n - 1 cells); false for a count the layout does not cover.
    static bool CellX(int i, int n, float offsetItemX, float& x);

    static UI_StagePayGiftSimplePop* Build(GameObject& parent, const std::string& name);

protected:
    void Start() override;
    void OnDestroy() override;

private:
    Routine CDForClicked();
    void LaunchPurchasedStagePayGiftSuccessful(int pack, float price);
    Subscription purchaseSub_;
    bool succeeded_ = false;
};

}  // namespace qm
