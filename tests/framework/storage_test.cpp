/*
 * Pins down how OrsinaSDK_StorageMgr keeps three places in step: the preferences, the text
 * dictionary of OrsinaSDK_OnFileMgr and a registry of key types, itself saved as JSON under
 * kAllKeysKey. A typed write reaches all three. A typed read takes the dictionary's text first,
 * then the preference, then the default, and stores what it found. LoadAllData refills the
 * dictionary from the saved registry when a run starts, and deletions and FixedKey raise events.
 * Many tests write to one place directly to show which one a call really uses.
 */
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "framework/core/OrsinaSDK_EventCenter.h"
#include "framework/storage/OrsinaSDK_GlobalValue.h"
#include "framework/storage/OrsinaSDK_OnFileMgr.h"
#include "framework/storage/OrsinaSDK_StorageMgr.h"
#include "framework/storage/StringDictionary.h"
#include "platform/device/Json.h"
#include "platform/core/Log.h"
#include "platform/device/Preferences.h"
#include "tests/framework/framework_test_support.h"

namespace qm::test {
namespace {

using Journal = std::vector<std::string>;

class StorageTest : public FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        // Becomes the prefix for calls that pass true as their last argument, joined without a
        // separator: "music" is stored as "Quillmoormusic".
        OrsinaSDK_GlobalValue::SetGameName("Quillmoor");
    }
    OrsinaSDK_StorageMgr& store() { return OrsinaSDK_StorageMgr::GetInstance(); }
    // Keeps a missing entry (nullopt) apart from an empty text, a difference that reads and
    // JudgeHasKey treat differently.
    std::optional<std::string> dic(const std::string& key) { return OrsinaSDK_OnFileMgr::Instance().GetDataByKey(key); }
    // Asks the registry in memory, which covers this run only; an empty string means not
    // registered. The saved copy can hold more keys, see persistedRegistry.
    std::string registered(const std::string& key) {
        const std::string* t = store().GetAllKey().Find(key);
        return t ? *t : "";
    }
    // Text that doesn't parse gives an empty object, so a later value() lookup yields its default
    // and the expectation fails with a readable message.
    Json persistedRegistry() {
        auto j = JsonUtil::Parse(Preferences::GetString(OrsinaSDK_StorageMgr::kAllKeysKey, ""));
        return j ? *j : Json::object();
    }
    // Journal of the framework events the store raises (ON_STORAGE_CHANGE left out).
    void Listen(Journal* j) {
        auto& bus = OrsinaSDK_EventCenter::GetInstance();
        // The journal is captured as a raw pointer, so it must outlive the events raised during
        // the test. Storage changes are only counted, because several may come from one call and
        // would blur the order of the others.
        for (const char* name : {"ON_COIN_CHANGE", "soundTogChange", "musTogChange", "vibrateTogChange", "audioVolChange"})
            bus.AddEventListener(name, [j, name] { j->push_back(name); });
        bus.AddEventListener("ON_STORAGE_CHANGE", [this] { ++storageChanges_; });
    }
    int storageChanges_ = 0;
};

TEST_F(StorageTest, TypedWritesGoToThePreferencesMirrorAsTextAndRegisterTheStoredKey) {
    store().SetInt("music", 0, true);
    // This key already carries the game name and an underscore, and no prefix flag is passed, so
    // it is stored exactly as written.
    store().SetString("Quillmoor_userSelfprofile", R"({"xplevel":3})");
    store().SetFloat("volume", 0.1f);
    store().SetBool("isRemovedAD", true);

    struct Expect {
        std::string stored, type, dicText;
    };
    // A bool has two texts: "1" in the preferences and "True" in the dictionary. The float must
    // appear as 0.1, without the digits of its binary value.
    for (const auto& e : std::vector<Expect>{{"Quillmoormusic", "int", "0"},
                                             {"Quillmoor_userSelfprofile", "string", R"({"xplevel":3})"},
                                             {"volume", "float", "0.1"},
                                             {"isRemovedAD", "bool", "True"}}) {
        SCOPED_TRACE(e.stored);
        EXPECT_TRUE(Preferences::HasKey(e.stored));
        EXPECT_EQ(dic(e.stored), e.dicText);
        EXPECT_EQ(registered(e.stored), e.type);
        EXPECT_EQ(persistedRegistry().value(e.stored, ""), e.type);
    }
    EXPECT_EQ(Preferences::GetInt("Quillmoormusic", -1), 0);
    EXPECT_FALSE(Preferences::HasKey("music"));  // the prefixed and plain keys are two entries
    EXPECT_EQ(Preferences::GetFloat("volume", 0), 0.1f);
    EXPECT_EQ(Preferences::GetString("isRemovedAD"), "1");
    // The registry registers and mirrors itself.
    EXPECT_EQ(registered(OrsinaSDK_StorageMgr::kAllKeysKey), "string");
    EXPECT_EQ(dic(OrsinaSDK_StorageMgr::kAllKeysKey), Preferences::GetString(OrsinaSDK_StorageMgr::kAllKeysKey));
}

