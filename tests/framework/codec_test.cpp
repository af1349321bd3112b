/*
 * Checks the Base64 codec and the MD5 helpers against published vectors and by round trips. The
 * codec works with a pair, a 64-character table and a pad: the static Encrypt and Decrypt use the
 * framework's own pair from the settings, and the Base64Encrypt and Base64Decrypt functions use
 * the ordinary one. A codec object can change its table or pad, and each change is checked against
 * the other half it holds at that moment. The MD5 part expects the same digest for the same
 * content whether it comes as text, bytes or a file.
 */
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <unistd.h>
#include <vector>

#include "framework/net/MD5Util.h"
#include "framework/net/OrsinaSDK_Base64.h"
#include "framework/net/OrsinaSDK_MD5.h"
#include "framework/core/Utility.h"
#include "platform/core/Log.h"
#include "tests/framework/framework_test_support.h"

namespace qm::test {
namespace {

// Shared by both halves of the tests: coded is Base64 text in one and a hexadecimal digest in the
// other. The plain text ends at its first zero byte.
struct Vector {
    const char* plain;
    const char* coded;
};

// The published test vectors.
const Vector kStandard[] = {
    {"", ""},           {"f", "Zg=="},         {"fo", "Zm8="},         {"foo", "Zm9v"},
    {"foob", "Zm9vYg=="}, {"fooba", "Zm9vYmE="}, {"foobar", "Zm9vYmFy"}, {"abc", "YWJj"},
};

TEST(Base64Test, WithThePublishedTableItIsOrdinaryBase64BothWays) {
    OrsinaSDK_Base64 standard = OrsinaSDK_Base64::GetStandardBase64();
    // The vectors run from 0 to 6 bytes and so cover each remainder of a division by 3. Empty
    // input must decode to a present, empty string, which differs from the empty optional of a
    // failure.
    for (const auto& v : kStandard) {
        SCOPED_TRACE(v.plain);
        EXPECT_EQ(standard.Encode(v.plain), v.coded);
        EXPECT_EQ(OrsinaSDK_Base64::Base64Encrypt(v.plain), v.coded);
        EXPECT_EQ(standard.Decode(v.coded), std::optional<std::string>(v.plain));
        EXPECT_EQ(OrsinaSDK_Base64::Base64Decrypt(v.coded), std::optional<std::string>(v.plain));
        EXPECT_EQ(Utility::Ecryption::Base64Decrypt(v.coded), std::optional<std::string>(v.plain));
    }
}

TEST(Base64Test, TheFrameworkPairRoundTripsArchiveTextAndDiffersFromOrdinaryBase64) {
    const std::string archive = R"({"all_keys_online_data":"{\"music\":\"int\"}","Language":"中文","n":"0"})";
    // The last text is not valid UTF-8, so the codec has to work on raw bytes and not on
    // characters.
    for (std::string text : {archive, std::string("a"), std::string("ab"), std::string("abc"), std::string("\x01\xff", 2)}) {
        std::string coded = OrsinaSDK_Base64::Encrypt(text);
        EXPECT_EQ(OrsinaSDK_Base64::Decrypt(coded), std::optional<std::string>(text));
    }
    EXPECT_NE(OrsinaSDK_Base64::Encrypt(archive), OrsinaSDK_Base64::Base64Encrypt(archive));
    // One and two leftover bytes end in two and one pad characters.
    EXPECT_EQ(OrsinaSDK_Base64::Encrypt("a").substr(2), "~~");
    // "ab" is 16 bits, split 6 + 6 + 4, so three data characters come before the single pad.
    EXPECT_EQ(OrsinaSDK_Base64::Encrypt("ab").substr(3), "~");
    EXPECT_EQ(OrsinaSDK_Base64::Encrypt(""), "");
    EXPECT_EQ(OrsinaSDK_Base64::Decrypt(""), std::optional<std::string>(""));
}

// The archive's codec pair is a setting; it must stay the framework's own pair, or archives
// already on the server no longer decode.
TEST(Base64Test, TheArchiveIsCodedWithTheSettingsPairWhichIsTheFrameworksOwn) {
    // Restores the default settings, so that values left by another test cannot decide the result.
    FrameworkSettings::Reset();
    EXPECT_EQ(FrameworkSettings::GetString("archive", "codeTable"), OrsinaSDK_Base64::kDefaultCodeTable);
    EXPECT_EQ(FrameworkSettings::GetString("archive", "pad"), OrsinaSDK_Base64::kDefaultPad);
    const std::string text = R"({"Quillmoor_userSelfprofile":"{\"xplevel\":\"3\"}","名":"值"})";
    // Encrypt takes its pair from the settings and a default-constructed codec takes the built-in
    // one. Equal output, and decoding one's text with the other, ties the two together.
    EXPECT_EQ(OrsinaSDK_Base64::Encrypt(text), OrsinaSDK_Base64().Encode(text));
    EXPECT_EQ(OrsinaSDK_Base64::Decrypt(OrsinaSDK_Base64().Encode(text)), text);
}

