#include "platform/render/ImageLibrary.h"

namespace qm {

const ImageLibrary& ImageLibrary::Get() {
    // Never destroyed, as a linked library is not: surfaces it decoded may outlive the statics.
    static const ImageLibrary* const library = new ImageLibrary(kSoname);
    return *library;
}

ImageLibrary::ImageLibrary(const std::string& soname) : library_(soname) {
    // Failure names the first function missing, if any.
    library_.Find(load, "IMG_Load");
    library_.Find(loadTexture, "IMG_LoadTexture");
    library_.Find(loadTypedRW, "IMG_LoadTyped_RW");
    library_.Find(isPNG, "IMG_isPNG");
    library_.Find(isJPG, "IMG_isJPG");
    library_.Find(savePNG, "IMG_SavePNG");
}

}  // namespace qm
