/*
 * Exercises the configuration layer: built-in defaults, a settings JSON laid over them, and global
 * switches with their listeners. A test writes JSON into a temporary directory, names it in
 * LaunchOptions and passes it to FrameworkSettings::Apply; GameConfig::LoadBuildSettings then
 * fills the build's keys, while OrsinaSDK_ConfigData is read without such a step. This state is
 * shared by the whole process, so the fixture resets it around a test, and a loop over several
 * files has to reset it again between cases.
 */
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "framework/storage/FrameworkSettings.h"
#include "framework/storage/GameConfig.h"
#include "framework/storage/OrsinaSDK_ConfigData.h"
#include "framework/storage/OrsinaSDK_GlobalValue.h"
#include "platform/core/LaunchOptions.h"
#include "platform/core/Log.h"
#include "tests/framework/framework_test_support.h"

namespace qm::test {
namespace {

// Adds a scratch directory to the framework reset. The base SetUp runs first and the base TearDown
// last, so the directory exists only while the framework is in its test state.
class ConfigTest : public FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        // The process id keeps test processes that run at the same time from sharing, and
        // deleting, each other's files.
        dir_ = std::filesystem::temp_directory_path() / ("qm_config_" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir_);
    }
    void TearDown() override {
        // Removes the files made by Write along with the directory; remove_all does not fail if
        // the directory is already gone.
        std::filesystem::remove_all(dir_);
        FrameworkTest::TearDown();
    }
    // Returns the full path, ready for LaunchOptions::config or LoadFile. Writing the same name
    // again replaces the earlier content, which the language test relies on when it reuses one
    // file name.
    std::string Write(const std::string& name, const std::string& text) {
        auto path = dir_ / name;
        // The unnamed stream is destroyed at the end of this statement, which flushes and closes
        // the file before the path is handed out. A named stream could still hold the text in its
        // buffer when a reader opens the file.
        std::ofstream(path, std::ios::binary) << text;
        return path.string();
    }
    std::filesystem::path dir_;
};

TEST_F(ConfigTest, FirstUseGivesTheDefaultsAndTheServerAddressesOfTheSettings) {
    // Server addresses: absolute secure URLs ending in "/".
    for (const std::string& root : {GameConfig::ServerRoot(), GameConfig::TestServerRoot()}) {
        SCOPED_TRACE(root);
        // rfind with start position 0 can match only at the very beginning, so 0 means "starts
        // with" and anything else gives npos.
        EXPECT_EQ(root.rfind("https://", 0), 0u);
        EXPECT_EQ(root.back(), '/');
    }
    // Keys and ids wait for the start-up.
    EXPECT_EQ(GameConfig::EditorUMID(), "");
    EXPECT_EQ(GameConfig::AndroidUMID(), "");
    EXPECT_EQ(GameConfig::WeChatAppsecret(), "");
    // LoadBuildSettings has not run yet, so versions stand at 1; the next test expects 61 for
    // WeChat once it has.
    EXPECT_EQ(GameConfig::EditorGameVersion(), 1);
    EXPECT_EQ(GameConfig::WeChatGameVersion(), 1);

    EXPECT_TRUE(OrsinaSDK_ConfigData::isOpenOnFile());
    EXPECT_EQ(OrsinaSDK_ConfigData::companyName(), "orsina");
    EXPECT_EQ(OrsinaSDK_ConfigData::orsina_AgeAppropriate(), -1);
    EXPECT_TRUE(OrsinaSDK_ConfigData::isVertical());
    EXPECT_EQ(OrsinaSDK_ConfigData::logCurLvModel(), "默认模式");
    EXPECT_FALSE(OrsinaSDK_ConfigData::IsUSPayPrice());
    EXPECT_TRUE(OrsinaSDK_ConfigData::IsChineseSimplified());
    // Only the lengths are compared, so a failure message shows a number and not the value itself.
    EXPECT_EQ(OrsinaSDK_ConfigData::KovaAppID().size(), 32u);
    EXPECT_EQ(OrsinaSDK_ConfigData::KovaAppSecret().size(), 32u);

    EXPECT_EQ(OrsinaSDK_GlobalValue::GameName(), "YouGameName");
    EXPECT_EQ(OrsinaSDK_GlobalValue::SdkForderName(), "OrsinaSDK");
    EXPECT_TRUE(OrsinaSDK_GlobalValue::isAudit());
    EXPECT_TRUE(OrsinaSDK_GlobalValue::isOpenVedio());
    EXPECT_FALSE(OrsinaSDK_GlobalValue::isTestVideo());
    EXPECT_EQ(OrsinaSDK_GlobalValue::CoinType(), OrsinaSDK_CoinAniNodeType::Spread);
}

