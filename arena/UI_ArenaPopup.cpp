#include "arena/UI_ArenaPopup.h"

#include "data/ArenaDB.h"
#include "profile/UserProfile.h"

namespace qm {
namespace {
std::shared_ptr<LevelData>& Current() {
    static std::shared_ptr<LevelData> floor;
    return floor;
}
// Whether Current() holds the computed floor (null included: every floor beaten).
bool& Known() {
    static bool known = false;
    return known;
}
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

std::shared_ptr<LevelData> UI_ArenaPopup::CurrentFloorData() {
    if (!Known()) {
        Current() = ArenaDB::GetCurrentArenaLevel();
        Known() = true;
    }
    return Current();
}

void UI_ArenaPopup::SetCurrentFloorData(std::shared_ptr<LevelData> floor) {
    Current() = std::move(floor);
    Known() = true;
}

void UI_ArenaPopup::UpdateCurrentFloor() {
    const ArenaDB::Floors floors = ArenaDB::GetCurrentArena();
    const int beaten = UserProfile::ArenaLevelProgress();
    Current() = beaten >= 0 && beaten < static_cast<int>(floors.size()) ? floors[static_cast<std::size_t>(beaten)] : nullptr;
    Known() = true;
}

void UI_ArenaPopup::Reset() {
    Current().reset();
    Known() = false;
    state = ArenaState::Disabled;
    formerState = ArenaState::Disabled;
}

}  // namespace qm
