#include "data/CurrentArenaFloor.h"

#include <utility>

#include "data/ArenaDB.h"

namespace qm {

namespace {

std::shared_ptr<LevelData>& Kept() {
    static std::shared_ptr<LevelData> floor;
    return floor;
}

// Whether Kept() holds the computed floor (null included: every floor beaten).
bool& Known() {
    static bool known = false;
    return known;
}

}  // namespace

std::shared_ptr<LevelData> CurrentArenaFloor::Get() {
    if (!Known()) {
        Kept() = ArenaDB::GetCurrentArenaLevel();
        Known() = true;
    }
    return Kept();
}

void CurrentArenaFloor::Set(std::shared_ptr<LevelData> floor) {
    Kept() = std::move(floor);
    Known() = true;
}

void CurrentArenaFloor::Reset() {
    Kept().reset();
    Known() = false;
}

}  // namespace qm
