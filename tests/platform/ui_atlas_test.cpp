#include <gtest/gtest.h>

#include "platform/core/Engine.h"
#include "platform/core/Resources.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/SpriteAnimation.h"
#include "platform/ui/SpriteAtlas.h"
#include "platform/ui/VectorPictures.h"

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

namespace qm::test {

class UiAtlas : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::ResetAll();
        SpriteAtlas::Reset();
    }
    void TearDown() override {
        Resources::ClearOverrides();
        SpriteAtlas::Reset();
        Engine::ResetAll();
    }
};

// Sizes and borders come from a file anyone can edit: a number the widget sizes cannot hold
// reads as 0 (placeholder size), never as a wrapped or undefined value.
TEST_F(UiAtlas, SizesOutsideTheIntegerRangeReadAsZero) {
    struct Case {
        const char* json;
        int width, height, borderLeft;
    };
    const Case cases[] = {
        {R"({"sprites":{"S":[32,16]}})", 32, 16, 0},
        {R"({"sprites":{"S":[32.9,16]}})", 32, 16, 0},
        {R"({"sprites":{"S":[4294967297,1e300]}})", 0, 0, 0},
        {R"({"sprites":{"S":[18446744073709551615,-2147483649]}})", 0, 0, 0},
        {R"({"sprites":{"S":{"size":[8,8],"border":[1e20,2,3,4]}}})", 8, 8, 0},
        {R"({"sprites":{"S":{"size":[8,8],"border":[2,2,3,4]}}})", 8, 8, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        SpriteAtlas::Reset();
        Resources::SetOverride("Atlases/FuzzAtlas", c.json);
        SpriteAtlas* atlas = SpriteAtlas::Get("FuzzAtlas");
        ASSERT_NE(atlas, nullptr);
        const SpriteData* s = atlas->GetSprite("S");
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(s->width, c.width);
        EXPECT_EQ(s->height, c.height);
        EXPECT_EQ(s->borderLeft, c.borderLeft);
    }
}


// A sprite asks its atlas for its entry every frame it is drawn and keeps the answer: the
// answer follows every change of the names and of the atlases, in any order.
TEST_F(UiAtlas, ASpriteFindsItsEntryAfterEveryChangeOfNamesOrAtlases) {
    auto entry = [](const char* name, int w, int h) {
        SpriteData d;
        d.name = name;
        d.width = w;
        d.height = h;
        return d;
    };
    Sprite s;
    auto natural = [&] { return std::pair{s.NaturalWidth(), s.NaturalHeight()}; };
    s.SetAtlas("Atlases/Kept");
    s.SetSpriteName("Tile_Red");
    EXPECT_EQ(natural(), std::pair(0, 0)) << "nothing registered yet";
    SpriteAtlas::Register("Kept", {entry("tile_red", 10, 12)});
    EXPECT_EQ(natural(), std::pair(10, 12)) << "registered after the first look, matched without letter case";
    SpriteAtlas::Register("Kept", {entry("Tile_red", 14, 16)});
    EXPECT_EQ(natural(), std::pair(14, 16)) << "replaced";
    SpriteAtlas::Register("Other", {entry("Tile_red", 20, 22), entry("Tile_blue", 30, 32)});
    s.SetAtlas("Other");
    EXPECT_EQ(natural(), std::pair(20, 22)) << "another atlas";
    s.SetSpriteName("Tile_blue");
    EXPECT_EQ(natural(), std::pair(30, 32)) << "another name";
    SpriteAtlas::Reset();
    EXPECT_EQ(natural(), std::pair(0, 0)) << "atlases gone";
    SpriteAtlas::Register("Other", {entry("Tile_blue", 40, 42)});
    EXPECT_EQ(natural(), std::pair(40, 42)) << "made again";
    const std::string longName(200, 'q');
    SpriteAtlas::Register("Other", {entry(longName.c_str(), 50, 52)});
    s.SetSpriteName(std::string(100, 'Q') + std::string(100, 'q'));
    EXPECT_EQ(natural(), std::pair(50, 52)) << "a long name, matched without letter case";
}

// An atlas's pictures: one sprite per picture found under its folder (sub-folders too), the
// vector file winning over an image of the same name; the size the definition does not give
// is the picture's own, and one it gives stays. A vector file's size is read from its opening
// tag where that states plain pixels, and through the full reader otherwise; a file that does
// not read gives no size.
TEST_F(UiAtlas, PicturesGiveTheSizesTheDefinitionLeavesOut) {
    namespace fs = std::filesystem;
    const fs::path root = fs::temp_directory_path() / ("qm_atlas_" + std::to_string(::getpid()));
    fs::remove_all(root);
    auto write = [&](const std::string& rel, const std::string& text) {
        fs::create_directories((root / rel).parent_path());
        std::ofstream(root / rel, std::ios::binary) << text;
    };
    auto svg = [](const std::string& attrs) {
        return "<?xml version=\"1.0\"?>\n<!-- art -->\n<svg xmlns=\"http://www.w3.org/2000/svg\" " + attrs +
               "><rect x=\"0\" y=\"0\" width=\"4\" height=\"4\" fill=\"#fff\"/></svg>\n";
    };
    struct Case {
        const char* sprite;
        std::string text;
        int width, height;  // 0 x 0: no size
    };
    const Case cases[] = {
        {"Plain", svg(R"(width="30" height="12" viewBox="0 0 30 12")"), 30, 12},
        {"Px", svg(R"(height='7px'   width = '9px')"), 9, 7},
        {"Rounded", svg(R"(width="10.6" height="3.4")"), 11, 3},
        {"StrokeFirst", svg(R"(stroke-width="99" width="5" height="6")"), 5, 6},
        {"ViewBoxOnly", svg(R"(viewBox="0 0 40 25")"), 40, 25},
        {"Percent", svg(R"(width="100%" height="100%" viewBox="0 0 16 8")"), 16, 8},
        {"NotAPicture", "hello", 0, 0},
        {"Empty", "", 0, 0},
    };
    for (const Case& c : cases) write(std::string("Atlases/Pics/") + c.sprite + ".svg", c.text);
    write("Atlases/Pics/sub/Deep.svg", svg(R"(width="3" height="2")"));
    write("Atlases/Pics/Both.png", "not an image");
    write("Atlases/Pics/Both.svg", svg(R"(width="8" height="8")"));
    write("Atlases/Pics.json", R"({"sprites":{"Plain":[50,60],"Other":[1,2]}})");
    Resources::SetRoot(root.string());
    VectorPictures::Reset();
    SpriteAtlas* atlas = SpriteAtlas::Get("Pics");
    ASSERT_NE(atlas, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sprite);
        const SpriteData* d = atlas->GetSprite(c.sprite);
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d->imagePath, (root / "Atlases/Pics" / (std::string(c.sprite) + ".svg")).string());
        if (std::string(c.sprite) == "Plain") {
            EXPECT_EQ(std::pair(d->width, d->height), std::pair(50, 60)) << "the definition's size stays";
        } else {
            EXPECT_EQ(std::pair(d->width, d->height), std::pair(c.width, c.height));
        }
        int w = -1, h = -1;
        EXPECT_EQ(VectorPictures::NaturalSize(d->imagePath, w, h), c.width > 0);
        if (c.width > 0) {
            EXPECT_EQ(std::pair(w, h), std::pair(c.width, c.height));
        }
    }
    ASSERT_NE(atlas->GetSprite("deep"), nullptr);
    EXPECT_EQ(std::pair(atlas->GetSprite("deep")->width, atlas->GetSprite("deep")->height), std::pair(3, 2));
    ASSERT_NE(atlas->GetSprite("Both"), nullptr);
    EXPECT_TRUE(VectorPictures::IsVector(atlas->GetSprite("Both")->imagePath)) << "the vector file wins";
    EXPECT_EQ(atlas->GetSprite("Both")->width, 8);
    ASSERT_NE(atlas->GetSprite("Other"), nullptr);
    EXPECT_TRUE(atlas->GetSprite("Other")->imagePath.empty()) << "defined without a picture";
    EXPECT_EQ(atlas->SpriteNames().size(), 11u);
    // Names added after the atlas was read keep the list sorted; a name written anew in other
    // letters replaces the old one.
    SpriteData more;
    for (const char* name : {"Zed", "aaa", "both", "Mid", "Zed"}) {
        more.name = name;
        atlas->AddSprite(more);
    }
    EXPECT_EQ(atlas->SpriteNames(),
              (std::vector<std::string>{"Deep", "Empty", "Mid", "NotAPicture", "Other", "Percent", "Plain", "Px", "Rounded",
                                        "StrokeFirst", "ViewBoxOnly", "Zed", "aaa", "both"}));
    // Many names registered at once (a scene's sheet as it loads) give the same sorted list,
    // with a name written anew in other letters, one registered as it is, and one written
    // twice in the same batch.
    std::vector<SpriteData> batch;
    std::vector<std::string> expected{"Deep", "Empty", "NotAPicture", "Other", "Percent", "Plain", "Px", "Rounded",
                                      "StrokeFirst", "ViewBoxOnly", "Zed", "aaa", "both", "MID", "BATCH3X"};
    for (int i = 19; i >= 0; --i) {
        more.name = "Batch" + std::to_string(i);
        batch.push_back(more);
        expected.push_back(more.name);
    }
    for (const char* name : {"MID", "aaa", "Batch3x", "BATCH3X"}) {
        more.name = name;
        batch.push_back(more);
    }
    ASSERT_GT(batch.size(), 16u) << "enough to be registered as a batch";
    ASSERT_EQ(SpriteAtlas::Register(atlas->Name(), batch), atlas);
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(atlas->SpriteNames(), expected);
    EXPECT_TRUE(VectorPictures::IsVector(atlas->GetSprite("Both")->imagePath)) << "the picture stays";
    // A picture that states its size but does not draw answers null when drawn.
    write("Atlases/Pics/Broken.svg", "<svg width=\"4\" height=\"4\"><rect</svg>");
    int w = 0, h = 0;
    EXPECT_TRUE(VectorPictures::NaturalSize((root / "Atlases/Pics/Broken.svg").string(), w, h));
    EXPECT_EQ(VectorPictures::Get((root / "Atlases/Pics/Broken.svg").string(), 4, 4), nullptr);
    VectorPictures::Reset();
    Resources::SetRoot(QM_RESOURCE_DIR);
    fs::remove_all(root);
}

