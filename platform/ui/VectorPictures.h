#pragma once
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

#include "platform/render/RenderList.h"

namespace qm {

// The pictures of atlas sprites that are vector files (`<sprite>.svg`), read through librsvg
// and rasterised at the size in screen pixels they are shown at, so they are crisp on any
// screen. Each file is parsed once; each size it is drawn at is rasterised once and kept
// between frames, so a still screen never rasterises again: while the pictures kept stay under
// kMaxKeptBytes, all of them; past it, those drawn longest ago are forgotten first, never one
// drawn in the last two frames (a screen showing more keeps what it shows), and one forgotten
// is rasterised again when it is shown again. A file that does not read (missing, not SVG,
// broken) is logged once ("PICTURE NOT READ: path: why") and answers null from then on: the
// sprite then draws as placeholder art.
// Pictures are drawn by a few worker threads of their own: a frame asks for the pictures it
// shows while its list is built (`Request`), the workers draw them meanwhile, and the list is
// drawable once `Settle` has waited for those it shows; a picture hidden under an opaque one
// above it is not waited for (it is drawn on while the frames go on). The pixels are those of
// drawing every picture on the spot. Called from the main thread only.
class VectorPictures {
public:
    // Whether a file name is a vector picture (ends in ".svg", any letter case).
    static bool IsVector(std::string_view path);
    // The picture of the file at width x height pixels (each at least 1, the picture stretched
    // as its file says: a file with preserveAspectRatio="none" fills the box, others keep their
    // shape centred in it); null when the file does not read.
    // `top` and `bottom` multiply the picture's rows from its top row to its bottom one (a
    // sprite's vertical gradient, kept in the picture so that it is drawn in one colour).
    static std::shared_ptr<const RenderBitmap> Get(const std::string& path, int width, int height, Color top = Color::White(),
                                                   Color bottom = Color::White());
    // The same picture, maybe still being drawn: its pixels are read only once a list that
    // holds it has been through Settle (or Get has answered it). Null when the file is known
    // not to read.
    static std::shared_ptr<const RenderBitmap> Request(const std::string& path, int width, int height,
                                                       Color top = Color::White(), Color bottom = Color::White());
    // Makes a built list drawable: waits for each picture it shows that is still being drawn
    // (drawing it on this thread when no worker has taken it yet) and leaves out the batches of
    // those hidden under opaque pictures above them, which leaves the same pixels. False when
    // one of its pictures turned out not to read (logged once): the list must be built again,
    // and the sprite then draws as placeholder art.
    static bool Settle(RenderList& list);
    // The pixels kept (four bytes a pixel) past which the pictures drawn longest ago are
    // forgotten: what a battle screen shows with its popups and animation frames, not the
    // tween steps and the screens left behind.
    static constexpr std::size_t kMaxKeptBytes = 24u << 20;
    // The file's own size in pixels (its width and height, else its viewBox); false when it
    // does not read or names no size. A file whose opening tag states its width and height in
    // pixels answers from that tag without being parsed (an atlas asks this of every picture
    // it holds, and most are never drawn); a broken one is then found when it is first drawn.
    static bool NaturalSize(const std::string& path, int& width, int& height);
    // How many pictures were rasterised since the last Reset (each file at each size once
    // while it is kept), once every picture asked for is drawn.
    static std::size_t Rasterised();
    // Keeps each picture rasterised from now on in `folder` (made when missing), and reads it
    // back from there instead of rasterising it again in a later run: the same pixels, keyed by
    // the file's bytes, the size and the shades, so an edited file is drawn anew. Empty: none.
    // Only pictures that took at least `fromMilliseconds` to rasterise are kept (the others
    // cost less to draw again than their disk space is worth), and none once the folder holds
    // kMaxCacheBytes. The files are written by a thread of their own while the drawing goes on
    // (a picture is in the folder by the end of the run at the latest). A folder that cannot be
    // written is logged once and the pictures are rasterised as before.
    static void SetCacheFolder(std::string folder, double fromMilliseconds = 1.0);
    static constexpr std::size_t kMaxCacheBytes = 64u << 20;
    // How many pictures were read back from the cache folder since the last Reset (as above).
    static std::size_t ReadFromCache();
    // Forgets every parsed file, kept picture, logged failure and the cache folder (once every
    // picture asked for is drawn, and every one to keep is written).
    static void Reset();
};

}  // namespace qm
