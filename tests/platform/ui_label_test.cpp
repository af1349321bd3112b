#include <SDL2/SDL_ttf.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/ui/ColorTags.h"
#include "platform/ui/FontLibrary.h"
#include "platform/ui/Label.h"
#include "platform/ui/TypewriterEffect.h"
#include "tests/platform/ui_test_support.h"

namespace qm::test {

using UiLabel = UiTest;

TEST(ColorTagsTest, ParsesColoursPopsAndStyles) {
    const Color white = Color::White();
    const Color red = Color::FromBytes(255, 0, 0);
    const Color green = Color::FromBytes(0, 255, 0);
    struct Case {
        const char* text;
        const char* plain;
        std::vector<Color> colors;  // per visible character
    };
    const std::vector<Case> cases = {
        {"a[FF0000]b[-]c", "abc", {white, red, white}},
        {"[FF0000]r[00FF00]g[-]r[-]w", "rgrw", {red, green, red, white}},
        {"[-][-]x", "x", {white}},  // pops past the start do nothing
        {"[FF000080]h", "h", {Color::FromBytes(255, 0, 0, 128)}},
        {"[FF000080][00FF00]k", "k", {Color::FromBytes(0, 255, 0, 128)}},  // six digits keep the alpha
        {"[b]bo[/b][i]i[/i]", "boi", {white, white, white}},
        {"[XYZ]q", "[XYZ]q", {white, white, white, white, white, white}},  // not a tag
        {"[ff0000]y", "y", {red}},  // lower-case hex
        {"中[00FF00]文", "中文", {white, green}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ColorTags::Strip(c.text), c.plain) << c.text;
        auto chars = ColorTags::Parse(c.text);
        ASSERT_EQ(chars.size(), c.colors.size()) << c.text;
        for (std::size_t i = 0; i < chars.size(); ++i) EXPECT_EQ(chars[i].color, c.colors[i]) << c.text << " at " << i;
    }
    EXPECT_EQ(ColorTags::Parse("[FF0000]x", false).size(), 9u);  // markup off: all text
    EXPECT_EQ(ColorTags::Encode(Color::FromBytes(0xF9, 0x64, 0x64)), "[F96464]");
}

TEST_F(UiLabel, FontsAreFoundAndChineseFallsBackToItsFace) {
    ASSERT_TRUE(FontLibrary::HasFace(FontLibrary::kLatin)) << "DejaVu Sans is needed (QUILLMOOR_FONT_DIR)";
    ASSERT_TRUE(FontLibrary::HasFace(FontLibrary::kChinese)) << "WenQuanYi Micro Hei is needed";
    EXPECT_EQ(FontLibrary::FaceFor("font/magic", U'A'), FontLibrary::kLatin);
    EXPECT_EQ(FontLibrary::FaceFor("font/magic", U'村'), FontLibrary::kChinese);
}

// A label's font name picks its own face where the font folder has one: the face asked for
// follows the name of each call (a name asked again after another, or none), the character
// (one the named face lacks falls back), and the font folder after a reset of the fonts.
TEST_F(UiLabel, TheFaceForACharacterFollowsTheNameAskedAndTheFontFolder) {
    ASSERT_TRUE(FontLibrary::HasFace(FontLibrary::kLatin));
    ASSERT_TRUE(FontLibrary::HasFace(FontLibrary::kChinese));
    namespace fs = std::filesystem;
    fs::path latin = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    if (const char* env = std::getenv("QUILLMOOR_FONT_DIR"); env && fs::is_regular_file(fs::path(env) / "DejaVuSans.ttf"))
        latin = fs::path(env) / "DejaVuSans.ttf";
    const fs::path dir = fs::path(testing::TempDir()) / "named_face_fonts";
    fs::create_directories(dir);
    fs::copy_file(latin, dir / "magic.ttf", fs::copy_options::overwrite_existing);
    FontLibrary::SetFontDir(dir.string());
    const int magic = FontLibrary::FaceFor("font/magic", U'A');
    EXPECT_NE(magic, FontLibrary::kLatin);
    EXPECT_NE(magic, FontLibrary::kChinese);
    struct Case {
        const char* font;
        char32_t code;
        int face;
    };
    const Case cases[] = {
        {"font/plain", U'A', FontLibrary::kLatin},      // another name: no face of its own
        {"font/magic", U'A', magic},                    // the first name again
        {"", U'A', FontLibrary::kLatin},                // no name
        {"font/magic", U'b', magic},
        {"font/magic", U'\u6751', FontLibrary::kChinese},  // the named face lacks it
        {"font/magic", U'b', magic},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FontLibrary::FaceFor(c.font, c.code), c.face) << c.font << " U+" << std::hex << static_cast<unsigned>(c.code);
    FontLibrary::SetFontDir("");  // the folder without magic.ttf
    EXPECT_EQ(FontLibrary::FaceFor("font/magic", U'A'), FontLibrary::kLatin);
    fs::remove_all(dir);
}

// A glyph's box is the font engine's measure of the character (what a text of it measures),
// for characters that draw and for those that draw nothing (a blank, a control character, a
// character neither face has), on either face and at small and large sizes; a glyph that
// draws has a coverage of its box's size.
TEST_F(UiLabel, GlyphBoxesAreTheFontEnginesMeasureOfTheCharacter) {
    ASSERT_TRUE(FontLibrary::HasFace(FontLibrary::kLatin));
    ASSERT_TRUE(FontLibrary::HasFace(FontLibrary::kChinese));
    struct Case {
        int face;
        std::u32string chars;
    };
    const Case cases[] = {
        {FontLibrary::kLatin, U"Ag0W%.|j\u00e9\u2605 \t\u200b\U0001F600"},
        {FontLibrary::kChinese, U"\u6751\u6587\uff01\u3002A \u200b"},
    };
    for (const Case& c : cases)
        for (int size : {7, 13, 24, 41, 88})
            for (char32_t code : c.chars) {
                SCOPED_TRACE(testing::Message() << "face " << c.face << " size " << size << " U+" << std::hex << static_cast<unsigned>(code));
                FontLibrary::Reset();
                int w = -1, h = -1;
                FontLibrary::GlyphBox(c.face, size, code, w, h);
                int mw = -1, mh = -1;
                const std::string utf8 = ColorTags::EncodeUtf8(code);
                ASSERT_EQ(TTF_SizeUTF8(FontLibrary::Font(c.face, size), utf8.c_str(), &mw, &mh), 0);
                EXPECT_EQ(w, mw);
                EXPECT_EQ(h, mh);
                if (const FontLibrary::GlyphMask* m = FontLibrary::Mask(c.face, size, code)) {
                    EXPECT_EQ(m->width, w);
                    EXPECT_EQ(m->height, h);
                }
            }
    FontLibrary::Reset();
}

// Glyphs asked for ahead are measured on a thread of their own and measure as a first use on
// the main thread does, whether taken once measured or used before their turn; a glyph asked
// for again does not wait twice, and a reset of the fonts drops what waits.
TEST_F(UiLabel, GlyphsAskedForAheadMeasureAsAFirstUseDoes) {
    ASSERT_TRUE(FontLibrary::HasFace(FontLibrary::kLatin));
    // ASCII and beyond (kept apart from the ASCII characters' table).
    const std::u32string chars = U"Az9%W\u00e9\u20ac";
    FontLibrary::Reset();
    std::vector<int> expected;
    for (char32_t c : chars) expected.push_back(FontLibrary::Advance(FontLibrary::kLatin, 37, c));
    FontLibrary::Reset();
    FontLibrary::PrepareGlyphsLater(FontLibrary::kLatin, 37, chars);
    FontLibrary::PrepareGlyphsLater(FontLibrary::kLatin, 37, chars);
    EXPECT_LE(FontLibrary::GlyphsWaiting(), chars.size()) << "asked for twice, measured once";
    FontLibrary::WaitForGlyphs();
    EXPECT_EQ(FontLibrary::GlyphsWaiting(), 0u);
    for (std::size_t i = 0; i < chars.size(); ++i) EXPECT_EQ(FontLibrary::Advance(FontLibrary::kLatin, 37, chars[i]), expected[i]);
    FontLibrary::PrepareGlyphsLater(FontLibrary::kLatin, 37, chars);
    EXPECT_EQ(FontLibrary::GlyphsWaiting(), 0u) << "measured glyphs do not wait again";

    // Used at once, before the thread could have measured them all.
    FontLibrary::Reset();
    FontLibrary::PrepareGlyphsLater(FontLibrary::kLatin, 37, chars);
    for (std::size_t i = 0; i < chars.size(); ++i) EXPECT_EQ(FontLibrary::Advance(FontLibrary::kLatin, 37, chars[i]), expected[i]);
    FontLibrary::PrepareGlyphsLater(FontLibrary::kLatin, 38, chars);
    FontLibrary::Reset();
    EXPECT_EQ(FontLibrary::GlyphsWaiting(), 0u);
}

// Sizes named ahead open on a thread of their own; a size taken before its turn opens on the
// spot. Either way a glyph measures and draws as with a size opened on first use, and a reset
// with sizes still waiting closes them (the next use opens them again).
TEST_F(UiLabel, SizesPreparedAheadMeasureAndDrawAsSizesOpenedOnFirstUse) {
    ASSERT_TRUE(FontLibrary::HasFace(FontLibrary::kLatin));
    const std::u32string chars = U"Ag0W%";
    const int sizes[] = {15, 23, 41, 57};
    struct Seen {
        int advance, w, h, ascent;
        std::vector<std::uint8_t> mask;
        bool operator==(const Seen&) const = default;
    };
    auto look = [&](int size, char32_t c) {
        Seen s{FontLibrary::Advance(FontLibrary::kLatin, size, c), 0, 0, FontLibrary::Ascent(FontLibrary::kLatin, size), {}};
        FontLibrary::GlyphBox(FontLibrary::kLatin, size, c, s.w, s.h);
        if (const FontLibrary::GlyphMask* m = FontLibrary::Mask(FontLibrary::kLatin, size, c)) s.mask = m->alpha;
        return s;
    };
    FontLibrary::Reset();
    std::vector<Seen> expected;
    for (int size : sizes)
        for (char32_t c : chars) expected.push_back(look(size, c));
    // The last size first: taken before the opener reaches it.
    for (bool reverse : {false, true}) {
        SCOPED_TRACE(reverse ? "taken before their turn" : "taken in turn");
        FontLibrary::Reset();
        for (int size : sizes) FontLibrary::Prepare(FontLibrary::kLatin, size);
        std::vector<Seen> seen(expected.size());
        for (std::size_t k = 0; k < std::size(sizes); ++k) {
            const std::size_t i = reverse ? std::size(sizes) - 1 - k : k;
            for (std::size_t j = 0; j < chars.size(); ++j) seen[i * chars.size() + j] = look(sizes[i], chars[j]);
        }
        for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_TRUE(seen[i] == expected[i]) << "glyph " << i;
    }
    FontLibrary::Reset();
    for (int size : sizes) FontLibrary::Prepare(FontLibrary::kLatin, size);
    FontLibrary::Reset();
    EXPECT_TRUE(look(sizes[2], U'g') == expected[2 * chars.size() + 1]);
}

// Glyphs asked for ahead render on the font library's thread with fonts of its own; taken
// once rendered, or before their turn (then rendered on the spot), each box and coverage is
// the one a glyph rendered on first use has, on either face; a reset with glyphs still
// waiting drops them, and a size opened on the main thread meanwhile changes nothing.
TEST_F(UiLabel, GlyphsRenderedAheadAreTheGlyphsRenderedOnFirstUse) {
    ASSERT_TRUE(FontLibrary::HasFace(FontLibrary::kLatin));
    ASSERT_TRUE(FontLibrary::HasFace(FontLibrary::kChinese));
    struct Glyph {
        int face, size;
        char32_t code;
    };
    std::vector<Glyph> glyphs;
    for (int size : {13, 27, 64})
        for (char32_t c : std::u32string(U"Ag0W%. j"))
            glyphs.push_back({FontLibrary::kLatin, size, c});
    for (char32_t c : std::u32string(U"\u6751\u6587\uff01")) glyphs.push_back({FontLibrary::kChinese, 22, c});
    struct Seen {
        int w = 0, h = 0;
        std::vector<std::uint8_t> mask;
        bool operator==(const Seen&) const = default;
    };
    auto look = [](const Glyph& g) {
        Seen s;
        FontLibrary::GlyphBox(g.face, g.size, g.code, s.w, s.h);
        if (const FontLibrary::GlyphMask* m = FontLibrary::Mask(g.face, g.size, g.code)) s.mask = m->alpha;
        return s;
    };
    FontLibrary::Reset();
    std::vector<Seen> expected;
    for (const Glyph& g : glyphs) expected.push_back(look(g));
    for (bool reverse : {false, true}) {
        SCOPED_TRACE(reverse ? "the last asked taken first" : "taken in turn");
        FontLibrary::Reset();
        if (reverse) (void)FontLibrary::Font(FontLibrary::kLatin, 27);  // the main thread's own font of a size
        for (const Glyph& g : glyphs) FontLibrary::PrepareMaskAhead(g.face, g.size, g.code);
        for (std::size_t k = 0; k < glyphs.size(); ++k) {
            const std::size_t i = reverse ? glyphs.size() - 1 - k : k;
            EXPECT_TRUE(look(glyphs[i]) == expected[i]) << "glyph " << i;
        }
    }
    FontLibrary::Reset();
    for (const Glyph& g : glyphs) FontLibrary::PrepareMaskAhead(g.face, g.size, g.code);
    FontLibrary::Reset();
    EXPECT_TRUE(look(glyphs[1]) == expected[1]);
    FontLibrary::Reset();
}

Label* MakeLabel(GameObject* parent, Label::Overflow o, int w, int h, int size = 20) {
    auto* l = GameObject::Create("L", parent).Get()->AddComponent<Label>();
    l->SetDimensions(w, h);
    l->SetFontSize(size);
    l->SetOverflow(o);
    return l;
}

TEST_F(UiLabel, MeasuredSizeIgnoresMarkupAndGrowsWithText) {
    Label* a = MakeLabel(root, Label::Overflow::ResizeFreely, 10, 10);
    a->SetText("Gold 1,250");
    float plain = a->PrintedSize().x;
    a->SetText("[FFD700]Gold[-] 1,250");
    EXPECT_FLOAT_EQ(a->PrintedSize().x, plain);
    a->SetText("WWWW");
    float wide = a->PrintedSize().x;
    a->SetText("iiii");
    EXPECT_GT(wide, a->PrintedSize().x * 2);
    a->SetText("村庄");
    EXPECT_GE(a->PrintedSize().x, 36);  // two full-width characters at 20
    EXPECT_EQ(a->Lines().at(0).glyphs.at(0).face, FontLibrary::kChinese);
    a->SetText("");
    EXPECT_EQ(a->PrintedSize(), Vec2(0, 0));
    // Character spacing adds between characters.
    a->SetText("abc");
    float before = a->PrintedSize().x;
    a->SetSpacingX(-3);
    EXPECT_FLOAT_EQ(a->PrintedSize().x, before - 6);
}

TEST_F(UiLabel, OverflowModes) {
    const std::string text = "one two three four five six seven eight";
    struct Case {
        const char* what;
        Label::Overflow overflow;
        int width, height, maxLines;
        // Expected
        int lines;
        bool widthFollowsText, heightFollowsText, shrunk;
    };
    const std::vector<Case> cases = {
        {"resize freely: one line, size from the text", Label::Overflow::ResizeFreely, 50, 10, 0, 1, true, true, false},
        {"resize height: wrapped at the width, height grows", Label::Overflow::ResizeHeight, 120, 10, 0, 4, false, true, false},
        {"clamp: lines beyond the height are cut", Label::Overflow::ClampContent, 120, 45, 0, 2, false, false, false},
        {"clamp with a line limit", Label::Overflow::ClampContent, 120, 400, 1, 1, false, false, false},
        {"shrink: the font gets smaller until it fits", Label::Overflow::ShrinkContent, 120, 45, 0, 0, false, false, true},
    };
    for (const auto& c : cases) {
        SetUp();
        Label* l = MakeLabel(root, c.overflow, c.width, c.height);
        l->SetMaxLineCount(c.maxLines);
        l->SetText(text);
        if (c.lines > 0) {
            EXPECT_EQ(static_cast<int>(l->Lines().size()), c.lines) << c.what;
        }
        for (const auto& line : l->Lines()) EXPECT_LE(line.width, c.widthFollowsText ? 1e9f : c.width + 0.01f) << c.what;
        if (c.widthFollowsText) {
            EXPECT_GE(l->Width(), l->PrintedSize().x) << c.what;
            EXPECT_LE(l->Width(), l->PrintedSize().x + 2) << c.what;
        } else {
            EXPECT_EQ(l->Width(), c.width) << c.what;
        }
        if (c.heightFollowsText) {
            EXPECT_GE(l->Height(), l->PrintedSize().y) << c.what;
        } else {
            EXPECT_EQ(l->Height(), c.height) << c.what;
        }
        if (c.shrunk) {
            EXPECT_LT(l->FinalFontSize(), 20) << c.what;
            EXPECT_TRUE(l->Fits()) << c.what;
            EXPECT_LE(l->PrintedSize().y, c.height) << c.what;
            int letters = 0;
            for (const auto& line : l->Lines())
                for (const auto& g : line.glyphs) letters += g.code != U' ';
            EXPECT_EQ(letters, 32) << "all words kept";
        } else {
            EXPECT_EQ(l->FinalFontSize(), 20) << c.what;
        }
    }
}

// A label asked to lay out when shown and given its texts while hidden reads, through the
// label, as a label laid out at once; shown, its widget's size is that label's too; a label
// not asked to is laid out at once, hidden or not.
TEST_F(UiLabel, AHiddenLabelLaidOutWhenShownReadsAsOneLaidOutAtOnce) {
    const std::string text = "one two three four five six seven eight";
    struct Case {
        const char* what;
        Label::Overflow overflow;
        int width, height;
    };
    const Case cases[] = {
        {"resize freely", Label::Overflow::ResizeFreely, 50, 10},
        {"resize height", Label::Overflow::ResizeHeight, 120, 10},
        {"clamp", Label::Overflow::ClampContent, 120, 45},
        {"shrink", Label::Overflow::ShrinkContent, 120, 45},
    };
    for (const Case& c : cases) {
        SetUp();
        Label* now = MakeLabel(root, c.overflow, c.width, c.height);
        now->SetText(text);
        GameObject* hidden = GameObject::Create("Hidden", root).Get();
        hidden->SetActive(false);
        Label* read = MakeLabel(hidden, c.overflow, c.width, c.height);
        Label* shown = MakeLabel(hidden, c.overflow, c.width, c.height);
        Label* eager = MakeLabel(hidden, c.overflow, c.width, c.height);
        for (Label* l : {read, shown}) {
            l->SetLayoutWhenShown(true);
            l->SetText("a first text");  // replaced before it is read or shown
            l->SetText(text);
        }
        eager->SetText(text);
        EXPECT_EQ(eager->Width(), now->Width()) << c.what;
        EXPECT_EQ(eager->Height(), now->Height()) << c.what;
        EXPECT_EQ(read->PrintedSize(), now->PrintedSize()) << c.what;
        EXPECT_EQ(read->Lines().size(), now->Lines().size()) << c.what;
        EXPECT_EQ(read->FinalFontSize(), now->FinalFontSize()) << c.what;
        EXPECT_EQ(read->Fits(), now->Fits()) << c.what;
        EXPECT_EQ(read->CharacterCount(), now->CharacterCount()) << c.what;
        hidden->SetActive(true);
        for (Label* l : {read, shown}) {
            EXPECT_EQ(l->Width(), now->Width()) << c.what;
            EXPECT_EQ(l->Height(), now->Height()) << c.what;
        }
        EXPECT_EQ(shown->PrintedSize(), now->PrintedSize()) << c.what;
        EXPECT_EQ(shown->CharacterCount(), now->CharacterCount()) << c.what;
    }
}

TEST_F(UiLabel, WrapsChineseAnywhereAndLatinAtBlanks) {
    Label* l = MakeLabel(root, Label::Overflow::ResizeHeight, 70, 10);
    l->SetText("欢迎来到村庄");
    ASSERT_GE(l->Lines().size(), 2u);
    for (const auto& line : l->Lines()) EXPECT_LE(line.width, 70.01f);
    l->SetText("alpha beta");
    l->SetDimensions(80, 10);
    ASSERT_EQ(l->Lines().size(), 2u);
    EXPECT_EQ(l->Lines()[0].glyphs.size(), 5u);  // "alpha", the blank dropped
    EXPECT_EQ(l->Lines()[1].glyphs.front().code, U'b');
    // An explicit line break always breaks.
    l->SetText("a\nb");
    EXPECT_EQ(l->Lines().size(), 2u);
}

TEST_F(UiLabel, TypewriterRevealsCharactersOverFrameTime) {
    Label* l = MakeLabel(root, Label::Overflow::ResizeFreely, 10, 10);
    l->SetText("[FF0000]Hello[-] you");
    auto* tw = l->gameObject().AddComponent<TypewriterEffect>();
    tw->charsPerSecond = 10;
    bool finished = false;
    tw->onFinished = [&] { finished = true; };
    EXPECT_EQ(l->VisibleCharacters(), 0);
    Engine::RunFrames(30, 1.0 / 60);  // half a second: five characters
    EXPECT_EQ(l->VisibleCharacters(), 5);
    EXPECT_TRUE(tw->IsActive());
    Engine::RunFrames(60, 1.0 / 60);
    EXPECT_TRUE(finished);
    EXPECT_FALSE(tw->IsActive());
    EXPECT_EQ(l->VisibleCharacters(), -1);
    tw->ResetToBeginning();
    EXPECT_EQ(l->VisibleCharacters(), 0);
    tw->Finish();
    EXPECT_EQ(l->VisibleCharacters(), -1);
}

TEST_F(UiLabel, LocalizedLabelUsesTheInstalledLookup) {
    auto* l = GameObject::Create("Title", root).Get()->AddComponent<Label>();
    auto* loc = l->gameObject().AddComponent<LocalizedLabel>();
    loc->SetKey("in_dark_mode");
    Frames(1);
    EXPECT_EQ(l->Text(), "in_dark_mode");  // no table yet: the key itself
    LocalizedLabel::SetLookup([](const std::string& k) { return k == "in_dark_mode" ? std::string("Dark mode") : k; });
    EXPECT_EQ(l->Text(), "Dark mode");
    EXPECT_EQ(LocalizedLabel::Get("other"), "other");
}

}  // namespace qm::test
