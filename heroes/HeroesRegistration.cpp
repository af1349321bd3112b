#include "heroes/HeroesRegistration.h"

#include <any>

#include "heroes/bonds/Quillmoor_FetterDB.h"
#include "heroes/bonds/UI_FetterFaderPopup.h"
#include "heroes/bonds/UI_FetterPopup.h"
#include "heroes/growth/UI_AmuletPopup.h"
#include "heroes/growth/UI_CharacterInfo.h"
#include "heroes/growth/UI_EvoPopup.h"
#include "heroes/growth/UI_EvolutionPopup.h"
#include "heroes/growth/UI_HeroUnlockPopup.h"
#include "heroes/growth/UI_LevelUp.h"
#include "heroes/roster/UI_HeroesPopup.h"
#include "heroes/spirit/UI_SpiritPopup.h"
#include "shell/boot/StartupSteps.h"
#include "shell/hud/UI_HUD_widget.h"
#include "shell/popups/PopupRegistry.h"
#include "shell/state/BackKeyRegistry.h"

namespace qm {

namespace {

using P = Enums::Popups;
using S = Enums::ScreenState;

void RegisterPopups() {
    // An open roster is brought back to its own screen instead of opening a second one.
    PopupRegistry::Register(P::HeroesPopup, {S::Heroes, PopupRegistry::Built<UI_HeroesPopup>(),
                                             [](const std::any&) {
                                                 UI_HeroesPopup* roster = UI_HeroesPopup::Instance().Get();
                                                 if (roster) roster->ReturnToScreen();
                                                 return roster == nullptr;
                                             }});
    // One amulet popup at a time; the new one reads the hero class it opens on.
    PopupRegistry::Register(P::AmuletPopup, {S::Amulets, PopupRegistry::Built<UI_AmuletPopup>(),
                                             [](const std::any& payload) {
                                                 if (UI_AmuletPopup::Instance()) return false;
                                                 if (const auto* c = std::any_cast<Enums::HeroClass>(&payload))
                                                     UI_AmuletPopup::SelectedAmulet = *c;
                                                 return true;
                                             }});
    // One spirit popup at a time.
    PopupRegistry::Register(P::SpiritPopup, {S::Spirite, PopupRegistry::Built<UI_SpiritPopup>(),
                                             [](const std::any&) { return !UI_SpiritPopup::Instance(); }});
    // Opened by the hero details and the evolution popup under the popup nest.
    PopupRegistry::Register(P::LevelUpPopup, {S::None, PopupRegistry::Built<UI_LevelUp>(), {}});
    PopupRegistry::Register(P::HeroUnlockPopup, {S::None, PopupRegistry::Built<UI_HeroUnlockPopup>(), {}});
    PopupRegistry::Register(P::EvolutionPopup, {S::None, PopupRegistry::Built<UI_EvolutionPopup>(), {}});
    PopupRegistry::Register(P::EvoPopup, {S::None, PopupRegistry::Built<UI_EvoPopup>(), {}});
    // One bond list at a time; its detail opens over it, from a row.
    PopupRegistry::Register(P::FetterPopup, {S::Fetter, PopupRegistry::Built<UI_FetterPopup>(),
                                             [](const std::any&) { return !UI_FetterPopup::_instance; }});
    PopupRegistry::Register(P::FetterFaderPopup, {S::None, PopupRegistry::Built<UI_FetterFaderPopup>(), {}});
}

void RegisterBackKey() {
    BackKeyRegistry::SetOverlay(BackKeyRegistry::kEvoPopupRank, [] {
        UI_EvoPopup* evo = UI_EvoPopup::Instance().Get();
        if (evo) evo->BackClicked();
        return evo != nullptr;
    });
    BackKeyRegistry::SetRow(S::HeroDetails, [] {
        if (UI_EvolutionPopup::Instance) {
            UI_EvolutionPopup::OnBackClicked();
            return false;
        }
        UI_CharacterInfo* info = UI_CharacterInfo::Instance().Get();
        if (info) info->CloseWindow();
        return info != nullptr;
    });
    BackKeyRegistry::SetRow(S::Heroes, [] {
        if (auto heroes = UI_HeroesPopup::Instance()) heroes->BackClicked();
        return false;
    });
}

}  // namespace

void RegisterHeroes() {
    RegisterPopups();
    RegisterBackKey();
    // The bonds are read once the profile has loaded, so their cleaning judges the loaded levels.
    Quillmoor_FetterDB::InstallHeroHooks();
    StartupSteps::Set(StartupSteps::Place::FetterTable, [](GameObject&) { Quillmoor_FetterDB::GetInstance().Init(); });
    UI_HUD_widget::SetTapBlocker("heroes.evolution", [] { return static_cast<bool>(UI_EvolutionPopup::Instance); });
}

}  // namespace qm
