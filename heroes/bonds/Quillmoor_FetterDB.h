#pragma once
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "data/ConfigReader.h"
#include "data/FetterTotalProperty.h"
#include "heroes/bonds/Quillmoor_FetterData.h"

namespace qm {

// The hero bonds: the bond table ("data/datacsv/FetterDB"), the player's activated levels
// and their summed bonus. A bond is a group of heroes with one or more levels (its rows in
// table order); a level can be activated once every hero of the bond is unlocked and at the
// level's hero level, and every activated level adds its bonus to every light hero.
//
// Rules it keeps:
// - The table is read once per run (Init), after the profile has loaded: the saved state is
//   cleaned against the loaded hero levels then (levels whose condition no longer holds are
//   dropped and the cleaned state is saved), and the heroes' stats are recomputed with the
//   bonus. Reading the bonus for the hero records (CurrentTotal) never reads the table, so a
//   stat computation during the profile's load cannot clean the state early.
// - The saved state is the JSON object {"<bond id>": [level indices]} under the profile's
//   other-storage name "fetterLocalData". A stored text that is not such an object is kept
//   as it is: the state starts empty and nothing is written over it until the player
//   activates a level, and then the unreadable text is first copied to
//   "fetterLocalData_unreadable" (or "..._2", "..._3": an earlier copy is never written over).
// - Activation only adds, each level once; activated levels count in the bonus whether or not
//   their condition still holds.
class Quillmoor_FetterDB {
public:
    static constexpr const char* _fetterLocalDataName = "fetterLocalData";
    static constexpr const char* kUnreadableCopyName = "fetterLocalData_unreadable";
    static constexpr const char* _dataDath = "data/datacsv/FetterDB";

    enum State { Locked = 0, CanActivate = 1, Activated = 2 };

    static Quillmoor_FetterDB& GetInstance();

    // Reads the table and the saved state, once per run.
    void Init();
    // Loads, cleans and re-saves the saved state (see above).
    void InitLocalData();
    // Records a level as activated (no duplicate), saves, and recomputes the heroes' stats.
    void SetFetterData(int fetterIndex, int itemIndex);
    void SaveData();

    bool GetIsAbleUnLock(int fetterIndex, int itemIndex) const;
    int GetStateOnItem(int fetterIndex, int itemIndex) const;
    std::vector<Quillmoor_FetterData> GetSimpleFetter(int fetterIndex) const;
    Quillmoor_FetterData GetSimpleFetterData(int fetterIndex, int itemIndex) const;
    // The summed bonus of every activated level; reads the table first when no row is known.
    FetterTotalProperty GetProperty();
    // The same without reading the table (the hero records' view).
    FetterTotalProperty CurrentTotal() const;
    bool GetIsActivedSimpleFetter(int fetterIndex) const;
    bool GetAbleActiveFetter() const;
    bool GetIsAbleShowFetter(int fetterIndex) const;
    std::vector<int> GetAbleShowFetterList() const;
    // The feature limit "Fetter" allows the bonds.
    bool GetIsUnLockFetter() const;

    // Bond ids in the order they first occur in the table.
    const std::vector<int>& BondOrder() const { return order_; }
    // The activated level indices by bond id, bonds in the order they were first activated
    // (or stored), levels in activation order.
    using LocalState = std::vector<std::pair<int, std::vector<int>>>;
    const LocalState& LocalData() const { return _localData; }
    bool Inited() const { return _inited; }

    // The hero records read the bonus and the feature's state through HeroBondState.
    static void InstallHeroHooks();

    // Back to a fresh run (tests); the hero hooks stay installed.
    static void Reset();

private:
    // The saved text as a map; nothing when it is not an object of id -> list of indices.
    static bool ParseLocalData(const std::string& text, LocalState& out);
    const std::vector<int>* ActivatedLevels(int fetterIndex) const;

    bool _inited = false;
    std::vector<ConfigRow> _fetterData;
    std::map<int, std::vector<Quillmoor_FetterData>> _fetterDataDic;
    std::vector<int> order_;
    LocalState _localData;
    // The stored text could not be read; it is copied aside before the first save.
    bool unreadable_ = false;
};

}  // namespace qm
