#pragma once
#include <string>

#include "data/Enums.h"

namespace qm {

// The sprite names of one stall's picture, built from its stage, its position in the village
// and its stars, so that one stall template serves all thirty stalls; and the stall atlas
// ("StallAtlas", pictures written by tools/gen_art.py) that holds them. SS is the stage number
// as two digits, II the stall index mod 5 as two digits. It holds no state.
class StallSprites {
public:
    static constexpr const char* kAtlas = "StallAtlas";

    // Registers the stall atlas with every sprite's natural size (again after an engine reset).
    static void Register();

    // "store_SS_II" from 1 star, "store_locked" at 0 stars or below.
    static std::string Store(Enums::StageType stage, int index, int stars);
    // "store_SS_II_locked": the sign in front of a locked stall.
    static std::string LockedSign(Enums::StageType stage, int index);
    // "store_SS_II_mini": the stall's thumbnail.
    static std::string Mini(Enums::StageType stage, int index);
    // "res_" + lower-case stage + "_" + part (hills, trees, grass, bush).
    static std::string Scenery(Enums::StageType stage, const std::string& part);
    // The house: fixed per stage on Mountains, Snow, Swamp and Desert, by stars / 2 elsewhere;
    // "res_houses_00" at 0 stars or below.
    static std::string House(Enums::StageType stage, int stars);
    // "res_" + lower-case stage + "_path_" + clamp(stars, 0, 5) as two digits.
    static std::string Path(Enums::StageType stage, int stars);
    // "store_sideprop_" + (SS from 1 star, else "00") + "_" + max(stars, 0) as two digits.
    static std::string SideFlag(Enums::StageType stage, int stars);
    // The goods on the counter: the stall sprite's name + "_" + i as two digits + "_ingredients".
    static std::string Goods(const std::string& storeSprite, int i);
    // A prop with a night variant: its day name, + "_off" at night.
    static std::string DayNight(const std::string& dayName, bool night);
    // The vendor's frame prefix "worker_SS_II_".
    static std::string VendorPrefix(Enums::StageType stage, int index);
    // The dog's frame prefix: "Dog_sleep_" at night, "Dog_idle_" by day.
    static std::string DogPrefix(bool night);
    // The evo banner's bar: "progress_bar_" + lower-case tile colour + "2".
    static std::string EvoBar(Enums::TileType colour);
    // "progress_bar_" + lower-case tile colour.
    static std::string ProgressBar(Enums::TileType colour);

private:
    static std::string TwoDigits(int value);
    static std::string StageName(Enums::StageType stage);
};

}  // namespace qm
