#include "arena/UI_ArenaPopup.h"

#include "data/ArenaDB.h"

namespace qm {
namespace {
std::shared_ptr<LevelData>& Current() {
    static std::shared_ptr<LevelData> floor;
    return floor;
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
    if (!Current()) Current() = ArenaDB::GetCurrentArenaLevel();
    return Current();
}

void UI_ArenaPopup::SetCurrentFloorData(std::shared_ptr<LevelData> floor) { Current() = std::move(floor); }

void UI_ArenaPopup::Reset() {
    Current().reset();
    state = ArenaState::Disabled;
    formerState = ArenaState::Disabled;
}

}  // namespace qm
