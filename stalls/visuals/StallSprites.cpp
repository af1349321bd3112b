/*
 * Turns a stall's stage, index, stars and time of day into sprite names, and registers an atlas
 * that lists the stall art by name and size. Register builds much of its list through the same
 * naming functions that callers use, so a changed name pattern reaches both sides at once. Names
 * written out as plain text in Register have to be kept in step by hand. Apart from the registered
 * atlas, nothing here keeps state.
 */
#include "stalls/visuals/StallSprites.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <vector>

#include "platform/ui/SpriteAtlas.h"

namespace qm {

namespace {
std::string Lower(std::string s) {
    // The unsigned char parameter matters: std::tolower is undefined for negative values other
    // than EOF, which a plain char can hold.
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}
}  // namespace

// Two digits is a minimum, not a limit: 7 gives "07" and 123 gives "123".
std::string StallSprites::TwoDigits(int value) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%02d", value);
    return buf;
}

std::string StallSprites::StageName(Enums::StageType stage) { return Lower(Enums::ToString(stage)); }

std::string StallSprites::Store(Enums::StageType stage, int index, int stars) {
    if (stars <= 0) return "store_locked";
    // Each stage has five pictures, so the index wraps: 7 ends in "_02", the same as 2.
    return "store_" + TwoDigits(static_cast<int>(stage)) + "_" + TwoDigits(index % 5);
}

std::string StallSprites::LockedSign(Enums::StageType stage, int index) {
    return "store_" + TwoDigits(static_cast<int>(stage)) + "_" + TwoDigits(index % 5) + "_locked";
}

std::string StallSprites::Mini(Enums::StageType stage, int index) {
    return "store_" + TwoDigits(static_cast<int>(stage)) + "_" + TwoDigits(index % 5) + "_mini";
}

std::string StallSprites::Scenery(Enums::StageType stage, const std::string& part) {
    return "res_" + StageName(stage) + "_" + part;
}

// The four stages named in the switch have one house each from the first star on. The others grow
// with the stars: 1 gives 00, 2 and 3 give 01, and 4 or more give 02.
std::string StallSprites::House(Enums::StageType stage, int stars) {
    if (stars <= 0) return "res_houses_00";
    switch (stage) {
        case Enums::StageType::Mountains: return "res_mountains_houses_02";
        case Enums::StageType::Snow: return "res_snow_houses_02";
        case Enums::StageType::Swamp: return "res_swamp_houses_00";
        case Enums::StageType::Desert: return "res_desert_houses_00";
        default: return "res_houses_" + TwoDigits(std::clamp(stars / 2, 0, 2));
    }
}

std::string StallSprites::Path(Enums::StageType stage, int stars) {
    // Six stars share the path of five, which is the highest one Register adds.
    return "res_" + StageName(stage) + "_path_" + TwoDigits(std::clamp(stars, 0, 5));
}

std::string StallSprites::SideFlag(Enums::StageType stage, int stars) {
    // With no stars the stage is ignored, so every stage shares "store_sideprop_00_00". Unlike the
    // path, the star count has no upper limit here; Register covers up to six.
    const std::string ss = stars >= 1 ? TwoDigits(static_cast<int>(stage)) : "00";
    return "store_sideprop_" + ss + "_" + TwoDigits(std::max(stars, 0));
}

// Extends the stall's own sprite name, so "store_01_02" with i = 3 gives
// "store_01_02_03_ingredients".
std::string StallSprites::Goods(const std::string& storeSprite, int i) {
    return storeSprite + "_" + TwoDigits(i) + "_ingredients";
}

std::string StallSprites::DayNight(const std::string& dayName, bool night) { return night ? dayName + "_off" : dayName; }

std::string StallSprites::VendorPrefix(Enums::StageType stage, int index) {
    return "worker_" + TwoDigits(static_cast<int>(stage)) + "_" + TwoDigits(index % 5) + "_";
}

std::string StallSprites::DogPrefix(bool night) { return night ? "Dog_sleep_" : "Dog_idle_"; }

