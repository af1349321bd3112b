// contact_sheet: one PNG per atlas of resources/Atlases/ with every picture of it, as the game
// draws it (the same vector reader, at the sprite's own size, fitted into its cell), and the
// sprite's name under each. For looking the art set over; nothing of the game reads them.
//
// usage: contact_sheet [OUTDIR] [ATLAS ...]   (OUTDIR: build/contact_sheets; atlases: every
//        folder of resources/Atlases/)
#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <SDL2/SDL_ttf.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/core/Resources.h"
#include "platform/ui/FontLibrary.h"
#include "platform/ui/VectorPictures.h"

namespace fs = std::filesystem;
using namespace qm;

namespace {

// One cell takes 128 by 158 px: the 112 px box with a gap of 8 on both sides, and in height the 30
// px for the name as well. Twelve columns make a sheet 1536 px wide.
constexpr int kCell = 112;        // the picture's box
constexpr int kLabel = 30;        // two lines of name under it
constexpr int kGap = 8;
constexpr int kColumns = 12;
constexpr int kFontSize = 11;

// Blends a straight-alpha ARGB picture over the sheet at (x, y).
void Blend(SDL_Surface* sheet, const RenderBitmap& pic, int x, int y) {
    // The sheet is taken as 32-bit pixels, and nothing is clipped here: the caller must place the
    // picture wholly inside it.
    auto* px = static_cast<std::uint32_t*>(sheet->pixels);
    // SDL gives the pitch in bytes and may pad a row, so the row step comes from the pitch and not
    // from the width.
    const int pitch = sheet->pitch / 4;
    for (int j = 0; j < pic.height; ++j)
        for (int i = 0; i < pic.width; ++i) {
            const std::uint32_t s = pic.pixels[static_cast<std::size_t>(j) * pic.width + i];
            const std::uint32_t a = s >> 24;
            if (!a) continue;
            std::uint32_t& d = px[(y + j) * pitch + x + i];
            auto ch = [&](int shift) {
                const std::uint32_t sc = (s >> shift) & 255, dc = (d >> shift) & 255;
                // Adding 127 rounds to the nearest value instead of down: white at alpha 128 over
                // black gives (255 * 128 + 127) / 255 = 128.
                return ((sc * a + dc * (255 - a) + 127) / 255) << shift;
            };
            // The result is written opaque, so the sheet under a half-transparent picture stays
            // solid.
            d = 0xff000000u | ch(16) | ch(8) | ch(0);
        }
}

void Label(SDL_Surface* sheet, TTF_Font* font, const std::string& text, int cx, int y) {
    if (!font) return;
    // Long names wrap once at the cell's width.
    std::string first = text, second;
    int w = 0, h = 0;
    TTF_SizeUTF8(font, first.c_str(), &w, &h);
    // A name may be 120 px wide, into the gaps beside the box. A longer one loses one byte at a
    // time from its end until the rest fits; at least one byte stays on the first line.
    if (w > kCell + kGap) {
        std::size_t cut = first.size();
        while (cut > 1) {
            --cut;
            TTF_SizeUTF8(font, first.substr(0, cut).c_str(), &w, &h);
            if (w <= kCell + kGap) break;
        }
        second = first.substr(cut);
        first = first.substr(0, cut);
    }
    // Counts the lines drawn, not the parts, so an empty second part takes no room. Lines are 14
    // px apart.
    int line = 0;
    for (const std::string& part : {first, second}) {
        if (part.empty()) continue;
        SDL_Surface* t = TTF_RenderUTF8_Blended(font, part.c_str(), SDL_Color{40, 30, 50, 255});
        if (!t) continue;
        SDL_Rect at{cx - t->w / 2, y + line * (kFontSize + 3), t->w, t->h};
        SDL_BlitSurface(t, nullptr, sheet, &at);
        SDL_FreeSurface(t);
        ++line;
    }
}

// Returns 0 when each picture of the folder was drawn and 1 when one was not. A folder with no
// vector pictures is no failure and gets no PNG.
int Sheet(const fs::path& folder, const fs::path& out, TTF_Font* font) {
    std::vector<fs::path> files;
    for (const auto& e : fs::directory_iterator(folder))
        if (e.is_regular_file() && VectorPictures::IsVector(e.path().string())) files.push_back(e.path());
    // A directory is listed in no fixed order; sorting keeps each picture in the same cell from
    // run to run.
    std::sort(files.begin(), files.end());
    if (files.empty()) return 0;
    // Rounds up, so a last row that is partly filled still has its place: 25 pictures give (25 +
    // 11) / 12 = 3 rows.
    const int rows = static_cast<int>((files.size() + kColumns - 1) / kColumns);
    const int cellW = kCell + kGap * 2, cellH = kCell + kLabel + kGap * 2;
    SDL_Surface* sheet = SDL_CreateRGBSurfaceWithFormat(0, cellW * kColumns, cellH * rows, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!sheet) return 0;
    SDL_FillRect(sheet, nullptr, 0xfff4efe6u);
    int drawn = 0;
    for (std::size_t k = 0; k < files.size(); ++k) {
        // Fills row by row: picture 13 lands in column 1 of row 1, at x 128, y 158.
        const int cx = static_cast<int>(k % kColumns) * cellW, cy = static_cast<int>(k / kColumns) * cellH;
        // A checker behind the box shows what is transparent.
        for (int j = 0; j < kCell; j += 8)
            for (int i = 0; i < kCell; i += 8) {
                SDL_Rect r{cx + kGap + i, cy + kGap + j, 8, 8};
                // i and j step by 8, so (i + j) / 8 is the sum of the square's column and row, and
                // its parity alternates the two greys.
                SDL_FillRect(sheet, &r, ((i + j) / 8) % 2 ? 0xffd8d2dcu : 0xffe8e4ecu);
            }
        const std::string path = files[k].string();
        int w = 0, h = 0;
        // A picture whose size is not known is asked for at the full box.
        if (!VectorPictures::NaturalSize(path, w, h)) w = h = kCell;
        // Shrinks to the tighter side and does not enlarge: 224 by 56 gives min(0.5, 2) = 0.5, so
        // 112 by 28; a 40 by 40 picture stays as it is.
        const float fit = std::min(1.0f, std::min(static_cast<float>(kCell) / w, static_cast<float>(kCell) / h));
        // A very thin picture could round down to 0 px, so each side keeps at least 1.
        const int pw = std::max(1, static_cast<int>(w * fit)), ph = std::max(1, static_cast<int>(h * fit));
        // A picture that cannot be had leaves its checker empty over its name, and the count then
        // falls short of the files.
        if (auto pic = VectorPictures::Get(path, pw, ph)) {
            Blend(sheet, *pic, cx + kGap + (kCell - pw) / 2, cy + kGap + (kCell - ph) / 2);
            ++drawn;
        }
        Label(sheet, font, files[k].stem().string(), cx + cellW / 2, cy + kGap + kCell + 2);
    }
    const std::string file = (out / (folder.filename().string() + ".png")).string();
    if (IMG_SavePNG(sheet, file.c_str()) != 0) std::fprintf(stderr, "contact_sheet: %s not written: %s\n", file.c_str(), IMG_GetError());
    else std::printf("%s: %d of %zu pictures\n", file.c_str(), drawn, files.size());
    SDL_FreeSurface(sheet);
    return drawn == static_cast<int>(files.size()) ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    const fs::path out = argc > 1 ? argv[1] : "build/contact_sheets";
    std::error_code ec;
    fs::create_directories(out, ec);
    if (TTF_Init() != 0) std::fprintf(stderr, "contact_sheet: no fonts, names left out: %s\n", TTF_GetError());
    TTF_Font* font = FontLibrary::Font(FontLibrary::kLatin, kFontSize);
    const fs::path atlases = fs::path(Resources::Root()) / "Atlases";
    std::vector<fs::path> folders;
    if (argc > 2) {
        for (int i = 2; i < argc; ++i) folders.push_back(atlases / argv[i]);
    } else {
        for (const auto& e : fs::directory_iterator(atlases, ec))
            if (e.is_directory()) folders.push_back(e.path());
        std::sort(folders.begin(), folders.end());
    }
    int failed = 0;
    // One incomplete sheet does not stop the others, but it makes the exit code 1.
    for (const fs::path& f : folders) failed |= Sheet(f, out, font);
    return failed;
}
