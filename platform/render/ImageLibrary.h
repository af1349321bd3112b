#pragma once
#include <SDL2/SDL_image.h>

#include <string>

#include "platform/core/LibraryFunctions.h"

namespace qm {

// The functions of the SDL image library (SDL2_image), opened the first time a picture file or
// a downloaded image is read, or a screenshot written, rather than at process start: the game's
// own art is vector pictures, so the image library and the decoders it needs (PNG, JPEG, TIFF,
// WebP and theirs) are mapped only by a run that uses one of those. It works with the SDL the
// game is linked with. The header gives the types and the functions' signatures only; every
// call goes through the pointers here; its errors are SDL's (SDL_GetError). Opened and told as
// LibraryFunctions says.
class ImageLibrary : public LibraryFunctions<ImageLibrary> {
public:
    static constexpr const char* kSoname = "libSDL2_image-2.0.so.0";
    // The library of `soname`, opened now (each one made opens it again).
    explicit ImageLibrary(const std::string& soname);

    decltype(&IMG_Load) load = nullptr;
    decltype(&IMG_LoadTexture) loadTexture = nullptr;
    decltype(&IMG_LoadTyped_RW) loadTypedRW = nullptr;
    decltype(&IMG_isPNG) isPNG = nullptr;
    decltype(&IMG_isJPG) isJPG = nullptr;
    decltype(&IMG_SavePNG) savePNG = nullptr;
};

}  // namespace qm
