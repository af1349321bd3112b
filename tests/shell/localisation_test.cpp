/*
 * Tests how texts, fonts and images follow the language. LanguageManager chooses the language from
 * the stored preference or the device and answers keys from remote overrides first; Localization
 * holds the loaded table beneath it, and live labels are refreshed when the language is set. Font
 * scaler, font swapper and image components then adapt a screen to that language. Language and
 * preferences are reached through static calls and outlast a single case, which is why several
 * tests call SetUp again inside their loops.
 */
#include <string>
#include <vector>

#include "data/SpiritDB.h"
#include "data/StoreDB.h"
#include "platform/core/Resources.h"
#include "platform/core/SceneManager.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "shell/util/Core.h"
#include "shell/text/LocalizeImage.h"
#include "shell/text/Localization.h"
#include "shell/text/UI_FontScaler.h"
#include "shell/text/UI_FontSwapper.h"
#include "tests/shell/shell_test_support.h"

namespace qm::test {
namespace {

using L = LanguageManager::Locations;

class Localisation : public ShellTest {
protected:
    // Adds the component without calling Setup; a test that needs the start language applied calls
    // it on the returned pointer.
    LanguageManager* MakeManager(const std::string& name = "GeneralManager") {
        GameObject* o = GameObject::Create(name).Get();
        auto* m = o->AddComponent<LanguageManager>();
        return m;
    }
    // A label showing a key through the toolkit's localised-label component.
    static Label* KeyLabel(const std::string& name, const std::string& key, GameObject* parent = nullptr) {
        GameObject* o = GameObject::Create(name, parent).Get();
        auto* l = o->AddComponent<Label>();
        // Comes after the Label on the same object, which is the one whose text it fills with the
        // key's translation.
        o->AddComponent<LocalizedLabel>()->SetKey(key);
        return l;
    }
};

// Every text key that the design data, the framework and the shell name.
std::vector<std::string> ShellKeys() {
    std::vector<std::string> keys = {
        "evo_red", "evo_yellow", "evo_blue", "evo_purple", "evo_green", "skill_leader", "skill_atk", "skill_hp",
        "skill_rcv", "skill_redfull", "skill_yellowfull", "skill_bluefull", "skill_greenfull", "skill_purplefull",
        "alert_quit", "alert_retry", "alert_connect_error", "loading_init_sdk", "loading_login",
        "loading_load_config", "loading_scene", "loading_shop", "sharegetReward", "Energy", "diagonals", "on", "off",
        "CDKey_error1", "CDKey_error2", "CDKey_error3", "CDKey_sure", "error_message", "options_pop_music",
        "options_pop_sound", "options_pop_on", "options_pop_off", "pause_pop_suggestion", "pause_pop_suggestionoff",
        "day", "chestLast_tool_tip", "chestLast_tool_tip_0", "chestLast_tool_tip_1", "chestLast_tool_tip_2",
        "chestLast_tool_tip_3", "confirm_quit_title", "confirm_exit", "btn_nevermind", "btn_quit", "rateus_title",
        "rateus_subtitle", "btn_rateus", "btn_never", "shop_bundle_0", "shop_bundle_1", "shop_bundle_2",
        "shop_bundle_3", "dark_shop_bundle_0", "dark_shop_bundle_1", "dark_shop_bundle_2", "dark_shop_bundle_3",
        "shop_bundle_starter", "dark_shop_bundle_starter", "settings_title", "popup_back", "popup_close",
        "settings_achievements", "settings_leaderboards", "settings_credits", "settings_credits_title",
        "settings_credits_text", "settings_languages", "settings_languages_title", "settings_redeem",
        "settings_redeem_title", "settings_redeem_hint", "settings_redeem_sure", "settings_contact", "settings_follow",
        "settings_custom_page"};
    // Each stem stands for a title and a content key, so these four add 8.
    for (const char* stem : {"notification_energy", "notification_gift", "notification_daily", "notification_comeback"}) {
        keys.push_back(std::string(stem) + "_title");
        keys.push_back(std::string(stem) + "_content");
    }
    // Tile types are compared by their numeric value, so renumbering the enum would change which
    // names are demanded.
    for (Enums::TileType t : Enums::Values<Enums::TileType>())
        if (Enums::ToInt(t) <= Enums::ToInt(Enums::TileType::Pink)) keys.push_back(Enums::ToString(t));
    for (Enums::HeroClass c : Enums::Values<Enums::HeroClass>())
        if (c != Enums::HeroClass::None) keys.push_back(Enums::ToString(c));
    SpiritDB::Init();
    for (const auto& s : SpiritDB::spiritDatas()) keys.push_back("spirte_Name_" + std::to_string(s.NameId));
    StoreDB::Init();
    for (const auto& row : StoreDB::GetAllStoreDataRaw()) {
        keys.push_back(row.NameKey);
        keys.push_back(row.ChapterKey);
    }
    return keys;
}

TEST_F(Localisation, EveryKeyOfTheShellAnswersInEnglishAndChinese) {
    const std::vector<std::string> keys = ShellKeys();
    // Guards against an empty pass: if the sources of keys came back short, the loops below would
    // check little and still succeed.
    ASSERT_GT(keys.size(), 150u);
    for (L lg : {L::English, L::ChineseSimplified}) {
        SCOPED_TRACE(LanguageManager::ToString(lg));
        LanguageManager::SetLanguage(lg);
        // A new capture for each language, so a missing key is charged to the language being
        // checked.
        LogCapture log;
        for (const auto& key : keys) {
            // Exists is needed beside Get, because Get answers a missing key with the key itself,
            // which is not empty either.
            EXPECT_TRUE(Localization::Exists(key)) << key;
            EXPECT_FALSE(LanguageManager::Get(key).empty()) << key;
        }
        EXPECT_FALSE(log.Contains("LOCALIZATION KEY MISSING"));
    }
    // One known text per language shows that the tables really differ and that SetLanguage
    // switches between them.
    LanguageManager::SetLanguage(L::English);
    EXPECT_EQ(LanguageManager::Get("options_pop_music"), "Music");
    LanguageManager::SetLanguage(L::ChineseSimplified);
    EXPECT_EQ(LanguageManager::Get("options_pop_music"), "音乐");
}

TEST_F(Localisation, ARemoteTextWinsUnlessItIsEmpty) {
    struct Case {
        Json remote;
        const char* text;
    };
    // A remote number is accepted too and read as its text, so 7 gives "7".
    const std::vector<Case> cases = {{Json("Tunes"), "Tunes"}, {Json(""), "Music"}, {Json(7), "7"}};
    for (const auto& c : cases) {
        RemoteSettings::Set("options_pop_music", c.remote);
        EXPECT_EQ(LanguageManager::Get("options_pop_music"), c.text);
    }
    // An override needs no entry in the table to be found.
    RemoteSettings::Set("brand_new_key", Json("Remote only"));
    EXPECT_EQ(LanguageManager::Get("brand_new_key"), "Remote only");
    // The table itself, as the reminders read it, knows nothing of the override.
    RemoteSettings::Set("options_pop_music", Json("Tunes"));
    EXPECT_EQ(Localization::Get("options_pop_music"), "Music");
}

TEST_F(Localisation, AMissingKeyReadsAsItselfAndIsLoggedOnce) {
    LogCapture log;
    EXPECT_EQ(LanguageManager::Get("no_such_key"), "no_such_key");
    EXPECT_EQ(LanguageManager::Get("no_such_key"), "no_such_key");
    // Two lookups, one warning: the second one for the same key is silent.
    EXPECT_EQ(log.Count(LogLevel::Warning), 1);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "LOCALIZATION KEY MISSING: no_such_key (English)"));
    // A language without a table of its own: every key reads as itself.
    LanguageManager::SetLanguage(L::Italian);
    EXPECT_EQ(LanguageManager::Get("day"), "day");
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "LOCALIZATION TABLE MISSING: Italian"));
}

