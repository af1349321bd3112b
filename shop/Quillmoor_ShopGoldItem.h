#pragma once
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Handle.h"
#include "platform/core/Routine.h"

namespace qm {

class GameObject;
class Label;

// The first gold package of the shop: its gold is free once a day, and after that it can be
// claimed for a rewarded video up to Tuning::GoldADGetMaxNum times a day. The daily state is
// the rewarded-video counters' GoldFreeGet and GoldADTime; the tile shows one of three
// states: free (the free badge), video (the video badge and today's count) or exhausted
// (the no-more state). Each claim grants package 0's gold, whatever index the tile has.
//
// One video at a time: while a video is pending, taps are ignored, so a late answer can never
// grant twice.
class Quillmoor_ShopGoldItem : public Behaviour {
public:
    // Elements of the tile (Build makes those the gold tile does not have).
    Handle<GameObject> gemPrice;          // the tile's gem price, hidden: this package is not sold
    Handle<GameObject> priceBackground;   // behind the free and video badges
    Handle<GameObject> noMoreState;       // no videos left today
    Handle<GameObject> videoBadge;
    Handle<GameObject> freeBadge;
    std::vector<Handle<Label>> freeADGoldInfoLabel;  // today's video count
    Handle<GameObject> Mask;                // blocks input while a video runs
    Handle<GameObject> ShopNotificationPin;

    // Adds the badges, the count, the no-more state, the mask and the pin to a gold tile
    // (whose gem price element, when it has one, is handed in) and wires them to `item`.
    static void Build(GameObject& tile, Quillmoor_ShopGoldItem& item, GameObject* tileGemPrice);

    // Set-up by the shop's gold page for package 0.
    void InitData(int index);
    // Applies the display state of the counters.
    void Reflash();
    // The tile's tap; the argument is not used.
    void FreeOrADGetGold(int goldIndex);
    // Grants one claim's gold.
    void GetReward();

    enum class State { Free, Video, Exhausted };
    static State CurrentState();
    int GoldPerClaim() const { return _goldNum; }
    bool VideoPending() const { return videoPending_; }

private:
    void PlayVideo();
    void ShowMask(bool on);
    void AnimateClick();
    Routine ADGoldClicked();

    int _goldNum = 0;
    bool clicked = false;
    int _index = 0;
    bool videoPending_ = false;
};

}  // namespace qm