TEST(Base64Test, DecodeIgnoresTrailingCharactersBeyondAMultipleOfFour) {
    OrsinaSDK_Base64 standard = OrsinaSDK_Base64::GetStandardBase64();
    // Ten characters hold two whole groups, so "Zg" is dropped and "foobar" remains. An incomplete
    // group is no error here, unlike in Base64Decrypt, which refuses "Zm9" in the next test.
    EXPECT_EQ(standard.Decode("Zm9vYmFyZg"), std::optional<std::string>("foobar"));
    EXPECT_EQ(standard.Decode("YWJjZ"), std::optional<std::string>("abc"));
}

TEST(Base64Test, ForeignCharactersAndMalformedOrdinaryBase64GiveNoResult) {
    LogCapture log;
    std::string error;
    // Eight characters make two whole groups, so nothing is trimmed and the "!" has to be met and
    // named in the error.
    EXPECT_FALSE(OrsinaSDK_Base64::Decrypt("Zm9v!abc", &error).has_value());
    EXPECT_NE(error.find("!"), std::string::npos);
    // In order: an incomplete group, a pad inside a group, a group of pads only, a space in the
    // text and a line break at its end.
    for (const char* bad : {"Zm9", "Zm=v", "Zm9v====", "Z m9v", "Zm9v\n"}) {
        SCOPED_TRACE(bad);
        EXPECT_FALSE(OrsinaSDK_Base64::Base64Decrypt(bad).has_value());
    }
}