// A table's text read: each top-level member a text; a member written twice keeps its last
// value; one that is not text is logged and left out (a nested table's keys are none of the
// table's); a text that does not parse, or is not an object, loads nothing.
TEST_F(Localisation, ATableKeepsItsTextMembersAndLoadsNothingFromABrokenText) {
    struct Case {
        const char* name;
        const char* text;
        std::vector<std::pair<std::string, std::string>> texts;  // keys read, with their texts
        std::vector<std::string> absent;
        // Lines expected at warning level; unreadable stands for a separate line at error level,
        // and the broken text produces both.
        std::vector<std::string> warnings;
        bool unreadable;
    };
    // In "text, then not" the later null wins over the earlier "A", so the key ends up absent
    // instead of keeping its older value.
    const std::vector<Case> cases{
        {"plain", R"({"a": "A", "b": "B \u00e9"})", {{"a", "A"}, {"b", "B \xc3\xa9"}}, {}, {}, false},
        {"written twice", R"({"a": "first", "b": "B", "a": "second"})", {{"a", "second"}, {"b", "B"}}, {}, {}, false},
        {"not text",
         R"({"a": "A", "n": 5, "o": {"x": "y", "z": [1]}, "l": ["w"], "t": true, "b": "B"})",
         {{"a", "A"}, {"b", "B"}},
         {"n", "o", "x", "z", "l", "w", "t"},
         {"LOCALIZATION TEXT IS NOT TEXT: Probe n", "LOCALIZATION TEXT IS NOT TEXT: Probe o",
          "LOCALIZATION TEXT IS NOT TEXT: Probe l", "LOCALIZATION TEXT IS NOT TEXT: Probe t"},
         false},
        {"text, then not", R"({"a": "A", "a": null})", {}, {"a"}, {"LOCALIZATION TEXT IS NOT TEXT: Probe a"}, false},
        {"broken", R"({"a": "A", "b": )", {}, {"a", "b"}, {"JSON PARSE ERROR in localization/Probe"}, true},
        {"not an object", R"(["a", "b"])", {}, {"a", "b"}, {}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears the table of the case before; the language is called Probe each time, so old
        // texts could otherwise be taken for new ones.
        Localization::Reset();
        // The override stands in for the table's resource and has to be in place before
        // SetLanguage loads it.
        Resources::SetOverride("localization/Probe", c.text);
        LogCapture log;
        Localization::SetLanguage("Probe");
        for (const auto& [key, text] : c.texts) EXPECT_EQ(Localization::Get(key), text) << key;
        for (const std::string& key : c.absent) EXPECT_FALSE(Localization::Exists(key)) << key;
        for (const std::string& line : c.warnings) EXPECT_TRUE(log.Contains(LogLevel::Warning, line)) << line;
        // Compared with EXPECT_EQ so that the error line must also be missing in the cases that
        // load.
        EXPECT_EQ(log.Contains(LogLevel::Error, "LOCALIZATION TABLE UNREADABLE: Probe"), c.unreadable);
    }
    // Other tests look up the real tables, so neither the override nor the Probe language may stay
    // behind.
    Resources::ClearOverrides();
    Localization::Reset();
}

TEST_F(Localisation, SetLanguageStoresTheNameUnderBothKeysForTheNextStart) {
    LogCapture log;
    LanguageManager::SetLanguage(L::ChineseTraditional);
    EXPECT_EQ(LanguageManager::Language(), L::ChineseTraditional);
    EXPECT_EQ(Localization::Language(), "ChineseTraditional");
    // Stored twice: once under the plain name and once under the key that StoredKey derives from
    // it.
    EXPECT_EQ(Preferences::GetString("Language"), "ChineseTraditional");
    EXPECT_EQ(Preferences::GetString(OrsinaSDK_StorageMgr::StoredKey("Language", true)), "ChineseTraditional");
    EXPECT_EQ(OrsinaSDK_StorageMgr::GetInstance().GetString("Language", "", true), "ChineseTraditional");
    EXPECT_TRUE(log.Contains("设置语言   ！！！！！！  ：ChineseTraditional"));

    // The next start: the stored preference decides, whatever the device says.
    LanguageManager::Reset();
    Engine::ResetAll();
    Application::SetSystemLanguage("English");
    EXPECT_EQ(LanguageManager::Language(), L::English);
    MakeManager()->Setup();
    EXPECT_EQ(LanguageManager::Language(), L::ChineseTraditional);
    EXPECT_EQ(Localization::Language(), "ChineseTraditional");
}

TEST_F(Localisation, StartLanguageFromTheStoreOrTheDevice) {
    struct Case {
        const char* stored;  // nullptr: no preference
        const char* device;
        L language;
        bool error;
    };
    const std::vector<Case> cases = {
        {nullptr, "English", L::English, false},
        {nullptr, "ChineseSimplified", L::ChineseSimplified, false},
        {nullptr, "Chinese", L::English, false},  // the generic name is no member
        {nullptr, "Japanese", L::Japanese, false},
        {"ChineseSimplified", "English", L::ChineseSimplified, false},
        {"English", "ChineseSimplified", L::English, false},
        {"Klingon", "German", L::German, true},  // a stored value that is no member is not used
        {"", "Korean", L::Korean, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.stored ? c.stored : "(none)") + " / " + c.device);
        // Starts each case from a new state, so that the language or preference left by one case
        // can't decide the next one.
        SetUp();
        // A null skips the write, so a missing preference is tested apart from a stored one.
        if (c.stored) Preferences::SetString("Language", c.stored);
        Application::SetSystemLanguage(c.device);
        LogCapture log;
        EXPECT_EQ(LanguageManager::GetDeviceLanguageToUse(), c.language);
        // Counted before Setup runs, so the number belongs to the single call above.
        EXPECT_EQ(log.Count(LogLevel::Error), c.error ? 1 : 0);
        MakeManager()->Setup();
        EXPECT_EQ(LanguageManager::Language(), c.language);
        EXPECT_EQ(Localization::Language(), LanguageManager::ToString(c.language));
    }
}

