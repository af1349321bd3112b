/*
 * Opens the named library through the base class and fills each function pointer from its exported
 * symbol. Parsing tests Usable() before the first call, and drawing relies on a handle that
 * parsing made.
 */
#include "platform/ui/VectorLibrary.h"

namespace qm {

VectorLibrary::VectorLibrary(const std::string& soname) : LibraryFunctions(soname) {
    // Failure names the first function missing, if any.
    library_.Find(handleNewFromData, "rsvg_handle_new_from_data");
    // Parsing asks for this size first and falls back on the dimensions below, taking the view
    // box's size.
    library_.Find(intrinsicSizeInPixels, "rsvg_handle_get_intrinsic_size_in_pixels");
    library_.Find(intrinsicDimensions, "rsvg_handle_get_intrinsic_dimensions");
    library_.Find(renderDocument, "rsvg_handle_render_document");
    library_.Find(objectUnref, "g_object_unref");
    library_.Find(errorFree, "g_error_free");
    // The cairo functions from here on let Rasterise draw straight into a bitmap's own pixels.
    library_.Find(formatStrideForWidth, "cairo_format_stride_for_width");
    library_.Find(imageSurfaceCreateForData, "cairo_image_surface_create_for_data");
    library_.Find(surfaceStatus, "cairo_surface_status");
    library_.Find(surfaceFlush, "cairo_surface_flush");
    library_.Find(surfaceDestroy, "cairo_surface_destroy");
    library_.Find(create, "cairo_create");
    library_.Find(destroy, "cairo_destroy");
}

}  // namespace qm
