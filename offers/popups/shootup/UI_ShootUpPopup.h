#pragma once
#include <functional>
#include <optional>
#include <vector>

#include "offers/catalogue/tables/Quillmoor_UpUpDB.h"
#include "platform/core/GameObject.h"
#include "platform/core/Handle.h"
#include "platform/core/Routine.h"
#include "platform/core/Vec.h"
#include "platform/core/Signal.h"
#include "shell/popups/PopupHelper.h"

namespace qm {

class Label;
class Sprite;
class Widget;

// The hero star-up gift: of five paid gifts bound to one hero, gift g taking the hero to g
// stars, it shows the first one above the hero's stars that is not bought yet: the hero with
// a bar of g stars of 5, the other rewards as cards, the gold as a bonus line, and the price.
// A purchase grants the gift through the reward popup, which then returns to the lobby.
//
// Rules it keeps:
// - With no gift left (the hero at 5 stars, or every gift bought) it goes back to the lobby
//   at once.
// - The purchase answer's product names the gift granted; it is granted once, with its
//   bought flag and the price in the same commit, and the first-pay record is left alone.
class UI_ShootUpPopup : public PopupHelper {
public:
    using Labels = std::vector<Handle<Label>>;

    Handle<Widget> contentFader, blackout;
    Handle<GameObject> backButton, btn_buy, m_ItemParent, firstPanel, iconCount, txtTopTitle, txtTopUpTitle,
        otherReward, imgTopTitleBg;
    Labels txt_BuyNum, txt_TopUp, txt_TouPLable, txt_OffLable, txt_BgTip, txt_HeroTitle, txt_TopInfoLable,
        txt_GlodInfoLable;
    Handle<Sprite> bigRewardSprite, bigRewardStarBg, bigRewardStar;
    std::optional<Quillmoor_UpUpDB::ItemData> curItemData;
    int starWidth = 36;
    bool clicked = false;
    // Where the title lines go in any language but Simplified Chinese: the star after the
    // line, the line with the star count, and the title's background.
    static constexpr Vec3 kTopUpMarkOtherLanguages{88, 0, 0};
    static constexpr Vec3 kTopUpTitleOtherLanguages{0, 255, 0};
    static constexpr Vec3 kTopTitleBgOtherLanguages{0, 279, 0};
    bool getRewarded = false;

    // The gift to show: the first of 1 to 5 above the hero's stars and not bought; 0 for none.
    static int GiftToShow();
    void Setup();
    void SortItemGrid();
    void SetUpUI();
    void buyGift();
    void purchaseSuccess(bool success);
    void GetReward();
    void BackClicked();
    int Gift() const { return curItemData ? curItemData->id : 0; }

    static void Build(GameObject& root, UI_ShootUpPopup& popup);

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    Routine CDForClicked();
    // Opens the gift's reward popup after the close delay; an unpaid gift brings its own record.
    Routine showReWardPopup(int gift, std::function<void()> unpaidStep, bool unpaid);
    void Close();
    Subscription launchSub_, purchaseSub_;
    bool closing_ = false;
};

}  // namespace qm