TEST_F(Localisation, AbbreviationOfTheDeviceLanguage) {
    struct Case {
        const char* device;
        const char* abbreviation;
    };
    // The abbreviation follows the device's language; SetLanguage is not called here. The generic
    // name Chinese falls back to en, just as it falls back to English at the start.
    for (Case c : {Case{"ChineseSimplified", "zh-Hans"}, Case{"ChineseTraditional", "zh-Hant"}, Case{"German", "de"},
                   Case{"Chinese", "en"}, Case{"Italian", "it"}}) {
        Application::SetSystemLanguage(c.device);
        EXPECT_EQ(LanguageManager::GetAbbbreviatedLanguage(), c.abbreviation) << c.device;
    }
}

TEST_F(Localisation, ChangingTheLanguageUpdatesEveryLiveLabel) {
    MakeManager()->Setup();
    GameObject* screen = GameObject::Create("Screen").Get();
    Label* music = KeyLabel("Music", "options_pop_music", screen);
    Label* quit = KeyLabel("Quit", "btn_quit", screen);
    Label* hidden = KeyLabel("Hidden", "day", screen);
    Frames(1);
    EXPECT_EQ(music->Text(), "Music");
    EXPECT_EQ(quit->Text(), "Quit");
    // Hidden before the switch so that it misses the refresh; it catches up when it is shown
    // again.
    hidden->gameObject().SetActive(false);

    LanguageManager::SetLanguage(L::ChineseSimplified);
    EXPECT_EQ(music->Text(), "音乐") << "at once, without a frame";
    EXPECT_EQ(quit->Text(), "退出");
    EXPECT_EQ(hidden->Text(), "d") << "a hidden label waits";
    hidden->gameObject().SetActive(true);
    EXPECT_EQ(hidden->Text(), "天");

    RemoteSettings::Set("btn_quit", Json("离开"));
    // Setting the language already in use still refreshes the labels, so the override set just
    // before gets onto the screen.
    LanguageManager::SetLanguage(L::ChineseSimplified);
    EXPECT_EQ(quit->Text(), "离开");
}