TEST_F(StorageTest, PrefixedKeysUseTheGameNameOfTheMoment) {
    OrsinaSDK_GlobalValue::Reset();  // before the publisher start-up names the game
    store().SetInt("NewUser", 1, true);
    // With no name set the prefix is "YouGameName", so the value lands under a key that later
    // reads with the real name won't find.
    EXPECT_TRUE(Preferences::HasKey("YouGameNameNewUser"));
    OrsinaSDK_GlobalValue::SetGameName("Quillmoor");
    // The 1 written before belongs to the other prefix. This read finds nothing, returns the
    // default 5 and stores it under the new key.
    EXPECT_EQ(store().GetInt("NewUser", 5, true), 5);
    EXPECT_EQ(Preferences::GetInt("QuillmoorNewUser", 0), 5);
}

TEST_F(StorageTest, ReadsPreferTheDictionaryAndOtherwiseMirrorRegisterAndWriteTheDefault) {
    // Absent everywhere: the default is returned, written, mirrored and registered.
    EXPECT_EQ(store().GetString("Language", "ChineseSimplified"), "ChineseSimplified");
    EXPECT_EQ(Preferences::GetString("Language"), "ChineseSimplified");
    EXPECT_EQ(dic("Language"), "ChineseSimplified");
    EXPECT_EQ(registered("Language"), "string");

    // The dictionary's text wins and leaves the preference alone.
    Preferences::SetInt("saveHeroUpStorge", 3);
    OrsinaSDK_OnFileMgr::Instance().ChangeGameDataDic("saveHeroUpStorge", "7");
    EXPECT_EQ(store().GetInt("saveHeroUpStorge", 0), 7);
    EXPECT_EQ(Preferences::GetInt("saveHeroUpStorge", 0), 3);

    // An empty dictionary text counts as missing for reads, as present for JudgeHasKey.
    OrsinaSDK_OnFileMgr::Instance().ChangeGameDataDic("Quillmoorfirsttime", "");
    EXPECT_TRUE(store().JudgeHasKey("firsttime", true));
    EXPECT_EQ(store().GetString("firsttime", "1700000000000", true), "1700000000000");
    EXPECT_FALSE(store().JudgeHasKey("neverSeen", true));

    // Floats read back exactly from their text.
    store().SetFloat("ratio", 0.3f);
    OrsinaSDK_OnFileMgr::Instance().ChangeGameDataDic("ratio", *dic("ratio"));
    // With the preference gone, only the dictionary's text can supply the value: 0.3f is written
    // as "0.3" and must parse back to the same float.
    Preferences::DeleteKey("ratio");
    EXPECT_EQ(store().GetFloat("ratio", 0), 0.3f);
}

