/*
 * Fills the map's two atlases with sprite names and sizes, and turns a level row's drop into the
 * name of its icon. The names built here are a contract with the code that shows them: DropSprite
 * must return names that Register added, and the chapter page builds its banner names with the
 * same pattern.
 */
#include "lobby/map/MapArt.h"

#include <cstdio>
#include <variant>
#include <vector>

#include "lobby/LobbyArt.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/SpriteAtlas.h"

namespace qm {

namespace {
const char* const kStages[] = {"Forest", "Beach", "Mountains", "Snow", "Swamp", "Desert"};

// Removes the first "_DARK", so a name such as "abc_DARK" becomes "abc"; other names come back
// unchanged. The match is case-sensitive, so "_Dark" stays.
std::string WithoutDark(std::string name) {
    const std::string tag = "_DARK";
    if (const auto at = name.find(tag); at != std::string::npos) name.erase(at, tag.size());
    return name;
}
}  // namespace

void MapArt::Register() {
    // One known sprite stands for the whole set. A repeated call ends here, while an atlas that is
    // gone or lacks the sprite is filled from the start.
    if (SpriteAtlas* existing = SpriteAtlas::Get(kAtlas); existing && existing->HasSprite("HeroBox")) return;
    std::vector<SpriteData> sprites;
    auto add = [&sprites](const std::string& name, int w, int h) { sprites.push_back(SpriteData::Sized(name, w, h)); };
    for (const char* stage : kStages) {
        add(std::string(stage) + "_Stage", 420, 360);
        add(std::string(stage) + "_Stage_Dark", 420, 360);
    }
    add("islandlock", 64, 76);
    add("HeroBox", 470, 104);
    add("HeroBox3Dark", 470, 104);
    for (const char* star : {"star_node", "star_node_dark", "star_node_off", "star_node2", "star_node_off2",
                             "star_node_off2_dark"})
        add(star, 34, 34);
    add("icon_lock", 44, 52);
    add("skullBig", 60, 60);
    add("drop_unknown", 40, 40);
    add("drop_check", 32, 32);
    add("energy_small", 24, 30);
    add("select_glow", 140, 140);
    add("StoneBGframe", 600, 700);
    add("StoneBGframeDark", 600, 700);
    add("progress_bar_star", 400, 30);
    add("progress_bar_purple2", 400, 30);
    add("progress_bar_back", 420, 36);
    add("gem_small", 40, 40);
    add("checkmark", 40, 40);
    add("x_close_icon", 40, 40);
    add("page_dot", 24, 24);
    add("map_title_bg", 300, 70);
    // Six stages of five chapters give "banner_00_00" to "banner_05_04". A stage or chapter beyond
    // these needs larger bounds here and in RegisterDarkBanners.
    for (int s = 0; s < 6; ++s)
        for (int c = 0; c < 5; ++c) {
            char name[32];
            std::snprintf(name, sizeof name, "banner_%02d_%02d", s, c);
            add(name, 520, 120);
        }
    for (Enums::LevelDrop drop : Enums::Values<Enums::LevelDrop>()) {
        if (drop == Enums::LevelDrop::None) continue;
        const std::string name = WithoutDark(Enums::ToString(drop));
        bool known = false;
        // Dark and light kinds can share a name once the tag is removed, so a name already in the
        // list is skipped and keeps its first size.
        for (const SpriteData& d : sprites) known = known || d.name == name;
        if (!known) add(name, 48, 48);
    }
    // DropSprite writes this name out itself for a dark row, so it is added by hand.
    add("gold_2x_dark", 48, 48);
    SpriteAtlas::Register(kAtlas, sprites);
}

void MapArt::RegisterDarkBanners() {
    if (SpriteAtlas* existing = SpriteAtlas::Get(kDarkBannerAtlas); existing && existing->HasSprite("banner_00_00")) return;
    std::vector<SpriteData> sprites;
    for (int s = 0; s < 6; ++s)
        for (int c = 0; c < 5; ++c) {
            char name[32];
            std::snprintf(name, sizeof name, "banner_%02d_%02d", s, c);
            SpriteData d;
            d.name = name;
            d.width = 520;
            d.height = 120;
            sprites.push_back(d);
        }
    SpriteAtlas::Register(kDarkBannerAtlas, sprites);
}

Sprite* MapArt::AddSprite(GameObject& parent, const std::string& name, const std::string& sprite, Vec3 pos, int w,
                          int h, int depth, Color color) {
    return LobbyArt::AddAtlasSprite(kAtlas, parent, name, sprite, pos, w, h, depth, color);
}

Enums::LevelDrop MapArt::DropOf(const LevelData& row) {
    // The drop is a variant; get_if gives null when it holds another type, and the row then counts
    // as having no drop kind.
    if (const auto* drop = std::get_if<Enums::LevelDrop>(&row.Drop)) return *drop;
    return Enums::LevelDrop::None;
}

bool MapArt::IsMultiplierDrop(const LevelData& row) {
    using LD = Enums::LevelDrop;
    const LD drop = DropOf(row);
    return drop == LD::gold_4x || drop == LD::xp_4x || drop == LD::gold_6x || drop == LD::xp_6x;
}

std::string MapArt::DropSprite(const LevelData& row) {
    const Enums::LevelDrop drop = DropOf(row);
    if (drop == Enums::LevelDrop::None) return "";
    // The multiplier test comes first, so a dark row with gold_4x keeps its plain name. Only then
    // does the dark book's own naming apply.
    if (IsMultiplierDrop(row) || !row.IsDark) return Enums::ToString(drop);
    if (drop == Enums::LevelDrop::gold_2x) return "gold_2x_dark";
    return WithoutDark(Enums::ToString(drop));
}

}  // namespace qm
