/*
 * Keeps each typed value in two places, the preference store and the archive dictionary, and
 * records the key's type so that the dictionary can be refilled at start-up. A write goes to the
 * preference, then to the mirror, then to AddKey; a read answers from the mirror and goes on to
 * the preference and AddKey only when the mirror has no usable text. AddKey and MergeRegistry call
 * each other, because the merged registry is itself stored through SetString; the recursion ends
 * since a key enters allKeys_ before the merge. cachedRegistry_, its text, registrySynced_ and
 * registryTextExact_ describe one state and must change together.
 */
#include "framework/storage/OrsinaSDK_StorageMgr.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <system_error>

#include "framework/core/OrsinaSDK_EventCenter.h"
#include "framework/core/OrsinaSDK_GlobalEventValue.h"
#include "framework/storage/OrsinaSDK_GlobalValue.h"
#include "framework/storage/OrsinaSDK_OnFileMgr.h"
#include "platform/core/Log.h"
#include "platform/device/Preferences.h"
#include "sdk/OrsinaSDKManager.h"

namespace qm {
namespace {

constexpr const char* kString = "string";
constexpr const char* kInt = "int";
constexpr const char* kFloat = "float";
constexpr const char* kBool = "bool";

// A function-local static is built at its first use, so the hook can be installed at any point of
// start-up. It stays empty until SetCoinBalanceReload is called.
std::function<void()>& CoinReload() {
    static std::function<void()> reload;
    return reload;
}

OrsinaSDK_OnFileMgr& Dic() { return OrsinaSDK_OnFileMgr::Instance(); }

// Returns a view into the caller's text, valid only as long as that text. The casts to unsigned
// char are needed because isspace is undefined for negative char values, such as the bytes of
// UTF-8 text.
std::string_view Trim(std::string_view s) {
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
    return s;
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) return false;
    return true;
}

// The dictionary's non-empty text for a stored key, if any.
std::optional<std::string> DictionaryText(const std::string& stored) {
    // An empty text counts as no entry, so after SetString(key, "") a read goes on to the
    // preference instead of stopping at the mirror.
    auto v = Dic().GetDataByKey(OrsinaSDK_StorageMgr::normalizeJson(stored));
    if (v && !v->empty()) return v;
    return std::nullopt;
}

// Logs the key and the expected type, but not the text that failed to parse.
void WarnUnreadable(const std::string& stored, const char* type) {
    Log::Warning("STORED VALUE IS NOT A VALID " + std::string(type) + ", USING THE PREFERENCE: " + stored);
}

}  // namespace

std::string OrsinaSDK_StorageMgr::StoredKey(std::string_view key, bool addPrefix) {
    // No separator is put in between: with the game name "Game", the key "gold" is stored as
    // "Gamegold".
    std::string stored = addPrefix ? OrsinaSDK_GlobalValue::GameName() : std::string();
    stored += key;
    return stored;
}

void OrsinaSDK_StorageMgr::SetCoinBalanceReload(std::function<void()> reload) { CoinReload() = std::move(reload); }

std::string OrsinaSDK_StorageMgr::FormatFloat(float value) {
    char buf[64];
    // Without a precision, to_chars gives the shortest text that reads back as the same float
    // (0.1f becomes "0.1"), whatever the locale, so ParseFloat restores exactly the value that was
    // mirrored. It writes no terminator, hence the end taken from res.ptr.
    auto res = std::to_chars(buf, buf + sizeof buf, value);
    return std::string(buf, res.ptr);
}

bool OrsinaSDK_StorageMgr::ParseInt(std::string_view text, std::int32_t& out) {
    std::string_view t = Trim(text);
    // from_chars accepts neither leading blanks nor a plus sign, so both are taken off first.
    if (!t.empty() && t.front() == '+') t.remove_prefix(1);
    if (t.empty()) return false;
    std::int32_t v = 0;
    auto res = std::from_chars(t.data(), t.data() + t.size(), v);
    // The whole text must be consumed and the number must fit: "42" passes, "42x" leaves a
    // character over, and "3000000000" is out of range for 32 bits. out is written only on
    // success, so a refusal leaves the caller's value alone.
    if (res.ec != std::errc() || res.ptr != t.data() + t.size()) return false;
    out = v;
    return true;
}

bool OrsinaSDK_StorageMgr::ParseFloat(std::string_view text, float& out) {
    std::string_view t = Trim(text);
    if (!t.empty() && t.front() == '+') t.remove_prefix(1);
    if (t.empty()) return false;
    float v = 0;
    auto res = std::from_chars(t.data(), t.data() + t.size(), v);
    // As in ParseInt, leftovers refuse the text: "1.5" is read, "1.5f" is not, nor is a number
    // beyond the range of float.
    if (res.ec != std::errc() || res.ptr != t.data() + t.size()) return false;
    out = v;
    return true;
}

