#pragma once
#include <array>

#include "platform/core/GameObject.h"
#include "platform/core/Handle.h"
#include "platform/core/Routine.h"
#include "platform/core/Signal.h"
#include "shell/popups/PopupHelper.h"

namespace qm {

class Label;
class Sprite;
class Widget;

// The first-purchase reward: the contents of first-pay pack 1, taken once after the player's
// first real-money purchase of any kind. Before that purchase it invites the player to the
// shop's gem page. It sells nothing. No screen of the game loads it; whoever does enters the
// FirstPay state (or loads its template) and the popup follows that state.
//
// The reward is taken only through the first-pay table's claim, which moves the state to
// taken together with the profile's flag: a second tap, a second opening or a state the
// lobby has not refreshed yet never grants the pack twice.
class UI_FirstPayGiftPopup : public PopupHelper {
public:
    using Labels = std::array<Handle<Label>, 2>;
    static constexpr int kPack = 1;

    Handle<GameObject> backButton, goGems, getReward;
    Handle<Widget> blackout, contentFader;
    Handle<Sprite> bigRewardSprite, bigRewardStarBg, bigRewardStar;
    Labels herosTitleUILabels, figLabels, topInfoLabels, otherRewardLabels;
    bool clicked = false;
    bool getRewarded = false;
    bool goclicked = false;
    int starWidth = 36;

    void Setup();
    void InitData();
    void GoldDeal(int giftIndex, int rewardIndx, bool showUI);
    void FigDeal(int giftIndex, int rewardIndx, bool showUI);
    void GoGems();
    void GetReward();
    void OnLaunchPopup(bool on);
    void BackClicked();
    void CallItQuits();

    static void Build(GameObject& root, UI_FirstPayGiftPopup& popup);

protected:
    void Start() override;
    void Update() override;

private:
    void FadeOut();
    void Close();
    Routine showReWardPopup();
    Routine QuitCoroutine();

    Subscription launchSub_;
    bool closing_ = false;
};

}  // namespace qm