TEST_F(StorageTest, BoolsAcceptEveryTextFormTheStoreWrites) {
    store().SetBool("flag", true);
    EXPECT_EQ(Preferences::GetString("flag"), "1");
    EXPECT_EQ(dic("flag"), "True");
    EXPECT_TRUE(store().GetBool("flag", false));

    struct Case {
        const char* dicText;
        bool expected;
    };
    for (const Case& c : {Case{"1", true}, Case{"true", true}, Case{"True", true}, Case{"0", false},
                          Case{"False", false}, Case{"yes", false}}) {
        SCOPED_TRACE(c.dicText);
        OrsinaSDK_OnFileMgr::Instance().ChangeGameDataDic("flag", c.dicText);
        // The default is the opposite of the expected result, so a text that was ignored would
        // show up as a failure. "yes" therefore reads as false and does not fall back to the
        // default true.
        EXPECT_EQ(store().GetBool("flag", !c.expected), c.expected);
    }

    // No dictionary text: the preference decides ("TRUE" in any case or "1").
    OrsinaSDK_OnFileMgr::Instance().RemoveSthKey("flag");
    Preferences::SetString("flag", "TRUE");
    EXPECT_TRUE(store().GetBool("flag", false));
    // The read copies the preference in the dictionary's own spelling: "TRUE" becomes "True".
    EXPECT_EQ(dic("flag"), "True");

    // Absent everywhere: the default, written as "1" / "0".
    EXPECT_FALSE(store().GetBool("other", false));
    EXPECT_EQ(Preferences::GetString("other"), "0");
    EXPECT_EQ(dic("other"), "False");
}

TEST_F(StorageTest, AnUnreadableDictionaryNumberFallsBackToThePreference) {
    LogCapture log;
    Preferences::SetInt("curLv", 12);
    OrsinaSDK_OnFileMgr::Instance().ChangeGameDataDic("curLv", "twelve");
    // The default is 0, so 12 can come only from the preference. The read also repairs the
    // dictionary, replacing "twelve" with "12".
    EXPECT_EQ(store().GetInt("curLv", 0), 12);
    EXPECT_EQ(dic("curLv"), "12");
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "curLv"));
}

TEST_F(StorageTest, RawPreferenceIntsBypassMirrorAndRegistry) {
    // Reading a missing key stores the default, which is why HasKey is true right afterwards.
    EXPECT_EQ(store().OnlyGetPlayerPrefs("Or_DataVersion", 0), 0);
    EXPECT_TRUE(Preferences::HasKey("Or_DataVersion"));
    store().OnlySetPlayerPrefs("Or_DataVersion", 8);
    EXPECT_EQ(store().OnlyGetPlayerPrefs("Or_DataVersion", 0), 8);
    EXPECT_FALSE(dic("Or_DataVersion").has_value());
    EXPECT_EQ(registered("Or_DataVersion"), "");
}

