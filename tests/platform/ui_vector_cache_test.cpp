#include <gtest/gtest.h>

#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/ui/VectorPictures.h"

#include <unistd.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

namespace qm::test {

namespace fs = std::filesystem;

class VectorCache : public ::testing::Test {
protected:
    void SetUp() override {
        root = fs::temp_directory_path() / ("qm_vector_cache_" + std::to_string(::getpid()));
        fs::remove_all(root);
        fs::create_directories(root);
        picture = (root / "Pic.svg").string();
        Write(picture, kRed);
        VectorPictures::Reset();
    }
    void TearDown() override {
        VectorPictures::Reset();
        fs::remove_all(root);
    }
    static void Write(const std::string& path, const std::string& text) {
        std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
    }
    // A later run: nothing kept in memory, the same cache folder.
    void NextRun() {
        VectorPictures::Reset();
        VectorPictures::SetCacheFolder((root / "cache").string(), 0);
    }
    static constexpr const char* kRed =
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="8" height="6"><circle cx="4" cy="3" r="3" fill="#d02020"/></svg>)";
    static constexpr const char* kBlue =
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="8" height="6"><rect x="1" y="1" width="5" height="4" fill="#2040d0"/></svg>)";
    fs::path root;
    std::string picture;
};

// A later run reads the very pixels (and opaque rows) that were rasterised, for each size and
// shade it was drawn at, without rasterising again; what is not kept is rasterised.
TEST_F(VectorCache, ALaterRunReadsTheSamePixelsBack) {
    const Color gold{1, 0.8f, 0.2f, 1};
    struct Case {
        int width, height;
        Color top, bottom;
    };
    const Case cases[] = {{8, 6, Color::White(), Color::White()}, {16, 12, Color::White(), Color::White()}, {8, 6, gold, Color::White()}};
    VectorPictures::SetCacheFolder((root / "cache").string(), 0);
    std::vector<std::shared_ptr<const RenderBitmap>> first;
    for (const Case& c : cases) first.push_back(VectorPictures::Get(picture, c.width, c.height, c.top, c.bottom));
    EXPECT_EQ(VectorPictures::Rasterised(), 3u);
    NextRun();
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(i);
        const Case& c = cases[i];
        auto again = VectorPictures::Get(picture, c.width, c.height, c.top, c.bottom);
        ASSERT_NE(again, nullptr);
        ASSERT_NE(first[i], nullptr);
        EXPECT_EQ(again->pixels, first[i]->pixels);
        EXPECT_EQ(again->rows, first[i]->rows);
        EXPECT_TRUE(std::equal(again->core, again->core + 4, first[i]->core));
    }
    EXPECT_EQ(VectorPictures::Rasterised(), 0u);
    EXPECT_EQ(VectorPictures::ReadFromCache(), 3u);
    EXPECT_NE(VectorPictures::Get(picture, 4, 3), nullptr);
    EXPECT_EQ(VectorPictures::Rasterised(), 1u) << "a size never kept is rasterised";
}

// What is kept never stands in for a different picture: an edited file, a kept file cut short
// or spoiled, and no cache folder at all are each rasterised from the file itself.
TEST_F(VectorCache, AKeptPictureIsUsedOnlyForTheFileItCameFrom) {
    VectorPictures::SetCacheFolder((root / "cache").string(), 0);
    const auto red = VectorPictures::Get(picture, 8, 6);
    ASSERT_NE(red, nullptr);
    VectorPictures::Reset();
    const auto fresh = VectorPictures::Get((root / "Pic.svg").string(), 8, 6);  // no folder: nothing read
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(VectorPictures::ReadFromCache(), 0u);
    EXPECT_EQ(fresh->pixels, red->pixels);

    // The file edited between runs.
    NextRun();
    Write(picture, kBlue);
    auto blue = VectorPictures::Get(picture, 8, 6);
    ASSERT_NE(blue, nullptr);
    EXPECT_NE(blue->pixels, red->pixels);
    EXPECT_EQ(VectorPictures::ReadFromCache(), 0u);

    // Every kept file spoiled between runs (a run has written what it keeps when it ends): cut
    // short, or of another length.
    for (int spoil = 0; spoil < 2; ++spoil) {
        SCOPED_TRACE(spoil);
        VectorPictures::Reset();
        for (const auto& e : fs::directory_iterator(root / "cache")) {
            if (spoil == 0) fs::resize_file(e.path(), fs::file_size(e.path()) / 2);
            else std::ofstream(e.path(), std::ios::binary | std::ios::app) << "more";
        }
        NextRun();
        auto drawn = VectorPictures::Get(picture, 8, 6);
        ASSERT_NE(drawn, nullptr);
        EXPECT_EQ(drawn->pixels, blue->pixels);
        EXPECT_EQ(VectorPictures::Rasterised(), 1u);
        EXPECT_EQ(VectorPictures::ReadFromCache(), 0u);
    }
    NextRun();
    EXPECT_EQ(VectorPictures::Get(picture, 8, 6)->pixels, blue->pixels);
    EXPECT_EQ(VectorPictures::ReadFromCache(), 1u) << "the spoiled file was written anew";
}

// A cache folder that cannot be made is logged once; every picture is still drawn.
TEST_F(VectorCache, AnUnwritableFolderIsLoggedOnceAndPicturesStillDraw) {
    Write((root / "blocker").string(), "a file where the folder would be");
    VectorPictures::SetCacheFolder((root / "blocker" / "cache").string(), 0);
    LogCapture log;
    EXPECT_NE(VectorPictures::Get(picture, 8, 6), nullptr);
    EXPECT_NE(VectorPictures::Get(picture, 16, 12), nullptr);
    EXPECT_EQ(VectorPictures::Rasterised(), 2u);
    EXPECT_EQ(std::count_if(log.Lines().begin(), log.Lines().end(),
                            [](const LogCapture::Line& l) { return l.text.find("PICTURE CACHE NOT WRITTEN") != std::string::npos; }),
              1);
}

