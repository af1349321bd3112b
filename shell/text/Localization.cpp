#include "shell/text/Localization.h"

#include <functional>
#include <map>
#include <set>
#include <string_view>
#include <unordered_map>
#include <utility>

#include "platform/core/Log.h"
#include "platform/core/Resources.h"
#include "platform/device/Json.h"
#include "platform/ui/LocalizedLabel.h"

namespace qm {

namespace {

// Looked up by a key's text at every shown text: hashed, and found by a view without a copy.
struct KeyHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view key) const { return std::hash<std::string_view>{}(key); }
};
using Table = std::unordered_map<std::string, std::string, KeyHash, std::equal_to<>>;

struct LocState {
    std::string language = "English";
    std::map<std::string, Table> tables;           // by language, loaded on first use
    std::set<std::pair<std::string, std::string>> missingLogged;  // (language, key)
};

LocState& S() {
    static LocState s;
    return s;
}

Table LoadTable(const std::string& language) {
    Table table;
    const std::string path = "localization/" + language;
    auto text = Resources::LoadText(path);
    if (!text) {
        Log::Warning("LOCALIZATION TABLE MISSING: " + language);
        return table;
    }
    auto json = JsonUtil::Parse(*text, path);
    if (!json || !json->is_object()) {
        Log::Error("LOCALIZATION TABLE UNREADABLE: " + language);
        return table;
    }
    for (auto it = json->begin(); it != json->end(); ++it) {
        if (it->is_string()) table.emplace(it.key(), it->get<std::string>());
        else Log::Warning("LOCALIZATION TEXT IS NOT TEXT: " + language + " " + it.key());
    }
    return table;
}

const Table& Current() {
    auto& s = S();
    auto it = s.tables.find(s.language);
    if (it == s.tables.end()) it = s.tables.emplace(s.language, LoadTable(s.language)).first;
    return it->second;
}

}  // namespace

const std::string& Localization::Language() { return S().language; }

void Localization::SetLanguage(std::string_view name) {
    S().language = std::string(name);
    LocalizedLabel::LanguageChanged();
}

std::string Localization::Get(std::string_view key) {
    const Table& table = Current();
    if (auto it = table.find(key); it != table.end()) return it->second;
    auto& s = S();
    if (s.missingLogged.emplace(s.language, std::string(key)).second)
        Log::Warning("LOCALIZATION KEY MISSING: " + std::string(key) + " (" + s.language + ")");
    return std::string(key);
}

bool Localization::Exists(std::string_view key) {
    const Table& table = Current();
    return table.find(key) != table.end();
}

void Localization::Reset() { S() = LocState{}; }

}  // namespace qm
