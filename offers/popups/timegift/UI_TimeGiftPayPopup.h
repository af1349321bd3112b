#pragma once
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Handle.h"
#include "platform/core/Routine.h"
#include "platform/core/Signal.h"
#include "shell/popups/PopupHelper.h"

namespace qm {

class OfferPager;
class Quillmoor_TimeGiftItem;
class Widget;

// The time-limited gift carousel: every running gift (gold, evolution, spirit) as a page of
// one horizontal pager. It opens on the gift the lobby's pop handed over, else on the one that
// ends first; the player pages by swiping, the dots and the arrows. The pages sell; the
// carousel closes with Back, when a page's gift runs out, 0.1 s after a purchase, and at once
// (back to the lobby) when no page is left to show.
class UI_TimeGiftPayPopup : public PopupHelper {
public:
    static Handle<UI_TimeGiftPayPopup> Instance();

    Handle<Widget> blackout;
    Handle<GameObject> Fader;
    Handle<OfferPager> pager;
    std::vector<Handle<Quillmoor_TimeGiftItem>> pagesGosShop;
    bool clicked = false;
    int canBuyCount = 0;
    std::vector<Handle<Quillmoor_TimeGiftItem>> _items;

    void Setup();
    void CreatePopItem();
    // The start page: the handed-over gift's, else the one that ends first; -1 for none.
    int GetGiftIndex() const;
    void BackClicked();
    // 0.1 s later the carousel closes, leaving the screen state to the reward popup above it.
    void StartQuit();
    void CallItQuits();

    static void Build(GameObject& root, UI_TimeGiftPayPopup& popup);

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    Routine QuitCoroutine();
    void Close();
    Subscription launchSub_;
    bool closing_ = false;
};

}  // namespace qm