// The files are written beside the drawing: one that cannot be written in a folder that can
// is told as well (by the end of the run at the latest), and the picture is drawn all the same.
TEST_F(VectorCache, AFileThatCannotBeWrittenIsLoggedOnce) {
    const fs::path folder = root / "cache";
    VectorPictures::SetCacheFolder(folder.string(), 0);
    ASSERT_NE(VectorPictures::Get(picture, 8, 6), nullptr);
    VectorPictures::Reset();
    std::vector<fs::path> kept;
    for (const auto& e : fs::directory_iterator(folder)) kept.push_back(e.path());
    ASSERT_EQ(kept.size(), 1u);
    // Folders where the file and the part it is first written as would go.
    fs::remove(kept[0]);
    fs::create_directories(kept[0]);
    fs::create_directories(kept[0].string() + ".part");
    auto told = [](const LogCapture& log) {
        return std::count_if(log.Lines().begin(), log.Lines().end(), [](const LogCapture::Line& l) {
            return l.text.find("PICTURE CACHE NOT WRITTEN") != std::string::npos;
        });
    };
    LogCapture log;
    VectorPictures::SetCacheFolder(folder.string(), 0);
    EXPECT_NE(VectorPictures::Get(picture, 8, 6), nullptr);
    EXPECT_EQ(VectorPictures::Rasterised(), 1u);
    VectorPictures::Reset();
    EXPECT_EQ(told(log), 1);
    EXPECT_FALSE(fs::is_regular_file(kept[0]));
}

// The folder stays bounded: a picture quicker to draw than the threshold, or one rasterised
// once the folder holds its most, is drawn but not kept.
TEST_F(VectorCache, QuickPicturesAndAFullFolderAreNotKept) {
    struct Case {
        const char* what;
        double fromMs;
        std::uintmax_t alreadyHeld;
    };
    const Case cases[] = {{"quicker than the threshold", 1e9, 0}, {"the folder full", 0, VectorPictures::kMaxCacheBytes}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        VectorPictures::Reset();  // the last run's pictures written before the folder goes
        const fs::path folder = root / "cache";
        fs::remove_all(folder);
        fs::create_directories(folder);
        if (c.alreadyHeld) {
            std::ofstream(folder / "held.pic").close();
            fs::resize_file(folder / "held.pic", c.alreadyHeld);  // sparse: no real disk use
        }
        VectorPictures::Reset();
        VectorPictures::SetCacheFolder(folder.string(), c.fromMs);
        EXPECT_NE(VectorPictures::Get(picture, 8, 6), nullptr);
        VectorPictures::Reset();
        VectorPictures::SetCacheFolder(folder.string(), 0);
        EXPECT_NE(VectorPictures::Get(picture, 8, 6), nullptr);
        EXPECT_EQ(VectorPictures::ReadFromCache(), 0u);
        EXPECT_EQ(VectorPictures::Rasterised(), 1u);
    }
}

// In memory, the pictures kept past kMaxKeptBytes are forgotten those drawn longest ago first,
// and never one drawn in the last two frames: a screen showing more than the budget keeps what
// it shows. A forgotten picture asked for again is rasterised anew.
TEST_F(VectorCache, PastTheBudgetThePicturesDrawnLongestAgoAreForgotten) {
    Time::Reset();
    // Five sizes of one file, each a quarter of the budget (four bytes a pixel).
    constexpr int h = static_cast<int>(VectorPictures::kMaxKeptBytes / 16 / 1024);
    static_assert(std::size_t{1024} * h * 16 == VectorPictures::kMaxKeptBytes && h % 2 == 0);
    constexpr int kSizes[5][2] = {{1024, h}, {h, 1024}, {2048, h / 2}, {h / 2, 2048}, {512, 2 * h}};
    auto id = [&](int k) {
        auto p = VectorPictures::Get(picture, kSizes[k][0], kSizes[k][1]);
        return p ? p->id : 0;
    };
    auto frames = [](int n) {
        for (int i = 0; i < n; ++i) Time::BeginFrame(1.0 / 60);
    };
    std::uint64_t first[4];
    for (int k = 0; k < 4; ++k) {
        frames(1);
        first[k] = id(k);
        ASSERT_NE(first[k], 0u);
    }
    frames(5);
    EXPECT_EQ(id(0), first[0]) << "the whole budget is kept";
    frames(1);
    const std::uint64_t fifth = id(4);  // over the budget: the one drawn longest ago (the second) goes
    EXPECT_EQ(VectorPictures::Rasterised(), 5u);
    for (int k : {0, 2, 3}) EXPECT_EQ(id(k), first[k]) << "size " << k << " is kept";
    EXPECT_EQ(id(4), fifth);
    // Every picture kept was drawn in this frame: the second comes back beside them.
    const std::uint64_t second = id(1);
    EXPECT_NE(second, first[1]) << "forgotten, and rasterised again";
    EXPECT_EQ(VectorPictures::Rasterised(), 6u);
    for (int k : {0, 2, 3}) EXPECT_EQ(id(k), first[k]) << "size " << k << " drawn in this frame is kept";
    EXPECT_EQ(id(4), fifth);
    Time::Reset();
}

}  // namespace qm::test