TEST_F(StorageTest, ValuesSurviveARestartOfTheStoreOnTheSameFile) {
    // The process id keeps test runs that go on at the same time out of each other's directory.
    auto dir = std::filesystem::temp_directory_path() / ("qm_storage_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    const std::string file = (dir / "prefs.db").string();
    ASSERT_TRUE(Preferences::Open(file));

    store().SetString("Quillmoor_userSelfprofile", R"({"xplevel":12,"xp":40})");
    store().SetInt("music", 1, true);
    store().SetFloat("volume", 0.75f);
    store().SetBool("isRemovedAD", true);

    // A new run: the store file is closed and reopened, the run's state starts empty.
    Preferences::Close();
    OrsinaSDK_StorageMgr::ResetInstance();
    // Both objects must be emptied. With either left filled, the checks below could pass on values
    // from memory without reading the file.
    OrsinaSDK_OnFileMgr::ResetForTests();
    ASSERT_TRUE(Preferences::Open(file));
    EXPECT_TRUE(store().GetAllKey().Empty());

    store().LoadAllData();
    // Every saved value is back in the archive dictionary before anything reads it.
    EXPECT_EQ(dic("Quillmoor_userSelfprofile"), R"({"xplevel":12,"xp":40})");
    EXPECT_EQ(dic("Quillmoormusic"), "1");
    EXPECT_EQ(dic("volume"), "0.75");
    // Loading copies the preference as it stands, so the bool comes back as "1" where a write
    // would have left "True". GetBool accepts both.
    EXPECT_EQ(dic("isRemovedAD"), "1");  // the preference's own text
    EXPECT_EQ(store().GetString("Quillmoor_userSelfprofile", ""), R"({"xplevel":12,"xp":40})");
    EXPECT_EQ(store().GetInt("music", 0, true), 1);
    EXPECT_EQ(store().GetFloat("volume", 0), 0.75f);
    EXPECT_TRUE(store().GetBool("isRemovedAD", false));
    EXPECT_EQ(registered("volume"), "float");

    // Closed before its directory is removed, as the store still has the file open.
    Preferences::Close();
    std::filesystem::remove_all(dir);
}

TEST_F(StorageTest, LoadAllDataSkipsKeysWithoutAPreferenceAndEmptyTexts) {
    LogCapture log;
    // One entry for each outcome: no preference at all, an empty text, a type the store doesn't
    // handle, and a normal int that is loaded.
    Json registry = {{"gone", "int"}, {"emptyText", "string"}, {"odd", "list"}, {"kept", "int"}};
    Preferences::SetString(OrsinaSDK_StorageMgr::kAllKeysKey, JsonUtil::Dump(registry));
    Preferences::SetString("emptyText", "");
    Preferences::SetString("odd", "x");
    Preferences::SetInt("kept", 4);
    store().LoadAllData();
    EXPECT_FALSE(dic("gone").has_value());
    EXPECT_FALSE(dic("emptyText").has_value());
    EXPECT_FALSE(dic("odd").has_value());
    EXPECT_EQ(dic("kept"), "4");
    // The count covers the registry's entries, not the loaded ones: 4 here, although only "kept"
    // reaches the dictionary.
    EXPECT_TRUE(log.Contains("LoadAllData.count = 4"));
    EXPECT_TRUE(log.Contains("LoadAllData. dont exit key :gone"));
}

TEST_F(StorageTest, ThePersistedRegistryKeepsKeysThatThisRunHasNotTouched) {
    // An earlier run persisted fifty keys with their values.
    Json registry = Json::object();
    // Writes straight to the preferences, so the store in this run knows nothing of these keys
    // until it reads the saved registry.
    for (int i = 0; i < 50; ++i) {
        std::string key = "old" + std::to_string(i);
        registry[key] = "int";
        Preferences::SetInt(key, i);
    }
    Preferences::SetString(OrsinaSDK_StorageMgr::kAllKeysKey, JsonUtil::Dump(registry));

    // This run touches a few of them and one new key.
    store().GetInt("old1", 0);
    store().SetInt("old2", 20);
    store().SetInt("fresh", 1);

    // Saving must merge with what was there. Writing only the keys of this run would leave a
    // handful and lose "old49". In a sorted object "fresh" would also come before "old0".
    Json saved = persistedRegistry();
    EXPECT_EQ(saved.size(), 52u);  // 50 old, the new key and the registry itself
    EXPECT_EQ(saved.value("old49", ""), "int");
    EXPECT_EQ(saved.value("fresh", ""), "int");
    // The order of the earlier run is kept, new keys follow.
    EXPECT_EQ(saved.begin().key(), "old0");

    // The next run still mirrors the untouched keys into the archive.
    OrsinaSDK_StorageMgr::ResetInstance();
    OrsinaSDK_OnFileMgr::ResetForTests();
    store().LoadAllData();
    EXPECT_EQ(dic("old49"), "49");
    // Changed during the run, so the new 20 is loaded and not the 2 from the loop.
    EXPECT_EQ(dic("old2"), "20");
    EXPECT_EQ(dic("fresh"), "1");
}

TEST_F(StorageTest, TheRegistryTextIsTheDictionarysJsonAsKeysComeAndAfterAnOutsideChange) {
    // What the registry must read as: its entries in order, written as the dictionary writes them.
    auto expectRegistry = [this](const std::vector<std::pair<std::string, std::string>>& entries) {
        // The expected text comes from StringDictionary itself, so escaping and spacing follow
        // that writer and not a string typed by hand.
        StringDictionary d;
        for (const auto& [k, t] : entries) d.Set(k, t);
        EXPECT_EQ(Preferences::GetString(OrsinaSDK_StorageMgr::kAllKeysKey), d.ToJsonText());
        EXPECT_EQ(dic(OrsinaSDK_StorageMgr::kAllKeysKey), d.ToJsonText());
    };
    const std::string ak = OrsinaSDK_StorageMgr::kAllKeysKey;
    // Keys whose JSON needs escaping: a quote, a backslash, a control character, non-ASCII.
    store().SetInt("a\"b", 1);
    store().SetString("c\\d", "x");
    store().SetBool("tab\there", true);
    store().SetFloat("音量", 0.5f);
    store().GetInt("a\"b", 0);  // known keys add nothing
    // The registry's own key stands second because saving the first key registers it too.
    std::vector<std::pair<std::string, std::string>> entries{
        {"a\"b", "int"}, {ak, "string"}, {"c\\d", "string"}, {"tab\there", "bool"}, {"音量", "float"}};
    expectRegistry(entries);

    // Someone else writes the registry (spaced, one key of its own): the next new key reads
    // it again and the run's keys follow its entries.
    const std::string outside = R"({ "kept" : "int" })";
    Preferences::SetString(ak, outside);
    // Preference and dictionary get the same text, as if the change had come through both, so
    // neither still holds the old registry.
    OrsinaSDK_OnFileMgr::Instance().ChangeGameDataDic(ak, outside);
    store().SetInt("next", 2);
    // Outside entries go to the front, followed by this run's keys in their old order, with "next"
    // at the end.
    entries.insert(entries.begin(), {"kept", "int"});
    entries.emplace_back("next", "int");
    expectRegistry(entries);

    // A key this run deleted leaves the run's keys but stays persisted; new keys still append.
    store().DelateKey("c\\d");
    store().SetInt("last", 3);
    // "c\d" stays in the expected list on purpose: deleting it removed the value and the run's
    // entry, not the saved one.
    entries.emplace_back("last", "int");
    expectRegistry(entries);
}

TEST_F(StorageTest, AnUnreadablePersistedRegistryIsRebuiltFromThisRun) {
    LogCapture log;
    Preferences::SetString(OrsinaSDK_StorageMgr::kAllKeysKey, "{not json");
    store().SetInt("music", 1, true);
    // The broken text is replaced, not kept: the key just written is there and the registry parses
    // again. The warning names the registry's key.
    EXPECT_EQ(persistedRegistry().value("Quillmoormusic", ""), "int");
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "all_keys_online_data"));
}

