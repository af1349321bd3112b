#pragma once
#include <functional>
#include <string>
#include <vector>

#include "platform/core/Handle.h"
#include "platform/core/Routine.h"
#include "platform/core/Vec.h"
#include "shell/popups/PopupHelper.h"
#include "shell/state/ShopPages.h"
#include "shell/hud/UI_HUD.h"

namespace qm {

class Label;
class Sprite;
class Widget;

// One counter of the top bar: a background box, an icon, a layered value text (the first
// label is the one measured and animated), optional secondary labels (the XP level) and a
// fade group on the counter's own object that also sizes its touch area.
//
// Rules it keeps:
// - Values show as "#,##0"; the energy and XP counters add the grey tag, "/" and their cap
//   (EnergyMax, XpRequired).
// - A value change counts the number up or down with a cosine ease over 0.5 s (0.02 s when
//   skipAnim is set), tweens the background's width to the new text and punches and flashes
//   the text; a change to the value already shown (other than 0) only measures and lays out.
//   Changes overlap: each reads the shown value afresh every frame and the last to end wins.
// - Counters pack in a row: a left counter grows to the right, a right counter to the left
//   (its icon moves with the text). An anchor keeps its place and lays out the counter after
//   it; any other counter sits at its neighbour's head (its own place when the neighbour is
//   hidden), or centred when its kind is the bar's mode. On screens taller than 1024 the row
//   sits twice as low.
// - A tap acts only when no dialog, reward, results, evolution popup or tutorial is in the way
//   and not on the team screen or the arena's team page; it clicks, opens the shop page, the
//   energy dialog or the XP popup of its kind, and pulses.
class UI_HUD_widget : public PopupHelper {
public:
    using HUDtypes = UI_HUD::HUDtypes;

    static constexpr int kXpGap = 82;
    static constexpr const char* kBoxSprite = "HeroBoxSquare";
    static constexpr const char* kCoinIcon = "CoinIconUI3_1.5x";
    static constexpr const char* kDarkCoinIcon = "CoinIconUI3_1.5x_dark";

    // Wired by the template.
    Handle<Widget> fader;
    Handle<Sprite> bg;
    Handle<Sprite> icon;
    std::vector<Handle<Label>> labels;
    std::vector<Handle<Label>> labelsSecondary;
    Handle<UI_HUD_widget> neighbor;
    HUDtypes type = HUDtypes::Coins;
    bool lefty = false;
    bool isAnchor = false;
    bool ignorePosition = false;
    bool isSecondaryGold = false;

    int HeadPos = 0;
    int iconGap = 0;
    int textGap = 0;
    int bgExtra = 0;
    int sider = -1;
    int xGaps = 12;
    int yPos = -24;
    float animDuration = 0.5f;
    std::string secColor = "[CACACAFF]";
    int currentValue = 0;
    int _headPosSaved = 0;
    bool skipAnim = false;

    // Taps are accepted (set on set-up; the XP and evolution popups clear and restore it).
    static bool Available();
    static void SetAvailable(bool value);

    // ---- What the screens answer (installed by their registration at start-up) ----
    // A blocker that refuses taps while it says so (an open dialog, the results or reward
    // screen, a tutorial step, ...). Setting a name again replaces its blocker.
    static void SetTapBlocker(const std::string& name, std::function<bool()> blocker);
    // The energy counter's tap: the shop's out-of-energy offer, with the counter's highlight
    // as its completion. Unset: the tap only highlights.
    static inline std::function<void(std::function<void()> highlight)> OfferEnergy;
    // A currency counter's tap outside the shop: the shop opens on that page.
    static inline std::function<void(ShopPages page)> OpenShopAt;

    // Starts a value change.
    void SetValue(int value);
    bool Active() const { return _active; }
    // Fades the counter in or out (0.2 s); an anchor that moves its neighbour lays it out.
    void SetActive(bool v);
    // The icon's world position.
    Vec3 IconPos() const;
    bool IsAvailable() const;

    // The value animation (a timed sequence on this counter).
    Routine ChangeValue(int value);
    // Switches a coin counter between gold and dark gold: text colour, icon and value.
    void UpdateDarkCoins(HUDtypes newtype);
    void UpdateBackground(bool isDark);
    // The XP counter's level number.
    void UpdateLevel();
    // The value plus addon, without suffix; the shown value is kept.
    void ShowFakeValue(int addon);
    void Highlight();
    void UpdateNeighbourhoodness();
    void OnClick();
    // Measures the gaps from the template's layout (once; also called by the bar before its
    // own set-up so that the first values measure against them).
    void Setup();

    // "#,##0".
    static std::string FormatValue(int value);
    // The text after the number: the grey tag, "/" and the cap for energy and XP, else "".
    std::string Suffix() const;

    // Taps accepted again (tests).
    static void Reset();

protected:
    void Awake() override;
    void Start() override;

private:
    Label* FirstLabel() const;
    void ShowText(const std::string& text) const;

    bool _active = false;
    bool setUp_ = false;
};

}  // namespace qm
