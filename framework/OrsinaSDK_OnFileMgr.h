#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "framework/StringDictionary.h"

namespace qm {

// The cloud archive's manager. It holds the archive dictionary: every value written or
// read through the publisher storage, as text under its stored key, which the archive
// uploads and downloads as a whole. Empty at every launch.
class OrsinaSDK_OnFileMgr {
public:
    static OrsinaSDK_OnFileMgr& Instance();

    // The text under key, or nothing when there is no entry.
    std::optional<std::string> GetDataByKey(std::string_view key) const;
    // Sets the entry, adding it when absent.
    void ChangeGameDataDic(std::string_view key, std::string value);
    void RemoveSthKey(std::string_view key);
    bool ContainsDataKey(std::string_view key) const;

    const StringDictionary& gameDataDic() const { return gameDataDic_; }
    // Replaces the whole dictionary (a downloaded archive).
    void SetGameDataDic(StringDictionary dic) { gameDataDic_ = std::move(dic); }
    void ClearGameDataDic() { gameDataDic_.Clear(); }

    // An empty manager again (tests).
    static void ResetForTests();

private:
    StringDictionary gameDataDic_;
};

}  // namespace qm
