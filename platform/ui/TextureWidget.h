#pragma once
#include <memory>
#include <string>
#include <string_view>

#include "platform/render/RenderList.h"

#include "platform/ui/Widget.h"

namespace qm {

// A widget that shows one whole image: a texture resource by path without extension
// ("Textures/Vignette" finds resources/Textures/Vignette.png), or an image file (a downloaded
// picture). Without the image it draws a placeholder tinted by its colour.
class TextureWidget : public Cloneable<TextureWidget, Widget> {
public:
    const std::string& TexturePath() const { return path_; }
    void SetTexture(std::string resourcePath);
    void SetImageFile(std::string filePath);
    // A PNG or JPEG picture held in memory (a downloaded page); false, with a log line and
    // the widget left as it was, when the data is refused (ImageBytes). `what` names it in
    // the log.
    bool SetImageBytes(std::string_view bytes, const std::string& what);
    // The picture made from bytes, or null.
    const std::shared_ptr<RenderBitmap>& ImageBitmap() const { return bitmap_; }
    // The file that is drawn, or empty for the placeholder.
    const std::string& ImageFile() const { return file_; }
    bool FlipHorizontally() const { return flipX_; }
    void SetFlipHorizontally(bool on) { flipX_ = on; }
    int NaturalWidth() const { return naturalW_; }
    int NaturalHeight() const { return naturalH_; }

    void MakePixelPerfect() override;
    void Fill(DrawContext& ctx) override;

private:
    void Measure();
    std::string path_;
    std::string file_;
    std::shared_ptr<RenderBitmap> bitmap_;
    bool flipX_ = false;
    int naturalW_ = 0, naturalH_ = 0;
};

}  // namespace qm
