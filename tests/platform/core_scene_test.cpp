/*
 * Checks scene switching, resource lookup by path, and the number and random helpers. Scene loads
 * are requested first and carried out by Engine::Frame, except for LoadSceneNow, which the scene
 * tests use to get a known starting scene. Two of the resource tests build a small tree in the
 * temp directory, point the root at it and compare the answers. Root, overrides and random seed
 * are state shared between tests, so the tests that change them put them back at the end.
 */
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/Application.h"
#include "platform/core/Log.h"
#include "platform/core/Mathf.h"
#include "platform/core/Random.h"
#include "platform/core/Resources.h"
#include "platform/core/Routine.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/core/SceneManager.h"
#include "tests/platform/core_test_support.h"

namespace qm::test {
namespace {

class SceneTest : public CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        // Each builder makes one root named after its scene, so a test can tell by
        // GameObject::Find which scene was built.
        SceneManager::Register(0, "Boot", [](Scene&) { GameObject::Create("BootRoot"); });
        SceneManager::Register(1, "Lobby", [](Scene&) { GameObject::Create("LobbyRoot"); });
        SceneManager::Register(2, "Battle", [](Scene&) { GameObject::Create("BattleRoot"); });
    }
};

TEST_F(SceneTest, SynchronousLoadSwitchesAtTheEndOfTheFrame) {
    SceneManager::LoadSceneNow(0);
    std::vector<std::string> notices;
    auto u = SceneManager::SceneUnloaded().Subscribe([&](int i) { notices.push_back("unloaded " + std::to_string(i)); });
    auto l = SceneManager::SceneLoaded().Subscribe([&](int i) { notices.push_back("loaded " + std::to_string(i)); });
    // A handle tests false once its object is gone, where a raw pointer would dangle; it is taken
    // before the load because the object can't be looked up afterwards.
    auto bootRoot = GameObject::Find("BootRoot")->GetHandle();
    SceneManager::LoadScene(1);
    EXPECT_EQ(SceneManager::ActiveSceneIndex(), 0);
    Engine::Frame(kFrame);
    EXPECT_EQ(SceneManager::ActiveSceneIndex(), 1);
    EXPECT_EQ(SceneManager::ActiveSceneName(), "Lobby");
    EXPECT_FALSE(bootRoot);
    EXPECT_NE(GameObject::Find("LobbyRoot"), nullptr);
    EXPECT_EQ(notices, (std::vector<std::string>{"unloaded 0", "loaded 1"}));
}

TEST_F(SceneTest, SurvivingObjectsOutliveLoadsAndReloads) {
    SceneManager::LoadSceneNow(0);
    auto keeper = GameObject::Create("Keeper");
    SceneManager::DontDestroyOnLoad(keeper.Get());
    // The child is never marked itself: it survives because its parent does.
    auto child = GameObject::Create("KeeperChild", keeper.Get());
    SceneManager::LoadScene(2);
    Engine::Frame(kFrame);
    auto battleRoot = GameObject::Find("BattleRoot")->GetHandle();
    SceneManager::ReloadActiveScene();
    Engine::Frame(kFrame);
    EXPECT_TRUE(keeper);
    EXPECT_TRUE(child);
    EXPECT_FALSE(battleRoot);  // the reload built a new one
    EXPECT_NE(GameObject::Find("BattleRoot"), nullptr);
    EXPECT_EQ(GameObject::Find("Keeper"), keeper.Get());
}

struct Loader : Behaviour {
    std::vector<float> progress;
    bool done = false;
    Routine Load(AsyncOperationPtr op) {
        while (!op->isDone) {
            progress.push_back(op->progress);
            co_await Wait::NextFrame();
        }
        done = true;
    }
};

TEST_F(SceneTest, AsynchronousLoadWaitsAtNinetyPercentUntilAllowed) {
    SceneManager::LoadSceneNow(0);
    auto keeper = GameObject::Create("Keeper");
    SceneManager::DontDestroyOnLoad(keeper.Get());
    // The loader sits on the surviving object; on one of the scene's own objects its sequence
    // would end with the old scene and done would stay false.
    auto* loader = keeper->AddComponent<Loader>();
    auto op = SceneManager::LoadSceneAsync(1);
    // Set before any frame runs, since the load could otherwise finish the switch by itself.
    // Progress then stops at 0.9 with isDone still false however many frames pass.
    op->allowSceneActivation = false;
    loader->StartCoroutine(loader->Load(op));
    Engine::RunFrames(10, kFrame);
    EXPECT_FLOAT_EQ(op->progress, 0.9f);
    EXPECT_FALSE(op->isDone);
    EXPECT_EQ(SceneManager::ActiveSceneIndex(), 0);
    op->allowSceneActivation = true;
    Engine::RunFrames(2, kFrame);
    EXPECT_TRUE(op->isDone);
    EXPECT_EQ(SceneManager::ActiveSceneIndex(), 1);
    EXPECT_TRUE(loader->done);
    // An assertion rather than an expectation, because front() on an empty vector is undefined.
    ASSERT_GE(loader->progress.size(), 3u);
    EXPECT_LT(loader->progress.front(), 0.9f);
}

