#pragma once
#include <cairo.h>
#include <librsvg/rsvg.h>

#include <string>

#include "platform/core/LibraryFunctions.h"

namespace qm {

// The functions of the vector picture library (librsvg, with the cairo, GObject and GLib
// functions the pictures are drawn with, which it brings along), opened the first time a
// picture is parsed rather than at process start: its two dozen libraries are then mapped only
// by a run that rasterises (most runs read their pictures back from the picture cache). The
// headers give the types and the functions' signatures only; every call goes through the
// pointers here. Opened and told as LibraryFunctions says.
class VectorLibrary : public LibraryFunctions<VectorLibrary> {
public:
    static constexpr const char* kSoname = "librsvg-2.so.2";
    // The library of `soname`, opened now (each one made opens it again).
    explicit VectorLibrary(const std::string& soname);

    decltype(&rsvg_handle_new_from_data) handleNewFromData = nullptr;
    decltype(&rsvg_handle_get_intrinsic_size_in_pixels) intrinsicSizeInPixels = nullptr;
    decltype(&rsvg_handle_get_intrinsic_dimensions) intrinsicDimensions = nullptr;
    decltype(&rsvg_handle_render_document) renderDocument = nullptr;
    decltype(&g_object_unref) objectUnref = nullptr;
    decltype(&g_error_free) errorFree = nullptr;
    decltype(&cairo_format_stride_for_width) formatStrideForWidth = nullptr;
    decltype(&cairo_image_surface_create_for_data) imageSurfaceCreateForData = nullptr;
    decltype(&cairo_surface_status) surfaceStatus = nullptr;
    decltype(&cairo_surface_flush) surfaceFlush = nullptr;
    decltype(&cairo_surface_destroy) surfaceDestroy = nullptr;
    decltype(&cairo_create) create = nullptr;
    decltype(&cairo_destroy) destroy = nullptr;
};

}  // namespace qm