TEST_F(ConfigTest, TheStartUpAssignsTheBuildsKeysFromTheSettings) {
    GameConfig::LoadBuildSettings();
    // The analytics keys have one of their two forms.
    auto isKey = [](const std::string& k) {
        // Upper-case digits fail this check, since only 0-9 and a-f are in the accepted set.
        auto hex = [](const std::string& s) {
            return s.size() == 24 && s.find_first_not_of("0123456789abcdef") == std::string::npos;
        };
        // The longer form is five characters, an underscore and the 24 hex digits: 5 + 1 + 24 =
        // 30. The size test comes first, so k[5] and substr(6) are never reached for a shorter
        // string.
        return hex(k) || (k.size() == 30 && k[5] == '_' && hex(k.substr(6)));
    };
    EXPECT_TRUE(isKey(GameConfig::EditorUMID()));
    EXPECT_TRUE(isKey(GameConfig::AndroidUMID()));
    EXPECT_TRUE(isKey(GameConfig::iOSUMID()));
    // WeChat and TT carry the editor's key, whereas the OPPO key stays empty even after loading,
    // so a reader of that member has to expect an empty string.
    EXPECT_EQ(GameConfig::WeChatUMID(), GameConfig::EditorUMID());
    EXPECT_EQ(GameConfig::TTUMID(), GameConfig::EditorUMID());
    EXPECT_EQ(GameConfig::OPPOUMID(), "");
    EXPECT_EQ(GameConfig::WeChatGameVersion(), 61);
    EXPECT_EQ(GameConfig::TTGameVersion(), 8);
    EXPECT_EQ(GameConfig::EditorGameVersion(), 1);
    EXPECT_EQ(GameConfig::WeChatAppID().rfind("wx", 0), 0u);
    EXPECT_EQ(GameConfig::WeChatAppsecret().size(), 32u);
}

