// Damaged data folders driven through the real load: a preference store on disk made from the
// returning player's fixture, with the late-game player's profile in both copies, then one
// member, one copy, both copies or the store itself damaged. Whatever either copy held intact
// is what the player has after the load and what the store holds after its save; every text
// the save replaced is kept aside; a store that cannot serve is left exactly as it was.
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <sstream>

#include "platform/device/KeptCopies.h"
#include "tests/profile/late_game_profile.h"
#include "tests/profile/profile_test_support.h"

namespace qm::test {
namespace {

namespace fs = std::filesystem;

std::string ReadAll(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

// The text with one member's value (as it stands inside the quotes) replaced, or the member
// removed when value is nothing.
std::string WithMember(std::string text, const std::string& key, std::optional<std::string> value) {
    const std::string open = "\"" + key + "\":\"";
    const std::size_t at = text.find(open);
    EXPECT_NE(at, std::string::npos) << key;
    std::size_t end = at + open.size();
    while (!(text[end] == '"' && text[end - 1] != '\\')) ++end;
    if (value) return text.replace(at + open.size(), end - at - open.size(), *value);
    return text.erase(at, end + 1 - at + 2);  // with the ", " after it
}

class DamagedDataFolder : public ProfileTest {
public:
    void SetUp() override {
        ProfileTest::SetUp();
        dir_ = fs::temp_directory_path() / ("qm_data_folder_" + std::to_string(::getpid()));
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        path_ = (dir_ / "prefs.db").string();
        late_ = LateGameProfile::Text();
        Log::SetEnabled(false);
    }
    void TearDown() override {
        Preferences::OpenInMemory();
        std::error_code ec;
        fs::permissions(dir_, fs::perms::owner_all, fs::perm_options::add, ec);
        fs::remove_all(dir_, ec);
        ProfileTest::TearDown();
    }

    // The returning player's data folder (tests/shell/fixtures), its profile copies holding
    // the given texts (nothing: the row is missing).
    void MakeFolder(const std::optional<std::string>& publisher, const std::optional<std::string>& preference) {
        Preferences::OpenInMemory();
        for (const char* suffix : {"", "-wal", "-shm"}) fs::remove(path_ + suffix);
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(path_.c_str(), &db), SQLITE_OK);
        const std::string fixture = ReadAll(fs::path(QM_TEST_DIR) / "shell/fixtures/returning_player.sql");
        ASSERT_EQ(sqlite3_exec(db, fixture.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
        auto set = [&](const char* key, const std::optional<std::string>& text) {
            sqlite3_stmt* st = nullptr;
            sqlite3_prepare_v2(db, text ? "UPDATE prefs SET value = ?2 WHERE key = ?1" : "DELETE FROM prefs WHERE key = ?1",
                               -1, &st, nullptr);
            sqlite3_bind_text(st, 1, key, -1, SQLITE_TRANSIENT);
            if (text) sqlite3_bind_text(st, 2, text->data(), static_cast<int>(text->size()), SQLITE_TRANSIENT);
            EXPECT_EQ(sqlite3_step(st), SQLITE_DONE);
            sqlite3_finalize(st);
        };
        set(UserProfile::UserSelfKey, publisher);
        set(UserProfile::UserKey, preference);
        sqlite3_close(db);
    }
    void Exec(const std::string& sql) {
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(path_.c_str(), &db), SQLITE_OK);
        EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
        sqlite3_close(db);
    }

    // The game's start on the folder: the store opened, the profile loaded (and saved).
    Preferences::Access Start() {
        Preferences::Open(path_);
        OrsinaSDK_StorageMgr::ResetInstance();
        OrsinaSDK_OnFileMgr::ResetForTests();
        FreshRun();
        UserProfile::Load();
        return Preferences::OpenAccess();
    }
    // What the store holds on disk now.
    std::string Stored(const std::string& key) {
        Preferences::Close();
        Preferences::Open(path_);
        return Preferences::GetString(key);
    }
    std::vector<std::string> Kept() {
        Preferences::Close();
        Preferences::Open(path_);
        return KeptCopies::Texts(UserProfile::UserKey);
    }
    static bool Has(const std::vector<std::string>& texts, const std::string& text) {
        return std::find(texts.begin(), texts.end(), text) != texts.end();
    }
    // The late-game player's heroes, stalls and currencies.
    static void ExpectLatePlayer(const std::string& except = "") {
        if (except != "heroProgress") {
            EXPECT_EQ(UserProfile::GetHeroProgress().size(), 61u);
        }
        ASSERT_EQ(UserProfile::Stores().size(), 30u);
        if (except != "restaurantStatus") {
            for (const StoreData& s : UserProfile::Stores()) EXPECT_EQ(s.Stars(), 6);
        }
        if (except != "gold") {
            EXPECT_EQ(UserProfile::Gold(), 1234567);
        }
        EXPECT_EQ(UserProfile::Gems(), 98765);
        EXPECT_EQ(UserProfile::XPLevel(), 60);
    }

    fs::path dir_;
    std::string path_;
    std::string late_;
};

// One damaged member: in one copy it is read from the other and nothing is lost; in both it is
// repaired alone. The save then holds the intact text, and every damaged copy is kept aside.
TEST_F(DamagedDataFolder, ADamagedMemberIsReadFromTheOtherCopy) {
    struct Damage {
        const char* name;
        const char* key;
        std::optional<std::string> value;  // nothing: the member is missing
    };
    const Damage damages[] = {
        {"heroes truncated", "heroProgress", "[ \\\"0,5,60,\\\", \\\"1,"},
        {"heroes of the wrong type", "heroProgress", "61"},
        {"heroes missing", "heroProgress", std::nullopt},
        {"stalls not an array", "restaurantStatus", "Blob,6"},
        {"stalls truncated", "restaurantStatus", "[ \\\"Blob,6,01/01/0001 00:00:00,0\\\", \\\"Mush"},
        {"gold of the wrong type", "gold", "lots"},
        {"gold missing", "gold", std::nullopt},
        {"market slot unreadable", "market", ",0,5,2/,x,8,0/,7,0,0"},
    };
    enum Where { kPublisher, kPreference, kBoth };
    for (const Damage& d : damages) {
        for (const Where where : {kPublisher, kPreference, kBoth}) {
            SCOPED_TRACE(std::string(d.name) + (where == kPublisher    ? " in the publisher-storage copy"
                                                 : where == kPreference ? " in the preference-store copy"
                                                                        : " in both copies"));
            const std::string damaged = WithMember(late_, d.key, d.value);
            MakeFolder(where == kPreference ? late_ : damaged, where == kPublisher ? late_ : damaged);
            EXPECT_EQ(Start(), Preferences::Access::Writable);
            if (where != kBoth) {
                ExpectLatePlayer();
                EXPECT_EQ(UserProfile::SaveText(), late_);
                EXPECT_EQ(Stored(UserProfile::UserKey), late_);
                EXPECT_EQ(Stored(UserProfile::UserSelfKey), late_);
            } else {
                ExpectLatePlayer(d.key);
                EXPECT_EQ(Stored(UserProfile::UserSelfKey), UserProfile::SaveText());
            }
            EXPECT_TRUE(Has(Kept(), damaged));
        }
    }
}

// A copy that holds no profile (empty, "{}", an object without the profile's members, cut off,
// no JSON) gives way to the other copy; with both such copies the members that can be read
// are read, a new player starts only when none can, and every copy is kept aside.
TEST_F(DamagedDataFolder, ACopyWithoutTheProfileGivesWayToTheOther) {
    const std::string cut = late_.substr(0, late_.find("\"subLevels\":"));
    const std::string copies[] = {"", "{}", R"({"nowTime":"", "totalPay":"0"})", cut, "not a profile"};
    for (const std::string& bad : copies) {
        SCOPED_TRACE("the bad copy: " + bad.substr(0, 30));
        for (const bool publisherBad : {true, false}) {
            SCOPED_TRACE(publisherBad ? "publisher-storage copy" : "preference-store copy");
            MakeFolder(publisherBad ? bad : late_, publisherBad ? late_ : bad);
            Start();
            ExpectLatePlayer();
            EXPECT_EQ(Stored(UserProfile::UserKey), late_);
            if (!bad.empty()) {
                EXPECT_TRUE(Has(Kept(), bad));
            }
        }
        MakeFolder(bad, bad);
        Start();
        if (bad == cut) {
            EXPECT_EQ(UserProfile::Gold(), 1234567);  // read up to the cut
            EXPECT_EQ(UserProfile::XPLevel(), 60);
        } else {
            EXPECT_EQ(UserProfile::XPLevel(), 1);  // a new player
        }
        if (!bad.empty()) {
            EXPECT_TRUE(Has(Kept(), bad));
        }
    }

    // The fixture's returning player (level 2, 1250 gold) with an empty publisher-storage copy.
    MakeFolder(std::string("{}"), std::nullopt);
    Exec("DELETE FROM prefs; " + ReadAll(fs::path(QM_TEST_DIR) / "shell/fixtures/returning_player.sql") +
         "UPDATE prefs SET value = '{}' WHERE key = 'Quillmoor_userSelfprofile';");
    Start();
    EXPECT_EQ(UserProfile::XPLevel(), 2);
    EXPECT_EQ(UserProfile::Gold(), 1250);
    EXPECT_TRUE(Repaired("profile"));
    EXPECT_TRUE(Has(Kept(), "{}"));
}

// A store that cannot be written is read and played without saving; one that cannot be
// opened, is not ours or holds values this build cannot read is refused. Neither is moved
// aside, converted or written: the file is byte for byte as it was.
TEST_F(DamagedDataFolder, AStoreThatCannotServeIsLeftAsItWas) {
    struct Case {
        const char* name;
        std::function<void(DamagedDataFolder&)> damage;
        Preferences::Access access;
    };
    const Case cases[] = {
        {"unknown row types",
         [](DamagedDataFolder& t) { t.Exec("UPDATE prefs SET type = 7 WHERE key = 'userprofile'"); },
         Preferences::Access::Refused},
        {"another program's database",
         [](DamagedDataFolder& t) {
             fs::remove(t.path_);
             t.Exec("CREATE TABLE notes(id INTEGER PRIMARY KEY, body TEXT); INSERT INTO notes(body) VALUES('mine');");
         },
         Preferences::Access::Refused},
        {"a link to nothing",
         [](DamagedDataFolder& t) {
             fs::remove(t.path_);
             fs::create_symlink(t.dir_ / "gone" / "prefs.db", t.path_);
         },
         Preferences::Access::Refused},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MakeFolder(late_, late_);
        c.damage(*this);
        const bool link = fs::is_symlink(fs::symlink_status(path_));
        const std::string before = link ? "" : ReadAll(path_);
        LogCapture log;
        EXPECT_EQ(Start(), c.access);
        EXPECT_FALSE(Preferences::OpenNotice().empty());
        EXPECT_TRUE(log.Contains(LogLevel::Error, "PREFERENCES STORE REFUSED"));
        Preferences::Close();
        EXPECT_EQ(link ? "" : ReadAll(path_), before);
        EXPECT_FALSE(fs::exists(dir_ / "gone"));
        for (auto& e : fs::directory_iterator(dir_))
            EXPECT_EQ(e.path().filename().string().find(".corrupt-"), std::string::npos);
    }
}

// A store in a folder this user cannot write is read as it stands and played; the saves of
// the run keep nothing and the file stays as it was. The superuser writes everywhere, so the
// case runs as another user in a child process.
TEST_F(DamagedDataFolder, AReadOnlyStoreIsPlayedWithoutSaving) {
    MakeFolder(late_, late_);
    const std::string before = ReadAll(path_);
    auto run = [this]() -> int {
        if (Start() != Preferences::Access::ReadOnly) return 10;
        if (UserProfile::Gold() != 1234567 || UserProfile::GetHeroProgress().size() != 61u) return 11;
        if (Preferences::OpenNotice().find("cannot be written") == std::string::npos) return 12;
        UserProfile::SetGold(5);
        if (!Preferences::Save()) return 13;
        Preferences::Close();
        return 0;
    };
    if (::geteuid() == 0) {
        fs::permissions(dir_, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                  fs::perms::others_read | fs::perms::others_exec);
        fs::permissions(path_, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                                   fs::perms::others_read);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            if (::setgid(65534) != 0 || ::setuid(65534) != 0) ::_exit(20);
            ::_exit(run());
        }
        int status = 0;
        ::waitpid(child, &status, 0);
        ASSERT_TRUE(WIFEXITED(status));
        EXPECT_EQ(WEXITSTATUS(status), 0);
    } else {
        fs::permissions(dir_, fs::perms::owner_read | fs::perms::owner_exec);
        EXPECT_EQ(run(), 0);
        fs::permissions(dir_, fs::perms::owner_all);
    }
    EXPECT_EQ(ReadAll(path_), before);
    EXPECT_EQ(fs::exists(path_ + "-wal"), false);
}

}  // namespace
}  // namespace qm::test
