/*
 * Turns label markup into coloured characters and converts between UTF-8 and code points. Parse
 * walks the bytes once: at a "[" it tries "[-]", then a colour tag, then a style tag, and what
 * matches none of them goes through DecodeOne as text. Colours nest on a stack whose top is given
 * to each character. Strip runs the same walk and encodes the characters again, so both agree on
 * what counts as markup.
 */
#include "platform/ui/ColorTags.h"

#include <cmath>
#include <cstdio>

namespace qm {

namespace {
int Hex(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Reads every character of s as a hex digit: "80" gives 8 * 16 + 0 = 128. One bad digit fails the
// whole, which lets "[sample]" stay text though its length fits a colour tag.
bool ParseHex(std::string_view s, int& v) {
    v = 0;
    for (char c : s) {
        int h = Hex(c);
        if (h < 0) return false;
        v = v * 16 + h;
    }
    return true;
}

// A style tag at the start of text: its length, else 0.
std::size_t StyleTag(std::string_view t) {
    static const char* tags[] = {"[b]", "[/b]", "[i]", "[/i]", "[u]", "[/u]", "[s]", "[/s]", "[sub]", "[/sub]",
                                 "[sup]", "[/sup]", "[c]", "[/c]", "[/url]"};
    for (const char* tag : tags) {
        std::string_view v(tag);
        // substr stops at the end of t, so a tag longer than the remaining text just compares
        // unequal.
        if (t.substr(0, v.size()) == v) return v.size();
    }
    if (t.substr(0, 5) == "[url=") {
        // The length covers the address too: "[url=a]x" gives 7 and leaves "x". Without a "]" the
        // opening stays text.
        std::size_t end = t.find(']');
        if (end != std::string_view::npos) return end + 1;
    }
    return 0;
}
}  // namespace

// Writes color and length only on success. "[FF8000]" gives 255, 128, 0 and length 8; its alpha of
// -1 is a marker that the caller must replace, as Parse does.
bool ColorTags::ParseColorTag(std::string_view t, Color& color, std::size_t& length) {
    if (t.size() >= 8 && t[0] == '[' && t[7] == ']') {
        int r, g, b;
        if (ParseHex(t.substr(1, 2), r) && ParseHex(t.substr(3, 2), g) && ParseHex(t.substr(5, 2), b)) {
            color = Color::FromBytes(r, g, b);
            color.a = -1;  // keeps the current alpha
            length = 8;
            return true;
        }
    }
    if (t.size() >= 10 && t[0] == '[' && t[9] == ']') {
        int r, g, b, a;
        if (ParseHex(t.substr(1, 2), r) && ParseHex(t.substr(3, 2), g) && ParseHex(t.substr(5, 2), b) &&
            ParseHex(t.substr(7, 2), a)) {
            color = Color::FromBytes(r, g, b, a);
            length = 10;
            return true;
        }
    }
    return false;
}

std::vector<ColorTags::Char> ColorTags::Parse(std::string_view text, bool encoding) {
    std::vector<Char> out;
    out.reserve(text.size());  // a character at most a byte
    // The colours pushed so far, white at the bottom; its storage is kept between calls.
    thread_local std::vector<Color> stack;
    // Starts afresh, so a colour left open by the previous text does not leak into this one.
    stack.assign(1, Color::White());
    std::size_t i = 0;
    while (i < text.size()) {
        if (encoding && text[i] == '[') {
            std::string_view rest = text.substr(i);
            Color c;
            std::size_t len = 0;
            if (rest.substr(0, 3) == "[-]") {
                // White is never popped: stack.back() needs an entry, and a surplus "[-]" is
                // swallowed without effect.
                if (stack.size() > 1) stack.pop_back();
                i += 3;
                continue;
            }
            if (ParseColorTag(rest, c, len)) {
                // The marker is resolved before the push, so each stacked colour has a real alpha
                // to pass on: in "[FF000080][00FF00]x" the x is green with the red tag's alpha.
                if (c.a < 0) c.a = stack.back().a;
                stack.push_back(c);
                i += len;
                continue;
            }
            // Style tags push nothing, so a later "[-]" still undoes the last colour.
            if (std::size_t s = StyleTag(rest)) {
                i += s;
                continue;
            }
        }
        // DecodeOne moves i on by at least one byte, which is what ends the loop.
        out.push_back({DecodeOne(text, i), stack.back()});
    }
    return out;
}

// Broken bytes do not come back as they were: each broken sequence returns as an encoded U+FFFD.
std::string ColorTags::Strip(std::string_view text) {
    std::u32string s;
    for (const Char& c : Parse(text)) s.push_back(c.code);
    return EncodeUtf8(s);
}

std::string ColorTags::Encode(Color c, bool withAlpha) {
    auto byte = [](float v) {
        // Rounds to the nearest byte: 0.5 * 255 = 127.5 becomes 128, written "80". The clamp keeps
        // each channel at two digits, so the tag has the length ParseColorTag expects.
        int b = static_cast<int>(std::lround(v * 255));
        return b < 0 ? 0 : b > 255 ? 255 : b;
    };
    char buf[16];
    if (withAlpha)
        std::snprintf(buf, sizeof buf, "[%02X%02X%02X%02X]", byte(c.r), byte(c.g), byte(c.b), byte(c.a));
    else
        std::snprintf(buf, sizeof buf, "[%02X%02X%02X]", byte(c.r), byte(c.g), byte(c.b));
    return buf;
}

char32_t ColorTags::DecodeOne(std::string_view s, std::size_t& i) {
    auto byte = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
    // The bounds test comes first, so a sequence cut off by the end of the text is not read past
    // it.
    auto continuation = [&](std::size_t k) { return k < s.size() && (byte(k) >> 6) == 2; };
    const unsigned char c = byte(i);
    char32_t cp = 0;
    std::size_t n = 0;
    char32_t lowest = 0;  // below this the sequence is an overlong form
    if (c < 0x80) { ++i; return c; }
    // The lead byte gives the length and the top bits; a byte that fits no pattern leaves n at 0
    // and ends as U+FFFD. E4 BD A0 starts with 4, then takes 3D and 20: 4, 0x13D, 0x4F60.
    if ((c >> 5) == 6) { cp = c & 0x1F; n = 2; lowest = 0x80; }
    else if ((c >> 4) == 14) { cp = c & 0x0F; n = 3; lowest = 0x800; }
    else if ((c >> 3) == 30) { cp = c & 0x07; n = 4; lowest = 0x10000; }
    std::size_t k = 1;
    for (; n > 0 && k < n && continuation(i + k); ++k) cp = (cp << 6) | (byte(i + k) & 0x3F);
    if (n > 0 && k == n && cp >= lowest && cp <= 0x10FFFF && (cp < 0xD800 || cp > 0xDFFF)) {
        i += n;
        return cp;
    }
    // A broken sequence (cut short, a stray continuation byte, an overlong form, a surrogate
    // or a value past U+10FFFF) is one U+FFFD, together with the continuation bytes after it.
    ++i;
    while (continuation(i)) ++i;
    return 0xFFFD;
}

std::u32string ColorTags::DecodeUtf8(std::string_view s) {
    std::u32string out;
    std::size_t i = 0;
    while (i < s.size()) out.push_back(DecodeOne(s, i));
    return out;
}

// Picks the shortest form for the value: U+00E9 is below 0x800 and becomes C3 A9.
std::string ColorTags::EncodeUtf8(char32_t cp) {
    std::string out;
    if (cp < 0x80) out += static_cast<char>(cp);
    else if (cp < 0x800) { out += static_cast<char>(0xC0 | (cp >> 6)); out += static_cast<char>(0x80 | (cp & 0x3F)); }
    else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
    return out;
}

std::string ColorTags::EncodeUtf8(std::u32string_view s) {
    std::string out;
    for (char32_t c : s) out += EncodeUtf8(c);
    return out;
}

}  // namespace qm