TEST_F(SceneTest, UnknownSceneIsLoggedAndIgnored) {
    SceneManager::LoadSceneNow(0);
    LogCapture log;
    SceneManager::LoadScene(7);
    Engine::Frame(kFrame);
    EXPECT_EQ(SceneManager::ActiveSceneIndex(), 0);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "SCENE NOT REGISTERED"));
}

// Resources: path without extension, any letter case, folders.
TEST(ResourcesTest, PathsMatchWithoutRegardToCase) {
    Resources::SetRoot(std::string(QM_TEST_DIR) + "/platform/fixtures/resources");
    auto hero = Resources::LoadText("Data/datacsv/HeroDB");
    ASSERT_TRUE(hero);
    EXPECT_EQ(*hero, "name,value\nhero,1\n");
    EXPECT_EQ(Resources::LoadText("data/DATACSV/herodb"), hero);
    EXPECT_TRUE(Resources::LoadText("data/Store/Items"));  // .json
    EXPECT_FALSE(Resources::LoadText("data/datacsv/Missing"));
    EXPECT_TRUE(Resources::AnyUnder("DATA_b"));
    EXPECT_FALSE(Resources::AnyUnder("data_C"));
    EXPECT_EQ(Resources::ListUnder("data/datacsv").size(), 1u);
    // An override counts as a resource of its folder: the listing goes from 1 to 2 with no file
    // written.
    Resources::SetOverride("Data/datacsv/Extra", "x");
    EXPECT_EQ(*Resources::LoadText("data/datacsv/extra"), "x");
    EXPECT_EQ(Resources::ListUnder("data/datacsv").size(), 2u);
    Resources::ClearOverrides();
    Resources::SetRoot(QM_RESOURCE_DIR);
}

// Resources: each file's resource path is its path under the root without its extension, cut
// as std::filesystem cuts a file name, with the root named with or without a closing slash; a
// link to a file is a file, a link to a folder is not walked.
TEST(ResourcesTest, FileNamesAreCutIntoPathAndExtensionAsTheFileSystemCutsThem) {
    namespace fs = std::filesystem;
    const fs::path dir = fs::temp_directory_path() / ("qm_resources_names_" + std::to_string(::getpid()));
    fs::remove_all(dir);
    // The awkward names: b.c.txt loses only its last extension, .hidden is all stem with no
    // extension, and file. has the stem file and an extension of a lone dot. x.txt and x.csv share
    // a stem, so a path without extension has to choose, and picks the csv.
    const std::vector<std::pair<std::string, std::string>> files = {
        {"Data/b.c.txt", "dots"},   {"Data/.hidden", "dotfile"}, {"Data/NoExt", "bare"},
        {"Data/file.", "trailing"}, {"Data/x.txt", "text"},      {"Data/x.csv", "table"},
        {"top.json", "top"},        {"Data/Deep/y.bytes", "deep"}};
    for (const auto& [name, text] : files) {
        fs::create_directories((dir / name).parent_path());
        std::ofstream(dir / name) << text;
    }
    fs::create_symlink(dir / "Data/x.txt", dir / "Data/alias.txt");
    fs::create_directory_symlink(dir / "Data/Deep", dir / "Data/Mirror");
    struct Case {
        const char* path;
        const char* text;  // nullptr: not found
    };
    const Case cases[] = {{"data/b.c", "dots"},      {"data/b.c.txt", "dots"},  {"data/.hidden", "dotfile"},
                          {"data/noext", "bare"},    {"data/file", "trailing"}, {"data/file.", "trailing"},
                          {"data/x", "table"},       {"data/x.txt", "text"},    {"TOP", "top"},
                          {"data/deep/y", "deep"},   {"data/b", nullptr},       {"data/deep", nullptr},
                          {"data/alias", "text"},    {"data/mirror/y", nullptr}};
    const std::vector<std::string> roots = {dir.string(), dir.string() + "/"};
    for (const std::string& root : roots) {
        Resources::SetRoot(root);
        for (const auto& c : cases) {
            const auto text = Resources::LoadText(c.path);
            if (c.text) {
                EXPECT_EQ(text.value_or("<none>"), c.text) << root << " " << c.path;
            } else {
                EXPECT_FALSE(text) << root << " " << c.path;
            }
        }
        // The listing ignores letter case when sorting but keeps the case found on disk. Data/x
        // appears once for its two files, the linked file is listed and the linked folder Mirror
        // is not.
        EXPECT_EQ(Resources::ListUnder("data"),
                  (std::vector<std::string>{"Data/.hidden", "Data/alias", "Data/b.c", "Data/Deep/y", "Data/file", "Data/NoExt",
                                            "Data/x"}))
            << root;
    }
    Resources::SetRoot(QM_RESOURCE_DIR);
    fs::remove_all(dir);
}

