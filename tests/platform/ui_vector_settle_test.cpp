#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "platform/render/HeadlessRenderer.h"
#include "platform/ui/VectorPictures.h"
#include "tests/platform/render_test_support.h"

namespace qm::test {

namespace fs = std::filesystem;

// Pictures asked for while a list is built are drawn on other threads; a settled list must
// draw exactly what drawing each picture on the spot draws, whichever pictures were still
// being drawn when it was settled, and in the frames after, when they are all drawn.
class VectorSettle : public ::testing::Test {
protected:
    static constexpr int kW = 96, kH = 96;
    void SetUp() override {
        root = fs::temp_directory_path() / ("qm_vector_settle_" + std::to_string(::getpid()));
        fs::remove_all(root);
        fs::create_directories(root);
        cover = Write("Cover.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="8" height="8" preserveAspectRatio="none">)"
                                   R"(<rect width="8" height="8" fill="#3050a0"/></svg>)");
        star = Write("Star.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="10" height="10">)"
                                 R"(<path d="M5 0 L6.5 3.5 L10 4 L7.5 6.5 L8 10 L5 8 L2 10 L2.5 6.5 L0 4 L3.5 3.5 Z" fill="#e0c020"/></svg>)");
        VectorPictures::Reset();
    }
    void TearDown() override {
        VectorPictures::Reset();
        Log::SetSink({});
        fs::remove_all(root);
    }
    std::string Write(const std::string& name, const std::string& text) {
        const std::string path = (root / name).string();
        std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
        return path;
    }
    struct Placed {
        std::string path;
        float x, y, w, h;
        float alpha;
    };
    // The list of the pictures in order, each at its own pixel size, asked for on the spot
    // (`now`) or to be drawn meanwhile; those known not to read are left out.
    static RenderList List(const std::vector<Placed>& placed, bool now) {
        RenderList list;
        list.width = kW, list.height = kH;
        for (const Placed& p : placed) {
            const int w = static_cast<int>(p.w), h = static_cast<int>(p.h);
            RenderTexture tex;
            tex.kind = RenderTexture::Kind::Bitmap;
            tex.bitmap = now ? VectorPictures::Get(p.path, w, h) : VectorPictures::Request(p.path, w, h);
            if (!tex.bitmap) continue;  // known not to read: a sprite draws placeholder art instead
            RenderBatch& b = list.Batch(tex, {});
            UprightQuad(b, p.x, p.y, p.w, p.h, {1, 1, 1, p.alpha});
        }
        return list;
    }
    static std::vector<std::uint32_t> Pixels(const HeadlessRenderer& r) {
        std::vector<std::uint32_t> out;
        for (int y = 0; y < kH; ++y)
            for (int x = 0; x < kW; ++x) out.push_back(r.PixelAt(x, y));
        return out;
    }
    fs::path root;
    std::string cover, star;
};

TEST_F(VectorSettle, AListSettledWhilePicturesAreDrawnDrawsTheirPixels) {
    struct Case {
        const char* name;
        std::vector<Placed> placed;  // bottom first
        bool coverFirst;             // the cover drawn on the spot before the list is built
        bool mayLeaveOut;            // the star may be left out (hidden under an opaque cover)
    };
    const Placed starAt{"", 30, 30, 20, 20, 1};
    auto with = [&](Placed p, const std::string& path) {
        p.path = path;
        return p;
    };
    const Placed full{cover, 0, 0, 96, 96, 1};
    const Case cases[] = {
        {"under an opaque cover", {with(starAt, star), full}, true, true},
        {"under a cover still being drawn", {with(starAt, star), full}, false, true},
        {"under a cover in part alpha", {with(starAt, star), {cover, 0, 0, 96, 96, 0.9f}}, true, false},
        {"reaching past the cover's edge", {with(starAt, star), {cover, 0, 0, 49, 96, 1}}, true, false},
        {"above the cover", {full, with(starAt, star)}, true, false},
        {"beside a cover", {with(starAt, star), {cover, 60, 0, 36, 96, 1}}, true, false},
        {"flush under a cover of its place and size", {with(starAt, star), {cover, 30, 30, 20, 20, 1}}, true, true},
        {"under a cover placed between pixels", {with(starAt, star), {cover, 20.6f, 20.4f, 40, 40, 1}}, true, true},
        {"under a cover drawn at another size", {with(starAt, star), {cover, 29, 29, 22.5f, 22.5f, 1}}, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        VectorPictures::Reset();
        RenderList reference = List(c.placed, true);
        HeadlessRenderer drawnNow(kW, kH);
        drawnNow.Draw(reference);

        VectorPictures::Reset();
        if (c.coverFirst) {
            ASSERT_NE(VectorPictures::Get(cover, 96, 96), nullptr);
        }
        RenderList list = List(c.placed, false);
        ASSERT_TRUE(VectorPictures::Settle(list));
        if (!c.mayLeaveOut) {
            EXPECT_EQ(list.batches.size(), c.placed.size()) << "nothing visible is left out";
        }
        for (const RenderBatch& b : list.batches)
            EXPECT_EQ(b.texture.bitmap->pixels.size(), static_cast<std::size_t>(b.texture.bitmap->width * b.texture.bitmap->height))
                << "every picture left in is drawn";
        HeadlessRenderer drawn(kW, kH);
        drawn.Draw(list);
        EXPECT_EQ(Pixels(drawn), Pixels(drawnNow));
        // The next frame, with every picture drawn by then: all of them in, the same pixels.
        VectorPictures::Rasterised();
        RenderList next = List(c.placed, false);
        ASSERT_TRUE(VectorPictures::Settle(next));
        EXPECT_EQ(next.batches.size(), c.placed.size());
        drawn.Draw(next);
        EXPECT_EQ(Pixels(drawn), Pixels(drawnNow));
    }
}

// A picture that does not draw is logged once for all the sizes asked for, leaves the list
// (which is to be built again) and answers null from then on.
TEST_F(VectorSettle, APictureThatDoesNotReadLeavesTheListAndIsLoggedOnce) {
    std::vector<std::string> lines;
    Log::SetSink([&](LogLevel, const std::string& text) { lines.push_back(text); });
    const std::string broken = Write("Broken.svg", "<svg width=\"4\" height=\"4\"><rect</svg>");
    RenderList list = List({{broken, 0, 0, 10, 10, 1}, {star, 20, 20, 10, 10, 1}, {broken, 40, 40, 16, 16, 1}}, false);
    EXPECT_FALSE(VectorPictures::Settle(list));
    ASSERT_EQ(list.batches.size(), 1u);
    EXPECT_EQ(list.batches[0].texture.bitmap->width, 10) << "the star stays";
    int notRead = 0;
    for (const std::string& l : lines) notRead += l.find("PICTURE NOT READ: " + broken) != std::string::npos;
    EXPECT_EQ(notRead, 1);
    EXPECT_EQ(VectorPictures::Request(broken, 10, 10), nullptr);
    EXPECT_EQ(VectorPictures::Get(broken, 12, 12), nullptr);
    RenderList again = List({{star, 20, 20, 10, 10, 1}}, false);
    EXPECT_TRUE(VectorPictures::Settle(again));
    notRead = 0;
    for (const std::string& l : lines) notRead += l.find("PICTURE NOT READ: " + broken) != std::string::npos;
    EXPECT_EQ(notRead, 1) << "logged once";
}

}  // namespace qm::test
