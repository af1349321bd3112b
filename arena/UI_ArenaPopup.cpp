#include "arena/UI_ArenaPopup.h"

#include <algorithm>

#include "data/CurrentArenaFloor.h"
#include "data/Tuning.h"
#include "profile/UserProfile.h"

namespace qm {
namespace {
Handle<UI_ArenaPopup>& Open() {
    static Handle<UI_ArenaPopup> h;
    return h;
}
}  // namespace

Handle<UI_ArenaPopup> UI_ArenaPopup::Instance() { return Open(); }
void UI_ArenaPopup::Awake() { Open() = GetHandle<UI_ArenaPopup>(); }
void UI_ArenaPopup::OnDestroy() {
    if (Open().Get() == this) Open() = Handle<UI_ArenaPopup>();
}

std::shared_ptr<LevelData> UI_ArenaPopup::CurrentFloorData() { return CurrentArenaFloor::Get(); }

void UI_ArenaPopup::SetCurrentFloorData(std::shared_ptr<LevelData> floor) { CurrentArenaFloor::Set(std::move(floor)); }

void UI_ArenaPopup::UpdateCurrentFloor() { CurrentArenaFloor::Update(UserProfile::ArenaLevelProgress()); }

void UI_ArenaPopup::Reset() {
    CurrentArenaFloor::Reset();
    state = ArenaState::Disabled;
    formerState = ArenaState::Disabled;
}

int UI_ArenaPopup::GetBonusMultiplier(const HeroData& hero) {
    int m = 1;
    const Enums::TileType colour = UserProfile::ArenaBonusColor();
    const Enums::HeroClass heroClass = UserProfile::ArenaBonusClass();
    if (colour != Enums::TileType::None && hero.TileType == colour) m *= Tuning::ArenaColorBonusMultiplier;
    if (heroClass != Enums::HeroClass::None && hero.Class == heroClass) m *= Tuning::ArenaClassBonusMultiplier;
    return std::max(1, m);
}

}  // namespace qm
