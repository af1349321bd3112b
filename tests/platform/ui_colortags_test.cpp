/*
 * Feeds malformed and whole UTF-8 to ColorTags and checks the decoded code points, the stripped
 * text and the colour each parsed character carries.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/ui/ColorTags.h"

using namespace qm;

namespace {

// Broken UTF-8 never swallows the text after it: each broken sequence is one U+FFFD, and
// decoding goes on at the next byte that is not a continuation byte.
TEST(ColorTagsUtf8, BrokenSequencesGiveOneReplacementAndTheRestOfTheTextStays) {
    struct Case {
        const char* name;
        std::string bytes;
        std::u32string decoded;
    };
    // A literal is split where a hex digit follows an escape: \x takes every hex digit after it,
    // so "\xE4d" would be one out-of-range escape.
    const Case cases[] = {
        {"cut short before an ASCII letter", "abc\xE4" "d", U"abc\uFFFDd"},
        {"cut short at the end", "abc\xE4\xB8", U"abc\uFFFD"},
        {"cut short after one continuation byte", "\xE4\xB8" "d", U"\uFFFDd"},
        {"four-byte lead cut short", "x\xF0\x9F\x98y", U"x\uFFFDy"},
        {"cut short before another sequence", "\xE4\xE4\xB8\xAD", U"\uFFFD\u4E2D"},
        {"stray continuation bytes", "a\x80\xBF" "b", U"a\uFFFDb"},
        {"continuation bytes after a whole sequence", "\xC3\xA9\x80\x80" "e", U"\u00E9\uFFFDe"},
        {"byte that never starts a sequence", "a\xFF" "b", U"a\uFFFDb"},
        {"overlong form", "\xC0\xAF" "/", U"\uFFFD/"},
        {"surrogate", "\xED\xA0\x80!", U"\uFFFD!"},
        {"past U+10FFFF", "\xF4\x90\x80\x80!", U"\uFFFD!"},
        {"whole sequences", "\xC3\xA9\xE4\xB8\xAD\xF0\x9F\x98\x80", U"\u00E9\u4E2D\U0001F600"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ColorTags::DecodeUtf8(c.bytes), c.decoded);
        // No case holds a tag, so Strip may change only the broken bytes, each run becoming EF BF
        // BD.
        EXPECT_EQ(ColorTags::Strip(c.bytes), ColorTags::EncodeUtf8(c.decoded));
    }
}

// The lead byte E4 wants two continuation bytes; the bracket is not one, so it must stay and open
// the tag.
TEST(ColorTagsUtf8, ATagRightAfterABrokenSequenceStillColours) {
    auto chars = ColorTags::Parse("\xE4[FF0000]x\xE4\xB8[-]y");
    // Tags yield no characters; stopping here keeps the indexing below in range.
    ASSERT_EQ(chars.size(), 4u);
    EXPECT_EQ(chars[0].code, U'\uFFFD');
    EXPECT_EQ(chars[1].code, U'x');
    EXPECT_EQ(chars[1].color, Color::FromBytes(255, 0, 0));
    EXPECT_EQ(chars[2].code, U'\uFFFD');
    EXPECT_EQ(chars[2].color, Color::FromBytes(255, 0, 0));
    EXPECT_EQ(chars[3].code, U'y');
    EXPECT_EQ(chars[3].color, Color::White());
}

}  // namespace
