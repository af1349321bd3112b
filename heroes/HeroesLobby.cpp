#include "heroes/HeroesLobby.h"

#include "heroes/growth/UI_CharacterInfo.h"
#include "heroes/power/Quillmoor_PowerUI.h"
#include "heroes/team/UI_TeamPopup.h"

namespace qm {

void HeroesLobby::Build(GameObject& camera) {
    // The editor fills a short stored team on its first frame; the counter, built after it,
    // reads the filled team.
    UI_TeamPopup::Build(camera);
    Quillmoor_PowerUI::Build(camera);
    UI_CharacterInfo::Build(camera);
}

}  // namespace qm
