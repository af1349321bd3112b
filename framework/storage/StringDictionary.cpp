/*
 * Keeps text pairs in a vector, which holds their order, and a hash index from each key to its
 * position in that vector. Lookups and replacements go through the index, while ToJson and
 * FromJsonText walk the pairs and rebuild them through Set. The two containers must change
 * together: each indexed position has to point at the pair with that key.
 */
#include "framework/storage/StringDictionary.h"

namespace qm {

StringDictionary::StringDictionary(std::initializer_list<Entry> entries) {
    // Going through Set means a repeated key keeps its first place and takes its last value.
    for (const auto& [k, v] : entries) Set(k, v);
}

const std::string* StringDictionary::Find(std::string_view key) const {
    auto it = index_.find(std::string(key));
    return it == index_.end() ? nullptr : &entries_[it->second].second;
}

void StringDictionary::Set(std::string_view key, std::string value) {
    std::string k(key);
    auto it = index_.find(k);
    if (it != index_.end()) {
        entries_[it->second].second = std::move(value);
        return;
    }
    // The position is read before the append, when the size equals the new pair's index. The key
    // is copied here first because the next line moves it away.
    index_.emplace(k, entries_.size());
    entries_.emplace_back(std::move(k), std::move(value));
}

bool StringDictionary::Remove(std::string_view key) {
    auto it = index_.find(std::string(key));
    if (it == index_.end()) return false;
    std::size_t at = it->second;
    entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(at));
    index_.erase(it);
    // Erasing closes the gap in the vector, so later positions drop by one: removing position 1 of
    // three turns index 2 into 1. This makes removal linear in the number of entries.
    for (auto& [k, i] : index_)
        if (i > at) --i;
    return true;
}

void StringDictionary::Clear() {
    entries_.clear();
    index_.clear();
}

Json StringDictionary::ToJson() const {
    Json j = Json::object();
    for (const auto& [k, v] : entries_) j[k] = v;
    return j;
}

std::string StringDictionary::ToJsonText() const { return JsonUtil::Dump(ToJson()); }

std::optional<StringDictionary> StringDictionary::FromJsonText(std::string_view text) {
    auto parsed = JsonUtil::Parse(text, "dictionary");
    if (!parsed || !parsed->is_object()) return std::nullopt;
    StringDictionary d;
    for (auto it = parsed->begin(); it != parsed->end(); ++it)
        d.Set(it.key(), it->is_string() ? it->get<std::string>() : JsonUtil::Dump(*it));
    return d;
}

}  // namespace qm
