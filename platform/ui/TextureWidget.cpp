/*
 * Holds the picture of a widget from one of two sources, a file or a bitmap decoded from memory,
 * together with its natural size. Fill prefers the bitmap, then the file, then a placeholder,
 * which is why setting a path or file drops the bitmap and accepting bytes clears the file.
 */
#include "platform/ui/TextureWidget.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/render/ImageBytes.h"
#include "platform/render/ImageLibrary.h"
#include "platform/render/RenderList.h"
#include "platform/core/Resources.h"
#include "platform/ui/Sprite.h"

namespace qm {

void TextureWidget::SetTexture(std::string resourcePath) {
    path_ = std::move(resourcePath);
    file_.clear();
    bitmap_.reset();
    // When nothing is found the file stays empty: Measure leaves the size at 0 x 0 and Fill draws
    // the placeholder for this path.
    if (auto f = Resources::FindFile(path_)) file_ = *f;
    Measure();
}

void TextureWidget::SetImageFile(std::string filePath) {
    path_ = filePath;
    file_ = std::move(filePath);
    bitmap_.reset();
    Measure();
}

bool TextureWidget::SetImageBytes(std::string_view bytes, const std::string& what) {
    // Decoded before any member changes, so a refused picture leaves the current one in place.
    std::shared_ptr<RenderBitmap> pic = ImageBytes::Decode(bytes, what);
    if (!pic) return false;
    bitmap_ = std::move(pic);
    path_ = what;
    file_.clear();
    naturalW_ = bitmap_->width;
    naturalH_ = bitmap_->height;
    return true;
}

void TextureWidget::Measure() {
    naturalW_ = naturalH_ = 0;
    if (file_.empty()) return;
    const ImageLibrary& images = ImageLibrary::Get();
    if (SDL_Surface* s = images.Usable() ? images.load(file_.c_str()) : nullptr) {
        naturalW_ = s->w;
        naturalH_ = s->h;
        SDL_FreeSurface(s);
    } else {
        // Also reached when the image library is not usable. Dropping the file makes Fill use the
        // placeholder instead of a picture that cannot be loaded.
        Log::Warning("TEXTURE NOT READABLE: " + file_);
        file_.clear();
    }
}

void TextureWidget::MakePixelPerfect() {
    Widget::MakePixelPerfect();
    // With no picture measured, the size left by the base class stands.
    if (naturalW_ > 0 && naturalH_ > 0) SetDimensions(naturalW_, naturalH_);
}

void TextureWidget::Fill(DrawContext& ctx) {
    Vec2 mn = LocalMin(), mx = LocalMax();
    Color tint{color_.r, color_.g, color_.b, 1};
    if (bitmap_) {
        RenderTexture tex;
        tex.kind = RenderTexture::Kind::Bitmap;
        tex.smooth = true;
        tex.bitmap = bitmap_;
        // Texture v is 1 at the minimum corner and 0 at the maximum one. A flip swaps only u, from
        // 0..1 to 1..0.
        ctx.Quad(mn, mx, tint, tint, tex, {flipX_ ? 1.0f : 0.0f, 1}, {flipX_ ? 0.0f : 1.0f, 0});
        return;
    }
    if (!file_.empty()) {
        RenderTexture tex;
        tex.kind = RenderTexture::Kind::Image;
        tex.path = file_;
        ctx.Quad(mn, mx, tint, tint, tex, {flipX_ ? 1.0f : 0.0f, 1}, {flipX_ ? 0.0f : 1.0f, 0});
        return;
    }
    PlaceholderStyle st;
    std::string name = path_.empty() ? (HasOwner() ? gameObject().Name() : "") : path_;
    st.base = Sprite::PlaceholderColor(name);
    st.tint = tint;
#if QM_DEBUG_TOOLS
    st.label = Sprite::ShortName(name);  // names on placeholders are a debug aid only
#endif
    DrawPlaceholder(ctx, mn, mx, st);
}

}  // namespace qm