// Pictures of one sprite name in several places (sub-folders, other letter cases) are taken in
// the order of their lower-case paths without extension, the last one drawn and the first
// one's name kept; of a vector file and an image of one path the vector file, whichever is
// listed first. "mark-/mark" sorts after "mark" only without the extensions.
TEST_F(UiAtlas, PicturesOfOneNameAreTakenInTheOrderOfTheirPaths) {
    namespace fs = std::filesystem;
    const fs::path root = fs::temp_directory_path() / ("qm_atlas_twins_" + std::to_string(::getpid()));
    fs::remove_all(root);
    const std::string svg = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"6\" height=\"4\"/>\n";
    for (const char* rel : {"Atlases/Dup/a/Star.png", "Atlases/Dup/B/star.svg", "Atlases/Dup/star.PNG", "Atlases/Dup/mark.png",
                            "Atlases/Dup/mark-/mark.png", "Atlases/Dup/Icon.png", "Atlases/Dup/icon.SVG", "Atlases/Dup/Icon.txt",
                            "Atlases/Dup.d/Icon.svg"}) {
        fs::create_directories((root / rel).parent_path());
        std::ofstream(root / rel, std::ios::binary) << svg;
    }
    Resources::SetRoot(root.string());
    VectorPictures::Reset();
    SpriteAtlas* atlas = SpriteAtlas::Get("Dup");
    ASSERT_NE(atlas, nullptr);
    struct Case {
        const char* asked;
        const char* name;
        const char* picture;  // under the root
    };
    const Case cases[] = {{"star", "Star", "Atlases/Dup/star.PNG"},
                          {"MARK", "mark", "Atlases/Dup/mark-/mark.png"},
                          {"Icon", "icon", "Atlases/Dup/icon.SVG"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.asked);
        const SpriteData* d = atlas->GetSprite(c.asked);
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d->name, c.name);
        EXPECT_EQ(d->imagePath, (root / c.picture).string());
    }
    EXPECT_EQ(atlas->SpriteNames(), (std::vector<std::string>{"Star", "icon", "mark"}));
    VectorPictures::Reset();
    Resources::SetRoot(QM_RESOURCE_DIR);
    fs::remove_all(root);
}