TEST_F(Localisation, TheDesignDataReadsItsNamesThroughTheManager) {
    EXPECT_EQ(Enums::GetEvoName(Enums::Evos::Evo_Red_00), "evo_red Evo I") << "no manager yet: keys stand for themselves";
    // The manager's existence is enough: Setup is not called, yet the names now come from the
    // table.
    MakeManager();
    EXPECT_EQ(Enums::GetEvoName(Enums::Evos::Evo_Red_00), "Red Evo I");
    LanguageManager::SetLanguage(L::ChineseSimplified);
    EXPECT_EQ(Enums::GetEvoName(Enums::Evos::Evo_Blue_01), "蓝色 Evo II");
    SpiritDB::Init();
    ASSERT_FALSE(SpiritDB::spiritDatas().empty());
    EXPECT_EQ(SpiritDB::GetNameStr(SpiritDB::spiritDatas().front()), "露珠");
}

TEST_F(Localisation, OneManagerSurvivesSceneLoads) {
    LanguageManager* first = MakeManager("First");
    MakeManager("Second");
    Frames(1);
    EXPECT_EQ(LanguageManager::Instance().Get(), first);
    EXPECT_EQ(GameObject::Find("Second"), nullptr) << "the second manager took its object with it";
    // An empty scene will do: what is tested is that loading it leaves the first manager alive.
    SceneManager::Register(1, "Next", [](Scene&) {});
    SceneManager::LoadScene(1);
    Frames(2);
    EXPECT_EQ(LanguageManager::Instance().Get(), first);
}