// ---- writes ----

void OrsinaSDK_StorageMgr::SetString(std::string_view key, std::string_view val, bool addPrefix) {
    std::string stored = StoredKey(key, addPrefix);
    // Both stores are written before AddKey raises ON_STORAGE_CHANGE, so a listener finds the new
    // value in either. The other setters keep the same order.
    Preferences::SetString(stored, val);
    Dic().ChangeGameDataDic(stored, std::string(val));
    AddKey(stored, kString);
}

void OrsinaSDK_StorageMgr::SetInt(std::string_view key, std::int32_t val, bool addPrefix) {
    std::string stored = StoredKey(key, addPrefix);
    Preferences::SetInt(stored, val);
    Dic().ChangeGameDataDic(stored, std::to_string(val));
    AddKey(stored, kInt);
}

void OrsinaSDK_StorageMgr::SetFloat(std::string_view key, float val, bool addPrefix) {
    std::string stored = StoredKey(key, addPrefix);
    Preferences::SetFloat(stored, val);
    Dic().ChangeGameDataDic(stored, FormatFloat(val));
    AddKey(stored, kFloat);
}

void OrsinaSDK_StorageMgr::SetBool(std::string_view key, bool val, bool addPrefix) {
    std::string stored = StoredKey(key, addPrefix);
    // The two stores spell a bool differently: true is "1" here and "True" in the mirror. GetBool
    // reads both spellings, and GetValInBuriedPointInfo looks for the "1".
    Preferences::SetString(stored, val ? "1" : "0");
    Dic().ChangeGameDataDic(stored, val ? "True" : "False");
    AddKey(stored, kBool);
}

// ---- reads ----

std::string OrsinaSDK_StorageMgr::GetString(std::string_view key, std::string_view defaultVal, bool addPrefix) {
    std::string stored = StoredKey(key, addPrefix);
    if (auto text = DictionaryText(stored)) return *text;
    std::string value = Preferences::HasKey(stored) ? Preferences::GetString(stored, defaultVal) : std::string(defaultVal);
    Dic().ChangeGameDataDic(stored, value);
    AddKey(stored, kString);
    // Checked after registering: registering may itself have written this key.
    if (!Preferences::HasKey(stored)) Preferences::SetString(stored, value);
    return value;
}

std::int32_t OrsinaSDK_StorageMgr::GetInt(std::string_view key, std::int32_t defaultVal, bool addPrefix) {
    std::string stored = StoredKey(key, addPrefix);
    if (auto text = DictionaryText(stored)) {
        std::int32_t v = 0;
        if (ParseInt(*text, v)) return v;
        WarnUnreadable(stored, "INT");
    }
    // Reached when the mirror has no text or one that is not an int. In the second case the
    // preference's value replaces the bad text just below, so the next read parses again.
    std::int32_t value = Preferences::HasKey(stored) ? Preferences::GetInt(stored, defaultVal) : defaultVal;
    Dic().ChangeGameDataDic(stored, std::to_string(value));
    AddKey(stored, kInt);
    // Writing the default settles it for later calls: GetInt("n", 3) on a new key stores 3, and a
    // later GetInt("n", 7) still returns 3.
    if (!Preferences::HasKey(stored)) Preferences::SetInt(stored, value);
    return value;
}

float OrsinaSDK_StorageMgr::GetFloat(std::string_view key, float defaultVal, bool addPrefix) {
    std::string stored = StoredKey(key, addPrefix);
    if (auto text = DictionaryText(stored)) {
        float v = 0;
        if (ParseFloat(*text, v)) return v;
        WarnUnreadable(stored, "FLOAT");
    }
    float value = Preferences::HasKey(stored) ? Preferences::GetFloat(stored, defaultVal) : defaultVal;
    Dic().ChangeGameDataDic(stored, FormatFloat(value));
    AddKey(stored, kFloat);
    if (!Preferences::HasKey(stored)) Preferences::SetFloat(stored, value);
    return value;
}