TEST_F(StorageTest, DeleteAllClearsPreferencesAndArchiveSoNoReadBringsOldValuesBack) {
    Journal j;
    // The hook writes to the same journal as the events, so their relative order can be checked.
    OrsinaSDK_StorageMgr::SetCoinBalanceReload([&] { j.push_back("reload coins"); });
    store().SetString("Quillmoor_userSelfprofile", "{\"xp\":1}");
    store().SetInt("music", 1, true);
    // Listening starts after the preparing writes, so events from those stay out of the journal.
    Listen(&j);

    store().DelateKey();
    // The balance is reloaded before ON_COIN_CHANGE, so a listener that reads the coins on that
    // event gets the new amount.
    EXPECT_EQ(j, (Journal{"reload coins", "ON_COIN_CHANGE", "soundTogChange", "musTogChange", "vibrateTogChange"}));
    EXPECT_GE(storageChanges_, 1);
    EXPECT_EQ(Preferences::KeyCount(), 0);
    EXPECT_TRUE(OrsinaSDK_OnFileMgr::Instance().gameDataDic().Empty());
    EXPECT_TRUE(store().GetAllKey().Empty());

    // Both the preference and the dictionary must be empty for this: an entry left in either one
    // would come back instead of the default.
    EXPECT_EQ(store().GetString("Quillmoor_userSelfprofile", "{}"), "{}");
    EXPECT_EQ(store().GetInt("music", 0, true), 0);
}

