// The results popup's buttons: back, next with its energy check, the level button layout, the
// shortcuts after a defeat, the tip of a 1-star victory and the level-over report.
#include <algorithm>
#include <string>

#include "battle/combatants/Hero.h"
#include "battle/flow/BattleStatsProfile.h"
#include "battle/flow/CinematicManager.h"
#include "battle/flow/LevelManager.h"
#include "data/HeroDB.h"
#include "data/HeroData.h"
#include "data/Quillmoor_ActionLimitDB.h"
#include "data/Quillmoor_ControllerDB.h"
#include "data/LevelDB.h"
#include "data/LevelData.h"
#include "data/StoreDB.h"
#include "data/Tuning.h"
#include "profile/StoreData.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/SceneManager.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/BoxCollider2D.h"
#include "platform/ui/Widget.h"
#include "platform/ui/WidgetTweens.h"
#include "heroes/bonds/Quillmoor_FetterDB.h"
#include "platform/ui/Label.h"
#include "profile/UserProfile.h"
#include "reporting/events/Quillmoor_DataUpLoading.h"
#include "results/UI_ResultsPopup.h"
#include "shell/audio/AudioConfig.h"
#include "shell/audio/SoundManager.h"
#include "shell/boot/GeneralManager.h"
#include "shell/state/Events.h"
#include "shell/state/StateManager.h"

