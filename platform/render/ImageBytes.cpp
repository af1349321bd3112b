/*
 * Turns PNG or JPEG bytes into a RenderBitmap, with the cheap checks first: byte count, file type,
 * the size the header declares, and only then the decoder. Every refusal goes through one lambda
 * that logs the reason and returns null. The SDL stream reads the caller's bytes in place, so they
 * must stay alive until Decode returns.
 */
#include "platform/render/ImageBytes.h"

#include <SDL2/SDL.h>

#include <cstring>

#include "platform/core/Log.h"
#include "platform/render/ImageLibrary.h"

namespace qm {
namespace {

// Goes through unsigned char so that 0xFF reads as 255 and not as a negative number that would
// spoil the shifts.
unsigned Byte(std::string_view b, std::size_t i) { return static_cast<unsigned char>(b[i]); }

// The size a PNG or JPEG header declares, read before anything is decoded so that a small
// file cannot make the decoder allocate a huge picture. False when no size is found.
bool DeclaredSize(std::string_view b, bool png, long& w, long& h) {
    if (png) {
        // Width and height are big-endian at offsets 16 and 20, so 24 bytes are needed: 00 00 01
        // 00 gives 256.
        if (b.size() < 24) return false;
        w = static_cast<long>((Byte(b, 16) << 24) | (Byte(b, 17) << 16) | (Byte(b, 18) << 8) | Byte(b, 19));
        h = static_cast<long>((Byte(b, 20) << 24) | (Byte(b, 21) << 16) | (Byte(b, 22) << 8) | Byte(b, 23));
        return true;
    }
    std::size_t i = 2;  // after the start-of-image marker
    while (i + 4 <= b.size()) {
        if (Byte(b, i) != 0xFF) return false;
        const unsigned marker = Byte(b, i + 1);
        // Fill bytes: a marker may follow several 0xFF, so step by one until the last of them
        // pairs with the marker code.
        if (marker == 0xFF) {
            ++i;
            continue;
        }
        const std::size_t len = (Byte(b, i + 2) << 8) | Byte(b, i + 3);
        // C4, C8 and CC lie in the range but are not frame headers and carry no picture size.
        const bool frame = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (frame) {
            // Marker, length and precision take five bytes; then height comes before width, ending
            // at i + 8.
            if (i + 9 > b.size()) return false;
            h = static_cast<long>((Byte(b, i + 5) << 8) | Byte(b, i + 6));
            w = static_cast<long>((Byte(b, i + 7) << 8) | Byte(b, i + 8));
            return true;
        }
        // The length counts its own two bytes. With i = 2 and len = 16 the next marker is at 20.
        if (len < 2) return false;
        i += 2 + len;
    }
    return false;
}

}  // namespace

std::shared_ptr<RenderBitmap> ImageBytes::Decode(std::string_view bytes, const std::string& what) {
    auto refuse = [&](const std::string& why) {
        Log::Warning("IMAGE REFUSED (" + Log::Printable(what, 120) + "): " + why);
        return std::shared_ptr<RenderBitmap>();
    };
    if (bytes.empty()) return refuse("no data");
    if (bytes.size() > kMaxBytes) return refuse(std::to_string(bytes.size()) + " bytes, more than allowed");
    const ImageLibrary& images = ImageLibrary::Get();
    if (!images.Usable()) return refuse(images.Failure());
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!rw) return refuse("not readable");
    const bool png = images.isPNG(rw) != 0;
    const bool jpg = !png && images.isJPG(rw) != 0;
    if (!png && !jpg) {
        // Until the loader takes the stream over, each early return has to close it.
        SDL_RWclose(rw);
        return refuse("neither PNG nor JPEG");
    }
    long declaredW = 0, declaredH = 0;
    if (!DeclaredSize(bytes, png, declaredW, declaredH)) {
        SDL_RWclose(rw);
        return refuse("no picture size in its header");
    }
    if (declaredW <= 0 || declaredH <= 0 || declaredW > kMaxSide || declaredH > kMaxSide) {
        SDL_RWclose(rw);
        return refuse(std::to_string(declaredW) + "x" + std::to_string(declaredH) + " pixels, larger than allowed");
    }
    // The 1 makes the loader close rw, even when decoding fails, so nothing below closes it.
    SDL_Surface* decoded = images.loadTypedRW(rw, 1, png ? "PNG" : "JPG");
    if (!decoded) return refuse(std::string("does not decode: ") + SDL_GetError());
    if (decoded->w <= 0 || decoded->h <= 0 || decoded->w > kMaxSide || decoded->h > kMaxSide) {
        const std::string size = std::to_string(decoded->w) + "x" + std::to_string(decoded->h);
        SDL_FreeSurface(decoded);
        return refuse(size + " pixels, larger than allowed");
    }
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(decoded, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(decoded);
    if (!argb) return refuse(std::string("not convertible: ") + SDL_GetError());
    std::shared_ptr<RenderBitmap> pic = RenderBitmap::Make(argb->w, argb->h);
    SDL_LockSurface(argb);
    // Copied row by row because a surface's pitch may exceed width * 4, while the bitmap's rows
    // are packed.
    for (int y = 0; y < argb->h; ++y)
        std::memcpy(pic->pixels.data() + static_cast<std::size_t>(y) * argb->w,
                    static_cast<const char*>(argb->pixels) + static_cast<std::size_t>(y) * argb->pitch,
                    static_cast<std::size_t>(argb->w) * 4);
    SDL_UnlockSurface(argb);
    SDL_FreeSurface(argb);
    pic->FindRows();
    return pic;
}

}  // namespace qm
