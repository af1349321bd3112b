// The label colour markup and its UTF-8 helpers.
//
// Input: any text, parsed as label markup; its first bytes also make a colour, and the whole
// input read three bytes at a time makes a list of code points.
// Promised: every character comes out with a colour of components 0 ... 1; with the markup
// off the characters are DecodeUtf8's; text without markup comes back unchanged; a colour
// tag reads back as its colour; code points survive UTF-8 coding.
#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/ui/ColorTags.h"
#include "tests/fuzz/fuzz_support.h"

using namespace qm;

namespace {

bool Unit(float v) { return v >= 0.0f && v <= 1.0f; }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);

    for (bool encoding : {true, false})
        for (const ColorTags::Char& c : ColorTags::Parse(text, encoding))
            FUZZ_CHECK(Unit(c.color.r) && Unit(c.color.g) && Unit(c.color.b) && Unit(c.color.a));
    const std::string stripped = ColorTags::Strip(text);

    // With the markup off, the characters are the text's code points as DecodeUtf8 reads
    // them, broken sequences included.
    const std::u32string codes = ColorTags::DecodeUtf8(text);
    std::u32string plain;
    for (const ColorTags::Char& c : ColorTags::Parse(text, false)) plain.push_back(c.code);
    FUZZ_CHECK(plain == codes);

    // Well-formed UTF-8 without any bracket is plain text: stripping keeps it as it is.
    if (text.find('[') == std::string_view::npos && ColorTags::EncodeUtf8(codes) == text)
        FUZZ_CHECK(stripped == text);

    // A tag at the start of the text.
    Color color;
    std::size_t length = 0;
    if (ColorTags::ParseColorTag(text, color, length)) FUZZ_CHECK(length == 8 || length == 10);

    // A colour from the first four bytes reads back from its tags.
    if (size >= 4) {
        const Color made = Color::FromBytes(data[0], data[1], data[2], data[3]);
        for (bool withAlpha : {false, true}) {
            const std::string tag = ColorTags::Encode(made, withAlpha);
            Color read;
            std::size_t used = 0;
            FUZZ_CHECK(ColorTags::ParseColorTag(tag, read, used));
            FUZZ_CHECK(used == tag.size());
            FUZZ_CHECK(read.r == made.r && read.g == made.g && read.b == made.b);
            if (withAlpha) FUZZ_CHECK(read.a == made.a);
            const auto chars = ColorTags::Parse(tag + "x");
            FUZZ_CHECK(chars.size() == 1 && chars[0].code == U'x');
        }
    }

    // Code points 0 ... 10FFFF but the surrogates, from three bytes each, survive coding
    // and decoding.
    std::u32string points;
    for (std::size_t i = 0; i + 3 <= size; i += 3) {
        const char32_t cp = (char32_t(data[i]) << 16 | char32_t(data[i + 1]) << 8 | data[i + 2]) % 0x110000;
        if (cp < 0xD800 || cp > 0xDFFF) points.push_back(cp);
    }
    FUZZ_CHECK(ColorTags::DecodeUtf8(ColorTags::EncodeUtf8(points)) == points);
    return 0;
}