std::string StallSprites::ProgressBar(Enums::TileType colour) { return "progress_bar_" + Lower(Enums::ToString(colour)); }

// The evo bar is the progress bar's name with a 2 appended, as in "progress_bar_red2".
std::string StallSprites::EvoBar(Enums::TileType colour) { return ProgressBar(colour) + "2"; }

void StallSprites::Register() {
    // Makes repeated calls cheap, so each template can call this before using the atlas. Testing
    // for a known sprite, not just for the atlas, means one that lacks it is still filled.
    if (SpriteAtlas* existing = SpriteAtlas::Get(kAtlas); existing && existing->HasSprite("store_locked")) return;
    std::vector<SpriteData> sprites;
    auto add = [&sprites](const std::string& name, int w, int h) { sprites.push_back(SpriteData::Sized(name, w, h)); };
    using S = Enums::StageType;
    const S stages[] = {S::Forest, S::Beach, S::Mountains, S::Snow, S::Swamp, S::Desert};
    add("store_locked", 300, 260);
    for (S stage : stages) {
        for (int i = 0; i < 5; ++i) {
            const std::string store = Store(stage, i, 1);
            add(store, 300, 260);
            add(LockedSign(stage, i), 150, 110);
            add(VendorPrefix(stage, i) + "00", 90, 100);
            // The second of the four goods is larger than the others.
            for (int g = 0; g < 4; ++g) add(Goods(store, g), g == 1 ? 70 : 56, g == 1 ? 52 : 44);
        }
        for (int stars = 0; stars <= 5; ++stars) add(Path(stage, stars), 360, 120);
        for (int stars = 1; stars <= 6; ++stars) add(SideFlag(stage, stars), 44, 100);
    }
    // Added once outside the loop, since the flag without stars has the same name for every stage.
    add(SideFlag(S::Forest, 0), 44, 100);
    for (int h = 0; h <= 2; ++h) add("res_houses_" + TwoDigits(h), 220, 200);
    for (const char* h : {"res_mountains_houses_02", "res_snow_houses_02", "res_swamp_houses_00", "res_desert_houses_00"})
        add(h, 220, 200);
    add("padlock_chain", 190, 150);
    add("closed_board", 150, 90);
    add("ready_sign", 150, 90);
    add("open_clock", 56, 56);
    add("sign_panel", 220, 64);
    add("progress_bar_bg", 200, 20);
    for (Enums::TileType c : {Enums::TileType::Red, Enums::TileType::Yellow, Enums::TileType::Blue,
                              Enums::TileType::Green, Enums::TileType::Purple}) {
        add(ProgressBar(c), 200, 20);
        add(EvoBar(c), 160, 16);
    }
    add("store_lantern", 40, 90);
    add("store_lantern_off", 40, 90);
    add("store_flash", 320, 280);
    add("sign_coin", 40, 40);
    add("upgrade_arrow", 36, 40);
    add("stall_dot", 16, 16);
    add("stall_star", 30, 30);
    add("stall_star_off", 30, 30);
    // The street's customers (25 looks, three actions, two frames) and its animals.
    for (int look = 1; look <= 25; ++look)
        for (const char* action : {"idle", "walk", "back"})
            for (int frame = 0; frame < 2; ++frame)
                add("peasant_" + TwoDigits(look) + "_" + action + "_" + TwoDigits(frame), 40, 60);
    // The frame number is appended directly, so the underscore belongs to the prefix: "sheep_"
    // gives "sheep_00" but "goat" gives "goat00". Code that plays these frames must use the same
    // spelling.
    for (const char* walker : {"sheep_", "blacksheep_", "pig_", "goat", "dog_walking_", "dog_pecking_", "cat_walking",
                               "cat_pecking", "chicken_01_walking_", "chicken_01_pecking_", "chicken_02_walking_",
                               "chicken_02_pecking_"})
        for (int frame = 0; frame < 2; ++frame) add(std::string(walker) + TwoDigits(frame), 80, 60);
    SpriteAtlas::Register(kAtlas, sprites);
}

}  // namespace qm