// Resources: folders are read when first looked into, yet names that differ only in letter
// case resolve as one walk of the whole tree in listing order resolves them (of one path
// without extension the preferred extension, then the first file walked; of one path with
// extension the last), whichever folders are asked about first; files added after a folder was
// read are found after a rescan.
TEST(ResourcesTest, CaseTwinsResolveAsAWalkOfTheWholeTreeWhateverIsAskedFirst) {
    namespace fs = std::filesystem;
    const fs::path dir = fs::temp_directory_path() / ("qm_resources_twins_" + std::to_string(::getpid()));
    fs::remove_all(dir);
    const std::vector<std::string> files = {"Art/a.txt",      "art/a.txt",      "art/A.txt",      "ART/a.json",
                                            "Art/Deep/b.txt", "art/deep/B.txt", "ART/DEEP/b.txt", "art/Deep/b.bytes",
                                            "a.txt",          "Art/c.txt",      "art/Deep/c.txt"};
    for (const std::string& name : files) {
        fs::create_directories((dir / name).parent_path());
        // Each file holds its own path, so the loaded text says which of the twins answered.
        std::ofstream(dir / name) << name;
    }
    // The expected answers, from a walk of the whole tree in listing order.
    auto lower = [](std::string t) {
        for (char& c : t) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
        return t;
    };
    // A lower rank is preferred; an extension outside the list gets 10 and loses to the four
    // listed.
    auto rank = [](const std::string& ext) {
        const std::vector<std::string> order = {".csv", ".txt", ".json", ".bytes"};
        for (std::size_t i = 0; i < order.size(); ++i)
            if (ext == order[i]) return static_cast<int>(i);
        return 10;
    };
    std::map<std::string, std::pair<int, std::string>> byStem;  // key -> (rank, text)
    std::map<std::string, std::string> byName;
    // Directory order is unspecified, so which twin comes first can vary between machines; the
    // expected answers are therefore taken from a real walk and not written out by hand.
    for (const auto& e : fs::recursive_directory_iterator(dir)) {
        if (!e.is_regular_file()) continue;
        const std::string rel = fs::relative(e.path(), dir).generic_string();
        const fs::path p(rel);
        const std::string stem = lower((p.parent_path() / p.stem()).generic_string());
        const int r = rank(lower(p.extension().string()));
        // The strict comparison keeps the first file walked when ranks are equal. For art/a the
        // three .txt files have rank 1 and a.json has 2, so the first .txt met wins wherever the
        // json stands in the walk.
        if (!byStem.count(stem) || r < byStem[stem].first) byStem[stem] = {r, rel};
        byName[lower(rel)] = rel;
    }
    std::vector<std::string> asked;
    for (const auto& [k, v] : byStem) asked.push_back(k);
    for (const auto& [k, v] : byName) asked.push_back(k);
    // Deepest first, shallowest first, and the whole tree listed before anything is asked.
    std::vector<std::string> deepFirst = asked;
    std::sort(deepFirst.begin(), deepFirst.end(), [](const std::string& a, const std::string& b) {
        return std::count(a.begin(), a.end(), '/') > std::count(b.begin(), b.end(), '/');
    });
    const std::vector<std::vector<std::string>> orders = {deepFirst, {asked.rbegin(), asked.rend()}, asked};
    for (std::size_t o = 0; o < orders.size(); ++o) {
        Resources::SetRoot(dir.string());
        if (o == 2) {
            // The 11 files written make 7 names once case is ignored: the three a.txt under art
            // count as one, and so do the three b.txt under art/deep.
            EXPECT_EQ(Resources::FilesUnder("").size(), byName.size());
        }
        for (const std::string& key : orders[o]) {
            const std::string expected = byName.count(key) && !byStem.count(key) ? byName[key] : byStem[key].second;
            EXPECT_EQ(Resources::LoadText(key).value_or("<none>"), expected) << "order " << o << ": " << key;
        }
        EXPECT_EQ(Resources::ListUnder("art/deep").size(), 2u) << "b and c, in any case";
        std::vector<std::string> under;
        // The map is sorted by lower-case path, so the expected list is too, while its values keep
        // the path on disk. a.txt at the top is outside the prefix.
        for (const auto& [k, v] : byName)
            if (k.rfind("art/", 0) == 0) under.push_back((dir / v).string());
        EXPECT_EQ(Resources::FilesUnder("ART"), under) << "order " << o;
    }
    // Asking first makes sure the folder has been read before the file appears; the new file then
    // needs Rescan to be found.
    EXPECT_FALSE(Resources::LoadText("art/deep/new"));
    std::ofstream(dir / "art/deep/new.txt") << "new";
    Resources::Rescan();
    EXPECT_EQ(Resources::LoadText("Art/Deep/New").value_or("<none>"), "new");
    Resources::SetRoot(QM_RESOURCE_DIR);
    fs::remove_all(dir);
}

