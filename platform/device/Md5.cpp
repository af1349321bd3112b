/*
 * Computes MD5 through GLib, with the static calls running a temporary Md5 through the same Feed
 * and Close helpers as the piecewise object, so both ways give equal digests for equal bytes.
 */
#include "platform/device/Md5.h"

#include <glib.h>

namespace qm {

namespace {

std::string HexOf(const std::array<std::uint8_t, 16>& digest) {
    static const char* const kDigits = "0123456789abcdef";
    std::string hex;
    hex.reserve(32);
    for (std::uint8_t b : digest) {
        // The high half goes first: 0x3f becomes "3f".
        hex.push_back(kDigits[b >> 4]);
        hex.push_back(kDigits[b & 15]);
    }
    return hex;
}

void Feed(GChecksum* checksum, std::string_view bytes) {
    g_checksum_update(checksum, reinterpret_cast<const guchar*>(bytes.data()), static_cast<gssize>(bytes.size()));
}

std::array<std::uint8_t, 16> Close(GChecksum* checksum) {
    std::array<std::uint8_t, 16> out{};
    gsize len = out.size();
    // GLib takes len as the buffer's room and returns the bytes written in it. Reading the digest
    // closes the checksum to further updates.
    g_checksum_get_digest(checksum, out.data(), &len);
    return out;
}

}  // namespace

std::array<std::uint8_t, 16> Md5::Digest(std::string_view bytes) {
    Md5 md5;
    Feed(md5.checksum_, bytes);
    return Close(md5.checksum_);
}

std::string Md5::Hex(std::string_view bytes) { return HexOf(Digest(bytes)); }

Md5::Md5() : checksum_(g_checksum_new(G_CHECKSUM_MD5)) {}

Md5::~Md5() { g_checksum_free(checksum_); }

void Md5::Update(std::string_view bytes) { Feed(checksum_, bytes); }

std::string Md5::HexDigest() { return HexOf(Close(checksum_)); }

}  // namespace qm
