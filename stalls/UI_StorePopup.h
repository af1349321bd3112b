#pragma once
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "data/Enums.h"
#include "platform/core/Handle.h"
#include "platform/core/Routine.h"
#include "platform/core/Vec.h"
#include "shell/popups/PopupHelper.h"

namespace qm {

class Label;
class Sprite;
class StoreData;
class UI_EvoWidget;
class UI_RecipeItemWidget;
class UI_Tooltip;
class Widget;

// The stall popup over the selected stall, with two faces on one backdrop: the info face (name,
// stars, the evo material the stall drops with its counter, a tooltip with the current payout,
// sale length and opening cost) and the upgrade face (what the next star adds, the ingredients
// it costs against the owned counts, the XP level it needs, the upgrade button). An upgrade
// settles the stall's sale once at the old star level (a finished sale in full, a running one
// by the share of its time that has passed), takes the ingredients and starts the star
// sequence; one that is not ready marks the short ingredients and offers to buy the missing
// ones, and a buy-out is tested for readiness again before it upgrades.
class UI_StorePopup : public PopupHelper {
public:
    // Set by the missing-spices dialog when it bought the ingredients.
    static inline bool BoughtOut = false;
    static constexpr int stargap = 27;

    // ---- Template parts ----
    Handle<Widget> InfoFader, UpgradeFader, Blackout;
    Handle<GameObject> QuitButton, QuitButtonAnchor, ButtonsNode, UpgradeButton, BackButton, GoToUpgradeButton,
        FullyUpgradedNode, ButtonHighlight, ButtonHighlightInfo, EvolveButtonNode, NotAvailableNode, DarkBlockNode,
        StarBlink;
    Handle<Widget> EvolveButtonFader, NotAvailableFader;
    Handle<UI_EvoWidget> Evo, StallEvo;
    Handle<Sprite> EvoBar, EvoBarShadow, StoreIcon, StoreIconInfo, ToOpenIcon, DurationIcon, EarningsIcon, PopupEdge;
    std::vector<Handle<Label>> TitleLabels, TitleLabelsInfo, evoNameLabels, extraEvoLabels, evoInfoLabels,
        levelrequiredLabels, ToOpenAmountLabels, DurationLabels, EarningsLabels;
    // The evo materials' multiplier: the current stars on the info face ("3x", from two stars
    // on), the next star's on the upgrade face ("x4").
    std::vector<Handle<Label>> evoMultiplierLabels, evoMultiplierUpgradeLabels;
    Handle<Label> EarningsPercentageLabel, requiredLevelLabel, currentLevelLabel, DarkBlockLabel;
    std::vector<Handle<Sprite>> StarsSprites, StarsSpritesInfo;
    Handle<UI_RecipeItemWidget> RecipeItem;
    Handle<UI_Tooltip> Tooltip;
    int evoBarWidth = 0;

    // ---- State ----
    std::map<Enums::LevelDrop, Handle<UI_RecipeItemWidget>> recipeWidgets;
    std::map<Enums::LevelDrop, bool> ingredientCheck;
    bool upgradeScreen = false;
    bool upgraded = false;
    bool compliteStoreUp = false;
    Vec3 leftanchorPos, leftanchorPosOff, bottomanchorPos, bottomanchorPosOff;

    // Lays the popup's template out under root.
    static void Build(GameObject& root, UI_StorePopup& popup);
    // The open stall popup; null when none is open.
    static Handle<UI_StorePopup> Instance();

    // Fills both faces from the selected stall's record.
    void Setup();
    void OnQuitClicked();
    void OnGoToUpgradeClicked();
    void OnGoToUpgrade(bool force);
    void ReturnToStoreDetailsClicked();
    void ReturnToStoreDetails(bool force);
    void ReturnFromEvoScreen();
    // The upgrade button: guarded (once, on the upgrade face, in the stall screen), then the
    // upgrade rule below.
    void OnUpgradeClicked();
    // Re-reads the owned ingredient counts.
    void RefreshValues();
    // The back key: the info face from the upgrade face, else closes.
    void OnAndroidBack();

    // The stall is at its maximum: 6 stars once dark mode is unlocked, else 5.
    static bool IsAtMaximum(const StoreData& data);
    // The payout step of the next star: "+N" ("#,##0"; the sixth star's dark gold when the
    // step is a dark one) and, when the current payout is not 0 and the step is not dark, the
    // percentage it adds ("100%").
    static std::string EarningsStepText(const StoreData& data);
    static std::string EarningsPercentageText(const StoreData& data);
    // The gold the upgrade pays for the stall's sale at the old star level.
    static int SaleSettlement(const StoreData& data);
    // The upgrade of the selected stall: true when it was upgraded. Not ready: the missing
    // spices are offered (nothing opens when none is missing).
    // ready runs once the upgrade is known to go ahead, before anything is paid or spent.
    static bool UpgradeStall(const std::function<void()>& ready = {});
    // The missing-spices dialog's callback after a buy-out.
    static void OnUpgradeConfirmed();
    static void Reset() { BoughtOut = false; }

protected:
    void Awake() override;
    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    StoreData* data() const;
    void SwitchFace(bool up);
    Routine SwitchFaceNextFrame(bool up);
    Routine Entrance();
    Routine CloseNextFrame();
    void OnItemPopup(bool on, Enums::LevelDrop drop);
    void OnShop(bool on);
    Routine RestoreUpgradeFace();
    void CheckForTutorial();
    void CheckForSixStarTutorial();
    void Subscribe(bool on);
    bool subscribed_ = false;
};

}  // namespace qm
