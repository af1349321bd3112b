#include "platform/render/ImageLibrary.h"

namespace qm {

ImageLibrary::ImageLibrary(const std::string& soname) : LibraryFunctions(soname) {
    // Failure names the first function missing, if any.
    library_.Find(load, "IMG_Load");
    library_.Find(loadTexture, "IMG_LoadTexture");
    library_.Find(loadTypedRW, "IMG_LoadTyped_RW");
    library_.Find(isPNG, "IMG_isPNG");
    library_.Find(isJPG, "IMG_isJPG");
    library_.Find(savePNG, "IMG_SavePNG");
}

}  // namespace qm
