#pragma once
#include <array>
#include <string>
#include <string_view>

#include "data/Enums.h"
#include "data/StoreDB.h"
#include "framework/time/LocalDateTime.h"

namespace qm {

// One village stall's record and rule book, owned and saved by the player profile: its enemy
// type, its star level (-1 locked, 0 ready to be opened, 1 to 6 stars), the start of its
// running sale (the minimum date-time while none runs) and the captured bubbles it holds. The
// profile saves those four; the rest comes from the stall table row on every construction, so
// a change of the table or of the balance values reaches existing saves at once. Every time
// rule reads the game clock (GameClock); a sale that ends while the game is closed is done.
class StoreData {
public:
    // The thirty stall types in village order: the first type of every enemy family,
    // Blob (0) to Raptor (87). The profile keeps one record per type, in this order.
    static const std::array<Enums::EnemyType, 30>& StoreTypes();

    // Stars are capped at 6 (not clamped below: -1 stays -1). The time is the profile's
    // date-time text; a text that does not read as one logs and stands for no sale. A table
    // row whose duration is not positive or whose payout is negative is logged and its value
    // replaced by the smallest sound one (1 minute, 0 gold), so the record is still built.
    StoreData(Enums::EnemyType type, int level, std::string_view time, int ingredients);

    Enums::EnemyType Type = Enums::EnemyType::Blob;
    // Height of the vendor figure in the stall's picture (the row's VendorOffset).
    int VendorOffset = 0;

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
    int UnlockAt() const { return _unlockAt; }
    int LevelIndex() const { return _levelIndex; }
    Enums::StageType Stage() const { return _stage; }
    // The tile colour of the stall enemy's row in the enemy table (Red without one).
    Enums::TileType TileType() const;
    bool DropsDarkGold() const { return _starLevel == 6; }

    // The stall's evo material, from its table row (None without one), read on every call.
    Enums::Evos EvoDrop() const;
    // The spices the next star needs (none from 6 stars on).
    const StoreDB::Ingredients& RecipeItemsRequirements() const;

    // ---- Formulas: a star argument of 0 or below stands for the current star level ----
    // Bubbles that open a sale.
    int GetEnemyBubbleReq(int stars) const;
    // Gold of one sale, rounded down to a multiple of 5.
    int GetPayout(int stars) const;
    // Dark gold of one sale: 0 below 6 stars (the argument is taken as it is).
    int GetDarkPayout(int stars) const;
    int GetXpReward(int stars) const;
    // Sale length in seconds.
    int GetDuration(int stars) const;
    // The per-star table entry of a star level: clamp(stars - 1, 0, 5).
    static int StarIndex(int stars);

    // ---- Predicates (on the game clock where time is involved) ----
    bool IsUnlocked() const { return _starLevel > 0; }
    bool IsLocked() const { return _starLevel <= 0; }
    bool IsReadyToUnlock() const { return _starLevel == 0; }
    // A sale exists, running or finished.
    bool IsOpen() const;
    // The sale time has passed; true also when no sale exists.
    bool IsDone() const;
    bool IsDay() const { return IsOpen() && !IsDone(); }
    bool IsNight() const { return !IsDay(); }
    bool IsCounting() const { return IsDay(); }
    bool IsReadyToOpen() const { return !IsOpen() && _bubbles >= _bubblesReq; }
    bool IsReadyToCollect() const { return IsDone() && IsOpen(); }
    // 0 < stars < 5, or < 6 once dark mode is unlocked.
    bool IsUpgradeable() const;
    // The dark-book boss of this stall has been reached.
    bool IsRespectiveDarkBossBeat() const;
    // XP level, upgradeable, the dark boss at 5 stars, every ingredient owned; in that order.
    bool IsReadyToUpgrade() const;
    bool IsNotifiable() const;
    // Whole seconds since the sale started (0 without a sale).
    std::int64_t ElapsedSeconds() const;

    // ---- Operations ----
    // Starts a sale now; unless free (or at 0 stars or below) spends the opening cost, never
    // more than is held; reports the opening and saves.
    void OpenStore(bool free);
    // No sale; saves.
    void CloseStore();
    // One star more and the opening cost of the new level; does not save (the profile's
    // upgrade does).
    void UpgradeStoreStars();

    bool operator==(const StoreData& other) const {
        return Type == other.Type && _starLevel == other._starLevel && _startingTime == other._startingTime &&
               _bubbles == other._bubbles;
    }

private:
    LocalDateTime _startingTime;
    int _starLevel = -1;
    int _duration = 1;
    int _payout = 0;
    int _unlockAt = 0;
    int _bubbles = 0;
    int _bubblesReq = 0;
    std::string _restName;
    int _levelIndex = 0;
    Enums::StageType _stage = Enums::StageType::Forest;

    int Current(int stars) const { return stars <= 0 ? _starLevel : stars; }
};

}  // namespace qm
