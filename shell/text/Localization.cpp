/*
 * Serves texts by key from one table per language, read from a JSON resource the first time a
 * lookup needs it and then kept. SetLanguage only changes the name and tells the labels; the next
 * Get or Exists goes through Current(), which loads the table if it is not there yet. A key
 * without a text comes back as itself, so a missing table shows keys instead of failing.
 */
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
    // is_transparent here and std::equal_to<> in Table belong together: without either, find would
    // not accept a string_view.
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

// Reads a table's text straight into the table: its top-level members, a text each. A member
// written twice keeps the last value written, one that is not text is logged and left out, and a
// text that does not parse loads nothing.
class TableReader : public nlohmann::json_sax<Json> {
public:
    TableReader(Table& table, const std::string& language) : table_(table), language_(language) {}
    bool TopWasObject() const { return topWasObject_; }

    bool key(string_t& name) override {
        if (depth_ == 1) key_ = std::move(name);
        return true;
    }
    bool string(string_t& value) override {
        // In a top-level array there are no keys, so texts land under an empty key_; LoadTable
        // then discards that table because TopWasObject() is false.
        if (depth_ == 1) table_.insert_or_assign(std::move(key_), std::move(value));
        return true;
    }
    bool null() override { return NotText(); }
    bool boolean(bool) override { return NotText(); }
    bool number_integer(number_integer_t) override { return NotText(); }
    bool number_unsigned(number_unsigned_t) override { return NotText(); }
    bool number_float(number_float_t, const string_t&) override { return NotText(); }
    bool binary(binary_t&) override { return NotText(); }
    bool start_object(std::size_t) override { return Open(true); }
    bool start_array(std::size_t) override { return Open(false); }
    bool end_object() override { return Close(); }
    bool end_array() override { return Close(); }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override { return false; }

private:
    bool NotText() {
        if (depth_ == 1) {
            Log::Warning("LOCALIZATION TEXT IS NOT TEXT: " + language_ + " " + key_);
            // Removes a text stored earlier under the same key: {"a":"x","a":5} ends without "a".
            // Returning true lets the parse go on with the other members.
            table_.erase(key_);
        }
        return true;
    }
    bool Open(bool object) {
        // A nested container is itself a member that is not text. NotText must run before the
        // depth rises, as it acts at depth 1 only. In {"a":{"b":"x"}}, "a" is logged and left out,
        // and "b" is passed over at depth 2.
        if (depth_ == 0) topWasObject_ = object;
        else NotText();
        ++depth_;
        return true;
    }
    bool Close() {
        --depth_;
        return true;
    }
    Table& table_;
    // A reference, like table_, so both must outlive the reader; in LoadTable they do.
    const std::string& language_;
    // 0 outside the document, 1 among the top-level members, 2 or more inside a nested value.
    int depth_ = 0;
    bool topWasObject_ = false;
    std::string key_;
};

Table LoadTable(const std::string& language) {
    Table table;
    const std::string path = "localization/" + language;
    auto text = Resources::LoadText(path);
    if (!text) {
        Log::Warning("LOCALIZATION TABLE MISSING: " + language);
        return table;
    }
    TableReader reader(table, language);
    const bool parsed = Json::sax_parse(text->begin(), text->end(), &reader);
    if (!parsed) JsonUtil::TellParseError(path);
    if (!parsed || !reader.TopWasObject()) {
        Log::Error("LOCALIZATION TABLE UNREADABLE: " + language);
        // The reader may have filled part of the table before the error, so a new empty one is
        // returned instead.
        return Table{};
    }
    return table;
}

const Table& Current() {
    auto& s = S();
    auto it = s.tables.find(s.language);
    // An empty result is kept too, so a missing or unreadable table is reported once and not read
    // again until Reset. The returned reference stays valid when other languages load, since
    // std::map does not move its entries.
    if (it == s.tables.end()) it = s.tables.emplace(s.language, LoadTable(s.language)).first;
    return it->second;
}

}  // namespace

const std::string& Localization::Language() { return S().language; }

void Localization::SetLanguage(std::string_view name) {
    // The name must change before the labels are told, or they would fetch the old language's
    // texts again. It is not checked: a name without a table leads to an empty one.
    S().language = std::string(name);
    LocalizedLabel::LanguageChanged();
}

std::string Localization::Get(std::string_view key) {
    const Table& table = Current();
    if (auto it = table.find(key); it != table.end()) return it->second;
    auto& s = S();
    // emplace reports true only for a new pair, so a missing key is logged once per language,
    // however often it is shown.
    if (s.missingLogged.emplace(s.language, std::string(key)).second)
        Log::Warning("LOCALIZATION KEY MISSING: " + std::string(key) + " (" + s.language + ")");
    return std::string(key);
}

// Unlike Get, this logs nothing for a missing key. It may still load the table.
bool Localization::Exists(std::string_view key) {
    const Table& table = Current();
    return table.find(key) != table.end();
}

void Localization::Reset() { S() = LocState{}; }

}  // namespace qm
