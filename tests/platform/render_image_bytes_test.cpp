// Pictures from bytes in memory (downloaded pages): PNG and JPEG decode into a picture the
// renderers draw; every other kind of data, and data too large or declaring a picture too
// large, is refused before anything is decoded.
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <string>
#include <vector>

#include "platform/core/SharedLibrary.h"
#include "platform/render/ImageBytes.h"
#include "platform/render/ImageLibrary.h"
#include "platform/ui/TextureWidget.h"
#include "platform/core/GameObject.h"

namespace qm::test {
namespace {

// The image library's writers, which the game itself never needs.
struct Writers {
    Writers() {
        library.Find(savePng, "IMG_SavePNG_RW");
        library.Find(saveJpg, "IMG_SaveJPG_RW");
    }
    SharedLibrary library{ImageLibrary::kSoname};
    decltype(&IMG_SavePNG_RW) savePng = nullptr;
    decltype(&IMG_SaveJPG_RW) saveJpg = nullptr;
};

// A w x h picture, its left half opaque red and its right half opaque blue, saved in memory.
std::string Encode(int w, int h, bool jpeg) {
    static const Writers writers;
    EXPECT_TRUE(writers.library.Usable()) << writers.library.Failure();
    if (!writers.library.Usable()) return {};
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Rect left{0, 0, w / 2, h}, right{w / 2, 0, w - w / 2, h};
    SDL_FillRect(s, &left, SDL_MapRGBA(s->format, 255, 0, 0, 255));
    SDL_FillRect(s, &right, SDL_MapRGBA(s->format, 0, 0, 255, 255));
    std::vector<char> buf(1 << 20);
    SDL_RWops* rw = SDL_RWFromMem(buf.data(), static_cast<int>(buf.size()));
    const int rc = jpeg ? writers.saveJpg(s, rw, 0, 95) : writers.savePng(s, rw, 0);
    const Sint64 size = SDL_RWtell(rw);
    SDL_RWclose(rw);
    SDL_FreeSurface(s);
    EXPECT_EQ(rc, 0);
    return std::string(buf.data(), static_cast<std::size_t>(size));
}

// A PNG whose header declares w x h (the rest of it is not a real picture).
std::string PngHeader(unsigned w, unsigned h) {
    std::string b = "\x89PNG\r\n\x1a\n";
    b += std::string("\0\0\0\x0dIHDR", 8);
    for (unsigned v : {w, h})
        for (int shift = 24; shift >= 0; shift -= 8) b.push_back(static_cast<char>((v >> shift) & 0xFF));
    b += std::string("\x08\x06\0\0\0", 5);
    b += std::string(64, '\0');
    return b;
}

TEST(ImageBytes, PngAndJpegDecodeIntoTheirPixels) {
    for (bool jpeg : {false, true}) {
        SCOPED_TRACE(jpeg ? "JPEG" : "PNG");
        const auto pic = ImageBytes::Decode(Encode(40, 20, jpeg), "page");
        ASSERT_NE(pic, nullptr);
        EXPECT_EQ(pic->width, 40);
        EXPECT_EQ(pic->height, 20);
        auto channel = [&](int x, int y, int shift) { return (pic->pixels[y * 40 + x] >> shift) & 0xFF; };
        // Red on the left, blue on the right (JPEG within its loss).
        EXPECT_GT(channel(5, 10, 16), 200u);
        EXPECT_LT(channel(5, 10, 0), 60u);
        EXPECT_GT(channel(35, 10, 0), 200u);
        EXPECT_LT(channel(35, 10, 16), 60u);
        EXPECT_EQ(channel(5, 10, 24), 255u);
    }
}

TEST(ImageBytes, OtherDataIsRefused) {
    std::string png = Encode(8, 8, false);
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 4, 4, 32, SDL_PIXELFORMAT_ARGB8888);
    std::vector<char> bmp(4096);
    SDL_RWops* rw = SDL_RWFromMem(bmp.data(), static_cast<int>(bmp.size()));
    SDL_SaveBMP_RW(s, rw, 0);
    const Sint64 bmpSize = SDL_RWtell(rw);
    SDL_RWclose(rw);
    SDL_FreeSurface(s);
    struct Case {
        const char* name;
        std::string bytes;
    };
    const Case cases[] = {
        {"empty", ""},
        {"text", "<html>404 not found</html>"},
        {"bitmap", std::string(bmp.data(), static_cast<std::size_t>(bmpSize))},
        {"truncated png", png.substr(0, png.size() / 2)},
        {"png header only", png.substr(0, 20)},
        {"declares 5000 x 10", PngHeader(5000, 10)},
        {"declares 10 x 4097", PngHeader(10, 4097)},
        {"declares 0 x 0", PngHeader(0, 0)},
        {"over the size limit", png + std::string(ImageBytes::kMaxBytes, '\0')},
        {"jpeg marker only", std::string("\xFF\xD8\xFF\xE0\x00\x10JFIF", 10)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ImageBytes::Decode(c.bytes, c.name), nullptr);
    }
}

TEST(ImageBytes, ATextureWidgetTakesThePictureOrStaysAsItWas) {
    Handle<GameObject> obj = GameObject::Create("page");
    auto* w = obj->AddComponent<TextureWidget>();
    ASSERT_TRUE(w->SetImageBytes(Encode(30, 12, false), "page 1"));
    EXPECT_EQ(w->NaturalWidth(), 30);
    EXPECT_EQ(w->NaturalHeight(), 12);
    const auto kept = w->ImageBitmap();
    EXPECT_FALSE(w->SetImageBytes("junk", "page 2"));
    EXPECT_EQ(w->ImageBitmap(), kept);
    EXPECT_EQ(w->NaturalWidth(), 30);
    w->MakePixelPerfect();
    EXPECT_EQ(w->Width(), 30);
    EXPECT_EQ(w->Height(), 12);
    Destroy(obj.Get());
}

}  // namespace
}  // namespace qm::test