TEST(Base64Test, TableAndPadChangesAreCheckedAndAFailedChangeKeepsThePreviousPair) {
    LogCapture log;
    struct Case {
        const char* name;
        bool table;  // else pad
        std::string value;
        std::string expectedError;
    };
    const std::string standard = OrsinaSDK_Base64::kStandardCodeTable;
    // Each value breaks a single rule against the default pair. The second, for example, has the
    // full 64 characters, but its last repeats the "A" that opens the table.
    const std::vector<Case> cases = {
        {"63-character table", true, standard.substr(0, 63), "密码表长度必须至少为64"},
        {"repeated character", true, standard.substr(0, 63) + "A", "密码表中含有重复字符：A"},
        {"table holding the pad", true, standard.substr(0, 63) + "~", "密码表中包含了补码字符：~"},
        {"two-character pad", false, "==", "密码表的补码长度必须为1"},
        {"empty pad", false, "", "密码表的补码长度必须为1"},
        {"pad from the table", false, "x", "密码表中包含了补码字符：x"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        OrsinaSDK_Base64 codec;
        std::string error;
        bool ok = c.table ? codec.SetCodeTable(c.value, &error) : codec.SetPad(c.value, &error);
        EXPECT_FALSE(ok);
        EXPECT_EQ(error, c.expectedError);
        EXPECT_EQ(codec.CodeTable(), OrsinaSDK_Base64::kDefaultCodeTable);
        EXPECT_EQ(codec.Pad(), OrsinaSDK_Base64::kDefaultPad);
        // Encoding as before shows that the refused value did not reach the working state either,
        // which the two getters alone would not prove.
        EXPECT_EQ(codec.Encode("ab"), OrsinaSDK_Base64::Encrypt("ab"));
    }

    // A valid change takes effect; a table of more than 64 characters uses the first 64.
    OrsinaSDK_Base64 codec;
    // The halves change one at a time, so the pair in between must be valid as well: "=" beside
    // the default table, then the ordinary table beside "=".
    ASSERT_TRUE(codec.SetPad("="));
    ASSERT_TRUE(codec.SetCodeTable(standard + "-"));
    EXPECT_EQ(codec.Encode("foob"), "Zm9vYg==");
}

TEST(Base64Test, ThePadIsComparedWithTheTableByCodePoint) {
    LogCapture log;
    // Leaves the 64th place free, which each case fills with the character under test.
    const std::string first63 = std::string(OrsinaSDK_Base64::kStandardCodeTable).substr(0, 63);
    // "\xC1\xBE" and "\xC1\xBD" are two-byte (overlong) forms of "~" and "}": the same code
    // points as the one-byte characters, though no byte matches.
    struct Case {
        const char* name;
        std::string table;  // set first, with the default pad "~"
        std::string pad;    // then set, when not empty
        // padOk is looked at only when a pad is given.
        bool tableOk, padOk;
    };
    // A two-byte form is worth (first & 0x1F) * 64 + (second & 0x3F): C1 BE gives 64 + 62 = 126,
    // which is "~", and C3 A9 gives 192 + 41 = 233.
    const std::vector<Case> cases = {
        {"table holding the pad in another form", first63 + "\xC1\xBE", "", false, false},
        {"pad in another form than in the table", first63 + "\xC1\xBD", "}", true, false},
        {"two-byte table character, one-byte pad", first63 + "\xC3\xA9", "!", true, true},
        {"two-byte pad in the table", first63 + "\xC3\xA9", "\xC3\xA9", true, false},
        {"two-byte pad outside the table", first63 + "!", "\xC3\xA9", true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        OrsinaSDK_Base64 codec;
        std::string error;
        // The table is checked against the default pad "~", and the case's own pad is then checked
        // against whichever table was accepted.
        EXPECT_EQ(codec.SetCodeTable(c.table, &error), c.tableOk) << error;
        if (!c.tableOk) {
            EXPECT_EQ(error, "密码表中包含了补码字符：~");
            EXPECT_EQ(codec.CodeTable(), OrsinaSDK_Base64::kDefaultCodeTable);
        }
        if (!c.pad.empty()) {
            EXPECT_EQ(codec.SetPad(c.pad, &error), c.padOk) << error;
            EXPECT_EQ(codec.Pad(), c.padOk ? c.pad : std::string(OrsinaSDK_Base64::kDefaultPad));
        }
        // Whatever was accepted still round-trips: the pad never doubles as a table character.
        for (const char* text : {"a", "ab", "abc", "\xFF\xFE\xFD?"}) {
            // One and two bytes need pads, three need none. The byte FF begins with six set bits,
            // index 63, so the last text uses the very table character that the case supplied.
            SCOPED_TRACE(text);
            EXPECT_EQ(codec.Decode(codec.Encode(text)), std::optional<std::string>(text));
        }
    }
    // True means the pad is usable: a single character that the table lacks. C0 AF is worth 47,
    // the "/" that ends the table, and "==" fails for its length alone.
    EXPECT_FALSE(OrsinaSDK_Base64::ValidateEqualPad(OrsinaSDK_Base64::kStandardCodeTable, "\xC0\xAF"));  // "/"
    EXPECT_TRUE(OrsinaSDK_Base64::ValidateEqualPad(OrsinaSDK_Base64::kStandardCodeTable, "~"));
    EXPECT_FALSE(OrsinaSDK_Base64::ValidateEqualPad(OrsinaSDK_Base64::kStandardCodeTable, "=="));
}

TEST(Md5Test, DigestsOfTextsBytesAndFiles) {
    // RFC 1321 test suite.
    const Vector digests[] = {
        {"", "d41d8cd98f00b204e9800998ecf8427e"},
        {"a", "0cc175b9c0f1b6a831c399e269772661"},
        {"abc", "900150983cd24fb0d6963f7d28e17f72"},
        {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
        {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
         "57edf4a22be3c955ac49da2e2107b67a"},
    };
    for (const auto& d : digests) {
        SCOPED_TRACE(d.plain);
        EXPECT_EQ(OrsinaSDK_MD5::MD5Php(d.plain), d.coded);
        EXPECT_EQ(MD5Util::MD5HashString(d.plain), d.coded);
        std::string s(d.plain);
        std::vector<std::uint8_t> bytes(s.begin(), s.end());
        EXPECT_EQ(MD5Util::MD5HashBytes(bytes), d.coded);
    }
    // No array at all gives an empty string, whereas an empty array gives the digest of empty
    // input, d41d8cd9 and so on.
    EXPECT_EQ(MD5Util::MD5HashBytes(nullptr), "");

    // The process id keeps test processes running at the same time out of each other's files.
    auto dir = std::filesystem::temp_directory_path() / ("qm_md5_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    auto file = dir / "manifest.bin";
    // The temporary stream closes at the end of the statement, so the bytes are in the file before
    // it is hashed.
    std::ofstream(file, std::ios::binary) << "message digest";
    EXPECT_EQ(MD5Util::MD5HashFile(file.string()), "f96b697d7cb7938d525a2f31aaf161d0");
    EXPECT_EQ(Utility::Ecryption::MD5HashFile(file.string()), "f96b697d7cb7938d525a2f31aaf161d0");
    // A file read in several pieces: the published million "a".
    std::ofstream(dir / "large.bin", std::ios::binary) << std::string(1000000, 'a');
    EXPECT_EQ(MD5Util::MD5HashFile((dir / "large.bin").string()), "7707d6ae4e027c70eea2a935c2296f21");
    {
        LogCapture log;
        // A file that cannot be found gives an empty string and no log line, so the return value
        // is a caller's only sign of it.
        EXPECT_EQ(MD5Util::MD5HashFile((dir / "missing.bin").string()), "");
        EXPECT_TRUE(log.Lines().empty());
    }
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace qm::test
