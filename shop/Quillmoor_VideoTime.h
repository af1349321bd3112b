#pragma once
#include <string>

#include "framework/time/LocalDateTime.h"

namespace qm {

// The player's daily rewarded-video allowances: energy, gem, gold and quick-loot videos
// watched today, today's free gold and gem claims, whether the month-card prompt is still
// due today, and per free video chest (golden and gem, light and dark) whether its video is
// available and when it comes back. Every value is stored at once in the profile's
// key-value store (so it travels with the cloud archive), read back by InitData and reset by
// the new-day check. Times come from the server clock.
//
// A stored counter that does not read back as a number, or is negative, reads as 0; a
// stored time that does not read back reads as now (the chest is available): an edited or
// damaged archive never gives more videos than a fresh day.
class Quillmoor_VideoTime {
public:
    static Quillmoor_VideoTime& GetInstance();

    // Loads every value (energy, gem, gold, chests, loot, month-card prompt), storing the
    // default of each key that is empty.
    void InitData();

    int EnergyADTime() const { return energyADTime_; }
    void SetEnergyADTime(int value);
    int GemADTime() const { return gemADTime_; }
    void SetGemADTime(int value);
    bool GemFreeGet() const { return gemFreeGet_; }
    void SetGemFreeGet(bool value);
    int GoldADTime() const { return goldADTime_; }
    void SetGoldADTime(int value);
    bool GoldFreeGet() const { return goldFreeGet_; }
    void SetGoldFreeGet(bool value);
    int LootADTime() const { return lootADTime_; }
    void SetLootADTime(int value);
    bool IsMonthADPop() const { return isMonthADPop_; }
    void SetIsMonthADPop(bool value);

    // Chest flags: setting one false starts its wait (1 day golden, 3 days gem).
    bool GoldChestADTimeGet() const { return chests_[0].available; }
    void SetGoldChestADTimeGet(bool value) { SetChest(0, value); }
    bool DarkGoldChestADTimeGet() const { return chests_[1].available; }
    void SetDarkGoldChestADTimeGet(bool value) { SetChest(1, value); }
    bool GemChestADTimeGet() const { return chests_[2].available; }
    void SetGemChestADTimeGet(bool value) { SetChest(2, value); }
    bool DarkGemChestADTimeGet() const { return chests_[3].available; }
    void SetDarkGemChestADTimeGet(bool value) { SetChest(3, value); }
    const LocalDateTime& GoldChestADNextTime() const { return chests_[0].next; }
    const LocalDateTime& DarkGoldChestADNextTime() const { return chests_[1].next; }
    const LocalDateTime& GemChestADNextTime() const { return chests_[2].next; }
    const LocalDateTime& DarkGemChestADNextTime() const { return chests_[3].next; }

    // Renewal: the chest's video is available again from now.
    void DealNewGoldChestAD() { RenewChest(0); }
    void DealNewDarkGoldChestAD() { RenewChest(1); }
    void DealNewGemChestAD() { RenewChest(2); }
    void DealNewDarkGemChestAD() { RenewChest(3); }

    // Whether the chest's free video is to be flagged in the lobby: the flag, or else a
    // stored next time that is missing or reached. All four chests test their flag first:
    // an available video is always flagged.
    bool GoldChestADTimeGetRedDot() const { return RedDot(0); }
    bool DarkGoldChestADTimeGetRedDot() const { return RedDot(1); }
    bool GemChestADTimeGetRedDot() const { return RedDot(2); }
    bool DarkGemChestADTimeGetRedDot() const { return RedDot(3); }

    // New-day resets, called in this order by the new-day check.
    void DealNewDayEnergyADTime();
    void DealNewDayGemTime();
    void DealNewDayGoldTime();
    void DealNewDayLootADTime();
    void DealNewDayIsMonthADPop();

    // Storage keys (under "otheruserprofile").
    static constexpr const char* kEnergyADTimeName = "EnergyADTimeNum";
    static constexpr const char* kGemADTimeName = "GemADTimeNum";
    static constexpr const char* kGemFreeName = "GemFreeGet";
    static constexpr const char* kGoldADTimeName = "GoldADTimeNum";
    static constexpr const char* kGoldFreeName = "GoldFreeGet";
    static constexpr const char* kLootADTimeName = "LootADTimeNum";
    static constexpr const char* kIsMonthADPopName = "IsMonthADPopName";

    // "<device time> server:<server time> server1:<new-day ticker's time>", the times the
    // chests' diagnostic lines write.
    static std::string DiagnosticTimes();

    // Construction values again (tests).
    static void ResetForTests();

private:
    struct Chest {
        const char* nextKey;
        const char* flagKey;
        const char* logName;
        const char* renewLog;  // null: the renewal logs nothing
        int waitDays;
        bool available = true;
        LocalDateTime next;
    };
    Quillmoor_VideoTime();
    void SetChest(int i, bool value);
    void RenewChest(int i);
    bool RedDot(int i) const;

    int energyADTime_ = 0;
    int gemADTime_ = 0;
    bool gemFreeGet_ = true;
    int goldADTime_ = 0;
    bool goldFreeGet_ = true;
    int lootADTime_ = 0;
    bool isMonthADPop_ = true;
    Chest chests_[4];
};

}  // namespace qm