bool OrsinaSDK_StorageMgr::GetBool(std::string_view key, bool defaultVal, bool addPrefix) {
    std::string stored = StoredKey(key, addPrefix);
    // Any other text means false; unlike GetInt and GetFloat, there is no warning and no second
    // look at the preference.
    if (auto text = DictionaryText(stored)) return *text == "1" || *text == "true" || *text == "True";
    bool value = defaultVal;
    if (Preferences::HasKey(stored)) {
        std::string pref = Preferences::GetString(stored, defaultVal ? "1" : "0");
        // The preference may also hold a spelled-out bool: "TRUE" and " true " count as true just
        // as "1" does.
        value = EqualsIgnoreCase(Trim(pref), "true") || pref == "1";
    }
    Dic().ChangeGameDataDic(stored, value ? "True" : "False");
    AddKey(stored, kBool);
    if (!Preferences::HasKey(stored)) Preferences::SetString(stored, value ? "1" : "0");
    return value;
}

bool OrsinaSDK_StorageMgr::JudgeHasKey(std::string_view key, bool addPrefix) {
    std::string stored = StoredKey(key, addPrefix);
    // Only looks: unlike the typed reads, this neither mirrors nor registers the key, and it
    // writes no default.
    return Dic().ContainsDataKey(normalizeJson(stored)) || Preferences::HasKey(stored);
}

std::int32_t OrsinaSDK_StorageMgr::OnlyGetPlayerPrefs(std::string_view actuallyKey, std::int32_t defaultVal) {
    // The first default sticks: a call with 1 on an absent key stores 1, and a later call with 5
    // returns 1.
    if (!Preferences::HasKey(actuallyKey)) Preferences::SetInt(actuallyKey, defaultVal);
    return Preferences::GetInt(actuallyKey, defaultVal);
}

void OrsinaSDK_StorageMgr::OnlySetPlayerPrefs(std::string_view actuallyKey, std::int32_t val) {
    Preferences::SetInt(actuallyKey, val);
}

// ---- registry ----

StringDictionary OrsinaSDK_StorageMgr::ParseRegistry(const std::string& text) {
    if (text.empty()) return {};
    // A change made by any other writer is noticed by comparing the text alone. The caller gets a
    // copy, which stays as it is while later registrations change the cache.
    if (hasCachedRegistry_ && text == cachedRegistryText_) return cachedRegistry_;
    StringDictionary parsed;
    if (auto d = StringDictionary::FromJsonText(text)) {
        parsed = std::move(*d);
    } else {
        // The unreadable text is cached below with an empty dictionary, so it is reported once
        // rather than at every call. The next merge then fills the dictionary from allKeys_ and
        // overwrites the text.
        Log::Warning(std::string("KEY REGISTRY IS NOT READABLE, REBUILDING IT: ") + kAllKeysKey);
    }
    cachedRegistryText_ = text;
    cachedRegistry_ = parsed;
    hasCachedRegistry_ = true;
    // The dictionary just read may lack keys of this run, so all of allKeys_ must be compared
    // again. The text may also end in something other than a closing brace, which is why
    // MergeRegistry must not append to it.
    registrySynced_ = 0;
    registryTextExact_ = false;
    return parsed;
}

std::string OrsinaSDK_StorageMgr::CurrentRegistryText() {
    // Read through the store (which mirrors and registers the registry key itself), then
    // take the latest text, since registering may have rewritten it.
    GetString(kAllKeysKey, "", false);
    if (auto text = DictionaryText(kAllKeysKey)) return *text;
    return Preferences::GetString(kAllKeysKey, "");
}

void OrsinaSDK_StorageMgr::AddKey(const std::string& key, const char* typeName) {
    // The first type registered for a key stands: a key first read as an int and later written by
    // SetString stays "int" in allKeys_. The event below is raised for known keys too, so every
    // typed write is announced, and a listener that itself writes here raises it again.
    if (!allKeys_.Contains(key)) {
        allKeys_.Set(key, typeName);
        MergeRegistry();
    }
    RaiseStorageChange();
}

