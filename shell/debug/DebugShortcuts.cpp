/*
 * Polls the keyboard every frame and turns key strokes into direct changes to the profile, the
 * preferences and the running battle. One instance stays alive across scene loads, guarded by a
 * shared flag. CheckKeys tests every shortcut on its own, without an else between them, so one
 * stroke can set off several. Actions that belong to the battle or to other screens go through
 * function hooks, which do nothing while they are not installed. Larger changes are grouped in a
 * SaveScope.
 */
#include "shell/debug/DebugShortcuts.h"
#if QM_DEBUG_TOOLS
#include <string>
#include <utility>
#include <vector>

#include "data/GameSession.h"
#include "platform/core/Application.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/SceneManager.h"
#include "platform/device/Preferences.h"
#include "platform/ui/Input.h"
#include "data/LevelDB.h"
#include "profile/StoreData.h"
#include "profile/UserProfile.h"
#include "shell/audio/AudioConfig.h"
#include "shell/audio/SoundManager.h"
#include "shell/state/Events.h"
#include "shell/state/StateManager.h"

namespace qm {

namespace {

using K = KeyCode;
using D = Enums::LevelDrop;

bool Held(K k) { return Input::GetKey(k); }
bool Down(K k) { return Input::GetKeyDown(k); }
bool Up(K k) { return Input::GetKeyUp(k); }

// Asks for one upgrade per listed hero id and not for a fixed star count, so each further stroke
// asks for another.
void StarsUp(std::initializer_list<int> heroes) {
    for (int h : heroes) UserProfile::UpgradeHeroStars(h);
}

// Wins the next `levels` levels of the battle's current stage in the active book, each with 3
// stars at the given chance, else 2; one save for all.
void WinNextLevels(int levels, float threeStarChance) {
    UserProfile::SaveScope once;
    for (int i = 0; i < levels; ++i) {
        // Looked up again on each pass, because the win before it changes the book.
        const auto& book = UserProfile::ActiveLevelProgress();
        const auto stage = book.find(GameSession::CurrentStage);
        // The number of levels won is also the index of the next one: with 7 won, index 7 is the
        // eighth level. A stage without an entry starts at 0.
        GameSession::CurrentLevelIndex = stage == book.end() ? 0 : static_cast<int>(stage->second.size());
        // The first level that can't be won ends the whole run, so fewer than the requested number
        // may be won.
        if (!UserProfile::BeatLevel(Random::Value() < threeStarChance ? 3 : 2)) return;
    }
}

// The stall of each type gets 1 star (a locked stall opens with it).
void StallsToOneStar(std::initializer_list<Enums::EnemyType> types) {
    for (Enums::EnemyType type : types)
        if (StoreData* store = UserProfile::GetStoreData(type)) store->SetStars(1);
}

// The last stage the active book has opened (Forest when none is open).
Enums::StageType LatestOpenStage() {
    const auto& book = UserProfile::ActiveLevelProgress();
    // The book is ordered by stage, so its last key is the furthest stage.
    return book.empty() ? Enums::StageType::Forest : book.rbegin()->first;
}

// The count of wins recorded for the stage, which the callers also use as the index of the next
// level to win.
int LevelsWon(Enums::StageType stage) {
    const auto& book = UserProfile::ActiveLevelProgress();
    const auto it = book.find(stage);
    return it == book.end() ? 0 : static_cast<int>(it->second.size());
}

// Wins every level of the stage up to its last boss level, with 3 stars.
void CompleteStage(Enums::StageType stage) {
    // Stays set afterwards, so later level wins by shortcut go to this stage.
    GameSession::CurrentStage = stage;
    const int last = LevelDB::GetLastBossIndex(stage);
    // The last boss's own index has to be won too. With the boss at index 9 and 7 levels won, the
    // loop wins 7, 8 and 9 and stops at a count of 10.
    while (LevelsWon(stage) <= last) {
        GameSession::CurrentLevelIndex = LevelsWon(stage);
        // Without this return a refused win would leave the count unchanged and the loop would
        // never end.
        if (!UserProfile::BeatLevel(3)) return;
    }
}

void ReloadLobby() { SceneManager::LoadScene(1); }

}  // namespace

void DebugShortcuts::Awake() {
    // Outside the editor, or when another instance is already at work, the object removes itself.
    // It leaves before owner_ is set, which matters in OnDestroy.
    if (!Application::IsEditor() || loaded) {
        Destroy(&gameObject());
        return;
    }
    loaded = true;
    owner_ = true;
    SceneManager::DontDestroyOnLoad(&gameObject());
}

void DebugShortcuts::OnDestroy() {
    // A duplicate that removes itself must not clear the flag of the instance that stays.
    if (owner_) loaded = false;
}

void DebugShortcuts::Update() { CheckKeys(); }

void DebugShortcuts::CheckKeys() {
    const bool shift = Held(K::LeftShift);
    // Only the left Shift and left Control keys count as modifiers here.
    const bool shiftCtrl = shift && Held(K::LeftControl);

    // The shortcuts with both modifiers act when the key goes down; those from H onwards act when
    // it comes up.
    if (shiftCtrl && Down(K::J)) {
        UserProfile::SaveScope once;
        UserProfile::DEBUG_RESET_AMULETS();
        // The fifteen gemstones are the level drops from Emerald to Turquoise.
        std::vector<std::pair<D, int>> gemstones;
        // Both ends are included, so the range follows the declaration order of the enum: a drop
        // inserted between them is handed out as well.
        for (int d = Enums::ToInt(D::gemstone_00_emerald); d <= Enums::ToInt(D::gemstone_02_turquoise); ++d)
            gemstones.push_back({static_cast<D>(d), 100});
        UserProfile::AddRecipeItem(gemstones, true);
    }
    if (shiftCtrl && Down(K::Alpha2)) StarsUp({6, 9, 12, 7, 4, 3});
    if (shiftCtrl && Down(K::Alpha3)) {
        UserProfile::SetXPLevel(15);
        StarsUp({63, 64, 3, 4, 5, 6});
        UserProfile::UnlockStore(Enums::EnemyType::Blob);
    }
    if (shiftCtrl && Down(K::Alpha4)) UserProfile::CreateNewArena(true);
    if (shiftCtrl && Down(K::Alpha5)) UserProfile::SetArenaKeys(0);
    if (shiftCtrl && Down(K::Alpha6)) UserProfile::DEBUG_reset_arena();
    // The two preferences get fixed values while the XP grows by 150 each time, so a second stroke
    // changes only the XP.
    if (shiftCtrl && Down(K::Alpha7)) {
        Preferences::SetInt("ArenaFinaleLevel", 9);
        Preferences::SetInt("ArenaFinaleProgress", 1);
        UserProfile::SetXP(UserProfile::XP() + 150);
    }
    if (shiftCtrl && Down(K::K)) StarsUp({3, 4});
    if (shiftCtrl && Down(K::Alpha8)) UserProfile::AddTokens(54, 32, true);
    if (shiftCtrl && Down(K::Alpha9)) UserProfile::CreateNewArena(true);
    if (shiftCtrl && Down(K::Alpha0)) {
        UserProfile::SetTutorialFlow(Enums::TutorialFlow::Finished);
        UserProfile::SetTutorialMomentState(Enums::TutorialMoment::None);
    }
    if (shiftCtrl && Down(K::M)) UserProfile::DEBUG_advanceArena(true);

    // The release shortcuts that don't test shift also fire while it is held: Shift+E gives both
    // the evos and the energy further down.
    if (Up(K::H)) {
        UserProfile::SaveScope once;
        UserProfile::DEBUG_CLEAN_BUNDLES();
        UserProfile::ResetBundles();
        UserProfile::ResetDailyMarket(true);
        // The dark market is left alone until dark mode is unlocked.
        if (UserProfile::IsDarkModeUnlocked()) UserProfile::ResetDarkDailyMarket(true);
    }
    // This also drops the two arena finale values that Alpha7 writes.
    if (Up(K::Delete)) Preferences::DeleteAll();
    if (Up(K::S))
        Log::Info("SCREEN STATES: previous " + Enums::ToString(StateManager::PreviousState()) + ", current " +
                  Enums::ToString(StateManager::ScreenState()) + (ArenaStates ? ", " + ArenaStates() : std::string()));
    if (Up(K::KeypadMultiply))
        if (SoundManager* sound = SoundManager::Instance().Get()) sound->PlaySfx(AudioConfig::Coin);
    if (shift && Up(K::X)) UserProfile::SetXPLevel(UserProfile::XPLevel() + 1);
    // The hook is tested last, so the key does nothing while none is installed.
    if (shift && Up(K::PageUp) && AddBattleTurn) AddBattleTurn();
    if (Up(K::I)) {
        // Ten bubbles for each of the thirty base enemy types (three variants per chapter).
        std::vector<std::pair<Enums::EnemyType, int>> bubbles;
        // Visits 0, 3, 6 and so on up to 87, the first type of each group of three.
        for (int type = 0; type < 90; type += 3) bubbles.push_back({static_cast<Enums::EnemyType>(type), 10});
        UserProfile::AddEnemyBubbles(bubbles, false, true);
    }
    if (Up(K::K)) {
        UserProfile::SetDarkKeys(UserProfile::DarkKeys() + 10);
        UserProfile::SetKeys(UserProfile::Keys() + 5);
        UserProfile::SetArenaKeys(UserProfile::ArenaKeys() + 5);
    }
    if (Up(K::Y)) UserProfile::AdvanceArenaLevel(true);
    if (shift && Up(K::Keypad0)) {
        UserProfile::SetGold(0);
        UserProfile::SetGems(0);
        StarsUp({3, 4});
    }
    if (Up(K::O)) {
        // These items get amounts of their own; the loop below then adds 100 of each drop from
        // Lemon to Cloves, both included.
        std::vector<std::pair<D, int>> items = {{D::ingredient_00_Basil, 4},   {D::ingredient_00_Chili, 10},
                                                {D::ingredient_00_Cinnamon, 15}, {D::ingredient_00_Garlic, 400},
                                                {D::ingredient_01_Nutmeg, 150}, {D::ingredient_00_Sage, 140},
                                                {D::ingredient_01_Lime, 300}};
        for (int d = Enums::ToInt(D::ingredient_01_Lemon); d <= Enums::ToInt(D::ingredient_03_Cloves); ++d)
            items.push_back({static_cast<D>(d), 100});
        UserProfile::AddRecipeItem(items, true);
    }
    if (Up(K::T)) {
        UserProfile::AddTokens(0, 4, false);
        UserProfile::AddTokens(4, 4, false);
        // This loop and the next cover 15 ids each, so together they hand out 1,500 tokens.
        for (int h = 5; h <= 19; ++h) UserProfile::AddTokens(h, 50, false);
        for (int h = 43; h <= 57; ++h) UserProfile::AddTokens(h, 50, false);
        UserProfile::AddTokens(58, 250, true);
    }
    if (Up(K::E)) {
        for (int e = Enums::ToInt(Enums::Evos::Evo_Red_00); e <= Enums::ToInt(Enums::Evos::Evo_Blue_02); ++e)
            UserProfile::AddEvo(static_cast<Enums::Evos>(e), 10, false);
        // These come on top of the loop's tens: Evo_Red_00 gets 10 and then 4, so 14 per stroke.
        // Evo_Purple_01 is listed twice and gets 32 from this list.
        const std::pair<Enums::Evos, int> more[] = {
            {Enums::Evos::Evo_Purple_01, 2}, {Enums::Evos::Evo_Red_00, 4},   {Enums::Evos::Evo_Red_03, 1},
            {Enums::Evos::Evo_Blue_04, 2},   {Enums::Evos::Evo_Blue_00, 1},  {Enums::Evos::Evo_Purple_01, 30},
            {Enums::Evos::Evo_Yellow_01, 14}};
        for (const auto& [evo, amount] : more) UserProfile::AddEvo(evo, amount, false);
        // One save after the whole batch of evos.
        UserProfile::Save();
    }
    if (shift && Up(K::A) && TargetedEnemyAttacks) TargetedEnemyAttacks();
    if (Up(K::RightArrow)) WinNextLevels(1, 0.8f);
    // Up to 49 levels of the current stage, each with a 0.9 chance of 3 stars.
    if (shift && Up(K::Period)) WinNextLevels(49, 0.9f);
    if (shift && Up(K::Home)) {
        UserProfile::SaveScope once;
        UserProfile::UnlockNextStage(Enums::ToInt(LatestOpenStage()));
        StallsToOneStar({Enums::EnemyType::Blob, Enums::EnemyType::Mushroom, Enums::EnemyType::Snake});
        UserProfile::Save();
    }
    if (shift && Up(K::UpArrow)) {
        {
            UserProfile::SaveScope once;
            Enums::StageType stage = LatestOpenStage();
            // A stage already won past its last boss has nothing left to complete, so the next one
            // is opened and taken instead. If none opens, the stage stays the same and
            // CompleteStage finds no level to win.
            if (LevelsWon(stage) > LevelDB::GetLastBossIndex(stage)) {
                UserProfile::UnlockNextStage(Enums::ToInt(stage));
                stage = LatestOpenStage();
            }
            CompleteStage(stage);
            // Opens the following stage as well, so the next stroke can carry on from there.
            UserProfile::UnlockNextStage(Enums::ToInt(stage));
            UserProfile::SetXPLevel(40);
            const auto& types = StoreData::StoreTypes();
            // Takes the first five types by index without a range check, so the list must hold at
            // least five.
            for (int i = 0; i < 5; ++i)
                if (StoreData* store = UserProfile::GetStoreData(types[i])) store->SetStars(1);
            UserProfile::Save();
        }
        // Called after the block above has closed its save scope, so the lobby loads with the
        // changes already made.
        ReloadLobby();
    }
    if (Up(K::D) && WeakenEnemies) WeakenEnemies();
    // The party's health is the battle's tally: outside a battle there is none to change.
    if (Up(K::L) && StateManager::ScreenState() == Enums::ScreenState::Gameplay && SetPartyHealthToOne)
        SetPartyHealthToOne();
    if (Up(K::End))
        if (Events* hub = Events::Instance().Get()) hub->BATTLE_FINISH_WAVE();
    if (Up(K::G)) {
        UserProfile::SetGold(UserProfile::Gold() + 50000);
        UserProfile::SetDarkGold(UserProfile::DarkGold() + 5000);
        UserProfile::SetGems(UserProfile::Gems() + 10000);
    }
    // Adds a full bar to what is there instead of filling up to the maximum: with 12 energy and a
    // maximum of 30 it asks for 42.
    if (shift && Up(K::E)) UserProfile::SetEnergy(UserProfile::Energy() + UserProfile::EnergyMax());
    if (shift && Up(K::F)) {
        // With the loops below, this covers the ids 3 to 19 and 43 to 58 once each, so no id gets
        // two amounts.
        std::vector<std::pair<int, int>> figs = {{3, 5}, {4, 5}, {15, 15}, {43, 10}, {44, 15}, {45, 15}};
        for (int h = 5; h <= 9; ++h) figs.push_back({h, 10});
        for (int h = 10; h <= 13; ++h) figs.push_back({h, 15});
        figs.push_back({14, 25});
        for (int h = 16; h <= 19; ++h) figs.push_back({h, 25});
        for (int h = 46; h <= 58; ++h) figs.push_back({h, 25});
        UserProfile::AddFigurines(figs, true);
    }
    if (shift && Up(K::U)) {
        {
            UserProfile::SaveScope once;
            // Gathers 20, 16 and 25 ids, 61 in all; 20 to 42 and 59 to 62 are left out.
            std::vector<int> heroes;
            for (int h = 0; h <= 19; ++h) heroes.push_back(h);
            for (int h = 43; h <= 58; ++h) heroes.push_back(h);
            for (int h = 63; h <= 87; ++h) heroes.push_back(h);
            for (int h : heroes) UserProfile::UpgradeHeroStars(h);
            for (Enums::EnemyType type : StoreData::StoreTypes())
                if (StoreData* store = UserProfile::GetStoreData(type)) store->SetStars(1);
            // Runs in the declaration order of the stages, Beach and Desert included.
            for (int stage = Enums::ToInt(Enums::StageType::Beach); stage <= Enums::ToInt(Enums::StageType::Desert);
                 ++stage)
                UserProfile::UnlockChapter(static_cast<Enums::StageType>(stage));
            UserProfile::SetTutorialFlow(Enums::TutorialFlow::Finished);
            UserProfile::Save();
        }
        ReloadLobby();
    }
    if (Up(K::Space) && ShuffleBoard) ShuffleBoard();
    if (shift && Up(K::N)) {
        UserProfile::SetEnergy(0);
        UserProfile::SetGold(0);
        UserProfile::SetDarkGold(0);
        UserProfile::SetGems(0);
        UserProfile::SetXP(0);
    }
    if (shift && Up(K::L) && OpenLevelUpScreen) OpenLevelUpScreen();
    if (shift && Up(K::B)) {
        // One point short of the requirement, so that the next gain reaches it: for 500 required,
        // the XP becomes 499.
        UserProfile::SetXP(UserProfile::XpRequired() - 1);
        // Each call names a stage and opens the one after it, so the order lets every step build
        // on the one before.
        for (Enums::StageType stage : {Enums::StageType::Forest, Enums::StageType::Beach, Enums::StageType::Mountains})
            UserProfile::UnlockNextStage(Enums::ToInt(stage));
    }
}

}  // namespace qm
#endif
