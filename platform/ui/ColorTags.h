#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Vec.h"

namespace qm {

// The label markup: "[RRGGBB]" and "[RRGGBBAA]" push a colour (the six-digit form keeps the
// current alpha), "[-]" goes back to the colour before; style tags ([b], [i], [u], [s],
// [sub], [sup], [c], their closing forms and [url=...] ... [/url]) are accepted and drawn
// plainly. Anything else in brackets is text.
class ColorTags {
public:
    struct Char {
        char32_t code;
        Color color;  // the tag colour, or white without one
    };

    // Characters with their tag colours (white outside tags).
    static std::vector<Char> Parse(std::string_view text, bool encoding = true);
    // The text without any markup.
    static std::string Strip(std::string_view text);
    // "[RRGGBB]" or "[RRGGBBAA]" at the start of text: its colour and length.
    static bool ParseColorTag(std::string_view text, Color& color, std::size_t& length);
    // A tag for a colour: "[RRGGBB]" (or "[RRGGBBAA]" with alpha).
    static std::string Encode(Color color, bool withAlpha = false);

    // Code points of UTF-8 text. A broken sequence (cut short, a stray continuation byte, an
    // overlong form, a surrogate, a value past U+10FFFF) gives one U+FFFD, and decoding goes on
    // at the next byte that is not a continuation byte: "abc\xE4d" reads as "abc", U+FFFD, "d".
    static std::u32string DecodeUtf8(std::string_view text);
    // The code point at text[i] (i < text.size()), moving i past its sequence as above.
    static char32_t DecodeOne(std::string_view text, std::size_t& i);
    static std::string EncodeUtf8(std::u32string_view text);
    static std::string EncodeUtf8(char32_t code);
};

}  // namespace qm