// A definition may draw a sprite from a picture filed under another name ("picture"); the
// picture then serves each sprite that names it and no sprite of its own file name, and a
// sprite naming a file that is not there has no picture.
TEST_F(UiAtlas, ADefinitionNamesThePictureASpriteIsDrawnFrom) {
    namespace fs = std::filesystem;
    const fs::path root = fs::temp_directory_path() / ("qm_atlas_named_" + std::to_string(::getpid()));
    fs::remove_all(root);
    auto write = [&](const std::string& rel, const std::string& text) {
        fs::create_directories((root / rel).parent_path());
        std::ofstream(root / rel, std::ios::binary) << text;
    };
    const std::string svg = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"6\" height=\"4\"/>\n";
    write("Atlases/Named/icon_power_1.svg", svg);
    write("Atlases/Named/Own.svg", svg);
    write("Atlases/Named.json",
          R"({"sprites":{"icon_special_1":{"picture":"Icon_Power_1"},"icon_twin":{"picture":"icon_power_1"},)"
          R"("icon_gone":{"picture":"missing"}}})");
    Resources::SetRoot(root.string());
    VectorPictures::Reset();
    SpriteAtlas* atlas = SpriteAtlas::Get("Named");
    ASSERT_NE(atlas, nullptr);
    const std::string picture = (root / "Atlases/Named/icon_power_1.svg").string();
    for (const char* sprite : {"icon_special_1", "icon_twin"}) {
        SCOPED_TRACE(sprite);
        ASSERT_NE(atlas->GetSprite(sprite), nullptr);
        EXPECT_EQ(atlas->GetSprite(sprite)->imagePath, picture);
        EXPECT_EQ(atlas->GetSprite(sprite)->width, 6);
    }
    EXPECT_EQ(atlas->GetSprite("icon_power_1"), nullptr) << "the file's own name is no sprite";
    ASSERT_NE(atlas->GetSprite("icon_gone"), nullptr);
    EXPECT_TRUE(atlas->GetSprite("icon_gone")->imagePath.empty());
    ASSERT_NE(atlas->GetSprite("Own"), nullptr);
    EXPECT_FALSE(atlas->GetSprite("Own")->imagePath.empty()) << "other pictures keep their names";
    VectorPictures::Reset();
    Resources::SetRoot(QM_RESOURCE_DIR);
    fs::remove_all(root);
}