// A font scaler over labels of the given sizes and overflows (the first at y = 10).
class FontScaling : public Localisation {
protected:
    UI_FontScaler* Build(const std::vector<int>& sizes, Label::Overflow overflow = Label::Overflow::ShrinkContent) {
        GameObject* o = GameObject::Create("Screen").Get();
        // Added before its labels exist, so it has to collect them later, on its first frame. That
        // also gives a test time to set the scaler's fields after Build returns.
        auto* scaler = o->AddComponent<UI_FontScaler>();
        labels.clear();
        for (std::size_t i = 0; i < sizes.size(); ++i) {
            GameObject* lo = GameObject::Create("L" + std::to_string(i), o).Get();
            // Every label starts at y 10 and with the plain outline, so a shift or a changed
            // effect can be told per label.
            lo->transform().SetLocalPosition({0, 10, 0});
            auto* l = lo->AddComponent<Label>();
            l->SetOverflow(overflow);
            l->SetDimensions(200, 50);
            l->SetFontSize(sizes[i]);
            l->SetEffect(Label::Effect::Outline);
            labels.push_back(l);
        }
        return scaler;
    }
    std::vector<Label*> labels;
};

TEST_F(FontScaling, AllLabelsTakeOneEvenSizeFromTheFirst) {
    struct Case {
        L language;
        int first;
        // scales sets the factor to 1; force applies the scaler in a language it would leave
        // alone.
        bool scales, force;
        int size;  // 0: left alone
    };
    // The first size is multiplied by 1.5 for Chinese and Russian and by 1.6 for Japanese and
    // Korean, rounded to a whole number with halves going to the even one, and lowered by 1 if
    // odd. For Korean 17 this is 27.2, then 27, then 26.
    const std::vector<Case> cases = {
        {L::ChineseSimplified, 24, false, false, 36},
        {L::ChineseSimplified, 25, false, false, 38},  // 37.5 rounds to the even 38
        {L::ChineseSimplified, 27, false, false, 40},  // 40.5 rounds to the even 40
        {L::ChineseTraditional, 20, false, false, 30},
        {L::Russian, 30, false, false, 44},            // 45 is odd: 44
        {L::Japanese, 20, false, false, 32},
        {L::Korean, 17, false, false, 26},             // 27.2 -> 27, odd: 26
        {L::ChineseSimplified, 25, true, false, 24},   // factor 1: 25 is odd
        {L::English, 24, false, true, 36},             // forced with the Chinese factor
        {L::English, 24, true, true, 24},
        {L::English, 24, false, false, 0},
        {L::German, 24, false, false, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(LanguageManager::ToString(c.language) + " " + std::to_string(c.first));
        SetUp();
        LanguageManager::SetLanguage(c.language);
        // The second and third labels have other sizes, so finding one size on all of them shows
        // that the first label decides.
        UI_FontScaler* scaler = Build({c.first, 40, 12});
        scaler->scales = c.scales;
        scaler->force = c.force;
        Frames(1);
        if (c.size == 0) {
            EXPECT_EQ(labels[0]->FontSize(), c.first);
            // A fresh Label supplies the default font name, so the test does not have to spell it.
            EXPECT_EQ(labels[0]->FontName(), Label().FontName());
            EXPECT_EQ(labels[0]->GetEffect(), Label::Effect::Outline);
            EXPECT_EQ(scaler->asianFontSize, 0);
            continue;
        }
        EXPECT_EQ(scaler->asianFontSize, c.size);
        for (Label* l : labels) {
            EXPECT_EQ(l->FontSize(), c.size);
            EXPECT_EQ(l->FontName(), "font/magic");
            EXPECT_EQ(l->GetEffect(), Label::Effect::Outline8);
        }
        EXPECT_FLOAT_EQ(labels[0]->transform().LocalPosition().y, 9) << "only the first label moves by yOffset";
        EXPECT_FLOAT_EQ(labels[1]->transform().LocalPosition().y, 10);
    }
}

TEST_F(FontScaling, LanguageFlagsAndAGivenSize) {
    LanguageManager::SetLanguage(L::Japanese);
    UI_FontScaler* off = Build({20});
    off->japanese = false;
    Frames(1);
    EXPECT_EQ(labels[0]->FontSize(), 20);

    SetUp();
    LanguageManager::SetLanguage(L::ChineseSimplified);
    UI_FontScaler* given = Build({20, 30});
    // A size other than 0 replaces the computed one: 20 times 1.5 would have given 30, but 37 is
    // taken and made even.
    given->asianFontSize = 37;  // an odd size becomes the even one below
    Frames(1);
    EXPECT_EQ(given->asianFontSize, 36);
    EXPECT_EQ(labels[1]->FontSize(), 36);
}

TEST_F(FontScaling, ShrinkingLabelsGrowTheirHeightByTheRatio) {
    struct Case {
        L language;
        int first;
        Label::Overflow overflow;
        int height;
    };
    // The height grows by the new size over the old one: Japanese 20 becomes 32, and 32 / 20 x 50
    // = 80. The ratio uses the size after it was made even, hence 32 / 22 and not 33 / 22, and the
    // result is rounded.
    const std::vector<Case> cases = {
        {L::Japanese, 20, Label::Overflow::ShrinkContent, 80},         // 1.6 x 50
        {L::Japanese, 20, Label::Overflow::ClampContent, 50},
        {L::ChineseSimplified, 25, Label::Overflow::ShrinkContent, 76},  // 38 / 25 x 50 = 76
        {L::ChineseSimplified, 22, Label::Overflow::ShrinkContent, 73},  // 33 is odd: 32 / 22 x 50 = 72.7
    };
    for (const auto& c : cases) {
        SetUp();
        LanguageManager::SetLanguage(c.language);
        Build({c.first, c.first}, c.overflow);
        Frames(1);
        EXPECT_EQ(labels[0]->Height(), c.height) << c.first;
        EXPECT_EQ(labels[1]->Height(), c.height) << c.first;
    }
    // A ratio of at most 1.1 keeps the height.
    SetUp();
    LanguageManager::SetLanguage(L::ChineseSimplified);
    // With scales set, 20 stays 20, so the ratio is 1.
    Build({20, 20})->scales = true;
    Frames(1);
    EXPECT_EQ(labels[0]->Height(), 50);
}

TEST_F(FontScaling, NoLabelIsLoggedAndIgnoredLabelsAreLeftOut) {
    LanguageManager::SetLanguage(L::ChineseSimplified);
    // With no label below it, the scaler has no size to start from and logs a warning with the
    // object's name.
    GameObject::Create("Empty")->AddComponent<UI_FontScaler>();
    LogCapture log;
    Frames(1);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "label loc resize problem: Empty"));

    Build({24, 50});
    // The tag goes on before the frame in which labels are collected, so the 24 is passed over and
    // 50 x 1.5 = 75, lowered to 74, becomes the size.
    labels[0]->gameObject().SetTag(Core::kIgnoreTag);
    Frames(1);
    EXPECT_EQ(labels[0]->FontSize(), 24);
    EXPECT_EQ(labels[1]->FontSize(), 74) << "the first collected label sets the size (75 is odd)";
}

