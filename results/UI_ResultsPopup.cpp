#include "results/UI_ResultsPopup.h"

#include <algorithm>
#include <string>

#include "battle/flow/BattleStatsProfile.h"
#include "battle/flow/LevelManager.h"
#include "data/LevelData.h"
#include "data/Tuning.h"
#include "framework/storage/OrsinaSDK_OnFileMgr.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/SceneManager.h"
#include "platform/ui/Input.h"
#include "data/ColorList.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Widget.h"
#include "profile/UserProfile.h"
#include "reporting/analytics/AnalyticsManager.h"
#include "reporting/events/Quillmoor_DataUpLoading.h"
#include "arena/UI_ArenaPopup.h"
#include "lobby/UI_DailyPopup.h"
#include "results/UI_ResultInsiderXPLevelUpPopup.h"
#include "results/UI_ResultsEnergy_Widget.h"
#include "results/UI_ResultsGems_Widget.h"
#include "shell/boot/Boot.h"
#include "shell/boot/GeneralManager.h"
#include "shell/state/Events.h"
#include "shell/state/Quillmoor_LoadTime.h"
#include "shell/state/StateManager.h"
#include "shell/text/LanguageManager.h"
#include "shell/util/ScreenX.h"
#include "shell/util/iPhoneXAutoOffset.h"
#include "shop/UI_ChestPopup.h"
#include "shop/UI_ShopPopup.h"

