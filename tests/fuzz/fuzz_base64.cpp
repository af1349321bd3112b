// The two Base64 codecs: the device's standard one and the framework's codec with its own
// (replaceable) code table and pad.
//
// Input: the whole input is a payload and a text to decode. Read again as
// "TABLE \n PAD \n PAYLOAD", it also sets up a framework codec with its own table and pad.
// Promised: every codec gives back the bytes it coded, the two standard encoders agree,
// and no text makes a decoder crash.
#include <cstddef>
#include <cstdint>
#include <string>

#include "framework/net/OrsinaSDK_Base64.h"
#include "platform/device/Base64.h"
#include "tests/fuzz/fuzz_support.h"

using namespace qm;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Bytes in(data, size);
    const std::string_view all = in.rest;

    // Coding and decoding again gives the bytes back.
    const std::string standard = Base64::Encode(all);
    const auto back = Base64::Decode(standard);
    FUZZ_CHECK(back && *back == all);
    FUZZ_CHECK(OrsinaSDK_Base64::Base64Encrypt(all) == standard);
    const auto backStandard = OrsinaSDK_Base64::Base64Decrypt(standard);
    FUZZ_CHECK(backStandard && *backStandard == all);
    const auto backOwn = OrsinaSDK_Base64::Decrypt(OrsinaSDK_Base64::Encrypt(all));
    FUZZ_CHECK(backOwn && *backOwn == all);

    // Any text at all: decoders answer without crashing.
    std::string error;
    (void)Base64::Decode(all);
    (void)OrsinaSDK_Base64::Decrypt(all, &error);
    (void)OrsinaSDK_Base64::Base64Decrypt(all, &error);

    // A codec with a table and pad of the input's choosing.
    const std::string_view table = in.Until('\n');
    const std::string_view pad = in.Until('\n');
    const std::string_view payload = in.rest;
    OrsinaSDK_Base64 own;
    (void)OrsinaSDK_Base64::ValidateRepeat(table);
    // Either order may be the one that passes the table / pad checks.
    own.SetPad(pad, &error);
    own.SetCodeTable(table, &error);
    own.SetPad(pad, &error);
    const auto ownBack = own.Decode(own.Encode(payload), &error);
    FUZZ_CHECK(ownBack && *ownBack == payload);
    (void)own.Decode(payload, &error);
    return 0;
}