// An atlas that only names another's sheet and has no pictures of its own is that atlas under
// a second name: the sheet is read once and a sprite registered under either name is found
// under both. One with sprites or pictures of its own, or naming itself, stays an atlas of its
// own with the named sheet's pictures; two naming each other end in ordinary atlases.
TEST_F(UiAtlas, AnAtlasShowingAnothersSheetIsThatAtlas) {
    namespace fs = std::filesystem;
    const fs::path root = fs::temp_directory_path() / ("qm_atlas_shared_" + std::to_string(::getpid()));
    fs::remove_all(root);
    auto write = [&](const std::string& rel, const std::string& text) {
        fs::create_directories((root / rel).parent_path());
        std::ofstream(root / rel, std::ios::binary) << text;
    };
    const std::string svg =
        "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"4\" height=\"4\"><rect width=\"4\" height=\"4\"/></svg>";
    write("Atlases/Base/Hat.svg", svg);
    write("Atlases/Alias.json", R"({"pictures": "Base"})");
    write("Atlases/WithSprites.json", R"({"pictures": "Base", "sprites": {"Own": [3, 3]}})");
    write("Atlases/WithFolder.json", R"({"pictures": "Base"})");
    write("Atlases/WithFolder/Coat.svg", svg);
    write("Atlases/Self.json", R"({"pictures": "Self"})");
    write("Atlases/Ping.json", R"({"pictures": "Pong"})");
    write("Atlases/Pong.json", R"({"pictures": "Ping"})");
    Resources::SetRoot(root.string());
    SpriteAtlas* base = SpriteAtlas::Get("Base");
    ASSERT_NE(base, nullptr);
    struct Case {
        const char* name;
        bool same;
        bool hasHat;
    };
    const Case cases[] = {
        {"Alias", true, true},        {"Atlases/ALIAS", true, true}, {"WithSprites", false, true},
        {"WithFolder", false, true},  {"Self", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SpriteAtlas* a = SpriteAtlas::Get(c.name);
        ASSERT_NE(a, nullptr);
        EXPECT_EQ(a == base, c.same);
        EXPECT_EQ(a->HasSprite("Hat"), c.hasHat);
    }
    EXPECT_TRUE(SpriteAtlas::Get("WithFolder")->HasSprite("Coat"));
    EXPECT_FALSE(base->HasSprite("Coat")) << "an atlas's own pictures stay its own";
    EXPECT_TRUE(SpriteAtlas::Get("WithSprites")->HasSprite("Own"));
    EXPECT_FALSE(base->HasSprite("Own"));
    // What is registered under the second name is in the sheet, and the other way round.
    ASSERT_EQ(SpriteAtlas::Register("Alias", {SpriteData::Sized("Boot", 5, 6)}), base);
    ASSERT_NE(base->GetSprite("Boot"), nullptr);
    EXPECT_EQ(base->GetSprite("Boot")->width, 5);
    SpriteAtlas::Register("Base", {SpriteData::Sized("Glove", 7, 8)});
    EXPECT_TRUE(SpriteAtlas::Get("Alias")->HasSprite("Glove"));
    // Names that show each other's sheet: ordinary atlases, each its own.
    SpriteAtlas* ping = SpriteAtlas::Get("Ping");
    SpriteAtlas* pong = SpriteAtlas::Get("Pong");
    ASSERT_NE(ping, nullptr);
    ASSERT_NE(pong, nullptr);
    EXPECT_NE(ping, pong);
    EXPECT_EQ(SpriteAtlas::Get("Ping"), ping);
    // A reset forgets the second names with the atlases.
    SpriteAtlas::Reset();
    EXPECT_FALSE(SpriteAtlas::Get("Alias")->HasSprite("Boot"));
    EXPECT_EQ(SpriteAtlas::Get("Alias"), SpriteAtlas::Get("Base"));
    Resources::SetRoot(QM_RESOURCE_DIR);
    fs::remove_all(root);
}

// An animation's frames are the atlas's sprites of its prefix, numbers compared as numbers
// (a run of digits by its value, read from its first 18 digits, leading zeros aside), other
// characters as they are, a name that is the start of another first.
TEST_F(UiAtlas, AnAnimationsFramesFollowTheirNumbers) {
    std::vector<SpriteData> sprites;
    for (const char* name : {"walk_10", "walk_2", "walk_1b", "walk_1", "walk_b", "walk_a2", "walk_a10",
                             "walk_0003", "walk_1234567890123456789", "walk_1234567890123456780", "walk",
                             "walks_1", "run_1"}) {
        SpriteData d;
        d.name = name;
        d.width = d.height = 4;
        sprites.push_back(d);
    }
    SpriteAtlas::Register("Frames", sprites);
    GameObject* o = GameObject::Create("Walker").Get();
    o->AddComponent<Sprite>()->SetAtlas("Frames");
    SpriteAnimation* a = o->AddComponent<SpriteAnimation>();
    a->SetNamePrefix("walk_");
    // The two 19-digit names read the same 18 digits and tie, so either may come first.
    std::vector<std::string> got = a->Frames();
    ASSERT_EQ(got.size(), 10u);
    const std::vector<std::string> head(got.begin(), got.begin() + 5);
    EXPECT_EQ(head, (std::vector<std::string>{"walk_1", "walk_1b", "walk_2", "walk_0003", "walk_10"}));
    std::vector<std::string> tied(got.begin() + 5, got.begin() + 7);
    std::sort(tied.begin(), tied.end());
    EXPECT_EQ(tied, (std::vector<std::string>{"walk_1234567890123456780", "walk_1234567890123456789"}));
    const std::vector<std::string> tail(got.begin() + 7, got.end());
    EXPECT_EQ(tail, (std::vector<std::string>{"walk_a2", "walk_a10", "walk_b"}));
}

}  // namespace qm::test
