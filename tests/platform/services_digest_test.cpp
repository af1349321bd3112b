/*
 * Checks the MD5 and Base64 helpers against fixed vectors and at the edges where such code tends
 * to slip. MD5 is tried both as a one-shot call and fed in pieces, which must agree. Base64 is run
 * in both directions, and malformed text must give an empty optional instead of a partial result.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/device/Base64.h"
#include "platform/device/Md5.h"

using namespace qm;

namespace {

TEST(Md5, PublishedTestSuite) {
    struct Case {
        const char* input;
        const char* hex;
    };
    const Case cases[] = {
        {"", "d41d8cd98f00b204e9800998ecf8427e"},
        {"a", "0cc175b9c0f1b6a831c399e269772661"},
        {"abc", "900150983cd24fb0d6963f7d28e17f72"},
        {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
        {"abcdefghijklmnopqrstuvwxyz", "c3fcd3d76192e4007dfb496cca67e13b"},
        {"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789", "d174ab98d277d9f5a5611c2c9f419d9f"},
        {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
         "57edf4a22be3c955ac49da2e2107b67a"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.input);
        EXPECT_EQ(Md5::Hex(c.input), c.hex);
    }
    // Bytes, not C strings: an embedded zero counts.
    EXPECT_NE(Md5::Hex(std::string_view("a\0b", 3)), Md5::Hex("a"));
    // Digest gives raw bytes, and the first one matches the "90" that starts the hex form of
    // "abc". The comparison needs unsigned bytes: as a signed char the same bits would be -112.
    EXPECT_EQ(Md5::Digest("abc")[0], 0x90);
}

// A digest fed piece by piece is the digest of the whole, whatever the pieces' sizes (here
// across the algorithm's 64-byte blocks): the published million "a".
TEST(Md5, PiecesGiveTheDigestOfTheWhole) {
    const std::string million(1000000, 'a');
    const char* const kMillion = "7707d6ae4e027c70eea2a935c2296f21";
    EXPECT_EQ(Md5::Hex(million), kMillion);
    // 64 fills a block exactly, 1000 is 15 blocks and 40 bytes, and 65537 is 1024 blocks and one
    // byte, so input left over between updates is covered as well.
    for (std::size_t piece : {std::size_t{1}, std::size_t{7}, std::size_t{64}, std::size_t{1000}, std::size_t{65537}}) {
        SCOPED_TRACE(piece);
        Md5 md5;
        // substr shortens the last piece where the size does not divide the input: with 7, the
        // loop ends on a single byte at 999999.
        for (std::size_t at = 0; at < million.size(); at += piece)
            md5.Update(std::string_view(million).substr(at, piece));
        EXPECT_EQ(md5.HexDigest(), kMillion);
    }
    // With no update at all the digest is that of the empty string, the first entry of the suite
    // above.
    Md5 nothing;
    EXPECT_EQ(nothing.HexDigest(), "d41d8cd98f00b204e9800998ecf8427e");
}

TEST(Base64, PublishedVectorsBothWays) {
    struct Case {
        const char* bytes;
        const char* text;
    };
    for (const Case& c : {Case{"", ""}, Case{"f", "Zg=="}, Case{"fo", "Zm8="}, Case{"foo", "Zm9v"},
                          Case{"foob", "Zm9vYg=="}, Case{"fooba", "Zm9vYmE="}, Case{"foobar", "Zm9vYmFy"}}) {
        SCOPED_TRACE(c.bytes);
        EXPECT_EQ(Base64::Encode(c.bytes), c.text);
        // Empty text decodes to an empty string that is present, which differs from the empty
        // optional given for malformed text.
        EXPECT_EQ(Base64::Decode(c.text), std::optional<std::string>(c.bytes));
    }
    std::string all;
    // Covers each byte value, zero included. 256 bytes are 85 groups of three and one byte over,
    // so the text also ends in "==".
    for (int i = 0; i < 256; ++i) all += static_cast<char>(i);
    const std::string text = Base64::Encode(all);
    // '+' and '/' stand for the values 62 and 63 in the standard alphabet; the URL variant would
    // use '-' and '_'.
    EXPECT_NE(text.find('+'), std::string::npos);
    EXPECT_NE(text.find('/'), std::string::npos);
    EXPECT_EQ(Base64::Decode(text), all);
    EXPECT_EQ(Base64::Encode("\xE4\xBD\xA0\xE5\xA5\xBD"), "5L2g5aW9");
}

TEST(Base64, MalformedTextDecodesToNothing) {
    // Covers lengths that are no multiple of four, padding too early or followed by more text, the
    // URL alphabet, and bytes outside ASCII.
    for (const char* bad : {"Zg", "Zg=", "Z===", "=Zg=", "Zg==Zg==", "Zm9v!A==", "Zm-v", "Zm_v", "Zg=a", "\xC3\xA9\xC3\xA9"}) {
        SCOPED_TRACE(bad);
        EXPECT_FALSE(Base64::Decode(bad));
    }
    // Line breaks are the exception: they are skipped, which leaves the eight characters of
    // "Zm9vYmFy".
    EXPECT_EQ(Base64::Decode("Zm9v\r\nYmFy"), std::optional<std::string>("foobar"));
}

}  // namespace
