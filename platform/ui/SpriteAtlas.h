#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace qm {

// One sprite of an atlas: natural size and the borders that a sliced sprite keeps unscaled.
struct SpriteData {
    std::string name;
    int width = 0, height = 0;
    int borderLeft = 0, borderBottom = 0, borderRight = 0, borderTop = 0;
    std::string imagePath;  // file system path of an image that replaces the placeholder
    bool HasBorder() const { return borderLeft || borderBottom || borderRight || borderTop; }
    // A sprite of w x h with no border and placeholder art.
    static SpriteData Sized(std::string name, int w, int h) {
        SpriteData d;
        d.name = std::move(name);
        d.width = w;
        d.height = h;
        return d;
    }
};

// A named set of sprites. An atlas is registered by code, or read on first use from the
// resources: "Atlases/<name>" as JSON {"sprites": {"Name": [w, h] or {"size": [w, h],
// "border": [left, bottom, right, top]}}}, plus every image resources/Atlases/<name>/<sprite>.png
// (the image gives the size when the JSON does not, read when the sprite is first looked up:
// an atlas holds far more pictures than a screen shows). Names are matched without regard to
// letter case; a path such as "Atlases/BossAtlas" names the atlas "BossAtlas". An atlas whose
// definition is only {"pictures": "OtherAtlas"} and that has no pictures of its own is that
// other atlas under a second name (Get answers the same atlas, and what is registered under
// either name is in both).
class SpriteAtlas {
public:
    explicit SpriteAtlas(std::string name) : name_(std::move(name)) {}

    const std::string& Name() const { return name_; }
    bool HasSprite(std::string_view sprite) const;
    const SpriteData* GetSprite(std::string_view sprite) const;
    // Sprite names in alphabetical order (byte order, as written), sorted once (when the atlas
    // is read from the resources, else at the first call) and kept sorted as sprites are added:
    // animations look names up by prefix each time they are set up.
    const std::vector<std::string>& SpriteNames() const;
    void AddSprite(SpriteData data);
    // A sprite of a picture file (data.imagePath): a size it does not give is read from the
    // picture when the sprite is first looked up.
    void AddPicture(SpriteData data);

    // The atlas of that name or path (loaded from resources on first use, empty when none).
    static SpriteAtlas* Get(std::string_view nameOrPath);
    static SpriteAtlas* Register(std::string_view name, const std::vector<SpriteData>& sprites);
    static void Reset();
    // Changes whenever a sprite is added, an atlas is made or the atlases are reset: what
    // was found before the last change may be stale.
    static unsigned long long Generation() { return generation_; }
    // How many times the atlases were reset: what was registered before the last reset is gone.
    static unsigned long long Resets() { return resets_; }

private:
    static inline unsigned long long generation_ = 1;
    static inline unsigned long long resets_ = 0;
    std::string name_;
    struct Entry {
        SpriteData data;
        // The size is still to be read from the picture (at the first look-up).
        mutable bool sizePending = false;
    };
    // Hashes a name and its views alike, so a look-up by view copies nothing.
    struct NameHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view s) const noexcept { return std::hash<std::string_view>{}(s); }
    };
    // Adds or replaces the sprite under its lower-case key (as AddSprite promises) and answers
    // its entry; `data` is copied (or moved, when given so) only when it changes what the atlas
    // holds.
    template <class Data>
    Entry& Put(std::string key, Data&& data);
    // A name now held goes into the sorted names (or the batch's, sorted in at its end).
    void KeepName(const std::string& name);
    // Sprites by lower-case name: looked up far more often than listed (SpriteNames keeps the
    // sorted list), so hashed.
    std::unordered_map<std::string, Entry, NameHash, std::equal_to<>> sprites_;
    mutable std::vector<std::string> names_;  // SpriteNames, while namesValid_
    mutable bool namesValid_ = false;
    // While Register adds many sprites to sorted names: the names they bring, merged in once
    // at the end (most of a sheet's registered names are those of its pictures, already there).
    std::vector<std::string>* addedNames_ = nullptr;
};

}  // namespace qm
