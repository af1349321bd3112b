#pragma once
#include <functional>
#include <string>

#include "data/BundleData.h"
#include "platform/core/Handle.h"
#include "platform/core/Routine.h"
#include "shell/popups/PopupHelper.h"

namespace qm {

class GameObject;
class Label;

// The shop's limited-time bundle of one side (a starter pack or a chest bundle paid with real
// money, or a figurine bundle paid with gems): its contents and price, the countdown to the
// end of the offer (or, once bought or during the cool-down, to the next bundle), the sold-out
// look, and the tap that leads into the purchase. The bundle itself lives in the profile.
class UI_BundleWidget : public Cloneable<UI_BundleWidget, PopupHelper> {
public:
    // The tile template under `tile`.
    static void Build(GameObject& tile);

    // The dialog's gem prompt for a figurine bundle; installed by the dialog. While it is not,
    // a tap on a figurine bundle is logged and does nothing.
    static inline std::function<void(const BundleData&)> LaunchFigBundlePrompt;

    void Init(bool isDark);
    void InitWithCooldown(bool isDark);
    void OnBundleClicked();
    // Records the delivered purchase of this tile's bundle and turns the tile sold out.
    void PurchaseConfirmed();
    void OnDarkMode(bool isDark);
    void ShowCoolDown();
    void ShowSoldOut();
    void CheckForBundleTimer();
    void UpdateTimerPrefix();
    void UpdatePriceColor();

    bool Purchased() const { return purchased; }
    bool Cooldown() const { return cooldown; }
    bool IsDark() const { return _isdark; }
    const BundleData* Data() const;
    // The shown countdown value and text (tests, screenshots).
    Label* TimerLabel() const;

protected:
    void Awake() override;

private:
    Routine ShowTimer();
    Label* LabelAt(const char* path) const;
    GameObject* Child(const char* path) const;
    void SetShown(const char* path, bool on) const;

    bool _isdark = false, purchased = false, cooldown = false, timerRunning_ = false;
    std::string timerPrefix;
};

}  // namespace qm
