#pragma once
#include <SDL2/SDL_image.h>

#include <string>

#include "platform/core/SharedLibrary.h"

namespace qm {

// The functions of the SDL image library (SDL2_image), opened the first time a picture file or
// a downloaded image is read, or a screenshot written, rather than at process start: the game's
// own art is vector pictures, so the image library and the decoders it needs (PNG, JPEG, TIFF,
// WebP and theirs) are mapped only by a run that uses one of those. It works with the SDL the
// game is linked with. The header gives the types and the functions' signatures only; every
// call goes through the pointers here. Get may be called from any thread: the library is opened
// once, by the first caller. When it is missing or lacks one of the functions, Usable is false
// and Failure says why in one line; none of the pointers is then to be called. Its errors are
// SDL's (SDL_GetError).
class ImageLibrary {
public:
    static constexpr const char* kSoname = "libSDL2_image-2.0.so.0";
    // The library of kSoname, opened on the first call.
    static const ImageLibrary& Get();
    // The library of `soname`, opened now (each one made opens it again).
    explicit ImageLibrary(const std::string& soname);

    bool Usable() const { return library_.Usable(); }
    const std::string& Failure() const { return library_.Failure(); }

    decltype(&IMG_Load) load = nullptr;
    decltype(&IMG_LoadTexture) loadTexture = nullptr;
    decltype(&IMG_LoadTyped_RW) loadTypedRW = nullptr;
    decltype(&IMG_isPNG) isPNG = nullptr;
    decltype(&IMG_isJPG) isJPG = nullptr;
    decltype(&IMG_SavePNG) savePNG = nullptr;

private:
    SharedLibrary library_;
};

}  // namespace qm