TEST_F(FontScaling, SwapperChangesFontAndSpacingForFourLanguages) {
    for (L lg : {L::Portuguese, L::Spanish, L::French, L::German, L::English, L::ChineseSimplified}) {
        SetUp();
        LanguageManager::SetLanguage(lg);
        GameObject* o = GameObject::Create("Screen").Get();
        o->AddComponent<UI_FontSwapper>()->fontToSwap = "font/latin";
        Label* l = GameObject::Create("L", o)->AddComponent<Label>();
        Frames(1);
        // Four of the six languages in the loop are swapped; English and Simplified Chinese stand
        // for those left alone.
        const bool swapped = lg != L::English && lg != L::ChineseSimplified;
        EXPECT_EQ(l->FontName() == "font/latin", swapped) << LanguageManager::ToString(lg);
        EXPECT_EQ(l->SpacingX(), swapped ? -3 : 0);
    }
    // French is among the swapped languages, so the component has work to do and finds no label
    // for it.
    LanguageManager::SetLanguage(L::French);
    GameObject::Create("Bare")->AddComponent<UI_FontSwapper>();
    LogCapture log;
    Frames(1);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "UI_FontSwapper problem: Bare"));
}

TEST_F(Localisation, ImagesPickTheEnglishOrTheChineseSprite) {
    struct Case {
        const char* stored;
        const char* english;
        const char* sprite;
    };
    // A missing preference counts as English, while both Japanese and German pick the Chinese
    // sprite: the choice is between English and everything else tried here.
    for (Case c : {Case{nullptr, "logo_en", "logo_en"}, Case{"English", "logo_en", "logo_en"},
                   Case{"Japanese", "logo_en", "logo_cn"}, Case{"German", "logo_en", "logo_cn"},
                   Case{nullptr, "", "placeholder"}}) {
        SetUp();
        if (c.stored) Preferences::SetString("Language", c.stored);
        // Built detached so that the component's fields are filled before Attach brings it to
        // life; the sprite is then checked without running a frame.
        auto o = GameObject::CreateDetached("Logo");
        o->AddComponent<Sprite>()->SetSpriteName("placeholder");
        auto* image = o->AddComponent<LocalizeImage>();
        image->_english = c.english;
        image->_chineseSimplified = "logo_cn";
        GameObject* live = GameObject::Attach(o).Get();
        EXPECT_EQ(live->GetComponent<Sprite>()->SpriteName(), c.sprite) << (c.stored ? c.stored : "(none)");
    }
}

}  // namespace
}  // namespace qm::test