namespace qm {

namespace {
constexpr int kDesignHeight = 1280;  // the height the template is laid out for
}  // namespace

const std::array<Enums::EnemyType, 30>& UI_ResultsPopup::StoreTypes() {
    static const std::array<Enums::EnemyType, 30> types = [] {
        std::array<Enums::EnemyType, 30> t{};
        for (int i = 0; i < 30; ++i) t[static_cast<std::size_t>(i)] = static_cast<Enums::EnemyType>(i * 3);
        return t;
    }();
    return types;
}

// The shop's bundle chests and the daily popup are not built yet: no chest of theirs opens.
bool UI_ResultsPopup::IsBundleChest() { return UI_ShopPopup::BundleChestPurchased != Enums::ChestTypes::None; }

bool UI_ResultsPopup::IsDailyChest() {
    return StateManager::ScreenState() == Enums::ScreenState::Daily || UI_DailyPopup::Instance() || IsBundleChest();
}

bool UI_ResultsPopup::GetIsDark() {
    if (UI_ArenaPopup::Instance()) return false;
    if (IsBundleChest()) return StateManager::DarkMode();
    if (StateManager::DarkMode() && !UI_DailyPopup::Instance()) return true;
    if (IsDailyChest()) return UI_DailyPopup::IsDailyOptionDark();
    return false;
}

void UI_ResultsPopup::showTTShareToast(const std::string& text) {
    if (auto* p = dynamic_cast<UI_ResultsPopup*>(Instance.Get())) p->ShowShareToast(text);
}

void UI_ResultsPopup::Reset() {
    Instance.Reset();
    prizes.clear();
    QuickLoot = ShopChest = SkipAnims = Opening = false;
    IgnoreChestUpgrade = false;
    _xpMultiplier = _goldMultiplier = 1;
    GrantedBattle.Reset();
    UI_RewardItem::Animating = false;
}

void UI_ResultsPopup::Awake() { Instance = GetHandle<Component>(); }

void UI_ResultsPopup::Start() {
    Setup();
    if (Handle<Events> hub = Events::Instance()) {
        Handle<UI_ResultsPopup> self = GetHandle<UI_ResultsPopup>();
        levelDetails_ = hub->UI_On_LevelDetails.Subscribe([self](bool on, std::shared_ptr<StarNodeData>) {
            if (auto* p = self.Get()) p->OnLevelDetails(on);
        });
    }
}

void UI_ResultsPopup::OnDisable() {
    // A popup that goes before its second frame has still booked its result.
    EnsureBooked();
    levelDetails_ = Subscription();
    // A bought bundle's chest is revealed once: the next results are not a bundle chest; the
    // store waits again for the next chest (the end of a store chest's reveal released it).
    UI_ShopPopup::BundleChestPurchased = Enums::ChestTypes::None;
    UI_ShopPopup::IsWaitingForReturn = true;
    UI_ChestPopup::IsWaitingForReturn = true;
    if (QuickLoot && !ShopChest) FinishCollection();
}

void UI_ResultsPopup::OnDestroy() {
    if (Instance.Get() == this) Instance.Reset();
}

void UI_ResultsPopup::SetEnergyOffer() {
    if (UserProfile::XPLevel() < Tuning::EnergyDoublePackageXpRequirement) {
        GemsCostGetEnergy = Tuning::EnergyPriceBig;
        GemGetEnergy = Tuning::EnergyPremiumPackageBig;
    } else {
        GemsCostGetEnergy = Tuning::EnergyPriceBigger;
        GemGetEnergy = Tuning::EnergyPremiumPackageBigger;
    }
    ADGetEnergy = Tuning::EnergyADGet;
}

std::string UI_ResultsPopup::SubtitleText() {
    return LanguageManager::Get("levelLabel") + " " + std::to_string(LevelManager::CurrentLevelIndex + 1);
}

void UI_ResultsPopup::Setup() {
    // 1-3: the energy panel's colours and values.
    if (Label* l = nextEnergyLabels.empty() ? nullptr : nextEnergyLabels[0].Get()) energyNormalColor = l->GetColor();
    if (Label* l = BigEnergyGemLabel.Get()) energyPopupGmesNormalColor = l->GetColor();
    IsExitEnergy = true;
    // The energy panel's dimmer covers the whole screen, whatever its size.
    if (GameObject* dim = EnergyFader ? EnergyFader->FindChild("Blackout") : nullptr) {
        if (Widget* w = dim->GetComponent<Widget>()) w->SetDimensions(ScreenX::Width(), ScreenX::Height());
        if (GameObject* shade = dim->FindChild("Dim"))
            if (Sprite* sprite = shade->GetComponent<Sprite>()) sprite->SetDimensions(ScreenX::Width(), ScreenX::Height());
    }
    _xpMultiplier = _goldMultiplier = 1;
    nextLevelNeedEnergy = 2;
    SetEnergyOffer();
    // 4-5
    if (!StateManager::IsArenaBattle()) GeneralManager::LevelTimeEnd = Quillmoor_LoadTime::Now();
    RefreshEnergyTexts();

    // 6: the mode.
    progress = UserProfile::GetCurrentLevelProgress();
    QuickLoot = StateManager::ScreenState() != Enums::ScreenState::Gameplay;
    ShopChest = StateManager::ScreenState() == Enums::ScreenState::Chests || IsDailyChest();
    SkipAnims = false;
    _stars = LevelManager::Stars;
    // A battle's result is booked once, by the first results popup of that battle.
    Handle<LevelManager> battle = LevelManager::Instance();
    granted = QuickLoot || !(battle && GrantedBattle && GrantedBattle == battle);
    if (!QuickLoot && battle) GrantedBattle = battle;
    if (granted) prizes.clear();
    const bool victory = IsVictory();

    // 7: the button row rests at the screen's foot (its buttons stand above it in the row) and
    // starts below the screen; the tap tip stands 300 above the row's resting height.
    const float notch = Boot::IsiPhoneX() ? static_cast<float>(iPhoneXAutoOffset::OffsetSize) : 0.0f;
    buttonPos = -static_cast<float>(ScreenX::Height()) / 2 + notch;
    buttonPosOut = buttonPos - 260;
    if (GameObject* row = ButtonRow.Get()) row->transform().SetLocalPosition({0, buttonPosOut, 0});
    if (GameObject* tip = TapTip.Get()) tip->transform().SetLocalPosition({0, buttonPos + 300, 0});
    // The energy and gem counters keep to the screen's top as the button row keeps to its
    // foot: on a screen taller than the design's 1280 units they go up by half the extra
    // height instead of floating under the battle's top bar.
    const float lift = static_cast<float>(std::max(0, ScreenX::Height() - kDesignHeight) / 2) - countersLift_;
    for (Component* counter : {static_cast<Component*>(EnergyCounter.Get()), static_cast<Component*>(GemCounter.Get())})
        if (counter) {
            const Vec3 at = counter->transform().LocalPosition();
            counter->transform().SetLocalPosition({at.x, at.y + lift, at.z});
        }
    countersLift_ += lift;

    // 9-11: panels and labels.
    if (!victory) AnalyticsManager::ReportLevelDefeat();
    // A quick loot's single button (its row never rises over the map); a level's two come
    // with the level button layout below.
    if (victory && QuickLoot)
        if (GameObject* m = MainButton.Get()) m->SetActive(true);
    if (victory && !QuickLoot && LevelManager::LevelNewData) {
        const auto& r = LevelManager::LevelNewData->StarRequirements;
        if (Label* l = TwoStarLabel.Get()) l->SetText(std::to_string(r[0]));
        if (Label* l = ThreeStarLabel.Get()) l->SetText(std::to_string(r[1]));
    }
    if (Label* l = SubtitleLabel.Get()) l->SetText(SubtitleText());
    if (Label* l = TitleLabel.Get()) l->SetText(LanguageManager::Get(victory ? "level_youwin" : "level_defeated"));
    if (GameObject* n = SuccessNode.Get()) n->SetActive(victory && !QuickLoot);
    if (GameObject* n = DefeatNode.Get()) n->SetActive(!victory);
    if (Sprite* bar = StarBar.Get()) bar->SetWidth(kMinBarWidth);

    // 12: the buttons (the hidden ones once: their template registers them, see
    // RegisterHiddenButtons).
    if (!hiddenButtonsRegistered_) RegisterHiddenButtons();
    RegisterButton(shareButton.Get(), Bound(&UI_ResultsPopup::OnShowTTShare), true);
    // 13-16, what the first frame shows of them: the chest, drawn before the prizes (a golden
    // chest that just raised the chest level is shown at the level it was bought at; a daily
    // or bundle chest, or one at the last level, never is); a level's results offer no sharing,
    // and a second popup of the battle no captured enemies.
    if (ShopChest) {
        const int d = UserProfile::ChestCount() > 0 || IsDailyChest() || IgnoreChestUpgrade ? 0 : -1;
        chestLevel = std::max(0, UserProfile::ChestLevel() + d);
    } else if (!QuickLoot) {
        if (GameObject* share = shareButton.Get()) share->SetActive(false);
        if (!granted)
            if (GameObject* row = CapturedRow.Get()) row->SetActive(false);
    }
    if (victory) CreateChest();

    // 17, for the popup's first frame (the booking tints again after the chest's own glows).
    if (StateManager::DarkMode()) SetupDarkMode(victory);
    // 13-25 are booked in the popup's next frame, before its entrance plays (BookResult):
    // the first frame shows the panels, the next books the result, so that neither frame pays
    // for both. Whatever acts on the popup before then (a button, the back key, its going)
    // books the result first. That is for a battle's results, whose frames have their budget,
    // and whose booking draws no random number (the chest is drawn above). A quick loot's and
    // a store chest's (which draws its prizes) are booked in this frame as ever, so their
    // draws and their counters keep their frames.
    booked_ = false;
    if (ShopChest || QuickLoot) EnsureBooked();

    // 26
    StartCoroutine(AnimateEntrance());
    InitPopup(Pivot::Center, false);
    // Over the battle's shared blackout, which the ways out turn black before leaving.
    CreateBlackout();
}

void UI_ResultsPopup::EnsureBooked() {
    if (booked_) return;
    booked_ = true;
    BookResult();
}

std::function<void()> UI_ResultsPopup::Bound(void (UI_ResultsPopup::*handler)()) {
    Handle<UI_ResultsPopup> self = GetHandle<UI_ResultsPopup>();
    return [self, handler] {
        if (auto* p = self.Get()) {
            p->EnsureBooked();
            (p->*handler)();
        }
    };
}

void UI_ResultsPopup::BookResult() {
    const bool victory = IsVictory();
    // 13-23 write the profile in one save: the grants, and the last level played with its
    // stars (a text with the new stars and the old level is never kept).
    {
        UserProfile::SaveScope oneSave;
        // 13-16: the grants (the chest was drawn in the set-up).
        if (!ShopChest && !QuickLoot && granted) CreateCapturedEnemies();
        if (victory) {
            if (ShopChest) CreateShopPrizes();
            else if (granted) CreateResultsPrizes();
        }
        // Cards for what was booked (the first popup's prizes when this one is shown again).
        if (victory) {
            GameObject* row = CardRow.Get();
            for (std::size_t i = 0; row && i < prizes.size(); ++i) {
                UI_RewardItem* card = i < cardShells.size() ? cardShells[i].Get() : nullptr;
                if (!card) card = UI_RewardItem::BuildCard(*row, "Card" + std::to_string(i + 1));
                card->gameObject().transform().SetLocalPosition(
                    {-static_cast<float>(i) * static_cast<float>(UI_RewardItem::OffsetCard), 0, 0});
                // Hidden until the reveal: filled without being shown (and woken) in between.
                card->gameObject().SetActive(false);
                card->Init(prizes[i], false);
                items.push_back(card->GetHandle<UI_RewardItem>());
            }
        }
        // The shells no prize took (all of them on a defeat) stay hidden and go with the popup,
        // rather than have the set-up's frame pay for their teardown; a later set-up makes its own.
        cardShells.clear();
        if (granted && BattleStatsProfile::Instance()) BattleStatsProfile::ClaimGold();

        // 17: the dark look.
        if (StateManager::DarkMode()) SetupDarkMode(victory);

        // 19-22: what the buttons offer.
        if (victory && !QuickLoot) ResetLevelButton();
        if (StateManager::IsArenaBattle() || !victory) {
            ShowLevelButtons(false, false, false, false);
            if (GameObject* m = MainButton.Get()) m->SetActive(true);
            for (GameObject* o : {LevelMainButton.Get(), LevelMainHideButton.Get()})
                if (o) o->SetActive(false);
            // No next level to buy energy for: the energy and gem counters go too.
            for (Component* counter : {static_cast<Component*>(EnergyCounter.Get()), static_cast<Component*>(GemCounter.Get())})
                if (counter) counter->gameObject().SetActive(false);
        }
        // 21: the offers the lobby pops after a defeat or a light level victory.
        if (!victory || (!QuickLoot && !ShopChest && !StateManager::DarkMode() && !StateManager::IsArenaBattle())) {
            GetStrongShowStagePay();
            GetStrongShowFirstPay();
        }
        if (!victory) {
            const std::array<void (UI_ResultsPopup::*)(), 5> handlers{
                &UI_ResultsPopup::GoHeroClicked, &UI_ResultsPopup::GoZoneClicked, &UI_ResultsPopup::GoChestClicked,
                &UI_ResultsPopup::GoSpriterClicked, &UI_ResultsPopup::GoFetterClicked};
            for (std::size_t i = 0; i < handlers.size(); ++i) RegisterButton(DefeatShortcuts[i].Get(), Bound(handlers[i]), true);
            if (GameObject* tip = VicTip.Get()) tip->SetActive(false);
        }

        // 23: the last level played.
        if (!QuickLoot && !ShopChest && granted) {
            UserProfile::SetLevelStarLast(victory ? _stars : 0);
            UserProfile::SetLevelIDLast(UserProfile::GetCurrentLevelIndex(
                StateManager::DarkMode(), Quillmoor_UserDataMgr::GetInstance().LevelModeIndex()));
        }
    }
    // 24: the cloud archive.
    if (granted && ((victory && !QuickLoot && GeneralManager::overLevelNum % 5 == 0) || ShopChest || QuickLoot))
        OrsinaSDK_OnFileMgr::Instance().SaveToOnLine();
    // 25: guide reports.
    if (granted) {
        const std::size_t forest = UserProfile::GetLevelProgress_Light(Enums::StageType::Forest, false).size();
        constexpr auto kEnterNext = static_cast<DataUpEnums::GuideStepID>(9);
        constexpr auto kWinInSecondLevel = static_cast<DataUpEnums::GuideStepID>(13);
        if (forest == 1) Quillmoor_DataUpLoading::GetInstance().UpLoadingDataForGuide(kEnterNext);
        if (forest == 2 && SceneManager::ActiveSceneIndex() == 2)
            Quillmoor_DataUpLoading::GetInstance().UpLoadingDataForGuide(kWinInSecondLevel);
    }
    if (UI_ResultsEnergy_Widget* e = EnergyCounter.Get()) e->ChangeValue();
    if (UI_ResultsGems_Widget* g = GemCounter.Get()) g->ChangeValue();
}

void UI_ResultsPopup::RegisterHiddenButtons() {
    RegisterButton(MainButton.Get(), Bound(&UI_ResultsPopup::ButtonClicked), true);
    RegisterButton(SkipBtn.Get(), Bound(&UI_ResultsPopup::SkipProcess), true);
    RegisterButton(LevelMainButton.Get(), Bound(&UI_ResultsPopup::ButtonClicked), true);
    RegisterButton(LevelNextButton.Get(), Bound(&UI_ResultsPopup::NextButtonClicked), true);
    RegisterButton(LevelNextHideButton.Get(), Bound(&UI_ResultsPopup::NextButtonClicked), true);
    RegisterButton(ADSEnergyButton.Get(), Bound(&UI_ResultsPopup::ADEnergyButtonClicked), false);
    RegisterButton(BigEnergyButton.Get(), Bound(&UI_ResultsPopup::CostGemsEnergyButtonClicked), false);
    RegisterButton(CloseEnergyButton.Get(), Bound(&UI_ResultsPopup::BackEnergyClicked), true);
    hiddenButtonsRegistered_ = true;
}

void UI_ResultsPopup::SetupDarkMode(bool success) {
    auto tint = [](Sprite* sprite, Color c) {
        if (!sprite) return;
        c.a = sprite->GetColor().a;  // the fades keep their own alpha
        sprite->SetColor(c);
    };
    auto child = [](const Handle<GameObject>& node, const char* path) -> Sprite* {
        GameObject* o = node ? node->FindChild(path) : nullptr;
        return o ? o->GetComponent<Sprite>() : nullptr;
    };
    tint(Backdrop.Get(), kDarkBackdrop);
    tint(StarBar.Get(), kDarkStarBar);
    if (!success) {
        // The dark hero and chest shortcuts, and a grey ribbon.
        for (std::size_t i : {std::size_t{0}, std::size_t{2}}) tint(child(DefeatShortcuts[i], "Icon"), kDarkIcon);
        tint(child(DefeatNode, "Ribbon"), kDarkRibbon);
        return;
    }
    tint(child(SuccessNode, "Ribbon"), kDarkRibbon);
    tint(ChestGlow.Get(), kDarkGlow);
    tint(ChestOpenGlow.Get(), kDarkGlow);
    if (Label* title = TitleLabel.Get()) title->SetColor(ColorList::DarkGoldFontColor());
    if (Label* subtitle = SubtitleLabel.Get()) subtitle->SetColor(kDarkSubtitle);
}

int UI_ResultsPopup::XpAmount() const { return _xpReward * _xpMultiplier * (StateManager::DarkMode() ? 3 : 1); }

void UI_ResultsPopup::Update() {
    // The phone's back key closes the energy panel (and flushes bought energy).
    if (Input::GetKeyDown(KeyCode::Escape)) {
        EnsureBooked();
        BackEnergyClicked();
    }
}

}  // namespace qm
