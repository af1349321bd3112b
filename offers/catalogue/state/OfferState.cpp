/*
 * Reads and writes offer state as text in the profile store, either as a per-id JSON object or as
 * one integer. Reads go through ReadObject or GetInt, which set unreadable text aside before
 * answering as if nothing were stored. Nothing is cached here: Set and Fill read the object,
 * change it and write it back whole.
 */
#include "offers/catalogue/state/OfferState.h"

#include <charconv>

#include "platform/core/Log.h"
#include "profile/UserProfile.h"

namespace qm {

namespace {
// The whole text must be the number: "12" and "-1" read, while "", " 12", "+5", "12a" and a value
// beyond int give nothing.
std::optional<int> WholeNumber(std::string_view text) {
    int n = 0;
    const char* end = text.data() + text.size();
    auto [p, ec] = std::from_chars(text.data(), end, n);
    if (ec != std::errc() || p != end || text.empty()) return std::nullopt;
    return n;
}
}  // namespace

void OfferState::KeepAside(std::string_view name, const std::string& text, std::string_view why) {
    Log::Error("OFFER STATE " + std::string(name) + " " + std::string(why) + "; KEPT ASIDE AS " + std::string(name) +
               kUnreadSuffix + " AND READ AS NO STATE: " + Log::Printable(text));
    UserProfile::setOtherLocalStorage(std::string(name) + kUnreadSuffix, text);
}

std::optional<Json> OfferState::ReadObject(std::string_view name) {
    const std::string text = UserProfile::getOtherLocalStorage(name);
    if (text.empty() || text == "0") return std::nullopt;
    std::optional<Json> parsed = JsonUtil::Parse(text, name);
    if (!parsed || !parsed->is_object()) {
        KeepAside(name, text, "IS NO JSON OBJECT");
        return std::nullopt;
    }
    return parsed;
}

void OfferState::WriteObject(std::string_view name, const Json& object) {
    UserProfile::setOtherLocalStorage(name, JsonUtil::Dump(object));
}

int OfferState::CodeOf(const Json& value) {
    // A string that is no number counts as code 0, as does a member that is neither string nor
    // integer.
    if (value.is_string()) return WholeNumber(value.get<std::string>()).value_or(0);
    if (auto n = JsonUtil::IntegerOf<int>(value, "offer state")) return *n;
    return 0;
}

void OfferState::Fill(std::string_view name, const std::vector<int>& ids) {
    // Text that did not read has been set aside by ReadObject by now, so starting from an empty
    // object loses nothing.
    Json object = ReadObject(name).value_or(Json::object());
    for (int id : ids) {
        const std::string key = std::to_string(id);
        if (!object.contains(key)) object[key] = "0";
    }
    WriteObject(name, object);
}

bool OfferState::Set(std::string_view name, const std::vector<int>& ids, int id, int code, bool allowBack) {
    std::optional<Json> stored = ReadObject(name);
    const std::string key = std::to_string(id);
    if (!stored || !stored->contains(key)) return false;
    // Equal codes pass and are written again; only a lower one is refused, such as 1 over a stored
    // 2.
    if (!allowBack && CodeOf((*stored)[key]) > code) {
        Log::Warning("OFFER STATE " + std::string(name) + " " + key + " STAYS " + std::to_string(CodeOf((*stored)[key])) +
                     ": IT DOES NOT MOVE BACK TO " + std::to_string(code));
        return false;
    }
    // With table ids 1, 2, 3 and stored codes 1:"2", 2:"0", 9:"1", setting id 2 to 1 gives 1:"2",
    // 2:"1", 3:"0". Id 9 is gone, and each kept code is a string again even if it was stored as a
    // number.
    Json rebuilt = Json::object();
    for (int row : ids) {
        const std::string k = std::to_string(row);
        if (row == id) rebuilt[k] = std::to_string(code);
        else if (stored->contains(k)) rebuilt[k] = std::to_string(CodeOf((*stored)[k]));
        else rebuilt[k] = "0";
    }
    WriteObject(name, rebuilt);
    return true;
}

int OfferState::Get(std::string_view name, int id) {
    std::optional<Json> stored = ReadObject(name);
    if (!stored) return -1;
    const std::string key = std::to_string(id);
    return stored->contains(key) ? CodeOf((*stored)[key]) : 0;
}

std::vector<int> OfferState::Codes(std::string_view name) {
    std::vector<int> out;
    if (std::optional<Json> stored = ReadObject(name))
        for (const auto& [k, v] : stored->items()) out.push_back(CodeOf(v));
    return out;
}

int OfferState::GetInt(std::string_view name) {
    const std::string text = UserProfile::getOtherLocalStorage(name);
    if (text.empty()) {
        UserProfile::setOtherLocalStorage(name, "0");
        return 0;
    }
    if (auto n = WholeNumber(text)) return *n;
    // Must come before the write of "0", which replaces the text.
    KeepAside(name, text, "IS NO WHOLE NUMBER");
    UserProfile::setOtherLocalStorage(name, "0");
    return 0;
}

void OfferState::SetInt(std::string_view name, int value) { UserProfile::setOtherLocalStorage(name, std::to_string(value)); }

}  // namespace qm
