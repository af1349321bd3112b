#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

struct _TTF_Font;

namespace qm {

// The fonts that labels are measured and drawn with (SDL2_ttf, no display needed): a Latin
// face (DejaVu Sans) and a Chinese face (WenQuanYi Micro Hei), taken from the folder named by
// the QUILLMOOR_FONT_DIR environment variable when it holds them, else from their Debian
// folders. A label's font name picks a face "<name>.ttf" in that folder when there is one;
// every character that the chosen face lacks falls back to the Latin and then the Chinese
// face. Without any font file, measuring uses fixed estimates and text is not drawn.
class FontLibrary {
public:
    // A character's rendered coverage (what the renderer draws, in white), one byte a pixel,
    // rows from the top; the size of GlyphBox.
    struct GlyphMask {
        int width = 0, height = 0;
        std::vector<std::uint8_t> alpha;
    };

    static constexpr int kLatin = 0;
    static constexpr int kChinese = 1;

    // The face that draws a character for a label font name.
    static int FaceFor(std::string_view fontName, char32_t code);
    // Horizontal advance of a character at a pixel size.
    static int Advance(int face, int size, char32_t code);
    // Opens a face at a pixel size and measures a glyph with it, so that the size's set-up
    // (the font file read, the hinting program run for the size) is paid now, while a scene
    // loads, rather than by the frame that first shows a text at that size.
    static void Prepare(int face, int size);
    // Measures the characters at a pixel size on a thread of its own while the game goes on,
    // so that a text shown later (a popup's, a counter's) finds its glyphs measured instead of
    // paying each one's first use in the frame that shows it; one shown before its turn is
    // measured then. Measuring gives the same advances wherever it happens: nothing laid out
    // changes.
    static void PrepareGlyphsLater(int face, int size, std::u32string_view chars);
    // Characters still waiting to be measured.
    static std::size_t GlyphsWaiting();
    // Waits until no character waits to be measured (tests).
    static void WaitForGlyphs();
    static int Ascent(int face, int size);
    static int LineHeight(int face, int size);
    // The size of a character's rendered box at a pixel size (what the renderer draws).
    static void GlyphBox(int face, int size, char32_t code, int& w, int& h);
    // The rendered coverage of a character (kept until Reset); nullptr when nothing can be
    // drawn for it (face missing, or an empty glyph).
    static const GlyphMask* Mask(int face, int size, char32_t code);
    // Renders a character's coverage at a pixel size on a thread of its own, to be taken by
    // the Mask (and GlyphBox) asked for it later: a text laid out now and drawn at the end of
    // the frame, or a later one, finds its glyphs rendered. The same coverage whoever renders it.
    static void PrepareMaskAhead(int face, int size, char32_t code);
    // The open font for drawing; nullptr when the face is missing.
    static _TTF_Font* Font(int face, int size);
    static bool HasFace(int face);
    static std::string FacePath(int face);

    // Replaces the folder searched first (tests); empty goes back to the environment.
    static void SetFontDir(std::string dir);
    // Closes every open font (shutdown).
    static void Reset();
    // Changes on every Reset: text drawn before may look different now.
    static unsigned Generation();

private:
    static void Measure(int face, int size, char32_t code, int& w, int& h);
};

}  // namespace qm
