#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/render/PictureScale.h"
#include "platform/ui/Widget.h"

namespace qm {

struct RenderBitmap;

// A text widget. The text may carry colour markup (see ColorTags). After any change, the
// printed size, the line breaks and (for the resizing overflow modes) the widget's own size
// read up to date. Laid out at once, but for a label asked to lay out when shown: a new text
// given to it while it is hidden is laid out when first read through the label or when the
// label is shown, whichever comes first (a card filled at once and revealed later, or never
// shown). Its widget size (a resizing mode's) waits with it: only for a label whose size no
// one reads while it is hidden.
class Label : public Cloneable<Label, Widget> {
public:
    enum class Overflow { ShrinkContent, ClampContent, ResizeFreely, ResizeHeight };
    enum class Alignment { Automatic, Left, Center, Right };
    enum class Effect { None, Shadow, Outline, Outline8 };

    struct Glyph {
        char32_t code;
        int face;
        float x;      // from the line's start, in UI units
        float advance;
        Color color;  // markup colour (white without)
        int index;    // visible character number, for the typewriter
    };
    struct Line {
        std::vector<Glyph> glyphs;
        float width = 0;
    };

    Label();

    const std::string& Text() const { return text_; }
    void SetText(std::string text);
    // The text without markup.
    std::string PlainText() const;

    const std::string& FontName() const { return font_; }
    void SetFontName(std::string font);
    int FontSize() const { return fontSize_; }
    void SetFontSize(int size);
    // The size the text is drawn at (smaller than FontSize when shrunk to fit).
    int FinalFontSize() const {
        EnsureLayout();
        return finalFontSize_;
    }

    Overflow GetOverflow() const { return overflow_; }
    void SetOverflow(Overflow o);
    Alignment GetAlignment() const { return alignment_; }
    void SetAlignment(Alignment a) { alignment_ = a; }
    int MaxLineCount() const { return maxLines_; }
    void SetMaxLineCount(int n);
    int SpacingX() const { return spacingX_; }
    void SetSpacingX(int s);
    int SpacingY() const { return spacingY_; }
    void SetSpacingY(int s);
    // A new text while hidden waits to be laid out until read or shown (see the class comment).
    void SetLayoutWhenShown(bool on) { layoutWhenShown_ = on; }
    bool SupportEncoding() const { return encoding_; }
    void SetSupportEncoding(bool on);

    Effect GetEffect() const { return effect_; }
    void SetEffect(Effect e) { effect_ = e; }
    Color EffectColor() const { return effectColor_; }
    void SetEffectColor(Color c) { effectColor_ = c; }
    Vec2 EffectDistance() const { return effectDistance_; }
    void SetEffectDistance(Vec2 d) { effectDistance_ = d; }

    bool ApplyGradient() const { return gradient_; }
    void SetApplyGradient(bool on) { gradient_ = on; }
    Color GradientTop() const { return gradientTop_; }
    void SetGradientTop(Color c) { gradientTop_ = c; }
    Color GradientBottom() const { return gradientBottom_; }
    void SetGradientBottom(Color c) { gradientBottom_ = c; }

    // How many characters are shown (-1: all); the typewriter effect drives it.
    int VisibleCharacters() const { return visible_; }
    void SetVisibleCharacters(int n) { visible_ = n; }
    // Characters of the laid-out text (markup excluded).
    int CharacterCount() const {
        EnsureLayout();
        return characterCount_;
    }

    // The size the text takes, in UI units.
    Vec2 PrintedSize() const {
        EnsureLayout();
        return printed_;
    }
    const std::vector<Line>& Lines() const {
        EnsureLayout();
        return lines_;
    }
    // Does the whole text fit (nothing clamped or cut by the line limit)?
    bool Fits() const {
        EnsureLayout();
        return fits_;
    }

    void MakePixelPerfect() override;
    void MarkAsChanged() override { Relayout(); }
    void Fill(DrawContext& ctx) override;

    // Lays the text out now (done after every change, see the class comment).
    void Relayout();

private:
    // Lays out a text that waits for it (see the class comment).
    void EnsureLayout() const {
        if (layoutPending_) const_cast<Label*>(this)->Relayout();
    }
    std::string text_;
    std::string font_;
    int fontSize_ = 20;
    int finalFontSize_ = 20;
    Overflow overflow_ = Overflow::ShrinkContent;
    Alignment alignment_ = Alignment::Automatic;
    int maxLines_ = 0;
    int spacingX_ = 0;
    int spacingY_ = 0;
    bool encoding_ = true;
    Effect effect_ = Effect::None;
    Color effectColor_ = Color::Black();
    Vec2 effectDistance_{1, 1};
    bool gradient_ = false;
    Color gradientTop_ = Color::White();
    Color gradientBottom_{0.7f, 0.7f, 0.7f, 1};
    int visible_ = -1;

    // The drawn text as one picture, remade only when something that shows in it changes.
    struct PlacedGlyph {
        char32_t code;
        int face;
        int x, y;     // pixels from the first glyph's box's top-left
        int w, h;
        Color color;  // markup colour
        bool operator==(const PlacedGlyph&) const = default;
    };
    struct TextLook {
        int pixelSize = 0;
        unsigned fonts = 0;
        Color tint;
        bool gradient = false;
        Color gradientTop, gradientBottom;
        Effect effect = Effect::None;
        Color effectColor;
        int offsetX = 0, offsetY = 0;  // effect distance in pixels
        std::vector<PlacedGlyph> glyphs;
        bool operator==(const TextLook&) const = default;
    };
    // Draws each glyph as its own quad (text too large for one picture).
    void FillGlyphs(DrawContext& ctx);
    void WalkVisibleGlyphs(float ps, int px, const std::function<void(const Glyph&, Vec2, int, int)>& visit) const;
    void MakePicture();
    // A label started (its scene set up, the screen's scale fixed) or enabled again (its popup
    // shown) is drawn at the end of the frame: its glyphs are rendered ahead meanwhile. Before
    // its start its place on the screen is not yet known.
    void Start() override;
    void OnEnable() override;
    // Has the glyphs of the laid-out text rendered on the font library's thread meanwhile, at
    // the pixel size the label now takes on the screen, so that drawing it finds them ready;
    // only while a render target is attached (something draws the frame).
    void RenderGlyphsAhead() const;
    TextLook look_, drawnLook_;
    // What the glyphs' places in look_ were found from: while all of it stays, a frame draws
    // the same glyphs at the same places and does not walk the text again.
    struct WalkedFrom {
        unsigned layout = 0;  // layoutVersion_; 0: never walked (a text laid out has counted 1)
        unsigned fonts = 0;
        float scale = 0;
        int pixelSize = 0;
        Vec2 min, max, pivot;
        Alignment alignment = Alignment::Automatic;
        int visible = -1;
        bool operator==(const WalkedFrom&) const = default;
    };
    WalkedFrom walkedFrom_;
    Vec2 walkedOrigin_{0, 0};  // the first glyph's place, in local units
    unsigned layoutVersion_ = 0;  // moves on whenever the lines are laid out again
    std::shared_ptr<const RenderBitmap> picture_;
    PictureScale pictureScale_;  // the picture's pixel scale, steady while the widget's scale is animated
    int pictureLeft_ = 0, pictureTop_ = 0;  // picture's corner in pixels from the first glyph's

    std::vector<Line> lines_;
    Vec2 printed_{0, 0};
    int characterCount_ = 0;
    bool fits_ = true;
    bool inLayout_ = false;
    bool layoutWhenShown_ = false;
    bool layoutPending_ = false;  // text_ changed while hidden; lines_ and the sizes are the old text's
};

}  // namespace qm