// The persisted registry keeps every key it lists and gains those of this run, so that keys
// this run has not touched stay in the archive. A new key costs no more than its own entry:
// while the stored text is the one last written here, its dictionary and text are kept and
// only the run's keys registered since are appended (the text as the dictionary's JSON
// would give it). A text changed by anyone else (a downloaded archive, a deletion) is read
// again and written whole.
void OrsinaSDK_StorageMgr::MergeRegistry() {
    // The store's text: the mirror's when it has one, else the preference through a typed
    // read (which mirrors and registers the registry key itself, so allKeys_ may grow).
    const std::string* mirrored = Dic().gameDataDic().Find(kAllKeysKey);
    std::string fallback;
    if (!mirrored || mirrored->empty()) {
        // On a first run with the key "a", this read registers the registry key, whose nested
        // merge already writes both entries. The text that comes back then equals the cached one,
        // and the outer merge finds nothing left to add.
        fallback = CurrentRegistryText();
        // The read may have changed the dictionary, so the pointer into it is no longer used;
        // fallback holds a copy.
        mirrored = nullptr;
    }
    const std::string& text = mirrored ? *mirrored : fallback;
    if (!(hasCachedRegistry_ && text == cachedRegistryText_)) {
        cachedRegistry_ = ParseRegistry(text);  // empty for an empty text
        // Set here as well, because ParseRegistry returns early for an empty text and leaves the
        // cache untouched.
        cachedRegistryText_ = text;
        hasCachedRegistry_ = true;
        registrySynced_ = 0;
        registryTextExact_ = false;
    }
    // Taken only after the registry text was read, since that read can add an entry to allKeys_.
    const auto& entries = allKeys_.Entries();
    bool changed = false;
    for (std::size_t i = std::min(registrySynced_, entries.size()); i < entries.size(); ++i) {
        const auto& [k, t] = entries[i];
        // A key that is already persisted keeps its stored type, even if this run registered it
        // under another.
        if (cachedRegistry_.Contains(k)) continue;
        cachedRegistry_.Set(k, t);
        changed = true;
        if (!registryTextExact_) continue;
        // {"a":"x"} + b -> {"a":"x","b":"y"}, escaped as the dictionary's JSON escapes them.
        std::string& out = cachedRegistryText_;
        out.pop_back();
        // Size() already counts the entry just set, so a comma is needed as soon as there was one
        // before it.
        if (cachedRegistry_.Size() > 1) out.push_back(',');
        out += JsonUtil::Dump(Json(k));
        out.push_back(':');
        out += JsonUtil::Dump(Json(t));
        out.push_back('}');
    }
    registrySynced_ = entries.size();
    // The usual end for a key known from an earlier run: it is listed already, so neither store is
    // written again.
    if (!changed) return;
    if (!registryTextExact_) {
        cachedRegistryText_ = cachedRegistry_.ToJsonText();
        registryTextExact_ = true;
    }
    // Registering the registry key itself (already done by now) cannot come back here.
    SetString(kAllKeysKey, cachedRegistryText_, false);
}

void OrsinaSDK_StorageMgr::RaiseStorageChange() { OrsinaSDK_EventCenter::GetInstance().EventTrigger(ON_STORAGE_CHANGE); }

void OrsinaSDK_StorageMgr::LoadAllData() {
    std::string text = GetString(kAllKeysKey, "", false);
    if (text.empty()) return;
    // A copy of its own, so the loop does not depend on the cached registry, which AddKey may
    // change.
    StringDictionary registry = ParseRegistry(text);
    OrsinaSDKManager::ShowSDKLog("LoadAllData.count = " + std::to_string(registry.Size()));
    for (const auto& [key, type] : registry.Entries()) {
        // A key removed by DelateKey can still be listed in the persisted registry; having no
        // preference, it is passed over here.
        if (!Preferences::HasKey(key)) {
            OrsinaSDKManager::ShowSDKLog("LoadAllData. dont exit key :" + key);
            continue;
        }
        if (type == kString || type == kBool) {
            std::string pref = Preferences::GetString(key, "");
            if (pref.empty()) continue;
            // A bool is mirrored as the preference spells it, so "1" rather than "True". Empty
            // texts are skipped above and are not registered for this run either.
            Dic().ChangeGameDataDic(key, pref);
        } else if (type == kInt) {
            Dic().ChangeGameDataDic(key, std::to_string(Preferences::GetInt(key, 0)));
        } else if (type == kFloat) {
            Dic().ChangeGameDataDic(key, FormatFloat(Preferences::GetFloat(key, 0.0f)));
        } else {
            continue;
        }
        // Unknown type names have been skipped, so whatever is not string, bool or int here is
        // float.
        AddKey(key, type == kString ? kString : type == kBool ? kBool : type == kInt ? kInt : kFloat);
    }
}

void OrsinaSDK_StorageMgr::ReadAllKey() {
    std::string text = Preferences::GetString("allKey", "");
    if (text.empty()) return;
    // Replaces the run's registry as a whole, so the merge position starts again at 0. An
    // unreadable text leaves allKeys_ as it is.
    if (auto d = StringDictionary::FromJsonText(text)) {
        allKeys_ = std::move(*d);
        registrySynced_ = 0;
    }
}

void OrsinaSDK_StorageMgr::SaveAllKey() { Preferences::SetString("allKey", allKeys_.ToJsonText()); }

