#pragma once
#include <string>
#include <string_view>

#include "platform/render/PictureScale.h"
#include "platform/ui/Widget.h"

namespace qm {

class SpriteAtlas;
struct SpriteData;

// A sprite from an atlas, by atlas and sprite name. Art is not shipped with the game's code,
// so a sprite draws as placeholder art (a rounded rectangle tinted by the widget colour, its
// base colour taken from the sprite name, with the name inside when there is room) unless the
// atlas has an image for it.
class Sprite : public Cloneable<Sprite, Widget> {
public:
    enum class Type { Simple, Sliced, Tiled, Filled };
    enum class FillDirection { Horizontal, Vertical, Radial90, Radial180, Radial360 };
    enum class Flip { Nothing, Horizontally, Vertically, Both };

    // Atlas by name or resource path ("Atlases/BossAtlas").
    const std::string& AtlasName() const { return atlas_; }
    void SetAtlas(std::string nameOrPath);
    SpriteAtlas* Atlas() const;
    const std::string& SpriteName() const { return sprite_; }
    // A name equal to the current one changes nothing (the atlas entry found for it holds).
    void SetSpriteName(std::string_view name);
    // Does the atlas have the current sprite?
    bool HasSprite() const;
    // The atlas entry of the current sprite, or nullptr.
    const SpriteData* GetAtlasSprite() const;

    Type GetType() const { return type_; }
    void SetType(Type t) { type_ = t; }
    FillDirection GetFillDirection() const { return fillDirection_; }
    void SetFillDirection(FillDirection d) { fillDirection_ = d; }
    float FillAmount() const { return fillAmount_; }
    void SetFillAmount(float f);
    bool Invert() const { return invert_; }
    void SetInvert(bool on) { invert_ = on; }
    Flip GetFlip() const { return flip_; }
    void SetFlip(Flip f) { flip_ = f; }

    bool ApplyGradient() const { return gradient_; }
    void SetApplyGradient(bool on) { gradient_ = on; }
    Color GradientTop() const { return gradientTop_; }
    void SetGradientTop(Color c) { gradientTop_ = c; }
    Color GradientBottom() const { return gradientBottom_; }
    void SetGradientBottom(Color c) { gradientBottom_ = c; }

    // The sprite's size in its atlas (0 x 0 when the atlas does not know it).
    int NaturalWidth() const;
    int NaturalHeight() const;
    // Natural size for simple and filled sprites, then whole-unit position and scale 1.
    void MakePixelPerfect() override;
    void Fill(DrawContext& ctx) override;

    // The placeholder's base colour for a sprite name (tile colours named in it win).
    static Color PlaceholderColor(const std::string& spriteName);
    // The text drawn inside a placeholder.
    static std::string ShortName(const std::string& spriteName);

private:
    std::string atlas_;
    std::string sprite_;
    // The atlas entry last found for atlas_ and sprite_, while the atlases are as they were.
    struct Lookup {
        unsigned long long generation = 0;  // 0: not looked up
        const SpriteData* data = nullptr;
    };
    mutable Lookup lookup_;
    // The atlas last found for atlas_, while the atlases are as they were: a sprite whose name
    // changes (a tile taking a new type) keeps its atlas.
    struct AtlasLookup {
        unsigned long long generation = 0;  // 0: not looked up
        SpriteAtlas* atlas = nullptr;
    };
    mutable AtlasLookup atlasLookup_;
    Type type_ = Type::Simple;
    FillDirection fillDirection_ = FillDirection::Horizontal;
    float fillAmount_ = 1;
    bool invert_ = false;
    Flip flip_ = Flip::Nothing;
    bool gradient_ = false;
    Color gradientTop_ = Color::White();
    Color gradientBottom_{0.7f, 0.7f, 0.7f, 1};
    PictureScale artScale_;  // placeholder art's pixel scale, steady while the widget's scale is animated
};

// Shared by sprites and textures: a tinted rounded rectangle with an optional name, filled and
// flipped as a sprite is.
struct PlaceholderStyle {
    Color base;
    Color tint;
    bool gradient = false;
    Color gradientTop, gradientBottom;
    std::string label;
};
// `pictureScale`: the pixel scale to paint the art at (see PictureScale); 0 for the context's.
void DrawPlaceholder(DrawContext& ctx, Vec2 mn, Vec2 mx, const PlaceholderStyle& style, float pictureScale = 0);
// A filled region (fill amount and direction) of the rectangle as a polygon in local units.
std::vector<Vec2> FillPolygon(Vec2 mn, Vec2 mx, Sprite::FillDirection dir, float amount, bool invert);

}  // namespace qm
