#pragma once
#include <array>
#include <string>
#include <string_view>

#include "data/Enums.h"
#include "data/StoreDB.h"
#include "framework/time/LocalDateTime.h"

namespace qm {

// One village stall's record, owned and saved by the player profile: its enemy type, its
// star level (-1 locked, 0 ready to be opened, 1 to 6 stars), the start of its running sale
// (the minimum date-time while none runs) and the captured bubbles it holds. The profile
// saves the first four; the rest comes from the stall table row on every construction.
// Until the village is built this carries only what the profile reads and writes.
class StoreData {
public:
    // The thirty stall types in village order: the first type of every enemy family,
    // Blob (0) to Raptor (87). The profile keeps one record per type, in this order.
    static const std::array<Enums::EnemyType, 30>& StoreTypes();

    // Stars are capped at 6 (not clamped below: -1 stays -1). The time is the profile's
    // date-time text; a text that does not read as one logs and stands for no sale.
    StoreData(Enums::EnemyType type, int level, std::string_view time, int ingredients);

    Enums::EnemyType Type = Enums::EnemyType::Blob;

    int Stars() const { return _starLevel; }
    // Stores the star level as given and saves the profile.
    void SetStars(int value);
    int EnemyBubbles() const { return _bubbles; }
    // Stores max(0, value); does not save.
    void SetEnemyBubbles(int value);
    const LocalDateTime& StartingTime() const { return _startingTime; }
    // Stores the time and saves the profile.
    void SetStartingTime(const LocalDateTime& value);
    const std::string& Name() const { return _restName; }
    int LevelIndex() const { return _levelIndex; }
    Enums::StageType Stage() const { return _stage; }

    // The stall's evo material, from its table row (None without one).
    Enums::Evos EvoDrop() const;
    // The spices the next star needs.
    const StoreDB::Ingredients& RecipeItemsRequirements() const;

    bool IsUnlocked() const { return _starLevel > 0; }
    bool IsLocked() const { return _starLevel <= 0; }
    bool IsReadyToUnlock() const { return _starLevel == 0; }
    // One star more; does not save (the profile's upgrade does).
    void UpgradeStoreStars() { ++_starLevel; }

    bool operator==(const StoreData& other) const {
        return Type == other.Type && _starLevel == other._starLevel && _startingTime == other._startingTime &&
               _bubbles == other._bubbles;
    }

private:
    LocalDateTime _startingTime;
    int _starLevel = -1;
    int _bubbles = 0;
    std::string _restName;
    int _levelIndex = 0;
    Enums::StageType _stage = Enums::StageType::Forest;
};

}  // namespace qm
