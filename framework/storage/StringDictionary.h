#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/device/Json.h"

namespace qm {

// A text-to-text dictionary that keeps its entries in insertion order (a replaced value
// keeps its place), serialised as one JSON object of string members.
class StringDictionary {
public:
    using Entry = std::pair<std::string, std::string>;

    StringDictionary() = default;
    StringDictionary(std::initializer_list<Entry> entries);

    const std::string* Find(std::string_view key) const;
    bool Contains(std::string_view key) const { return Find(key) != nullptr; }
    void Set(std::string_view key, std::string value);
    bool Remove(std::string_view key);
    void Clear();
    std::size_t Size() const { return entries_.size(); }
    bool Empty() const { return entries_.empty(); }
    const std::vector<Entry>& Entries() const { return entries_; }

    Json ToJson() const;
    std::string ToJsonText() const;
    // Members of a JSON object; non-string members are taken as their JSON text.
    // Nothing when the text is not a JSON object.
    static std::optional<StringDictionary> FromJsonText(std::string_view text);

private:
    std::vector<Entry> entries_;
    std::unordered_map<std::string, std::size_t> index_;
};

}  // namespace qm
