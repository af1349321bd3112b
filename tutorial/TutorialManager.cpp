/*
 * Keeps the tutorial's progress in one static state and, when a scene starts, turns it into at
 * most one overlay. Start either removes the manager or calls Setup, which reloads the flow from
 * the profile and looks at the one-shot moments only once the flow is Finished. The moments are
 * tested in a fixed order, and the first that applies ends the search. A moment has to be written
 * before LoadTutorial is called, because the overlay picks its routine from the shared state.
 */
#include "tutorial/TutorialManager.h"

#include "data/HeroDB.h"
#include "data/HeroData.h"
#include "data/Quillmoor_ActionLimitDB.h"
#include "data/Quillmoor_ControllerDB.h"
#include "data/Tuning.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Templates.h"
#include "profile/StoreData.h"
#include "profile/UserProfile.h"
#include "shell/boot/GeneralManager.h"
#include "shell/state/StateManager.h"
#include "tutorial/Tutorial.h"

namespace qm {

namespace {
using Flow = Enums::TutorialFlow;
using Moment = Enums::TutorialMoment;

constexpr int kBattleScene = 2;
constexpr int kLastAvailableXpLevel = 9;

// One copy serves the whole run, so a pending moment or flow step outlasts the manager and the
// scene that set it.
struct TutorialState {
    Flow flow = Flow::Intro_00;
    Flow lastFlow = Flow::Intro_00;
    Moment moment = Moment::None;
    Moment lastMoment = Moment::None;
    bool available = false;
    Handle<TutorialManager> instance;
    // The nest of the current scene; it outlives a manager that removed itself.
    Handle<GameObject> nest;
};
TutorialState& S() {
    static TutorialState s;
    return s;
}

bool InBattle() { return StateManager::ScreenState() == Enums::ScreenState::Gameplay; }
// A stall without store data counts as locked.
bool StallUnlocked(Enums::EnemyType type) {
    const StoreData* d = UserProfile::GetStoreData(type);
    return d && d->IsUnlocked();
}
bool Switch(const char* name) { return Quillmoor_ControllerDB::Instance().JudgeLimit(name); }
bool SpiritOpen() {
    return Switch("Spriter") && Quillmoor_ActionLimitDB::GetInstance().JudgeLimit(Enums::ToString(Enums::ScreenState::Spirite));
}
bool NormalSwitch() { return Switch(Enums::ToString(Enums::LevelMode::Normal).c_str()); }
// The moment is written both here and in GeneralManager, and both writes come before the overlay
// is loaded.
void AskSpirit() {
    if (auto gm = GeneralManager::Instance()) gm->isUnLockStore = false;
    TutorialManager::SetTutorialMoment(Moment::UnLockSpriter);
    GeneralManager::tutorialMoment = Moment::UnLockSpriter;
    TutorialManager::LoadTutorial();
}
}  // namespace

Handle<TutorialManager> TutorialManager::Instance() { return S().instance; }

Flow TutorialManager::TutorialFlow() { return S().flow; }

void TutorialManager::SetTutorialFlow(Flow flow) {
    // The old step is kept even when the value does not change, so setting Collect_03 twice leaves
    // both the current and the previous step at Collect_03.
    S().lastFlow = S().flow;
    S().flow = flow;
    UserProfile::SetTutorialFlow(flow);
}

Flow TutorialManager::LastTutorialFlow() { return S().lastFlow; }
Moment TutorialManager::TutorialMoment() { return S().moment; }

void TutorialManager::SetTutorialMoment(Moment moment) {
    // Asking again for the pending moment must not overwrite the previous one: after Quickloot
    // then MagicChest, a second MagicChest still leaves Quickloot as the last moment.
    if (moment == S().moment) return;
    S().lastMoment = S().moment;
    S().moment = moment;
}

Moment TutorialManager::LastTutorialMoment() { return S().lastMoment; }
void TutorialManager::SetLastTutorialMoment(Moment moment) { S().lastMoment = moment; }

bool TutorialManager::IsTutorialOn() {
    return S().moment != Moment::None || static_cast<bool>(Tutorial::Instance());
}

// Any of the asked bits done counts; None is never done.
bool TutorialManager::IsTutorialized(Moment moment) { return (UserProfile::TutorialMomentState() & moment) != Moment::None; }

// Moments are bit flags, so the OR keeps those already done. The pending moment is left as it is.
void TutorialManager::CompleteTutorialMoment(Moment moment) {
    UserProfile::SetTutorialMomentState(UserProfile::TutorialMomentState() | moment);
}

bool TutorialManager::IsTutorialAvailable() { return S().available; }
void TutorialManager::SetIsTutorialAvailable(bool available) { S().available = available; }

void TutorialManager::LoadTutorial() {
    GameObject* nest = S().nest.Get();
    if (!nest) {
        // Nothing can serve the request here: it must not hold the screens closed (IsTutorialOn)
        // for the rest of the scene. Its done bit stays clear, so it is asked for again.
        Log::Warning("TutorialManager: no tutorial nest in this scene; " + Enums::ToString(S().moment) +
                     " not shown");
        SetTutorialMoment(Moment::None);
        return;
    }
    GameObject* overlay = Templates::Instantiate(Tutorial::kTemplate, nest).Get();
    if (!overlay) {
        Log::Warning(std::string("TutorialManager: template ") + Tutorial::kTemplate + " is not registered; " +
                     Enums::ToString(S().moment) + " not shown");
        // As with a missing nest, a moment left pending would keep IsTutorialOn true with no
        // overlay to end it.
        SetTutorialMoment(Moment::None);
        return;
    }
    overlay->SetName(Templates::NameOf(Tutorial::kTemplate));
    overlay->transform().SetLocalPosition({0, 0, 0});
    overlay->transform().SetLocalScale(1.0f);
    overlay->SetLayer(nest->Layer());
}

// True means the moment was asked for, not that it is showing: LoadTutorial may still have dropped
// it.
bool TutorialManager::RequestMoment(Moment moment) {
    if (moment == Moment::None || IsTutorialized(moment)) return false;
    SetTutorialMoment(moment);
    LoadTutorial();
    return true;
}

TutorialManager* TutorialManager::Build(GameObject& parent) {
    GameObject* nest = GameObject::Create(kNestName, &parent).Get();
    // The host is a sibling of the nest, not its parent, so RemoveSelf can destroy the host and
    // leave the nest in place.
    GameObject* host = GameObject::Create("TutorialManager", &parent).Get();
    auto* m = host->AddComponent<TutorialManager>();
    m->TutorialNest = nest->GetHandle();
    // TutorialNest is assigned only after AddComponent returns, so an Awake that runs inside that
    // call finds it empty; the shared handle is therefore set here too.
    S().nest = nest->GetHandle();
    return m;
}

void TutorialManager::Reset() {
    S() = TutorialState{};
    Tutorial::Reset();
}

void TutorialManager::Awake() {
    S().instance = GetHandle<TutorialManager>();
    if (TutorialNest) S().nest = TutorialNest;
}

void TutorialManager::OnDestroy() {
    // Clears the handle only if it still points here, so a manager that woke later keeps its place
    // when an older one is destroyed.
    if (S().instance.Get() == this) S().instance = {};
}

void TutorialManager::RemoveSelf() {
    S().available = false;
    Destroy(&gameObject());
}

void TutorialManager::Start() {
    // At level 9 the manager always stays. From level 10 it stays only while the Normal switch is
    // on and UnLockNormal is not done, since that lesson can still come up.
    if (UserProfile::XPLevel() > kLastAvailableXpLevel && (!NormalSwitch() || IsTutorialized(Moment::UnLockNormal))) {
        RemoveSelf();
        return;
    }
    Setup();
}

// Loading goes through SetTutorialFlow, so it also shifts the previous step and writes the value
// back to the profile. A negative flow removes the manager, and callers must stop on false.
bool TutorialManager::ReadFlow() {
    SetTutorialFlow(UserProfile::TutorialFlow());
    const int flow = static_cast<int>(S().flow);
    S().available = flow >= 0;
    if (flow < 0) {
        RemoveSelf();
        return false;
    }
    return true;
}

void TutorialManager::Setup() {
    if (!ReadFlow()) return;
    const bool battle = InBattle();
    switch (S().flow) {
        case Flow::Intro_00:
            if (!battle && !StallUnlocked(Enums::EnemyType::Blob)) {
                LoadTutorial();
                return;
            }
            // Reached in a battle, or when the Blob stall is already open: the intro is passed
            // over, the new step is saved, and the battle case below runs at once.
            SetTutorialFlow(Flow::Battle_01);
            [[fallthrough]];
        case Flow::Battle_01:
            if (battle)
                LoadTutorial();
            else
                SceneManager::LoadScene(kBattleScene);
            return;
        case Flow::OpenStall_02:
        case Flow::Collect_03:
            if (!battle) LoadTutorial();
            return;
        // Nothing is loaded from here for this step; its routine plays over the results popup.
        case Flow::Tokens_04:
            return;
        case Flow::Upgrade_05: {
            auto hero = HeroDB::GetData(0);
            if (!battle && hero && hero->IsReadyToLevelUp()) LoadTutorial();
            return;
        }
        case Flow::Finished:
            break;
        default:
            return;
    }
    if (battle) return;
    // This moment was set before Setup ran and is still in the shared state, so it goes ahead of
    // the checks below.
    if (S().moment == Moment::Quickloot) {
        LoadTutorial();
        return;
    }
    if (!IsTutorialized(Moment::UnlockPrimm)) {
        auto primm = HeroDB::GetData(3);
        if (StallUnlocked(Enums::EnemyType::Mushroom) && primm && primm->IsLocked() && !primm->IsReadyToUnlock()) {
            SetTutorialMoment(Moment::UnlockPrimm);
            LoadTutorial();
        }
        // Until UnlockPrimm is done, the search ends here even if its conditions fail. With the
        // Mushroom stall still locked, for example, no overlay is loaded and the chest, spirit and
        // Normal checks are not reached.
        return;
    }
    if (!IsTutorialized(Moment::FirstTreasureChest) && UserProfile::ChestCount() == 0 &&
        UserProfile::Keys() >= Tuning::GoldChestCostInKeys) {
        SetTutorialMoment(Moment::FirstTreasureChest);
        LoadTutorial();
        return;
    }
    if (!IsTutorialized(Moment::UnLockSpriter) && SpiritOpen()) {
        AskSpirit();
        return;
    }
    if (NormalSwitch() && UserProfile::LevelNormalUnlock() && !IsTutorialized(Moment::UnLockNormal)) {
        SetTutorialMoment(Moment::UnLockNormal);
        LoadTutorial();
        return;
    }
    CheckIfThePlayerQuitTutorialHalfWayThroughMagicTutorial();
}

void TutorialManager::CheckIfThePlayerQuitTutorialHalfWayThroughMagicTutorial() {
    auto hero = HeroDB::GetData(4);
    // IsTutorialOn keeps this from replacing a pending moment or loading over a live overlay. Hero
    // 4 still being locked is what marks the lesson as unfinished.
    if (S().available && StallUnlocked(Enums::EnemyType::Bee) && !IsTutorialOn() && !IsTutorialized(Moment::MagicChest) &&
        hero && hero->IsLocked()) {
        Log::Info("RESUMING MAGIC TUTORIAL");
        SetTutorialMoment(Moment::MagicChest);
        LoadTutorial();
    }
}

// Rereads the flow first, so this call can also remove the manager, and it asks only outside
// battle with the onboarding finished.
void TutorialManager::showSpriterTut() {
    if (!ReadFlow()) return;
    if (S().flow == Flow::Finished && !InBattle() && !IsTutorialized(Moment::UnLockSpriter) && SpiritOpen()) AskSpirit();
}

}  // namespace qm
