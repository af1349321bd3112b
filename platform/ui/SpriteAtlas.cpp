#include "platform/ui/SpriteAtlas.h"

#include <algorithm>
#include <utility>
#include <iterator>
#include <memory>
#include <optional>

#include "platform/device/Json.h"
#include "platform/core/Log.h"
#include "platform/core/Resources.h"
#include "platform/render/ImageLibrary.h"
#include "platform/ui/VectorPictures.h"

namespace qm {

namespace {
// A-Z to a-z, every other byte kept: what std::tolower does in the "C" locale the game runs
// in, without a library call for each character of the thousands of paths a start-up lowers.
std::string Lower(std::string_view s) {
    std::string out(s);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return out;
}

// The key of a name: itself when it has no capitals (most names), else its lower case in
// `spare`. Sprites are looked up by name every frame they are drawn.
std::string_view Key(std::string_view s, std::string& spare) {
    for (char c : s)
        if (c >= 'A' && c <= 'Z') return spare = Lower(s);
    return s;
}

std::string BaseName(std::string_view path) {
    std::size_t slash = path.find_last_of('/');
    return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

std::map<std::string, std::unique_ptr<SpriteAtlas>, std::less<>>& Atlases() {
    static std::map<std::string, std::unique_ptr<SpriteAtlas>, std::less<>> a;
    return a;
}

// Names (lower case) that show another atlas's sheet unchanged, and the atlas they show.
std::map<std::string, SpriteAtlas*, std::less<>>& Shared() {
    static std::map<std::string, SpriteAtlas*, std::less<>> a;
    return a;
}

// The atlas whose sheet the atlas of that name shows unchanged, when its definition names
// only that ("pictures": "OtherAtlas", no sprites of its own) and it has no pictures of its
// own: empty otherwise. Such an atlas is the other one under a second name, so that the
// sheet is read and registered once however many names show it.
// `text`: the definition as read (none when there is none).
std::string SharedSheet(const std::string& name, const std::optional<std::string>& text) {
    const std::string folder = "Atlases/" + name;
    // Most definitions list sprites and are read once, when their atlas loads.
    if (!text || text->size() > 256 || text->find("\"pictures\"") == std::string::npos) return {};
    auto parsed = JsonUtil::Parse(*text, folder);
    if (!parsed || !parsed->is_object() || parsed->size() != 1 || !parsed->contains("pictures") ||
        !(*parsed)["pictures"].is_string())
        return {};
    std::string other = (*parsed)["pictures"].get<std::string>();
    if (other.empty() || other.find('/') != std::string::npos || Lower(other) == Lower(name)) return {};
    if (!Resources::FilesUnder(folder).empty()) return {};
    return other;
}

// The pictures of resources/Atlases/<folder>/: a sprite's vector file (.svg) wins over its
// image (.png) when both are there. Sizes the definition does not give are read from the
// picture when the sprite is first looked up. A picture is the sprite of its file's name, or
// of each sprite whose definition names that file ("picture": file name without extension,
// by lower case in `named`).
void AddPictures(SpriteAtlas& atlas, const std::string& folder,
                 const std::map<std::string, std::vector<std::string>, std::less<>>& named = {}) {
    // By lower-case path without extension (as the resources list them, in lower case): the
    // vector file first where a path has both.
    struct Picture {
        std::string_view stem;  // lower-case path under the root without extension
        std::string_view file;
        bool vector;
    };
    std::vector<Picture> pictures;
    for (const ResourceFile& f : Resources::FileViewsUnder(folder)) {
        const std::size_t dot = f.lowerPath.find_last_of('.');
        if (dot == std::string_view::npos || f.lowerPath.find('/', dot) != std::string_view::npos) continue;
        const std::string_view ext = f.lowerPath.substr(dot);
        if (ext != ".svg" && ext != ".png") continue;
        pictures.push_back(Picture{f.lowerPath.substr(0, dot), f.file, ext == ".svg"});
    }
    std::sort(pictures.begin(), pictures.end(), [](const Picture& a, const Picture& b) {
        return a.stem != b.stem ? a.stem < b.stem : a.vector && !b.vector;
    });
    std::string_view last;
    bool any = false;
    for (const Picture& p : pictures) {
        if (any && p.stem == last) continue;  // the image of a path whose vector file came first
        any = true;
        last = p.stem;
        const std::size_t slash = p.stem.find_last_of('/');
        const std::string_view key = slash == std::string_view::npos ? p.stem : p.stem.substr(slash + 1);
        const std::string_view withoutExt = p.file.substr(0, p.file.find_last_of('.'));
        const std::string base = BaseName(withoutExt);
        const auto aliases = named.empty() ? named.end() : named.find(key);
        const std::vector<std::string>* sprites = aliases != named.end() ? &aliases->second : nullptr;
        const std::size_t count = sprites ? sprites->size() : 1;
        for (std::size_t i = 0; i < count; ++i) {
            const std::string& sprite = sprites ? (*sprites)[i] : base;
            SpriteData d;
            if (const SpriteData* known = atlas.GetSprite(sprite)) d = *known;
            if (d.name.empty()) d.name = sprite;
            d.imagePath = p.file;
            atlas.AddPicture(std::move(d));
        }
    }
}

// `text`: the atlas's definition as read (none when there is none).
void LoadFromResources(SpriteAtlas& atlas, const std::optional<std::string>& text) {
    const std::string folder = "Atlases/" + atlas.Name();
    std::string sharedPictures;
    std::map<std::string, std::vector<std::string>, std::less<>> named;  // picture file -> its sprites
    if (text) {
        Json j = JsonUtil::Parse(*text, folder).value_or(Json());
        if (j.is_object() && j.contains("pictures") && j["pictures"].is_string())
            sharedPictures = j["pictures"].get<std::string>();
        if (!j.is_object() || (!j.contains("sprites") && sharedPictures.empty()) ||
            (j.contains("sprites") && !j["sprites"].is_object())) {
            Log::Warning("ATLAS DEFINITION UNREADABLE: " + folder);
        } else if (j.contains("sprites")) {
            for (auto it = j["sprites"].begin(); it != j["sprites"].end(); ++it) {
                SpriteData d;
                d.name = it.key();
                const Json& v = it.value();
                const Json* size = v.is_array() ? &v : (v.is_object() && v.contains("size") ? &v["size"] : nullptr);
                if (size && size->is_array() && size->size() >= 2) {
                    d.width = JsonUtil::IntegerOf<int>((*size)[0], folder + " width", true).value_or(0);
                    d.height = JsonUtil::IntegerOf<int>((*size)[1], folder + " height", true).value_or(0);
                }
                if (v.is_object() && v.contains("border") && v["border"].is_array() && v["border"].size() >= 4) {
                    const Json& b = v["border"];
                    auto num = [&](const Json& x) { return JsonUtil::IntegerOf<int>(x, folder + " border", true).value_or(0); };
                    d.borderLeft = num(b[0]);
                    d.borderBottom = num(b[1]);
                    d.borderRight = num(b[2]);
                    d.borderTop = num(b[3]);
                }
                if (v.is_object() && v.contains("picture") && v["picture"].is_string())
                    named[Lower(v["picture"].get<std::string>())].push_back(d.name);
                atlas.AddSprite(d);
            }
        }
    }
    // An atlas that shows the same sheet as another ("pictures": "OtherAtlas") takes that
    // atlas's pictures first; its own folder may replace some of them.
    if (!sharedPictures.empty() && Lower(sharedPictures) != Lower(atlas.Name())) AddPictures(atlas, "Atlases/" + sharedPictures);
    AddPictures(atlas, folder, named);
    // Sorted once here, while the atlas loads, and kept sorted from then on.
    atlas.SpriteNames();
}
}  // namespace

bool SpriteAtlas::HasSprite(std::string_view sprite) const { return GetSprite(sprite) != nullptr; }

const SpriteData* SpriteAtlas::GetSprite(std::string_view sprite) const {
    // The key is the name's lower case, made on the stack for a name of usual length (a tile
    // changing type looks its pictures up by their mixed-case names).
    char lowered[128];
    std::string spare;
    std::string_view key;
    if (sprite.size() <= sizeof lowered) {
        for (std::size_t i = 0; i < sprite.size(); ++i) {
            const char c = sprite[i];
            lowered[i] = c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
        }
        key = std::string_view(lowered, sprite.size());
    } else {
        key = Key(sprite, spare);
    }
    auto it = sprites_.find(key);
    if (it == sprites_.end()) return nullptr;
    const Entry& e = it->second;
    if (e.sizePending) {
        e.sizePending = false;
        // Kept as read: a size the picture does not give stays 0 (placeholder size).
        SpriteData& d = const_cast<SpriteData&>(e.data);
        if (VectorPictures::IsVector(d.imagePath)) {
            VectorPictures::NaturalSize(d.imagePath, d.width, d.height);
        } else if (const ImageLibrary& images = ImageLibrary::Get();
                   SDL_Surface* s = images.Usable() ? images.load(d.imagePath.c_str()) : nullptr) {
            d.width = s->w;
            d.height = s->h;
            SDL_FreeSurface(s);
        }
    }
    return &e.data;
}

const std::vector<std::string>& SpriteAtlas::SpriteNames() const {
    if (!namesValid_) {
        // The names are sorted as pointers and copied once, in order, rather than moved about
        // as strings while they sort (no two sprites share a name: their keys differ).
        std::vector<const std::string*> order;
        order.reserve(sprites_.size());
        for (const auto& [k, v] : sprites_) order.push_back(&v.data.name);
        std::sort(order.begin(), order.end(), [](const std::string* a, const std::string* b) { return *a < *b; });
        names_.clear();
        names_.reserve(order.size());
        for (const std::string* name : order) names_.push_back(*name);
        namesValid_ = true;
    }
    return names_;
}

void SpriteAtlas::KeepName(const std::string& name) {
    if (addedNames_)
        addedNames_->push_back(name);
    else
        names_.insert(std::upper_bound(names_.begin(), names_.end(), name), name);
}

template <class Data>
SpriteAtlas::Entry& SpriteAtlas::Put(std::string key, Data&& data) {
    auto [it, added] = sprites_.try_emplace(std::move(key));
    if (added) {
        // A new name (most pictures while the atlas loads): the sorted names, when kept, take it.
        if (namesValid_) KeepName(data.name);
        ++generation_;
        it->second.data = std::forward<Data>(data);
        return it->second;
    }
    // Code registers names and sizes; the picture found in the resources stays.
    const std::string& imagePath = data.imagePath.empty() ? it->second.data.imagePath : data.imagePath;
    if (!it->second.sizePending) {
        // A scene that registers its sprites each time it loads finds them as it left them:
        // nothing changes, and what was found in the atlas stays valid.
        const SpriteData& was = it->second.data;
        if (was.name == data.name && was.width == data.width && was.height == data.height && was.borderLeft == data.borderLeft &&
            was.borderBottom == data.borderBottom && was.borderRight == data.borderRight && was.borderTop == data.borderTop &&
            was.imagePath == imagePath)
            return it->second;
    }
    if (namesValid_ && it->second.data.name != data.name) {
        // The sorted names are kept up to date: an animation set up in the middle of a battle
        // never sorts them again after the code registers a few more sprites.
        auto old = std::lower_bound(names_.begin(), names_.end(), it->second.data.name);
        if (old != names_.end() && *old == it->second.data.name)
            names_.erase(old);
        else if (addedNames_)  // brought by the same batch
            std::erase(*addedNames_, it->second.data.name);
        KeepName(data.name);
    }
    ++generation_;
    SpriteData& held = it->second.data;
    std::string picture = imagePath;  // may be the held one, which the copy below replaces
    held = std::forward<Data>(data);
    held.imagePath = std::move(picture);
    it->second.sizePending = false;
    return it->second;
}

void SpriteAtlas::AddSprite(SpriteData data) {
    std::string key = Lower(data.name);
    Put(std::move(key), std::move(data));
}

void SpriteAtlas::AddPicture(SpriteData data) {
    const bool sizePending = !data.imagePath.empty() && (data.width <= 0 || data.height <= 0);
    std::string key = Lower(data.name);
    Put(std::move(key), std::move(data)).sizePending = sizePending;
}

SpriteAtlas* SpriteAtlas::Get(std::string_view nameOrPath) {
    const std::size_t slash = nameOrPath.find_last_of('/');
    const std::string_view base = slash == std::string_view::npos ? nameOrPath : nameOrPath.substr(slash + 1);
    if (base.empty()) return nullptr;
    auto& all = Atlases();
    std::string spare;
    auto it = all.find(Key(base, spare));
    if (it != all.end()) return it->second.get();
    auto shared = Shared().find(Key(base, spare));
    if (shared != Shared().end()) return shared->second;
    std::string name(base);
    std::string key = Lower(name);
    // A second name of a sheet that is not itself a second name (chains and names showing
    // each other stay ordinary atlases, as they read).
    const std::optional<std::string> text = Resources::LoadText("Atlases/" + name);
    if (const std::string other = SharedSheet(name, text);
        !other.empty() && SharedSheet(other, Resources::LoadText("Atlases/" + other)).empty()) {
        SpriteAtlas* target = Get(other);
        if (target) {
            Shared()[key] = target;
            ++generation_;
            return target;
        }
    }
    auto atlas = std::make_unique<SpriteAtlas>(name);
    LoadFromResources(*atlas, text);
    SpriteAtlas* raw = atlas.get();
    all[key] = std::move(atlas);
    ++generation_;
    return raw;
}

SpriteAtlas* SpriteAtlas::Register(std::string_view name, const std::vector<SpriteData>& sprites) {
    SpriteAtlas* a = Get(name);
    if (!a) return nullptr;
    // Many sprites at once: the new names are merged into the sorted ones once at the end
    // rather than each moving the ones after it (the same list either way).
    std::vector<std::string> added;
    if (a->namesValid_ && sprites.size() > 16) a->addedNames_ = &added;
    for (const auto& s : sprites) a->Put(Lower(s.name), s);  // copied only where it changes the atlas
    a->addedNames_ = nullptr;
    if (!added.empty()) {
        std::sort(added.begin(), added.end());
        const auto middle = static_cast<std::ptrdiff_t>(a->names_.size());
        a->names_.insert(a->names_.end(), std::make_move_iterator(added.begin()), std::make_move_iterator(added.end()));
        std::inplace_merge(a->names_.begin(), a->names_.begin() + middle, a->names_.end());
    }
    return a;
}

void SpriteAtlas::Reset() {
    Atlases().clear();
    Shared().clear();
    ++generation_;
    ++resets_;
}

}  // namespace qm