void OrsinaSDK_StorageMgr::DelateAllKey() { Preferences::DeleteAll(); }

// ---- deletion and the inspector's edits ----

void OrsinaSDK_StorageMgr::DelateKey() {
    // All stores are emptied before the events are raised, so that listeners which read in
    // response get defaults. With hasCachedRegistry_ off, the next merge reloads its whole cached
    // state.
    Preferences::DeleteAll();
    Dic().ClearGameDataDic();
    allKeys_.Clear();
    hasCachedRegistry_ = false;
    registrySynced_ = 0;
    ChangeKeyValEventTrigger("");
    RaiseStorageChange();
}

void OrsinaSDK_StorageMgr::DelateKey(std::string_view key, bool addPrefix) {
    std::string stored = StoredKey(key, addPrefix);
    Preferences::DeleteKey(stored);
    // The events are raised only for a key handled in this run; the preference and the mirror
    // entry go in either case.
    if (allKeys_.Contains(stored)) {
        allKeys_.Remove(stored);
        registrySynced_ = 0;  // the run's keys moved up: all of them are looked at again
        ChangeKeyValEventTrigger(key);
        RaiseStorageChange();
    }
    Dic().RemoveSthKey(normalizeJson(stored));
}

// Works on the stored key, prefix included, which is why the setters are called without adding
// one. A key not registered in this run is ignored, with no events.
void OrsinaSDK_StorageMgr::FixedKey(std::string_view key, std::string_view fixedVal) {
    const std::string* type = allKeys_.Find(key);
    if (!type) return;
    std::string typeName = *type;
    if (typeName == kString) {
        SetString(key, fixedVal, false);
    } else if (typeName == kInt) {
        std::int32_t v = 0;
        if (ParseInt(fixedVal, v)) SetInt(key, v, false);
    } else if (typeName == kFloat) {
        float v = 0;
        if (ParseFloat(fixedVal, v)) SetFloat(key, v, false);
    } else if (typeName == kBool) {
        std::string_view t = Trim(fixedVal);
        // Only "true" and "false" are taken, in any letter case; "1" or "0" changes nothing.
        if (EqualsIgnoreCase(t, "true")) SetBool(key, true, false);
        else if (EqualsIgnoreCase(t, "false")) SetBool(key, false, false);
    }
    ChangeKeyValEventTrigger(key);
    RaiseStorageChange();
}

void OrsinaSDK_StorageMgr::ChangeKeyValEventTrigger(std::string_view key) {
    auto& events = OrsinaSDK_EventCenter::GetInstance();
    auto reloadCoins = [&events] {
        // Calling an empty std::function throws, so the hook is tested first; the event is raised
        // with or without it.
        if (CoinReload()) CoinReload()();
        events.EventTrigger(ON_COIN_CHANGE);
    };
    // The empty key stands for a change of everything, as after DelateKey().
    if (key.empty()) {
        reloadCoins();
        events.EventTrigger(OrsinaSDK_GlobalEventValue::soundTogChange);
        events.EventTrigger(OrsinaSDK_GlobalEventValue::musTogChange);
        events.EventTrigger(OrsinaSDK_GlobalEventValue::vibrateTogChange);
    } else if (key == OrsinaSDK_GlobalValue::MusicSwitch) {
        events.EventTrigger(OrsinaSDK_GlobalEventValue::musTogChange);
    } else if (key == OrsinaSDK_GlobalValue::SoundSwitch) {
        events.EventTrigger(OrsinaSDK_GlobalEventValue::soundTogChange);
    } else if (key == OrsinaSDK_GlobalValue::VibrateSwitch) {
        events.EventTrigger(OrsinaSDK_GlobalEventValue::vibrateTogChange);
    } else if (key == OrsinaSDK_GlobalValue::AudioVolControl) {
        events.EventTrigger(OrsinaSDK_GlobalEventValue::audioVolChange);
    } else if (key == OrsinaSDK_GlobalValue::Key_Gold) {
        reloadCoins();
    }
}

// Reads without mirroring or registering, so looking at a key does not change the store. An
// unknown type name gives an empty text.
std::string OrsinaSDK_StorageMgr::GetValInBuriedPointInfo(std::string_view typeName, std::string_view key) {
    if (typeName == kString) return Preferences::GetString(key, "");
    if (typeName == kInt) return std::to_string(Preferences::GetInt(key, 0));
    if (typeName == kFloat) return FormatFloat(Preferences::GetFloat(key, 0.0f));
    if (typeName == kBool) return Preferences::GetString(key, "") == "1" ? "True" : "False";
    return {};
}

}  // namespace qm