TEST_F(StorageTest, DeletingOneKeyRemovesItEverywhereAndRaisesItsEvents) {
    Journal j;
    OrsinaSDK_StorageMgr::SetCoinBalanceReload([&] { j.push_back("reload coins"); });
    store().SetString("Key_Gold", "120");
    store().SetInt("music", 1, true);
    Listen(&j);

    store().DelateKey("Key_Gold");
    // Deleting a single key raises only the events that belong to it, unlike the full list after
    // deleting everything.
    EXPECT_EQ(j, (Journal{"reload coins", "ON_COIN_CHANGE"}));
    EXPECT_FALSE(Preferences::HasKey("Key_Gold"));
    EXPECT_FALSE(dic("Key_Gold").has_value());
    EXPECT_EQ(registered("Key_Gold"), "");

    // Prefixed: the events get the key without the prefix (none for "music").
    j.clear();
    storageChanges_ = 0;
    store().DelateKey("music", true);
    // Only the general storage event is raised for this key, counted once below.
    EXPECT_TRUE(j.empty());
    EXPECT_EQ(storageChanges_, 1);
    EXPECT_FALSE(Preferences::HasKey("Quillmoormusic"));
    EXPECT_FALSE(dic("Quillmoormusic").has_value());

    // Not registered in this run: only the preference and the dictionary entry go.
    Preferences::SetInt("Key_BgMusic", 1);
    OrsinaSDK_OnFileMgr::Instance().ChangeGameDataDic("Key_BgMusic", "1");
    storageChanges_ = 0;
    store().DelateKey("Key_BgMusic");
    // This key has an event of its own when registered, but an unregistered one is removed
    // silently.
    EXPECT_EQ(storageChanges_, 0);
    EXPECT_FALSE(dic("Key_BgMusic").has_value());
}

TEST_F(StorageTest, FixedKeyWritesARegisteredKeyByItsTypeAndAlwaysRaisesItsEvents) {
    // The type registered here decides how FixedKey reads its text later, so each key is first
    // written with the matching setter.
    store().SetInt("Key_AudioVol", 5);
    store().SetBool("Key_Vibrate", false);
    store().SetFloat("Key_Sound", 1.0f);
    store().SetString("Key_BgMusic", "on");
    Journal j;
    Listen(&j);

    struct Case {
        const char* key;
        const char* text;
        const char* expectedDic;
        const char* event;
    };
    // The order matters: "abc" is no number and leaves the value alone, so the second case still
    // expects the 12 written by the first. Its event is raised all the same.
    for (const Case& c : {Case{"Key_AudioVol", "12", "12", "audioVolChange"},
                          Case{"Key_AudioVol", "abc", "12", "audioVolChange"},
                          Case{"Key_Vibrate", "TRUE", "True", "vibrateTogChange"},
                          Case{"Key_Vibrate", "1", "True", "vibrateTogChange"},
                          Case{"Key_Sound", "0.5", "0.5", "soundTogChange"},
                          Case{"Key_BgMusic", "off", "off", "musTogChange"}}) {
        SCOPED_TRACE(std::string(c.key) + "=" + c.text);
        // Cleared for every case, so an event left from the one before can't satisfy the check.
        j.clear();
        storageChanges_ = 0;
        store().FixedKey(c.key, c.text);
        EXPECT_EQ(dic(c.key), c.expectedDic);
        EXPECT_EQ(j, (Journal{c.event}));
        EXPECT_GE(storageChanges_, 1);
    }
    // Not registered: nothing written, nothing raised.
    j.clear();
    storageChanges_ = 0;
    store().FixedKey("unknown", "1");
    EXPECT_TRUE(j.empty());
    EXPECT_EQ(storageChanges_, 0);
    EXPECT_FALSE(Preferences::HasKey("unknown"));
}

TEST_F(StorageTest, InspectorTextsComeFromThePreferenceOnly) {
    store().SetBool("b", true);
    store().SetInt("i", 3);
    store().SetFloat("f", 2.5f);
    store().SetString("s", "x");
    // Makes the two places disagree, 99 against 3, so the result shows which one is read.
    OrsinaSDK_OnFileMgr::Instance().ChangeGameDataDic("i", "99");
    // The preference holds "1"; for display it is turned into "True".
    EXPECT_EQ(store().GetValInBuriedPointInfo("bool", "b"), "True");
    EXPECT_EQ(store().GetValInBuriedPointInfo("int", "i"), "3");
    EXPECT_EQ(store().GetValInBuriedPointInfo("float", "f"), "2.5");
    EXPECT_EQ(store().GetValInBuriedPointInfo("string", "s"), "x");
    // The key holds "x", but an unknown type name gives an empty text.
    EXPECT_EQ(store().GetValInBuriedPointInfo("list", "s"), "");
}

}  // namespace
}  // namespace qm::test