TEST_F(ConfigTest, ASettingsFileFromTheCommandLineLiesOverTheShippedSettings) {
    LaunchOptions options;
    options.config = Write("framework.json", R"({"serverRoot":"https://staging.example/","build":{"AndroidUMID":"0123456789abcdef01234567"}})");
    // Apply has to come before LoadBuildSettings, because the build keys are taken from the
    // settings as they stand at that call.
    FrameworkSettings::Apply(options);
    GameConfig::LoadBuildSettings();
    EXPECT_EQ(GameConfig::ServerRoot(), "https://staging.example/");
    EXPECT_EQ(GameConfig::AndroidUMID(), "0123456789abcdef01234567");
    // Members the file does not name keep the shipped values.
    EXPECT_EQ(GameConfig::WeChatGameVersion(), 61);
    EXPECT_FALSE(GameConfig::EditorUMID().empty());
}

TEST_F(ConfigTest, TheSettingsChooseWhetherSimplifiedChineseIsTheStartLanguage) {
    // The last case is a value of the wrong type: the text "no" is not read as false but falls
    // back to the default true, with a warning.
    struct Case {
        const char* file;  // the --config file's text, or none
        bool chinese;
        bool warned;
    };
    const Case cases[] = {
        {nullptr, true, false},
        {R"({"publisher":{"IsChineseSimplified":false}})", false, false},
        {R"({"publisher":{"IsChineseSimplified":true}})", true, false},
        {R"({"publisher":{"IsChineseSimplified":"no"}})", true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file ? c.file : "no file");
        // Both resets are needed: without them a case could still see the file, or the language
        // value, of the case before it.
        FrameworkSettings::Reset();
        OrsinaSDK_ConfigData::Reset();
        LaunchOptions options;
        if (c.file) options.config = Write("language.json", c.file);
        FrameworkSettings::Apply(options);
        // Capture starts after Apply, so the expected warning has to come from reading the value
        // and not from loading the file.
        LogCapture log;
        EXPECT_EQ(OrsinaSDK_ConfigData::IsChineseSimplified(), c.chinese);
        EXPECT_EQ(log.Contains(LogLevel::Warning, "IsChineseSimplified"), c.warned);
    }
    // The English settings file the game ships.
    FrameworkSettings::Reset();
    OrsinaSDK_ConfigData::Reset();
    EXPECT_TRUE(FrameworkSettings::LoadFile(QM_SOURCE_DIR "/resources/config/english.json"));
    EXPECT_FALSE(OrsinaSDK_ConfigData::IsChineseSimplified());
}

TEST_F(ConfigTest, BadSettingsFilesAreReportedAndChangeNothing) {
    // Taken before any bad file is loaded, to serve as the reference after each failed load.
    const std::string shippedRoot = FrameworkSettings::GetString("", "serverRoot");
    struct Case {
        const char* name;
        std::string path;
    };
    // Covers three stages of failure: no file to open, text that is not JSON, and valid JSON whose
    // top level is an array instead of an object.
    const std::vector<Case> cases = {
        {"missing file", (dir_ / "none.json").string()},
        {"malformed", Write("bad.json", "{\"serverRoot\": ")},
        {"not an object", Write("list.json", "[1,2]")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        LogCapture log;
        EXPECT_FALSE(FrameworkSettings::LoadFile(c.path));
        // Exactly one error per bad file: a silent failure and a doubled report both fail the
        // test.
        EXPECT_EQ(log.Count(LogLevel::Error), 1);
        EXPECT_EQ(FrameworkSettings::GetString("", "serverRoot"), shippedRoot);
    }
}

TEST_F(ConfigTest, SecretsAndKeysNeverReachTheLog) {
    LogCapture log;
    Log::SetEnabled(true);
    LaunchOptions options;
    options.config = Write("framework.json", R"({"publisher":{"KovaAppSecret":"feedfacefeedfacefeedfacefeedface"}})");
    FrameworkSettings::Apply(options);
    GameConfig::LoadBuildSettings();
    (void)OrsinaSDK_ConfigData::KovaAppSecret();
    (void)GameConfig::ServerRoot();
    // Shows that the value from the file is really in force; otherwise the search below would look
    // for a text the settings never held.
    EXPECT_EQ(OrsinaSDK_ConfigData::KovaAppSecret(), "feedfacefeedfacefeedfacefeedface");
    for (const std::string& secret : {OrsinaSDK_ConfigData::KovaAppSecret(), GameConfig::WeChatAppsecret(),
                                      GameConfig::AndroidUMID(), OrsinaSDK_ConfigData::KovaAppID()}) {
        // An empty value would make the search below meaningless, so the test stops here instead
        // of passing by accident.
        ASSERT_FALSE(secret.empty());
        EXPECT_FALSE(log.Contains(secret));
    }
    Log::Reset();
}

TEST_F(ConfigTest, TestModeCallsEveryListenerOnEveryWriteAndKnowsListenersByKey) {
    std::vector<std::string> j;
    int a = 0, b = 0;
    // The address of a local int serves purely as a key; the listeners do not read the int. The
    // second call with &a is ignored, so its callback never runs and the count stays at 2.
    OrsinaSDK_GlobalValue::GameTestModeAddEvent(&a, [&j](bool v) { j.push_back(v ? "a:on" : "a:off"); });
    OrsinaSDK_GlobalValue::GameTestModeAddEvent(&a, [&j](bool) { j.push_back("a again"); });  // already there
    OrsinaSDK_GlobalValue::GameTestModeAddEvent(&b, [&j](bool v) { j.push_back(v ? "b:on" : "b:off"); });
    EXPECT_EQ(OrsinaSDK_GlobalValue::GameTestModeListenerCount(), 2u);

    OrsinaSDK_GlobalValue::SetGameTestMode(false);  // unchanged value: listeners still called
    OrsinaSDK_GlobalValue::SetGameTestMode(true);
    EXPECT_TRUE(OrsinaSDK_GlobalValue::GameTestMode());
    // Two writes with two listeners give four entries, grouped by write and, within a write, in
    // the order the listeners were added.
    EXPECT_EQ(j, (std::vector<std::string>{"a:off", "b:off", "a:on", "b:on"}));

    j.clear();
    OrsinaSDK_GlobalValue::GameTestModeRemoveEvent(&a);
    OrsinaSDK_GlobalValue::GameTestModeRemoveEvent(&a);  // absent: nothing
    OrsinaSDK_GlobalValue::SetGameTestMode(true);
    EXPECT_EQ(j, (std::vector<std::string>{"b:on"}));
}

TEST_F(ConfigTest, TestVideoModeExistsOnlyInBuildsWithTheDebugAids) {
    LogCapture log;
    OrsinaSDK_GlobalValue::SetIsTestVideo(true);
#ifdef QM_DEBUG_TOOLS
    EXPECT_TRUE(OrsinaSDK_GlobalValue::isTestVideo());
#else
    EXPECT_FALSE(OrsinaSDK_GlobalValue::isTestVideo());
    // Without QM_DEBUG_TOOLS the request to switch on is refused with a warning, and the flag
    // stays false.
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "TEST VIDEO"));
#endif
    OrsinaSDK_GlobalValue::SetIsTestVideo(false);
    EXPECT_FALSE(OrsinaSDK_GlobalValue::isTestVideo());
}

}  // namespace
}  // namespace qm::test
