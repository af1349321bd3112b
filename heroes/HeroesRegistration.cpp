#include "heroes/HeroesRegistration.h"

#include <any>

#include "heroes/bonds/Quillmoor_FetterDB.h"
#include "heroes/growth/UI_AmuletPopup.h"
#include "heroes/growth/UI_CharacterInfo.h"
#include "heroes/growth/UI_EvoPopup.h"
#include "heroes/growth/UI_EvolutionPopup.h"
#include "heroes/roster/UI_HeroesPopup.h"
#include "shell/boot/StartupSteps.h"
#include "shell/hud/UI_HUD_widget.h"
#include "shell/popups/PopupRegistry.h"
#include "shell/popups/UI_PlaceholderPopup.h"
#include "shell/state/BackKeyRegistry.h"

namespace qm {

namespace {

using P = Enums::Popups;
using S = Enums::ScreenState;

void RegisterPopups() {
    // An open roster is brought back to its own screen instead of opening a second one.
    PopupRegistry::Register(P::HeroesPopup, {S::Heroes, PopupRegistry::Placeholder<UI_HeroesPopup>(P::HeroesPopup, S::Heroes),
                                             [](const std::any&) {
                                                 UI_HeroesPopup* roster = UI_HeroesPopup::Instance().Get();
                                                 if (roster) roster->ReturnToScreen();
                                                 return roster == nullptr;
                                             }});
    // One amulet popup at a time; the new one reads the hero class it opens on.
    PopupRegistry::Register(P::AmuletPopup, {S::Amulets, PopupRegistry::Placeholder<UI_AmuletPopup>(P::AmuletPopup, S::Amulets),
                                             [](const std::any& payload) {
                                                 if (UI_AmuletPopup::Instance()) return false;
                                                 if (const auto* c = std::any_cast<Enums::HeroClass>(&payload))
                                                     UI_AmuletPopup::SelectedAmulet = *c;
                                                 return true;
                                             }});
    PopupRegistry::Register(P::SpiritPopup,
                            {S::Spirite, PopupRegistry::Placeholder<UI_PlaceholderPopup>(P::SpiritPopup, S::Spirite), {}});
    PopupRegistry::Register(P::FetterPopup,
                            {S::Fetter, PopupRegistry::Placeholder<UI_PlaceholderPopup>(P::FetterPopup, S::Fetter), {}});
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
