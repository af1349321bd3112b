/*
 * Builds clips from a resource path, a file or a bare length. Load() resolves the path and passes
 * a found file to FromFile(), which reads the WAV header for the length; no samples are loaded
 * here. The factories return a clip even when the file is absent or is not a WAV file.
 */
#include "platform/device/AudioClip.h"

#include <cstdint>
#include <cstring>
#include <fstream>

#include "platform/core/Resources.h"

namespace qm {

namespace {
// Little-endian read: bytes 44 AC 00 00 give 0xAC44 = 44100. The unsigned casts stop bytes above
// 127 from turning negative, and the top byte is widened before its shift to stay clear of the
// sign bit.
std::uint32_t U32(const char* p) {
    return static_cast<std::uint8_t>(p[0]) | static_cast<std::uint8_t>(p[1]) << 8 |
           static_cast<std::uint8_t>(p[2]) << 16 | static_cast<std::uint32_t>(static_cast<std::uint8_t>(p[3])) << 24;
}

// Seconds of a RIFF/WAVE file from its byte rate and data size; 0 when not a WAV file.
double WavLength(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    char head[12];
    if (!in.read(head, 12) || std::memcmp(head, "RIFF", 4) != 0 || std::memcmp(head + 8, "WAVE", 4) != 0) return 0;
    std::uint32_t byteRate = 0;
    char chunk[8];
    // Walks at most 64 chunks, so a damaged file cannot keep the loop going for long.
    for (int guard = 0; guard < 64 && in.read(chunk, 8); ++guard) {
        const std::uint32_t size = U32(chunk + 4);
        if (std::memcmp(chunk, "fmt ", 4) == 0 && size >= 16) {
            char fmt[16];
            if (!in.read(fmt, 16)) return 0;
            byteRate = U32(fmt + 8);
            // Chunks are padded to an even size: an 18-byte "fmt " chunk leaves 2 bytes to skip, a
            // 17-byte one also 2.
            in.seekg(static_cast<std::streamoff>(size - 16 + (size & 1)), std::ios::cur);
        } else if (std::memcmp(chunk, "data", 4) == 0) {
            // 176400 data bytes at 88200 bytes per second give 2 seconds. A "data" chunk met
            // before "fmt " has no rate yet and gives 0.
            return byteRate ? static_cast<double>(size) / byteRate : 0;
        } else {
            in.seekg(static_cast<std::streamoff>(size + (size & 1)), std::ios::cur);
        }
    }
    return 0;
}

std::string LastPart(std::string_view path) {
    const auto slash = path.find_last_of('/');
    std::string name(slash == std::string_view::npos ? path : path.substr(slash + 1));
    const auto dot = name.find_last_of('.');
    // "Sounds/Click.wav" becomes "Click"; a leading dot is kept, so ".wav" does not become an
    // empty name.
    if (dot != std::string::npos && dot > 0) name.erase(dot);
    return name;
}
}  // namespace

AudioClip::AudioClip(std::string name, std::string filePath, double lengthSeconds)
    : name_(std::move(name)), filePath_(std::move(filePath)), length_(lengthSeconds) {}

std::shared_ptr<AudioClip> AudioClip::Load(std::string_view resourcePath) {
    auto file = Resources::FindFile(resourcePath);
    // The empty path is what makes IsMissing() true; the name is kept for the warning.
    if (!file) return std::make_shared<AudioClip>(LastPart(resourcePath), "", 0.0);
    return FromFile(LastPart(resourcePath), *file);
}

std::shared_ptr<AudioClip> AudioClip::FromFile(std::string name, std::string filePath) {
    const double length = WavLength(filePath);
    return std::make_shared<AudioClip>(std::move(name), std::move(filePath), length);
}

std::shared_ptr<AudioClip> AudioClip::Silent(std::string name, double lengthSeconds) {
    auto clip = std::make_shared<AudioClip>(std::move(name), "", lengthSeconds);
    clip->silent_ = true;
    return clip;
}

}  // namespace qm
