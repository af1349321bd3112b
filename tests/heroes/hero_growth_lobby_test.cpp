// Hero growth through the lobby's screens as the lobby scene builds them, on the player of
// fixtures/team_player.sql (eight light heroes at one star and level 5, 1,250 gold): each
// level-up, unlock and evolution is spent once through the profile, re-showing a popup never
// spends again, and a player who cannot pay is sent to the shortfall dialog with nothing spent.
#include <gtest/gtest.h>

#include "battle/effects/FXManager.h"
#include "data/ColorList.h"
#include "data/HeroDB.h"
#include "data/HeroData.h"
#include "data/Tuning.h"
#include "heroes/growth/UI_CharacterInfo.h"
#include "heroes/growth/UI_EvoPopup.h"
#include "heroes/growth/UI_EvoWidget.h"
#include "heroes/growth/UI_EvolutionPopup.h"
#include "heroes/growth/UI_HeroUnlockPopup.h"
#include "heroes/growth/UI_LevelUp.h"
#include "heroes/roster/UI_HeroesPopup.h"
#include "lobby/UI_MainScreen.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Sprite.h"
#include "shell/boot/Boot.h"
#include "shell/popups/UI_ToolTipWidget.h"
#include "shell/text/LanguageManager.h"
#include "shell/util/iPhoneXAutoOffset.h"
#include "shell/state/StateManager.h"
#include "shop/UI_ConfirmationPopup.h"
#include "tests/heroes/lobby_heroes_support.h"

