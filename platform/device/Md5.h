#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

typedef struct _GChecksum GChecksum;

namespace qm {

// MD5 digests of bytes (GLib's checksums, which the font stack already brings into the process),
// of a whole text at once or of bytes given piece by piece.
class Md5 {
public:
    static std::array<std::uint8_t, 16> Digest(std::string_view bytes);
    // 32 lower-case hex digits.
    static std::string Hex(std::string_view bytes);

    // A digest fed piece by piece: Update with each piece, in order, then HexDigest once.
    Md5();
    ~Md5();
    Md5(const Md5&) = delete;
    Md5& operator=(const Md5&) = delete;
    void Update(std::string_view bytes);
    // The digest of every piece given, as 32 lower-case hex digits; the digest is closed then.
    std::string HexDigest();

private:
    GChecksum* checksum_;
};

}  // namespace qm
