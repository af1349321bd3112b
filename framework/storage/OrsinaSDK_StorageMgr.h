#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "framework/core/OrsinaSDK_BaseManager.h"
#include "framework/storage/StringDictionary.h"

namespace qm {

// The typed key-value store of the publisher framework and of the game. Every value is
// kept in the preference store under its stored key (the game name followed directly by
// the key when the caller asks for the prefix, else the key alone) and mirrored as text
// into the archive dictionary (OrsinaSDK_OnFileMgr), which the cloud archive uploads.
// Reads prefer the dictionary's non-empty text. The keys handled are registered with
// their type names ("string", "int", "float", "bool") and the registry is persisted as
// JSON under "all_keys_online_data", so the dictionary can be rebuilt at start-up
// (LoadAllData) and the preferences rewritten from a downloaded archive.
//
// Bools are held in the preferences as "1" / "0" and in the dictionary as "True" /
// "False" (or "1" / "0" after LoadAllData); every reader accepts all of these.
class OrsinaSDK_StorageMgr : public OrsinaSDK_BaseManager<OrsinaSDK_StorageMgr> {
public:
    static constexpr const char* ON_STORAGE_CHANGE = "ON_STORAGE_CHANGE";
    static constexpr const char* ON_COIN_CHANGE = "ON_COIN_CHANGE";
    static constexpr const char* kAllKeysKey = "all_keys_online_data";

    // Typed writes: preference, dictionary mirror, registration.
    void SetString(std::string_view key, std::string_view val, bool addPrefix = false);
    void SetInt(std::string_view key, std::int32_t val, bool addPrefix = false);
    void SetFloat(std::string_view key, float val, bool addPrefix = false);
    void SetBool(std::string_view key, bool val, bool addPrefix = false);

    // Typed reads: the dictionary's non-empty text wins. Otherwise the preference (or the
    // default when it is absent) is mirrored and registered, and an absent preference is
    // written with it.
    std::string GetString(std::string_view key, std::string_view defaultVal, bool addPrefix = false);
    std::int32_t GetInt(std::string_view key, std::int32_t defaultVal, bool addPrefix = false);
    float GetFloat(std::string_view key, float defaultVal, bool addPrefix = false);
    bool GetBool(std::string_view key, bool defaultVal, bool addPrefix = false);

    // The dictionary has an entry (even an empty text) or the preference exists.
    bool JudgeHasKey(std::string_view key, bool addPrefix = false);

    // Raw preference ints under exactly this key: no prefix, mirror or registration.
    std::int32_t OnlyGetPlayerPrefs(std::string_view actuallyKey, std::int32_t defaultVal);
    void OnlySetPlayerPrefs(std::string_view actuallyKey, std::int32_t val);

    // Rebuilds the dictionary from the preferences of every persisted registry entry.
    void LoadAllData();

    // The registry of this run: stored key -> type name, in the order first handled.
    const StringDictionary& GetAllKey() const { return allKeys_; }
    // The run's registry under the preference "allKey".
    void ReadAllKey();
    void SaveAllKey();
    // Deletes every preference.
    void DelateAllKey();

    // Deletes every stored value: the preferences, the archive dictionary and the registry
    // of this run, so that no later read brings an old value back. Then raises the events
    // of the empty key and ON_STORAGE_CHANGE.
    void DelateKey();
    // Deletes the preference of the stored key and its dictionary entry; a registered key
    // leaves the registry and raises its key-change events (for the key without prefix)
    // and ON_STORAGE_CHANGE.
    void DelateKey(std::string_view key, bool addPrefix = false);
    // The inspector's edit of a registered stored key, by its registered type; a text that
    // does not parse as that type is ignored, but the events are raised anyway.
    void FixedKey(std::string_view key, std::string_view fixedVal);
    // Raises the framework events that belong to a changed key.
    void ChangeKeyValEventTrigger(std::string_view key);
    // The inspector's text of a stored key, read from the preference only.
    std::string GetValInBuriedPointInfo(std::string_view typeName, std::string_view key);
    static std::string normalizeJson(std::string baseStr) { return baseStr; }

    // prefix + key.
    static std::string StoredKey(std::string_view key, bool addPrefix);

    // Called when the coin key changes or all keys are deleted, before ON_COIN_CHANGE,
    // so that the coin purse reloads its balance.
    static void SetCoinBalanceReload(std::function<void()> reload);

    // Texts as this store writes them.
    static std::string FormatFloat(float value);
    static bool ParseInt(std::string_view text, std::int32_t& out);
    static bool ParseFloat(std::string_view text, float& out);

private:
    friend class OrsinaSDK_BaseManager<OrsinaSDK_StorageMgr>;
    OrsinaSDK_StorageMgr() = default;

    void AddKey(const std::string& key, const char* typeName);
    void MergeRegistry();
    StringDictionary ParseRegistry(const std::string& text);
    std::string CurrentRegistryText();
    void RaiseStorageChange();

    StringDictionary allKeys_;
    std::string cachedRegistryText_;
    StringDictionary cachedRegistry_;
    bool hasCachedRegistry_ = false;
    // allKeys_'s entries before this index are in cachedRegistry_ (they only ever append).
    std::size_t registrySynced_ = 0;
    // cachedRegistryText_ is cachedRegistry_'s JSON as ToJsonText writes it (not a text
    // read from the store, which may be spaced otherwise).
    bool registryTextExact_ = false;
};

}  // namespace qm