namespace qm::test {
namespace {

using S = Enums::ScreenState;
constexpr const char* kNest = "UI Root/Camera/PopupNest/";

class HeroGrowthLobbyTest : public LobbyHeroesTest {
protected:
    void SetUp() override {
        LobbyHeroesTest::SetUp();
        UI_ConfirmationPopup::Reset();
        UI_CharacterInfo::Reset();
        UI_LevelUp::Reset();
        UI_EvolutionPopup::Reset();
        UI_HeroUnlockPopup::Reset();
        EnterLobby("team_player.sql");
        info = UI_CharacterInfo::Instance().Get();
        ASSERT_TRUE(info);
    }
    void TearDown() override {
        UI_ConfirmationPopup::Reset();
        UI_CharacterInfo::Reset();
        UI_LevelUp::Reset();
        UI_EvolutionPopup::Reset();
        UI_HeroUnlockPopup::Reset();
        LobbyHeroesTest::TearDown();
    }
    void Show(int hero) {
        StateManager::GoTo(S::HeroDetails, HeroDB::GetData(hero));
        Seconds(1);
    }
    static GameObject* Popup(const char* name) { return Find(std::string(kNest) + name); }
    // The first hero of the table the player has not unlocked (null when there is none).
    static std::shared_ptr<HeroData> FirstLockedHero() {
        for (const auto& h : HeroDB::GetAllData())
            if (h->IsLocked()) return h;
        return nullptr;
    }
    // The figurines the hero's unlock takes.
    static int UnlockFigurines(const HeroData& hero) {
        return Tuning::GetHeroUnlockFigurineRequirement(hero.TierValue(), hero.Index);
    }
    // The unlock popup opened by the hero details' button for `hero` (null when it did not open).
    UI_HeroUnlockPopup* OpenUnlock(int hero) {
        Show(hero);
        Tap(*info->LevelUpButton.Get());
        GameObject* popup = Popup("HeroUnlockPopup");
        return popup ? popup->GetComponent<UI_HeroUnlockPopup>() : nullptr;
    }
    static std::string LastRequest() {
        const auto& r = UI_ConfirmationPopup::Requests();
        return r.empty() ? "" : r.back().kind;
    }
    UI_CharacterInfo* info = nullptr;
};

TEST_F(HeroGrowthLobbyTest, ALevelUpIsSpentOnceAndItsXpGrantedOnceOnCollect) {
    auto hero = HeroDB::GetData(1);
    UserProfile::SetTokens(1, hero->TokenCost());
    const int gold = UserProfile::Gold(), price = hero->CoinCost(), xp = UserProfile::XP();
    Show(1);
    EXPECT_EQ(info->multiMax, 1) << "tokens for exactly one level: no arrows";
    Tap(*info->LevelUpButton.Get());
    GameObject* popup = Popup("LevelUpPopup");
    ASSERT_TRUE(popup);
    EXPECT_EQ(UserProfile::GetHeroLevel(1), 6);
    EXPECT_EQ(UserProfile::Gold(), gold - price);
    EXPECT_EQ(UserProfile::GetTokens(1), 0);
    const float nameY = popup->GetComponent<UI_LevelUp>()->NameLabels[0]->transform().LocalPosition().y;
    // Showing the same popup again reveals again and spends nothing more.
    popup->SetActive(false);
    Frames(1);
    popup->SetActive(true);
    Frames(1);
    EXPECT_EQ(UserProfile::GetHeroLevel(1), 6);
    EXPECT_EQ(UserProfile::Gold(), gold - price);
    Seconds(5);
    auto* levelUp = popup->GetComponent<UI_LevelUp>();
    ASSERT_TRUE(levelUp && levelUp->done);
    EXPECT_FLOAT_EQ(levelUp->NameLabels[0]->transform().LocalPosition().y, nameY) << "the name rests in its place";
    // The level row: the arrow shows at 0.55, the old power has slid aside to -33 (its shadow
    // a unit right of it).
    ASSERT_TRUE(levelUp->LevelArrow);
    EXPECT_FLOAT_EQ(levelUp->LevelArrow->Alpha(), 0.55f);
    ASSERT_EQ(levelUp->LevelLabels.size(), 2u);
    EXPECT_FLOAT_EQ(levelUp->LevelLabels[0]->transform().LocalPosition().x, -33);
    EXPECT_FLOAT_EQ(levelUp->LevelLabels[1]->transform().LocalPosition().x, -32);
    GameObject* collect = levelUp->CollectButton.Get();
    Tap(*collect);
    Tap(*collect);
    Seconds(1);
    EXPECT_EQ(UserProfile::XP(), xp + Tuning::GetHeroXpReward(1)) << "one hero event, one XP grant";
    EXPECT_EQ(Popup("LevelUpPopup"), nullptr);
}

TEST_F(HeroGrowthLobbyTest, ShortResourcesOpenTheirDialogsAndSpendNothing) {
    auto hero = HeroDB::GetData(2);
    const int gold = UserProfile::Gold();
    Show(2);
    Tap(*info->LevelUpButton.Get());
    EXPECT_EQ(LastRequest(), "OutOfTokens");
    EXPECT_EQ(UserProfile::GetHeroLevel(2), 5);
    EXPECT_EQ(Popup("LevelUpPopup"), nullptr);

    // Tokens enough, gold short: the coin conversion for the price, which runs the level-up again.
    UserProfile::SetTokens(2, hero->TokenCost());
    UserProfile::SetGold(hero->CoinCost() - 1);
    Show(2);
    Tap(*info->LevelUpButton.Get());
    ASSERT_EQ(LastRequest(), "ConvertCoins");
    const UI_ConfirmationPopup::Request request = UI_ConfirmationPopup::Requests().back();
    EXPECT_EQ(request.amount, hero->CoinCost());
    EXPECT_EQ(request.type, UI_ConfirmationPopup::NOT_ENOUGH::Gold);
    EXPECT_EQ(UserProfile::GetHeroLevel(2), 5);
    EXPECT_EQ(UserProfile::GetTokens(2), hero->TokenCost());
    // The shop converts gems into the missing coin and calls back.
    UserProfile::SetGold(hero->CoinCost());
    request.callback();
    Frames(2);
    EXPECT_TRUE(Popup("LevelUpPopup"));
    EXPECT_EQ(UserProfile::GetHeroLevel(2), 6);
    EXPECT_EQ(UserProfile::Gold(), 0);
    (void)gold;
}

TEST_F(HeroGrowthLobbyTest, AnUnlockTakesFigurinesOnlyAndTurnsTheSurplusIntoTokens) {
    const std::shared_ptr<HeroData> locked = FirstLockedHero();
    ASSERT_TRUE(locked);
    const int R = UnlockFigurines(*locked);
    UserProfile::SetFigurines(locked->Index, R + 10);
    const int gold = UserProfile::Gold();
    Show(locked->Index);
    Tap(*info->LevelUpButton.Get());
    EXPECT_EQ(UserProfile::GetHeroStars(locked->Index), locked->StarStart);
    EXPECT_EQ(UserProfile::GetTokens(locked->Index), 10 * Tuning::RepeatedFigurineTokenConversion);
    EXPECT_EQ(UserProfile::GetFigurines(locked->Index), 0);
    EXPECT_EQ(UserProfile::Gold(), gold) << "no gold for an unlock";
    EXPECT_TRUE(Popup("HeroUnlockPopup"));
    EXPECT_EQ(UI_HeroUnlockPopup::FigurinesLeft, 10);
    // A second tap finds the hero unlocked and short of tokens: nothing more is unlocked.
    Tap(*info->LevelUpButton.Get());
    EXPECT_EQ(UserProfile::GetHeroStars(locked->Index), locked->StarStart);
}

TEST_F(HeroGrowthLobbyTest, AnEvolutionAtTheLevelCapAddsOneStarOnceAndTakesTheMaterials) {
    auto hero = HeroDB::GetData(1);
    UserProfile::SetHeroProgress(1, {1, Tuning::HeroMaxLevelPerStar});
    HeroDB::UpdateStats(UserProfile::GetHeroProgress());
    for (const auto& [evo, n] : hero->EvoRequirements) UserProfile::SetEvo(evo, n);
    Show(1);
    ASSERT_TRUE(info->EvolveButton->ActiveSelf());
    Tap(*info->EvolveButton.Get());
    auto* evolution = dynamic_cast<UI_EvolutionPopup*>(UI_EvolutionPopup::Instance.Get());
    ASSERT_TRUE(evolution);
    Seconds(1.5f);
    Tap(*evolution->evolveButton.Get());
    EXPECT_EQ(UserProfile::GetHeroStars(1), 2);
    for (const auto& [evo, n] : HeroDB::GetEvoRequirements(1, 1)) EXPECT_EQ(UserProfile::GetEvo(evo), 0);
    GameObject* popup = Popup("LevelUpPopup");
    ASSERT_TRUE(popup);
    popup->SetActive(false);
    Frames(1);
    popup->SetActive(true);
    Frames(1);
    EXPECT_EQ(UserProfile::GetHeroStars(1), 2) << "re-showing the reveal evolves nothing more";
    Seconds(1);
    EXPECT_FALSE(UI_EvolutionPopup::Instance) << "the evolution popup closes after an evolve";
}

TEST_F(HeroGrowthLobbyTest, TheEvolveHandlerRefusesAHeroBelowItsLevelCap) {
    auto hero = HeroDB::GetData(1);
    for (const auto& [evo, n] : hero->EvoRequirements) UserProfile::SetEvo(evo, n);
    Show(1);
    Tap(*info->EvolveButton.Get());
    auto* evolution = dynamic_cast<UI_EvolutionPopup*>(UI_EvolutionPopup::Instance.Get());
    ASSERT_TRUE(evolution);
    Seconds(1.5f);
    // The button node is transparent below the cap; a tap that reaches the handler is refused.
    evolution->OnEvolveClicked();
    Frames(2);
    EXPECT_EQ(UserProfile::GetHeroStars(1), 1);
    EXPECT_EQ(Popup("LevelUpPopup"), nullptr);
    EXPECT_TRUE(UI_ConfirmationPopup::Requests().empty());
}

TEST_F(HeroGrowthLobbyTest, MissingMaterialsOpenTheMissingEvosDialogAndABuyEvolves) {
    auto hero = HeroDB::GetData(1);
    UserProfile::SetHeroProgress(1, {1, Tuning::HeroMaxLevelPerStar});
    HeroDB::UpdateStats(UserProfile::GetHeroProgress());
    ASSERT_FALSE(hero->EvoRequirements.empty());
    Show(1);
    Tap(*info->EvolveButton.Get());
    auto* evolution = dynamic_cast<UI_EvolutionPopup*>(UI_EvolutionPopup::Instance.Get());
    ASSERT_TRUE(evolution);
    Seconds(1.5f);
    Tap(*evolution->evolveButton.Get());
    ASSERT_EQ(LastRequest(), "OutOfEvos");
    EXPECT_EQ(UserProfile::GetHeroStars(1), 1);
    // The dialog buys the missing materials, sets BoughtOut and calls back.
    for (const auto& [evo, n] : hero->EvoRequirements) UserProfile::SetEvo(evo, n);
    UI_EvolutionPopup::BoughtOut = true;
    UI_ConfirmationPopup::Requests().back().callback();
    Frames(2);
    EXPECT_EQ(UserProfile::GetHeroStars(1), 2);
    EXPECT_FALSE(UI_EvolutionPopup::BoughtOut);
}

TEST_F(HeroGrowthLobbyTest, TheDetailPanelsStarsUseTheNodeSpritesOfTheHerosStarCount) {
    for (const auto& h : HeroDB::GetAllData()) {
        if (h->Index > 8) break;
        SCOPED_TRACE(h->Name);
        StateManager::GoTo(S::MainLobby);
        Frames(2);
        Show(h->Index);
        ASSERT_EQ(UI_CharacterInfo::SelectedHero, h->Index);
        const bool small = h->StarMax > 6;
        const int filled = std::max(h->StarStart, h->Stars);
        for (int i = 0; i < h->StarMax && i < static_cast<int>(info->Stars.size()); ++i) {
            const std::string want = i < filled ? (small ? "star_node_small" : "star_node2")
                                                : (small ? "star_node_off2_small" : "star_node_off2");
            EXPECT_EQ(info->Stars[static_cast<std::size_t>(i)]->SpriteName(), want) << "star " << i;
        }
    }
}

// The figurines fly into the padlock, copy j for 0.7 + j / 10 s, each landing counted; the
// counter runs down one step every four frames to the surplus, its shadow label behind the
// hero's secondary colour.
TEST_F(HeroGrowthLobbyTest, TheUnlockPopupsFigurinesLandAtTheirFlightTimesAndTheCounterRunsDown) {
    const std::shared_ptr<HeroData> locked = FirstLockedHero();
    ASSERT_TRUE(locked);
    const int R = UnlockFigurines(*locked);
    ASSERT_GE(R, 2);
    UserProfile::SetFigurines(locked->Index, R + 10);
    auto* unlock = OpenUnlock(locked->Index);
    ASSERT_TRUE(unlock);
    // The flights start 0.9 s into the entrance.
    int frames = 0;
    while (!(unlock->figs.size() == static_cast<std::size_t>(R) && unlock->figs[0]->ActiveSelf()) && frames < 240) {
        Frames(1);
        ++frames;
    }
    ASSERT_LT(frames, 240) << "the figurines never took off";
    const std::size_t before = FXManager::Requests().size();
    EXPECT_EQ(unlock->collectCounter, 0);
    Seconds(0.65f);
    EXPECT_EQ(unlock->collectCounter, 0) << "no figurine lands before 0.7 s";
    Seconds(0.1f);
    EXPECT_EQ(unlock->collectCounter, 1) << "the first lands at 0.7 s";
    Seconds(static_cast<float>(R - 1) / 10.0f);
    EXPECT_EQ(unlock->collectCounter, R) << "the last lands at 0.7 + (R - 1) / 10 s";
    EXPECT_FALSE(unlock->figs.back()->ActiveSelf());
    ASSERT_EQ(unlock->figurinesLabels.size(), 3u);
    const std::string text = UI_HeroUnlockPopup::FigurineText(*locked, 10, R);
    EXPECT_EQ(unlock->figurinesLabels[0]->Text(), text);
    const std::string shadow = "[" + ColorList::GetSecondaryString(locked->TileType, 1, false) + "]" + text;
    EXPECT_EQ(unlock->figurinesLabels[1]->Text(), shadow);
    EXPECT_EQ(unlock->figurinesLabels[2]->Text(), shadow);
    // Then (as the last one lands) the padlock bursts: a big poof, a plin and a hit where it
    // stood, tall sparkles at the hero and coloured ones at the name.
    const Vec3 padlock = unlock->padlock->transform().Position();
    Seconds(0.05f);
    using FX = Enums::AnimatedFXtype;
    std::vector<FX> burst;
    for (std::size_t i = before; i < FXManager::Requests().size() && burst.size() < 5; ++i) {
        const FXManager::Request& r = FXManager::Requests()[i];
        if (burst.size() < 3) {
            EXPECT_FLOAT_EQ(r.position.x, padlock.x);
            EXPECT_FLOAT_EQ(r.position.y, padlock.y);
        }
        burst.push_back(r.type);
    }
    EXPECT_EQ(burst, (std::vector<FX>{FX::BigPoof, FX::Plin, FX::Damage, FX::SparklesTallBig, FX::SparklesColored}));
    EXPECT_FALSE(unlock->padlock->gameObject().ActiveSelf());
    ASSERT_TRUE(unlock->background);
    EXPECT_EQ(unlock->background->GetColor(), ColorList::GetIdleColor(locked->TileType, 1));
}

TEST_F(HeroGrowthLobbyTest, APressAfterTheLevelUpsOpeningMakesTheRestOfTheRevealFast) {
    auto hero = HeroDB::GetData(1);
    UserProfile::SetTokens(1, hero->TokenCost());
    Show(1);
    Tap(*info->LevelUpButton.Get());
    GameObject* popup = Popup("LevelUpPopup");
    ASSERT_TRUE(popup);
    auto* levelUp = popup->GetComponent<UI_LevelUp>();
    ASSERT_TRUE(levelUp);
    // Well past the opening step, before the stats have come in.
    Seconds(0.8f);
    ASSERT_FALSE(levelUp->done);
    EXPECT_FALSE(levelUp->SkipAnims);
    // The new values wait hidden for their rows.
    for (auto* set : {&levelUp->NewLevelLabels, &levelUp->AttackPlusLabels, &levelUp->HealthPlusLabels})
        EXPECT_FLOAT_EQ((*set)[0]->Alpha(), 0.0f);
    const Vec2 blank{360, 1100};
    Input::QueuePointerMove(blank);
    Input::QueuePointerDown(blank);
    Frames(1);
    Input::QueuePointerUp(blank);
    Frames(1);
    EXPECT_TRUE(levelUp->SkipAnims);
    // The backdrop flashes from five times the hero's idle colour back to it.
    ASSERT_TRUE(levelUp->Background);
    Seconds(1);
    EXPECT_EQ(levelUp->Background->GetColor(), ColorList::GetIdleColor(hero->TileType, 1));
    Seconds(2);
    ASSERT_TRUE(levelUp->done);
    for (auto* set : {&levelUp->NewLevelLabels, &levelUp->AttackPlusLabels, &levelUp->HealthPlusLabels, &levelUp->LevelLabels})
        EXPECT_FLOAT_EQ((*set)[0]->Alpha(), 1.0f);
}

// An evolution's reveal: 0.05 s, a frame, 0.3 s, the star effect's 0.5 s and 0.6 s, then the
// steps of a level-up (0.4 + 0.45 + 0.35 + 0.3 + 0.3 + 0.3 + 0.5 s) before collect works.
TEST_F(HeroGrowthLobbyTest, AnEvolutionsRevealWaitsForTheStarEffectBeforeTheRows) {
    auto hero = HeroDB::GetData(1);
    UserProfile::SetHeroProgress(1, {1, Tuning::HeroMaxLevelPerStar});
    HeroDB::UpdateStats(UserProfile::GetHeroProgress());
    for (const auto& [evo, n] : hero->EvoRequirements) UserProfile::SetEvo(evo, n);
    Show(1);
    Tap(*info->EvolveButton.Get());
    auto* evolution = dynamic_cast<UI_EvolutionPopup*>(UI_EvolutionPopup::Instance.Get());
    ASSERT_TRUE(evolution);
    Seconds(1.5f);
    Tap(*evolution->evolveButton.Get());
    GameObject* popup = Popup("LevelUpPopup");
    ASSERT_TRUE(popup);
    auto* levelUp = popup->GetComponent<UI_LevelUp>();
    ASSERT_TRUE(levelUp);
    ASSERT_FALSE(levelUp->NameLabels.empty());
    const float nameY = levelUp->NameLabels[0]->transform().LocalPosition().y;
    Frames(3);
    EXPECT_GT(levelUp->NameLabels[0]->transform().LocalPosition().y, nameY) << "the name drops in from above";
    EXPECT_LT(levelUp->NameLabels[0]->Alpha(), 1.0f);
    Seconds(1.6f);
    EXPECT_FLOAT_EQ(levelUp->NameLabels[0]->transform().LocalPosition().y, nameY);
    EXPECT_FLOAT_EQ(levelUp->NameLabels[0]->Alpha(), 1.0f);
    Seconds(3.8f - 1.65f);
    EXPECT_FALSE(levelUp->done);
    Seconds(0.6f);
    EXPECT_TRUE(levelUp->done);
}

// On a notch screen the collect and continue rows rise by the notch band and hide 260 below.
TEST_F(HeroGrowthLobbyTest, TheLevelUpAndUnlockButtonRowsSitOnTheNotchBand) {
    struct Finally {
        ~Finally() { Boot::SetIsiPhoneX(false); }
    } flatAgain;
    const float H = static_cast<float>(ScreenX::Height());
    for (const bool notch : {false, true}) {
        SCOPED_TRACE(notch ? "notch screen" : "flat screen");
        Boot::SetIsiPhoneX(notch);
        const float N = notch ? static_cast<float>(iPhoneXAutoOffset::OffsetSize) : 0.0f;
        const float rest = N - H / 2, hidden = rest - (notch ? 260.0f : 160.0f);
        auto hero = HeroDB::GetData(1);
        UserProfile::SetTokens(1, hero->TokenCost());
        UserProfile::SetGold(100000);
        StateManager::GoTo(S::MainLobby);
        Frames(2);
        Show(1);
        Tap(*info->LevelUpButton.Get());
        GameObject* popup = Popup("LevelUpPopup");
        ASSERT_TRUE(popup);
        auto* levelUp = popup->GetComponent<UI_LevelUp>();
        ASSERT_TRUE(levelUp);
        EXPECT_FLOAT_EQ(levelUp->buttonPos.y, rest);
        EXPECT_FLOAT_EQ(levelUp->buttonPosOut.y, hidden);
        Seconds(5);
        Tap(*levelUp->CollectButton.Get());
        Seconds(1);
        ASSERT_EQ(Popup("LevelUpPopup"), nullptr);
    }
    const std::shared_ptr<HeroData> locked = FirstLockedHero();
    ASSERT_TRUE(locked);
    UserProfile::SetFigurines(locked->Index, UnlockFigurines(*locked));
    StateManager::GoTo(S::MainLobby);
    Frames(2);
    auto* unlock = OpenUnlock(locked->Index);
    ASSERT_TRUE(unlock);
    EXPECT_FLOAT_EQ(unlock->buttonPos().y, static_cast<float>(iPhoneXAutoOffset::OffsetSize) - H / 2);
    EXPECT_FLOAT_EQ(unlock->buttonPosOut().y, unlock->buttonPos().y - 260);
}

// The ribbon is half the name's width plus 140, its tier stripe 4 narrower and a dark hero's
// outline 3 wider, in the hero's font colour.
TEST_F(HeroGrowthLobbyTest, TheRibbonFollowsTheNameAndADarkHeroHasItsOutline) {
    const auto dark = HeroDB::GetAllData_Dark();
    ASSERT_FALSE(dark.empty());
    for (const std::shared_ptr<HeroData>& h : {HeroDB::GetData(1), dark.front()}) {
        SCOPED_TRACE(h->Name);
        StateManager::GoTo(S::MainLobby);
        Frames(2);
        Show(h->Index);
        const int width = static_cast<int>(info->NameLabels[0]->PrintedSize().x) / 2 + 140;
        EXPECT_EQ(info->Ribbon->Width(), width);
        EXPECT_EQ(info->TierStripe->Width(), width - 4);
        ASSERT_TRUE(info->RibbonOutline);
        EXPECT_EQ(info->RibbonOutline->gameObject().ActiveSelf(), h->IsDark);
        if (h->IsDark) {
            EXPECT_EQ(info->RibbonOutline->Width(), width + 3);
            EXPECT_EQ(info->Ribbon->SpriteName(), "ribbonWhiteDark");
        }
        // The class reads in the ribbon's colour.
        ASSERT_FALSE(info->ClassLabels.empty());
        EXPECT_EQ(info->ClassLabels[0]->GetColor(), info->Ribbon->GetColor());
    }
}

// The material info popup over the evolution popup: its heroes 50 apart, its tooltip, its
// entrance, and back replaying the evolution popup's intro.
TEST_F(HeroGrowthLobbyTest, TheMaterialInfoPopupListsItsHeroesAndExplainsWhereMaterialsComeFrom) {
    UserProfile::SetHeroProgress(1, {1, Tuning::HeroMaxLevelPerStar});
    HeroDB::UpdateStats(UserProfile::GetHeroProgress());
    Show(1);
    Tap(*info->EvolveButton.Get());
    auto* evolution = dynamic_cast<UI_EvolutionPopup*>(UI_EvolutionPopup::Instance.Get());
    ASSERT_TRUE(evolution);
    Seconds(1.5f);
    ASSERT_FALSE(evolution->evoWidgets.empty());
    UI_EvoWidget* icon = evolution->evoWidgets[0].Get();
    ASSERT_TRUE(icon && icon->gameObject().ActiveSelf());
    Tap(icon->IconSprite->gameObject());
    Seconds(1);
    UI_EvoPopup* info2 = UI_EvoPopup::Instance().Get();
    ASSERT_TRUE(info2);
    EXPECT_EQ(UI_EvoPopup::SelectedEvo, icon->_item);
    ASSERT_TRUE(info2->toolTip && info2->toolTip->TipLabel);
    EXPECT_EQ(info2->toolTip->TipLabel->Text(), LanguageManager::Get("evo_tooltip"));
    ASSERT_TRUE(info2->blackout);
    EXPECT_FLOAT_EQ(info2->blackout->Alpha(), 1);
    EXPECT_FLOAT_EQ(info2->buttonAnchor->transform().LocalPosition().y, info2->buttonPos.y);
    const auto& heroes = info2->heroRow->Children();
    ASSERT_FALSE(heroes.empty());
    for (std::size_t i = 1; i < heroes.size(); ++i)
        EXPECT_FLOAT_EQ(heroes[i]->transform().LocalPosition().x - heroes[i - 1]->transform().LocalPosition().x, 50.0f);
    // An unlocked hero's portrait has its shadow, a locked one none; more than five scroll.
    const std::vector<int> users = HeroDB::GetListOfHeroesByEvo(icon->_item);
    ASSERT_EQ(users.size(), heroes.size());
    for (std::size_t i = 0; i < users.size(); ++i)
        EXPECT_EQ(heroes[i]->FindChild("Shadow") != nullptr, HeroDB::GetData(users[i])->IsUnlocked()) << "hero " << users[i];
    ASSERT_TRUE(info2->heroScroll);
    EXPECT_EQ(info2->heroScroll->Enabled(), heroes.size() > 5);
    info2->BackClicked();
    Seconds(1);
    EXPECT_FALSE(UI_EvoPopup::Instance());
    EXPECT_TRUE(UI_EvolutionPopup::Instance);
}

TEST_F(HeroGrowthLobbyTest, AStallsEvoDropFadesToItsAvailabilityAndItsLabelCanBlink) {
    GameObject* parent = Find("UI Root/Camera");
    ASSERT_TRUE(parent);
    struct Case {
        const char* name;
        bool available, show;
        int index;
        float alpha;
    } cases[] = {
        {"not available", false, true, 0, 0.3f},
        {"shown", true, true, 2, 1.0f},
        {"available, not shown", true, false, 1, 0.55f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        UI_EvoWidget* w = UI_EvoWidget::Build(*parent, "EvoDrop", {0, 0, 0}, 400);
        w->UpdateEvoWidget(Enums::Evos::Evo_Blue_02, 1, 2);
        w->ShowEvoDrop(c.available, c.index, c.show);
        EXPECT_FALSE(w->IconCountLabel->gameObject().ActiveSelf());
        // Still fading just before 0.85 + index / 5 s, there just after.
        Seconds(0.8f + static_cast<float>(c.index) / 5.0f);
        EXPECT_LT(w->IconSprite->Alpha(), c.alpha);
        Seconds(0.1f);
        EXPECT_FLOAT_EQ(w->IconSprite->Alpha(), c.alpha);
        w->ShowLabel("x3", false);
        EXPECT_TRUE(w->IconCountLabel->gameObject().ActiveSelf());
        EXPECT_EQ(w->IconCountLabel->Text(), "x3");
        EXPECT_EQ(w->IconCountLabel->GetColor(), Color::White());
        Destroy(&w->gameObject());
        Frames(1);
    }
}

// Two frames after the panel opens, its ribbon drops in from 25 below over 0.9 s and the
// hero's rarity fades in over 0.5 s.
TEST_F(HeroGrowthLobbyTest, TheDetailPanelsRibbonAndRarityComeInWithTheEntrance) {
    std::shared_ptr<HeroData> hero;
    for (const auto& h : HeroDB::GetAllData())
        if (h->Tier != Enums::HeroTier::Stock) {
            hero = h;
            break;
        }
    ASSERT_TRUE(hero);
    StateManager::GoTo(S::HeroDetails, hero);
    float lowest = 1000;
    for (int i = 0; i < 4; ++i) {
        Frames(1);
        lowest = std::min(lowest, info->Ribbon->transform().LocalPosition().y);
    }
    GameObject* rarity = nullptr;
    for (auto node : {info->CommonNode, info->RareNode, info->EpicNode, info->LegendaryNode})
        if (node && node->ActiveSelf()) rarity = node.Get();
    EXPECT_LT(lowest, 465.0f) << "it rises from 25 below its place";
    ASSERT_TRUE(rarity);
    Widget* fade = rarity->GetComponent<Widget>();
    ASSERT_TRUE(fade);
    EXPECT_LT(fade->Alpha(), 0.2f);
    Seconds(1);
    EXPECT_FLOAT_EQ(info->Ribbon->transform().LocalPosition().y, 470.0f);
    EXPECT_FLOAT_EQ(fade->Alpha(), 1.0f);
}

// The lobby's heroes dot is judged again when the roster closes: a hero made ready to unlock
// while it was open lights it.
TEST_F(HeroGrowthLobbyTest, ClosingTheRosterRefreshesTheLobbysHeroesDot) {
    UI_MainScreen* lobby = UI_MainScreen::Instance().Get();
    ASSERT_TRUE(lobby && lobby->teamNotification);
    lobby->CheckForTeamNotification();
    ASSERT_FALSE(lobby->teamNotification->gameObject().ActiveSelf()) << "the fixture starts without a dot";
    StateManager::GoTo(S::Heroes);
    Seconds(1);
    UI_HeroesPopup* roster = UI_HeroesPopup::Instance().Get();
    ASSERT_TRUE(roster);
    const std::shared_ptr<HeroData> locked = FirstLockedHero();
    ASSERT_TRUE(locked);
    UserProfile::SetFigurines(locked->Index, UnlockFigurines(*locked));
    roster->BackClicked();
    Seconds(1);
    EXPECT_FALSE(UI_HeroesPopup::Instance());
    EXPECT_TRUE(lobby->teamNotification->gameObject().ActiveSelf());
}

// An unlock judges the lobby's heroes dot again: the hero that lit it by being ready to
// unlock no longer does.
TEST_F(HeroGrowthLobbyTest, AnUnlockRefreshesTheLobbysHeroesDot) {
    UI_MainScreen* lobby = UI_MainScreen::Instance().Get();
    ASSERT_TRUE(lobby && lobby->teamNotification);
    const std::shared_ptr<HeroData> locked = FirstLockedHero();
    ASSERT_TRUE(locked);
    UserProfile::SetFigurines(locked->Index, UnlockFigurines(*locked));
    lobby->CheckForTeamNotification();
    ASSERT_TRUE(lobby->teamNotification->gameObject().ActiveSelf());
    Show(locked->Index);
    Tap(*info->LevelUpButton.Get());
    ASSERT_FALSE(locked->IsLocked());
    EXPECT_FALSE(lobby->teamNotification->gameObject().ActiveSelf());
}

// The evolution popup burns a dark hero with the flame glow (its font colour at 0.3) and its
// hero glow in the highlight colour; a light hero has no flame glow.
TEST_F(HeroGrowthLobbyTest, TheEvolutionPopupGivesADarkHeroItsFlameGlow) {
    const auto dark = HeroDB::GetAllData_Dark();
    ASSERT_FALSE(dark.empty());
    for (const std::shared_ptr<HeroData>& h : {HeroDB::GetData(1), dark.front()}) {
        SCOPED_TRACE(h->Name);
        UserProfile::SetHeroProgress(h->Index, {1, 1});
        HeroDB::UpdateStats(UserProfile::GetHeroProgress());
        StateManager::GoTo(S::MainLobby);
        Frames(2);
        Show(h->Index);
        ASSERT_TRUE(info->EvolveButton->ActiveSelf());
        Tap(*info->EvolveButton.Get());
        auto* evolution = dynamic_cast<UI_EvolutionPopup*>(UI_EvolutionPopup::Instance.Get());
        ASSERT_TRUE(evolution && evolution->flameGlow);
        EXPECT_EQ(evolution->flameGlow->gameObject().ActiveSelf(), h->IsDark);
        if (h->IsDark) {
            EXPECT_EQ(evolution->flameGlow->GetColor(), ColorList::GetFontColor(h->TileType, 0.3f));
        }
        Seconds(1);
        evolution->OnBackClicked();
        Seconds(1);
        ASSERT_FALSE(UI_EvolutionPopup::Instance);
    }
}

}  // namespace
}  // namespace qm::test