// Numbers: the game's rounding rules.
TEST(MathfTest, RoundingHalvesToEvenTruncationTowardZero) {
    struct Case {
        double in;
        int round, trunc;
    };
    // A half goes to the even neighbour, so 2.5 gives 2 but 3.5 gives 4. Truncation drops the
    // fraction, which for -0.7 gives 0 where rounding gives -1.
    const Case cases[] = {{2.5, 2, 2}, {3.5, 4, 3}, {-2.5, -2, -2}, {-3.5, -4, -3}, {2.4999, 2, 2},
                          {0.5, 0, 0}, {1.5, 2, 1}, {-0.7, -1, 0}, {7.0, 7, 7}};
    for (const auto& c : cases) {
        EXPECT_EQ(Mathf::RoundToInt(c.in), c.round) << c.in;
        EXPECT_EQ(Mathf::TruncToInt(c.in), c.trunc) << c.in;
    }
    // Lerp limits its factor to 0 to 1: without that, 1.5 would give 15 and -1 would give -10.
    EXPECT_FLOAT_EQ(Mathf::Lerp(0, 10, 1.5f), 10.0f);
    EXPECT_FLOAT_EQ(Mathf::Lerp(0, 10, -1.0f), 0.0f);
    EXPECT_FLOAT_EQ(Mathf::Lerp(0, 10, 0.25f), 2.5f);
    EXPECT_EQ(Mathf::Clamp(12, 0, 10), 10);
}

TEST(RandomTest, SeededRangesAreRepeatableAndWithinBounds) {
    Random::Seed(42);
    std::vector<int> first;
    for (int i = 0; i < 20; ++i) first.push_back(Random::Range(0, 5));
    Random::Seed(42);
    for (int i = 0; i < 20; ++i) EXPECT_EQ(Random::Range(0, 5), first[static_cast<size_t>(i)]);
    bool sawTop = false;
    for (int i = 0; i < 2000; ++i) {
        // The integer range leaves out its upper bound, so 5 is the top of 3 to 6, and 2000 draws
        // must meet it at least once. The float range below may return its upper bound.
        int v = Random::Range(3, 6);
        EXPECT_GE(v, 3);
        EXPECT_LT(v, 6);
        float f = Random::Range(1.0f, 2.0f);
        EXPECT_GE(f, 1.0f);
        EXPECT_LE(f, 2.0f);
        sawTop = sawTop || v == 5;
    }
    EXPECT_TRUE(sawTop);
    // An empty range gives back its lower bound.
    EXPECT_EQ(Random::Range(4, 4), 4);
    Random::Reset();
}

}  // namespace
}  // namespace qm::test

namespace qm::test {
namespace {

struct AsyncReader : Behaviour {
    bool done = false;
    bool found = false;
    std::string text;
    long long completedFrame = 0;
    // The path is taken by value, so the coroutine frame owns a copy that outlasts the caller's
    // temporary.
    Routine Read(std::string path) {
        auto req = Resources::LoadTextAsync(path);
        co_await Wait::For(req);
        // Reached for a missing resource too: the request completes either way and found tells the
        // two apart.
        done = true;
        found = req->found;
        text = req->text;
        completedFrame = Time::FrameCount();
    }
};

TEST_F(CoreTest, AsynchronousResourceLoadCompletesOnALaterFrame) {
    Resources::SetOverride("Data/Async/Thing", "payload");
    auto obj = GameObject::Create("Reader");
    auto* present = obj->AddComponent<AsyncReader>();
    auto* missing = obj->AddComponent<AsyncReader>();
    present->StartCoroutine(present->Read("data/async/THING"));
    missing->StartCoroutine(missing->Read("data/async/none"));
    // Both bodies have run up to their wait by now, so false here means that the request did not
    // complete inside the call.
    EXPECT_FALSE(present->done);
    Engine::RunFrames(3, kFrame);
    EXPECT_TRUE(present->done);
    EXPECT_TRUE(present->found);
    EXPECT_EQ(present->text, "payload");
    EXPECT_TRUE(missing->done);
    EXPECT_FALSE(missing->found);
    Resources::ClearOverrides();
}

}  // namespace
}  // namespace qm::test
