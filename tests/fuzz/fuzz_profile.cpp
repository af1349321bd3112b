// The load of the saved profile on arbitrary stored copies: the publisher-storage copy and the
// preference-store copy of the profile text, read member by member with the shipped tables.
//
// Input: a first byte choosing the copies, then the text. 0: both copies hold the text (as a
// save leaves them); 1: the text up to the first NUL byte is the publisher-storage copy and the
// rest the preference-store copy; 2: the text is the publisher-storage copy beside an intact
// new player's profile.
// Promised: no text makes the load crash or throw; the profile it saves is one complete
// object holding the profile's members, with balances of 0 or more and an XP level of 1 to 99,
// and it loads again without repair, settling on one text; a stored copy that the save
// replaces after a repair is kept aside.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>

#include "data/HeroDB.h"
#include "data/StoreDB.h"
#include "data/Tuning.h"
#include "framework/storage/OrsinaSDK_OnFileMgr.h"
#include "framework/storage/OrsinaSDK_StorageMgr.h"
#include "platform/core/Random.h"
#include "platform/core/Resources.h"
#include "platform/device/KeptCopies.h"
#include "platform/device/Preferences.h"
#include "framework/storage/ProfileJsonReader.h"
#include "profile/UserProfile.h"
#include "tests/fuzz/fuzz_support.h"

using namespace qm;

namespace {

// A new run with the two stored copies in the preferences.
void LoadFrom(const std::string& publisherCopy, const std::string& preferenceCopy) {
    Preferences::OpenInMemory();
    Preferences::DeleteAll();
    OrsinaSDK_StorageMgr::ResetInstance();
    OrsinaSDK_OnFileMgr::ResetForTests();
    Tuning::ResetToDefaults();
    Random::Seed(7);
    if (!preferenceCopy.empty()) Preferences::SetString(UserProfile::UserKey, preferenceCopy);
    if (!publisherCopy.empty()) Preferences::SetString(UserProfile::UserSelfKey, publisherCopy);
    UserProfile::Reset();
    HeroDB::Reset();
    HeroDB::Init();
    UserProfile::Load();
}

const std::string& NewPlayerText() {
    static const std::string text = [] {
        LoadFrom("", "");
        return UserProfile::SaveText();
    }();
    return text;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool tables = [] {
        Resources::SetRoot(QM_RESOURCE_DIR);
        StoreDB::Init();
        return true;
    }();
    (void)tables;
    fuzz::Bytes in(data, size);
    const std::uint8_t mode = in.Byte();
    std::string publisherCopy, preferenceCopy;
    switch (mode % 3) {
        case 0: publisherCopy = preferenceCopy = std::string(in.rest); break;
        case 1:
            publisherCopy = std::string(in.Until('\0'));
            preferenceCopy = std::string(in.rest);
            break;
        default:
            preferenceCopy = NewPlayerText();
            publisherCopy = std::string(in.rest);
            break;
    }

    LoadFrom(publisherCopy, preferenceCopy);
    const std::string saved = UserProfile::SaveText();
    const bool repaired = !UserProfile::LastLoadRepairs().empty();
    const auto obj = ProfileJsonReader::ReadObject(saved);
    FUZZ_CHECK(obj.complete);
    for (const char* key : {"gold", "gems", "xp", "xplevel", "heroProgress", "restaurantStatus"})
        FUZZ_CHECK(obj.Find(key) != nullptr);
    FUZZ_CHECK(UserProfile::Gold() >= 0 && UserProfile::Gems() >= 0 && UserProfile::DarkGold() >= 0);
    FUZZ_CHECK(UserProfile::Energy() >= 0 && UserProfile::ArenaCoins() >= 0);
    FUZZ_CHECK(UserProfile::XPLevel() >= 1 && UserProfile::XPLevel() <= 99);
    FUZZ_CHECK(UserProfile::ChestLastNumList(false).size() >= 3 && UserProfile::ChestLastNumList(true).size() >= 3);
    if (repaired) {
        const auto kept = KeptCopies::Texts(UserProfile::UserKey);
        for (const std::string* copy : {&publisherCopy, &preferenceCopy}) {
            if (copy->empty() || *copy == saved) continue;
            FUZZ_CHECK(std::find(kept.begin(), kept.end(), *copy) != kept.end());
        }
    }

    // What the load saved is a profile that reads without repair. A member it leaves empty
    // (a new player's dark market) gets its default at the next load, after which the text
    // stays as it is.
    LoadFrom(saved, saved);
    FUZZ_CHECK(UserProfile::LastLoadRepairs().empty());
    const std::string again = UserProfile::SaveText();
    LoadFrom(again, again);
    FUZZ_CHECK(UserProfile::LastLoadRepairs().empty());
    FUZZ_CHECK(UserProfile::SaveText() == again);
    return 0;
}