namespace qm {

namespace {

// Handles the taps on the popup's buttons and decides which of them show. Ways out share the flag
// clicked: the first accepted tap sets it and later taps return early. Back and the defeat
// shortcuts then fade the screen and call QuitScene 0.2 s later, while Next checks the energy,
// moves LevelManager to the following level and loads the battle scene itself. ResetLevelButton
// picks the layout and stores the next level's cost, which NextButtonClicked and ReflashNextButton
// compare with the player's energy. Delayed callbacks hold a handle to the popup, so they do
// nothing once it is gone.
constexpr Color kShortRed{1, 0.2f, 0.2f, 1};

// Counts the entries in the light side's Forest progress; dark progress does not enter. The counts
// 1 and 3 are the onboarding milestones that the button handlers and the layout test, so both must
// read them the same way.
int ForestLevelsWon() {
    return static_cast<int>(UserProfile::GetLevelProgress_Light(Enums::StageType::Forest, false).size());
}

// An empty or dead handle is skipped, so a template may leave a node unwired.
void SetActive(const Handle<GameObject>& h, bool on) {
    if (GameObject* o = h.Get()) o->SetActive(on);
}

}  // namespace

// Releases clicked after 0.1 s. Only Next uses it; Back and the shortcuts keep the flag set,
// because they leave the popup.
void UI_ResultsPopup::WaitClickedCD() {
    Handle<UI_ResultsPopup> self = GetHandle<UI_ResultsPopup>();
    Tweens::Delay(0.1f, [self] {
        if (auto* p = self.Get()) p->clicked = false;
    });
}

void UI_ResultsPopup::ButtonClicked() {
    // After the very first level only Next leads on.
    if (SceneManager::ActiveSceneIndex() == 2 && !StateManager::DarkMode() && ForestLevelsWon() == 1) return;
    if (clicked) return;
    if (SoundManager* s = SoundManager::Instance().Get()) s->PlaySfx(AudioConfig::GemCollect);
    clicked = true;
    // A chest opened from the chests page or a bundle has no battle to leave, so only the popup
    // closes; other results fade out and go through QuitScene.
    if (StateManager::ScreenState() == Enums::ScreenState::Chests || IsBundleChest()) {
        QuitPopup(true);
    } else {
        CinematicManager::FadeBlackout(true);
        Handle<UI_ResultsPopup> self = GetHandle<UI_ResultsPopup>();
        Tweens::Delay(0.2f, [self] {
            if (auto* p = self.Get()) p->QuitScene();
        });
    }
    // Sent at once, not with the delayed QuitScene, so it goes out before the lobby load is
    // requested. Quick loots and shop chests are not level results and send none.
    if (!QuickLoot && !ShopChest) SendLevelOverReport(false);
    // SendLevelOverReport clears the count itself; this line covers the quick loot and shop chest
    // cases, which skip the report.
    GeneralManager::SkillNum = 0;
}

void UI_ResultsPopup::NextButtonClicked() {
    if (clicked) return;
    // A count of 1 is exempt from the refusal below, as Next is the only way on after the first
    // level. The refusal returns before clicked is set, so a refused tap does not block Back.
    const int forest = ForestLevelsWon();
    // The onboarding sends the player to the lobby for the stall and the token steps.
    if (!StateManager::DarkMode() && forest != 1 &&
        (UserProfile::TutorialFlow() == Enums::TutorialFlow::OpenStall_02 || forest == 3))
        return;
    clicked = true;
    if (forest == 1) {
        UserProfile::SetIsFirstNextLevelOver(true);
        SetActive(HandScaler, false);
    }
    // Started before the checks, so that the two early returns below also give the buttons back.
    WaitClickedCD();
    // Having exactly the cost is enough: with a cost of 6, energy 6 goes on and energy 5 opens the
    // energy panel. The cost is the one ResetLevelButton stored, or the field's default of 2
    // before that.
    if (UserProfile::Energy() < nextLevelNeedEnergy) {
        IsExitEnergy = false;
        OnLaunchGetEnergy();
        return;
    }
    // Level indexes count from 0. With CurrentLevelIndex 4 the level just played is number 5, the
    // row asked for has index 5, and the warning below names level 6.
    const std::shared_ptr<LevelData> row = LevelDB::GetSubLevel(LevelManager::CurrentStage, LevelManager::CurrentLevelIndex + 1);
    if (!row) {
        Log::Warning("UI_ResultsPopup: " + Enums::ToString(LevelManager::CurrentStage) + " has no level " +
                     std::to_string(LevelManager::CurrentLevelIndex + 2) + "; Next is refused");
        return;
    }
    // The report goes out only once the next level is known to exist, and before the index and the
    // boss flag move on to it.
    SendLevelOverReport(true);
    GeneralManager::SkillNum = 0;
    LevelManager::CurrentLevelIndex += 1;
    // Changes together with the index, since the flag describes the level CurrentLevelIndex points
    // to; SetButtonActive reads it too.
    LevelManager::IsBossLevel = row->IsBoss();
    Events::SetMoveInProgress(false);
    // No energy is taken here: the battle's set-up takes the level's cost.
    CinematicManager::FadeBlackout(true);
    SceneManager::LoadScene(2);
}

// Reports the result with the team's heroes and zeroes the skill count afterwards. The count is
// read as an argument of the call, so it must not be cleared earlier.
void UI_ResultsPopup::SendLevelOverReport(bool next) {
    Quillmoor_DataUpLoading::RoundList heroes;
    // Heroes whose object is gone or that carry no data are left out, so the list can be shorter
    // than the team.
    for (const Handle<Hero>& h : LevelManager::Heroes)
        if (const Hero* hero = h.Get(); hero && hero->Data)
            heroes.push_back({{"heroId", hero->Data->Index}, {"star", hero->Data->Stars}, {"lv", hero->Data->Level}});
    // Milliseconds become whole seconds, rounded down: 95,900 ms is reported as 95.
    const int seconds = static_cast<int>(GeneralManager::LevelTimeEnd.MillisecondsSince(GeneralManager::LevelTimeStart) / 1000);
    Quillmoor_DataUpLoading::GetInstance().UpLoadingDataForLevelOver3(
        UserProfile::GetCurrentLevelIndex(StateManager::DarkMode(), Quillmoor_UserDataMgr::GetInstance().LevelModeIndex()),
        StateManager::DarkMode(), _stars, seconds, BattleStatsProfile::Turns() + 1, heroes, GeneralManager::DeckPower,
        UserProfile::XPLevel(), BattleStatsProfile::CurrentHealth(), GeneralManager::SkillNum,
        next ? DataUpEnums::BackOrNextLevel::Next : DataUpEnums::BackOrNextLevel::Back);
    GeneralManager::SkillNum = 0;
}

// The main button and its greyed twin are opposites, so one of the two is requested each time. The
// Next pair is set by two separate flags, which allows a layout with neither.
void UI_ResultsPopup::ShowLevelButtons(bool next, bool nextGreyed, bool mainGreyed, bool glow) {
    SetActive(LevelNextButton, next);
    SetActive(LevelNextHideButton, nextGreyed);
    SetActive(LevelMainButton, !mainGreyed);
    SetActive(LevelMainHideButton, mainGreyed);
    SetActive(ReadyGlow, glow);
}

// Chooses the buttons after a won campaign level, in order of priority: stall unlock, then
// onboarding, then energy. Arena battles and defeats keep the layout they have.
void UI_ResultsPopup::ResetLevelButton() {
    if (StateManager::IsArenaBattle() || !IsVictory()) return;
    // As after a defeat: the single main button, the level buttons invisible.
    auto onlyMain = [this] {
        ShowLevelButtons(false, false, false, false);
        // ShowLevelButtons has just turned this button on, because mainGreyed was false; it has to
        // be hidden again afterwards.
        SetActive(LevelMainButton, false);
        SetActive(MainButton, true);
    };
    // 1. A stall-unlock level sends the player to the lobby.
    const std::vector<int>& stalls = StoreDB::GetRestLevelRequirements(LevelManager::CurrentStage);
    // The requirements hold level numbers counted from 1, so index 9 is compared as level 10. The
    // loop below leaves out the list's first entry.
    const int number = LevelManager::CurrentLevelIndex + 1;
    for (std::size_t i = 1; i < stalls.size(); ++i)
        if (stalls[i] == number && number > 0) {
            onlyMain();
            return;
        }
    // 2. The onboarding's fixed layouts (Forest, light side).
    bool fixed = false;
    if (LevelManager::CurrentStage == Enums::StageType::Forest && !StateManager::DarkMode()) {
        const int forest = ForestLevelsWon();
        if (forest == 1) {
            // The very first level: only Next, with the hand pointing at it.
            ShowLevelButtons(true, false, true, true);
            SetActive(HandScaler, !UserProfile::IsFirstNextLevelOver());
            fixed = true;
        } else if (UserProfile::TutorialFlow() == Enums::TutorialFlow::OpenStall_02 || forest == 3) {
            // Next greyed and main live, matching the refusal in NextButtonClicked.
            ShowLevelButtons(false, true, false, true);
            fixed = true;
        }
    }
    // 3. The next level.
    const std::shared_ptr<LevelData> row = LevelDB::GetSubLevel(LevelManager::CurrentStage, LevelManager::CurrentLevelIndex + 1);
    // Without a next level the single main button wins even over an onboarding layout chosen
    // above.
    if (!row) {
        onlyMain();
        return;
    }
    nextLevelNeedEnergy = row->EnergyCost;
    const bool shortOfEnergy = UserProfile::Energy() < nextLevelNeedEnergy;
    // An onboarding layout stands whatever the energy is, but the cost and its labels are still
    // brought up to date. Otherwise, with cost 6 and energy 5, Next is greyed, the glow comes on
    // and the 6 turns red.
    if (!fixed) ShowLevelButtons(!shortOfEnergy, shortOfEnergy, false, shortOfEnergy);
    for (const Handle<Label>& h : nextEnergyLabels)
        if (Label* l = h.Get()) {
            l->SetColor(shortOfEnergy ? kShortRed : energyNormalColor);
            l->SetText(std::to_string(nextLevelNeedEnergy));
        }
    // Red only below the price: at the default price of 100, 99 gems show red and 100 show the
    // normal colour.
    if (Label* l = BigEnergyGemLabel.Get()) l->SetColor(UserProfile::Gems() < GemsCostGetEnergy ? kShortRed : energyPopupGmesNormalColor);
}

// Redraws the Next buttons and the price colours from the current energy and gems. It relies on
// the cost ResetLevelButton stored and does not look up the level again.
void UI_ResultsPopup::ReflashNextButton() {
    // Comes before the early return, so arena results and defeats get it as well.
    ReflashTopAnchor();
    if (StateManager::IsArenaBattle() || !IsVictory()) return;
    const bool shortOfEnergy = UserProfile::Energy() < nextLevelNeedEnergy;
    // An invisible next button stays invisible (a level that offers no Next).
    if (LevelNextButton && (LevelNextButton->ActiveSelf() || LevelNextHideButton->ActiveSelf()))
        ShowLevelButtons(!shortOfEnergy, shortOfEnergy, false, shortOfEnergy);
    for (const Handle<Label>& h : nextEnergyLabels)
        if (Label* l = h.Get()) {
            l->SetColor(shortOfEnergy ? kShortRed : energyNormalColor);
            l->SetText(std::to_string(nextLevelNeedEnergy));
        }
    if (Label* l = BigEnergyGemLabel.Get()) l->SetColor(UserProfile::Gems() < GemsCostGetEnergy ? kShortRed : energyPopupGmesNormalColor);
}

// Common path of the five shortcuts: it takes the clicked guard, notes the wanted screen and
// leaves for the lobby after the fade.
void UI_ResultsPopup::Shortcut(Enums::ScreenState target) {
    if (clicked) return;
    clicked = true;
    CinematicManager::FadeBlackout(true);
    // Kept in GeneralManager because QuitScene hands the lobby load only this object's handle, not
    // the target screen.
    GeneralManager::ToStrongScreen = target;
    Handle<UI_ResultsPopup> self = GetHandle<UI_ResultsPopup>();
    Tweens::Delay(0.2f, [self] {
        if (auto* p = self.Get()) p->QuitScene();
    });
}

void UI_ResultsPopup::GoHeroClicked() { Shortcut(Enums::ScreenState::Heroes); }
void UI_ResultsPopup::GoZoneClicked() { Shortcut(Enums::ScreenState::Zone); }
void UI_ResultsPopup::GoChestClicked() {
    // Tested here as well as in Shortcut, so that a second tap sends no second report. The flag
    // must not be set here, or Shortcut would return at once.
    if (clicked) return;
    // The chests page is opened from the results.
    Quillmoor_DataUpLoading::GetInstance().UpLoadingDataForChestPopOpen(
        UserProfile::GetMaxLevelIndex(false), UserProfile::GetMaxLevelIndex(true), UserProfile::LevelIDLast(),
        UserProfile::LevelStarLast(), DataUpEnums::WindowIDBeforeOpen::ResultPop);
    Shortcut(Enums::ScreenState::Chests);
}
void UI_ResultsPopup::GoSpriterClicked() { Shortcut(Enums::ScreenState::Spirite); }
void UI_ResultsPopup::GoFetterClicked() { Shortcut(Enums::ScreenState::Fetter); }

// Both the feature switch and the action limit must allow it.
bool UI_ResultsPopup::SpiritOpen() {
    return Quillmoor_ControllerDB::Instance().JudgeLimit("Spriter") &&
           Quillmoor_ActionLimitDB::GetInstance().JudgeLimit(Enums::ToString(Enums::ScreenState::Spirite));
}

// Closed in dark mode even when bonds are unlocked.
bool UI_ResultsPopup::BondOpen() {
    return Quillmoor_FetterDB::GetInstance().GetIsUnLockFetter() && !StateManager::DarkMode();
}

void UI_ResultsPopup::LowStarsTip() {
    GameObject* tip = VicTip.Get();
    if (!tip) return;
    tip->SetActive(true);
    // The hero, zone, chest and spirit tips show the icon of the current side.
    const bool dark = StateManager::DarkMode();
    // Stops before the last button, the bond one, which BondOpen keeps hidden in dark mode and so
    // needs no dark icon.
    for (std::size_t i = 0; i + 1 < VicTipButtons.size(); ++i)
        if (GameObject* b = VicTipButtons[i].Get()) {
            if (GameObject* light = b->FindChild("Icon")) light->SetActive(!dark);
            if (GameObject* darkIcon = b->FindChild("IconDark")) darkIcon->SetActive(dark);
        }
    // The buttons first: the carousel then decides which one takes touches.
    SetButtonActive();
    StartShowTip();
}

void UI_ResultsPopup::SetButtonActive() {
    Handle<UI_ResultsPopup> self = GetHandle<UI_ResultsPopup>();
    // The order must match VicTipButtons: hero, zone, chest, spirit, bond. The tests for 3 and 4
    // here and in StartShowTip depend on it.
    const std::array<void (UI_ResultsPopup::*)(), 5> handlers{
        &UI_ResultsPopup::GoHeroClicked, &UI_ResultsPopup::GoZoneClicked, &UI_ResultsPopup::GoChestClicked,
        &UI_ResultsPopup::GoSpriterClicked, &UI_ResultsPopup::GoFetterClicked};
    for (std::size_t i = 0; i < handlers.size(); ++i) {
        GameObject* b = VicTipButtons[i].Get();
        if (!b) continue;
        auto handler = handlers[i];
        RegisterButton(b, [self, handler] {
            if (auto* p = self.Get()) (p->*handler)();
        }, true);
        // A boss level shows the tip without its buttons; the spirit and bond tips only once
        // their screens are open.
        bool shown = !LevelManager::IsBossLevel;
        if (i == 3) shown = shown && SpiritOpen();
        if (i == 4) shown = shown && BondOpen();
        b->SetActive(shown);
    }
}

// Turns touches on or off while the object stays active, so a fading tip can remain visible
// without taking taps.
void UI_ResultsPopup::SetButtonCollider(GameObject& button, bool on) {
    if (BoxCollider2D* c = button.GetComponent<BoxCollider2D>()) c->SetEnabled(on);
}

void UI_ResultsPopup::StartShowTip() {
    // Used as factors 1 or 0: a closed screen shrinks its 4 s waits in the other tips' loops to
    // nothing.
    const float s = SpiritOpen() ? 1.0f : 0.0f;
    const float b = BondOpen() ? 1.0f : 0.0f;
    constexpr float kFade = 4;
    // One loop per tip, all started together and all 12 + 4s + 4b seconds long, so that the
    // tips take turns: each one's button takes touches only while it is shown.
    enum class Step { Wait, On, Off };
    struct Part {
        Step step;
        float seconds;
    };
    // On and Off each take the 4 s fade. With spirit and bond closed a round lasts 12 s: in 0-4
    // the hero tip fades out and the zone tip in, in 4-8 zone goes and chest comes, in 8-12 chest
    // goes and hero returns. A changed duration in one row must be balanced in the others, or the
    // loops drift apart.
    const std::array<std::vector<Part>, 5> loops{{
        {{Step::Off, 0}, {Step::Wait, 4}, {Step::Wait, 4 * s}, {Step::Wait, 4 * b}, {Step::On, 0}},
        {{Step::On, 0}, {Step::Off, 0}, {Step::Wait, 4}, {Step::Wait, 4 * s}, {Step::Wait, 4 * b}},
        {{Step::Wait, 4}, {Step::On, 0}, {Step::Off, 0}, {Step::Wait, 4 * s}, {Step::Wait, 4 * b}},
        {{Step::Wait, 8}, {Step::On, 0}, {Step::Wait, 4 * b}, {Step::Off, 0}},
        {{Step::Wait, 8}, {Step::Wait, 4 * s}, {Step::On, 0}, {Step::Off, 0}},
    }};
    for (std::size_t i = 0; i < loops.size(); ++i) {
        GameObject* button = VicTipButtons[i].Get();
        Widget* tip = button ? button->GetComponent<Widget>() : nullptr;
        // Closed spirit and bond tips get no loop; their rows add up to the common length only
        // when their own screen is open.
        if (!tip || (i == 3 && s == 0) || (i == 4 && b == 0)) continue;
        Handle<GameObject> h = button->GetHandle();
        // The hero tip alone starts visible, because its loop begins with the fade-out.
        tip->SetAlpha(i == 0 ? 1.0f : 0.0f);
        SetButtonCollider(*button, false);
        SequencePtr seq = Tweens::NewSequence();
        for (const Part& part : loops[i]) {
            if (part.step == Step::Wait) {
                // Waits scaled to zero by s or b are dropped.
                if (part.seconds > 0) seq->AppendInterval(part.seconds);
                continue;
            }
            const bool on = part.step == Step::On;
            // Queued ahead of the fade, so a tip takes touches from the start of its fade-in and
            // loses them as its fade-out starts. The callback keeps a handle because it runs long
            // after this method has returned.
            seq->AppendCallback([h, on] {
                if (GameObject* o = h.Get()) SetButtonCollider(*o, on);
            });
            seq->Append(WidgetTweens::Alpha(*tip, on ? 1.0f : 0.0f, kFade)->SetEase(Ease::OutExpo));
        }
        seq->SetLoops(-1)->SetTarget(button);
    }
}

// ---- Badge checks of the level main button ----

void UI_ResultsPopup::ToggleNotification(bool on) {
    if (GameObject* badge = Notification.Get()) badge->SetActive(on);
}

// A missing badge counts as off: the checks then run in full and ToggleNotification has nothing to
// switch.
bool UI_ResultsPopup::NotificationOn() const {
    const GameObject* badge = Notification.Get();
    return badge && badge->ActiveSelf();
}

bool UI_ResultsPopup::TeamReady(bool isDark) {
    const HeroDB::Heroes heroes = isDark ? HeroDB::GetAllData_Dark() : HeroDB::GetAllData();
    const std::vector<int> deck = isDark ? UserProfile::DarkDeck() : UserProfile::Deck();
    for (const auto& hero : heroes) {
        if (!hero) continue;
        if (hero->IsReadyToUnlock() || hero->IsReadyToEvolve()) return true;
        // Unlocking or evolving counts for each hero, levelling up only for those in the side's
        // deck; a benched hero ready to level up raises no badge.
        if (hero->IsReadyToLevelUp() && std::find(deck.begin(), deck.end(), hero->Index) != deck.end()) return true;
    }
    return false;
}

// One affordable chest kind is enough, and holding exactly its price in keys counts.
bool UI_ResultsPopup::ChestKeysReady(bool isDark) {
    if (isDark)
        return UserProfile::DarkKeys() >= Tuning::GoldChestCostInDarkKeys ||
               UserProfile::DarkGemKeys() >= Tuning::GemChestCostInDarkKeys ||
               UserProfile::DarkSuperGemKeys() >= Tuning::GemSuperChestCostInDarkKeys;
    return UserProfile::Keys() >= Tuning::GoldChestCostInKeys || UserProfile::GemKeys() >= Tuning::GemChestCostInKeys ||
           UserProfile::SuperGemKeys() >= Tuning::GemSuperChestCostInKeys;
}

void UI_ResultsPopup::CheckForTeamNotification() {
    // Needed because the last line also switches off: without this test, a check that finds
    // nothing would erase the badge an earlier check had raised.
    if (NotificationOn()) return;
    bool on = TeamReady(false);
    // Replaces the light side's answer instead of adding to it: light ready and dark not ready
    // gives no badge.
    if (UserProfile::IsDarkModeUnlocked()) on = TeamReady(true);
    ToggleNotification(on);
}

void UI_ResultsPopup::CheckForChestKeys() {
    if (NotificationOn()) return;
    bool on = ChestKeysReady(false);
    if (UserProfile::IsDarkModeUnlocked()) on = ChestKeysReady(true);
    ToggleNotification(on);
}

// Goes through the stall kinds in StoreTypes order and only ever turns the badge on. If kind 3 is
// locked, kind 6 is not looked at; a stall without data counts as locked.
void UI_ResultsPopup::CheckForStores() {
    if (NotificationOn()) return;
    for (Enums::EnemyType type : StoreTypes()) {
        const StoreData* stall = UserProfile::GetStoreData(type);
        if (!stall || stall->IsLocked()) return;  // the first locked stall ends the check
        if (stall->IsReadyToUpgrade() || stall->IsReadyToCollect() || stall->IsReadyToOpen()) {
            ToggleNotification(true);
            return;
        }
    }
}

// Called by the delayed steps of Back and the shortcuts. Without a level manager it logs and stays
// on the results.
void UI_ResultsPopup::QuitScene() {
    StateManager::SetFirstsy(true);
    Handle<LevelManager> level = LevelManager::Instance();
    if (!level) {
        Log::Warning("UI_ResultsPopup: no level manager to return to the lobby");
        return;
    }
    level->LoadLobbyScene(gameObject().GetHandle());
}

void UI_ResultsPopup::OnLevelDetails(bool on) {
    // Acts only when the details close after the screen state has already left Results; closing
    // them over open results keeps the popup.
    if (!on && StateManager::ScreenState() != Enums::ScreenState::Results) DestroyMyself();
}

}  // namespace qm
