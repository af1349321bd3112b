#pragma once
#include <memory>
#include <vector>

#include "data/Enums.h"
#include "heroes/details/HeroGrowth.h"
#include "platform/core/Handle.h"
#include "platform/core/Routine.h"
#include "profile/ProfileSession.h"
#include "shell/popups/PopupHelper.h"

namespace qm {

class GameObject;
class HeroData;
class Label;
class Sprite;
class UI_Amulet;
class UI_TokenInfoTab;
class UI_TokenWidget;
class Widget;

// The hero detail panel of the lobby scene: one hero's portrait, stats, power, skills and
// prices, and the place where the player levels it up (one or several levels), unlocks it from
// its figurines, opens its evolution and sells the surplus tokens of a fully grown hero. It is
// built with the lobby scene (Build), registers itself as Instance and is shown while the
// screen state is HeroDetails (entered with the hero as payload by the roster's cards, the
// team editor's tiles and the arena team).
//
// Rules it keeps:
// - It never spends on its own: a level-up opens the level-up popup (which applies it once),
//   an unlock runs the profile's unlock, a sale the profile's sale, each after the panel has
//   checked the player can pay. A short resource never changes the profile: too few tokens or
//   figurines open the out-of-tokens dialog, too few coins the coin-conversion dialog, whose
//   confirmation runs the level-up again.
// - An unlock needs no gold; the surplus figurines become tokens (RepeatedFigurineTokenConversion
//   each), and the hero joins the team by the profile's rule or waits at the front of the team
//   editor's hero box.
// - Buttons are ignored while the evolution popup or the level-up popup is open and outside
//   HeroDetails.
class UI_CharacterInfo : public Cloneable<UI_CharacterInfo, PopupHelper> {
public:
    static constexpr int starwidth = 36;

    // The panel under parent (the lobby's camera), named "HeroInfo".
    static UI_CharacterInfo* Build(GameObject& parent);

    // The panel of the current lobby scene; null when none.
    static Handle<UI_CharacterInfo> Instance();

    // ---- Shared state ----
    static inline std::shared_ptr<HeroData> Data;
    static inline int SelectedHero = -1;
    static inline int& MultiCounter = ProfileSession::MultiCounter;
    // The screen the current flow started from; until the lobby keeps it, the panel takes the
    // screen it was entered from.
    static inline Enums::ScreenState StateOrigin = Enums::ScreenState::None;
    static void Reset();

    // ---- Operations ----
    void OnCharacterInfo(bool on, std::shared_ptr<HeroData> data);
    void UpdateStats();
    void SetupArrows();
    void ArrowUpClicked();
    void ArrowDownClicked();
    void LevelUpClicked();
    void LevelUpConfirmed();
    void OnHeroUpgrade(std::shared_ptr<HeroData> data);
    void SellTokens();
    void SellExtraTokens();
    void OnEvolveButtonClicked();
    void CloseWindow();
    void ToggleSkillClicked();
    void ShowTokenInfo();
    // The unlock lesson's gift on hero 3: its missing unlock figurines counted up one by one on
    // the token counter, then granted (saved), the lesson marked done and Tutorial::WaitTrigger
    // raised for the lesson to go on. Outside a tutorial it logs and grants nothing.
    Routine _Tut_PrimmGiveaway();

    // ---- Per-panel state ----
    std::vector<int> multiPrices;
    int multiMax = 0;
    bool leaderOn = false;
    bool unlocking = false;
    bool EvolveOn = false;
    bool compliteHeroUp = false;
    int btsPosY = 0, btsPosYoff = 0;

    // ---- View parts (set by Build) ----
    Handle<Widget> Fader, ContentFader;
    Handle<Sprite> Background, Border, HeroSprite, HeroShadow, HeroGlow, FlameGlow, Ribbon, RibbonOutline, TierStripe, TileIcon,
        CoinTokenCostIcon, ArrowUpButton, ArrowDownButton, EvolutionHighlight, EvolveButtonHighlight;
    std::vector<Handle<Sprite>> Stars;
    std::vector<Handle<Label>> NameLabels, ClassLabels, LevelLabels, PowerLabels, AttackLabels, HealingLabels,
        HealthLabels, LevelUpCostLabels, LevelUpEvolveLabels, UnlockButtonLabels, EvolveButtonLabels, TokenTitleLabels,
        SkillTitleLabels, SkillTextLabels, AmuletBonusLabel;
    Handle<Label> SkillSwitchLabel;
    Handle<GameObject> ButtonBar, StarRow, LevelUpButton, LevelUpButtonNode, MaxedButtonNode, EvolveButton, MaxStarsNode,
        LockedNode, SellButton, InfoButton, SkillSwitchButton, BackButton, AmuletNode, CommonNode, RareNode, EpicNode,
        LegendaryNode;
    Handle<UI_TokenWidget> TokenWidget;
    Handle<UI_TokenInfoTab> TokenInfoTab;
    Handle<UI_Amulet> AmuletWidget;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void Subscribe(bool on);
    void OnItemPopup(bool on, Enums::LevelDrop drop);
    void CallItQuits(bool on);
    void SetupStars();
    void SetupAmulet();
    void ToggleSkill(bool force);
    void OnArrowsChanged();
    void UnlockHero();
    void ShowCost(int price, bool punch);
    Routine Entrance();
    // The ribbon, its tier stripe and a dark hero's outline sized from the name's width.
    void SizeRibbon();
    Routine SizeRibbonLater();
    void Show(bool shown);
    Routine HideAfter(float seconds);
    bool shown_ = false;
    Routine XpReward(int xp);
    bool Blocked() const;
    bool subscribed_ = false;
    bool setupDone_ = false;
    bool watchingEvolution_ = false;
    Enums::ScreenState enteredFrom_ = Enums::ScreenState::None;
};

}  // namespace qm
