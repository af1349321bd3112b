// The cloud archive with the real player's save installed (ProfileServiceHooks): the
// profile's adapter from the publisher start-up, and a downloaded profile as the profile
// loads it.
#include <algorithm>
#include <string>
#include <vector>

#include "data/HeroDB.h"
#include "data/StoreDB.h"
#include "profile/ProfileServiceHooks.h"
#include "profile/Quillmoor_YunSaveData.h"
#include "profile/UserProfile.h"
#include "sdk/OrsinaSDK_CommonInit.h"
#include "tests/framework/archive_test_support.h"

namespace qm::test {
namespace {

using S = OrsinaSDKGetArchivesStatue;

class ArchiveDownload : public ArchiveTest {
protected:
    void SetUp() override {
        ArchiveTest::SetUp();
        UserProfile::Reset();
        ProfileServiceHooks::Install();
    }
    void TearDown() override {
        UserProfile::Reset();
        ArchiveTest::TearDown();
    }
};

// The player a download is compared with is the one the profile saved, and the profile's
// own copy of its text is a preference no archive may set.
TEST_F(ArchiveDownload, TheProfilesSavedPlayerIsWhatADownloadIsComparedWith) {
    struct Case {
        const char* name;
        int xplevel, xp;
        S status;
    };
    for (const Case& c : std::vector<Case>{{"as far as the new player", 1, 0, S::FAIL}, {"one XP further", 1, 1, S::SUCCESS}}) {
        SCOPED_TRACE(c.name);
        ResetFramework();
        SetUp();
        HeroDB::Init();
        StoreDB::Init();
        UserProfile::Load();  // a new player, saved
        ASSERT_EQ(UserProfile::XPLevel(), 1);
        ASSERT_EQ(UserProfile::XP(), 0);
        const std::string saved = Preferences::GetString(UserProfile::UserKey);
        AnswerArchive(3, Content(ArchiveOf({{UserProfile::UserKey, "string"}},
                                           {{UserProfile::UserSelfKey, ProfileText(c.xplevel, c.xp)},
                                            {UserProfile::UserKey, "replaced"}})));
        EXPECT_EQ(Download()->status, c.status);
        EXPECT_EQ(Preferences::GetString(UserProfile::UserKey), saved);
        HeroDB::Reset();
        StoreDB::ResetForTests();
    }
}

// The game's adapter reaches the archive through the publisher start-up.
TEST_F(ArchiveDownload, TheGamesAdapterFromThePublisherStartUpReadsTheAdRemoval) {
    OrsinaSDK_CommonInit::Reset();
    // An install past its first launch: the start-up asks the server nothing of its own.
    OrsinaSDK_StorageMgr::GetInstance().SetString("firsttime", "1700000000000", true);
    OrsinaSDK_CommonInit::Init("Quillmoor", std::make_shared<Quillmoor_YunSaveData>(), false);
    OrsinaSDK_CommonInit::Reset();
    // The start-up made the platform object afresh; off the phone it has no user id.
    manager().SetOpenID("openid-PLAYER-IDENTITY");
    ASSERT_NE(dynamic_cast<Quillmoor_YunSaveData*>(manager().onFileBase()), nullptr);
    AnswerArchive(2, Content(ArchiveOf({{"isRemovedAD", "string"}}, {{"isRemovedAD", "true"}})));
    EXPECT_EQ(Download()->status, S::SUCCESS);
    EXPECT_TRUE(manager().isRemovedAD());
}

// The archive checks the level and XP it compares; every other member of a downloaded
// profile meets the profile's own limits when the profile loads it.
TEST_F(ArchiveDownload, OtherOutOfRangeProfileMembersAreRepairedWhenTheProfileLoads) {
    HeroDB::Init();
    StoreDB::Init();
    const std::string online = ProfileText(20, 7, R"(,"gems":"99999999999","keys":"-3","energy":"lots")");
    AnswerArchive(3, Content(ArchiveOf({{UserProfile::UserSelfKey, "string"}}, {{UserProfile::UserSelfKey, online}})));
    ASSERT_EQ(Download()->status, S::SUCCESS);
    UserProfile::Reset();
    UserProfile::Load();
    EXPECT_EQ(UserProfile::XPLevel(), 20);
    EXPECT_EQ(UserProfile::XP(), 7);
    EXPECT_EQ(UserProfile::Gold(), 500);
    EXPECT_EQ(UserProfile::Keys(), 0);
    EXPECT_GE(UserProfile::Gems(), 0);
    std::vector<std::string> repaired;
    for (const auto& r : UserProfile::LastLoadRepairs()) repaired.push_back(r.key);
    for (const char* key : {"gems", "keys", "energy"})
        EXPECT_NE(std::find(repaired.begin(), repaired.end(), key), repaired.end()) << key;
    HeroDB::Reset();
    StoreDB::ResetForTests();
}

}  // namespace
}  // namespace qm::test
