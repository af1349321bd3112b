#pragma once
#include <string>

#include "data/Enums.h"
#include "platform/core/Component.h"
#include "platform/core/Vec.h"

namespace qm {

// The game's colour palette. The shades per tile colour and the named colours are
// class-wide and need no object; the nine scene colours are copied from the palette
// component of the scene when it is created.
class ColorList : public Cloneable<ColorList> {
public:
    // The nine colours that a scene sets on its palette component.
    struct SceneColors {
        Color Bad;
        Color DamageTint;
        Color AttackTurnDanger;
        Color AttackTurnWarning;
        Color AttackTurnNormal;
        Color WaveIdle;
        Color WaveCompleted;
        Color TinterColor;
        Color DefaultFontColor;
    };

    ColorList() = default;
    explicit ColorList(const SceneColors& colors);

    // Values set on the component in the scene; copied into the class-wide colours on creation.
    Color _Bad;
    Color _DamageTint;
    Color _AttackTurnDanger;
    Color _AttackTurnWarning;
    Color _AttackTurnNormal;
    Color _WaveIdle;
    Color _WaveCompleted;
    Color _TinterColor;
    Color _DefaultFontColor;

    // Class-wide scene colours (valid once a palette component has been created).
    static inline Color Bad;
    static inline Color DamageTint;
    static inline Color AttackTurnDanger;
    static inline Color AttackTurnWarning;
    static inline Color AttackTurnNormal;
    static inline Color WaveIdle;
    static inline Color WaveCompleted;
    static inline Color TinterColor;
    static inline Color DefaultFontColor;

    // Table index of a tile colour: Yellow..Pink give their value, every other colour 0.
    static int indexByType(Enums::TileType type);

    static Color GetFontColor(Enums::TileType type, float alpha);
    static Color GetHighlightColor(Enums::TileType type, float alpha);
    static Color GetIdleColor(Enums::TileType type, float alpha);
    static Color GetSecondaryColor(Enums::TileType type, float alpha);
    static Color GetHeroNamesColor(Enums::TileType type, float alpha);
    // Midpoint of the idle shade and white, with the given alpha.
    static Color GetHybridColor(Enums::TileType type, float alpha);

    // The table entry without its "#"; wrapped in "[" "]" (label colour markup) when formatted.
    // The alpha is not used.
    static std::string GetFontString(Enums::TileType type, float alpha, bool formatted);
    static std::string GetHighlightString(Enums::TileType type, float alpha, bool formatted);
    static std::string GetIdleString(Enums::TileType type, float alpha, bool formatted);
    static std::string GetSecondaryString(Enums::TileType type, float alpha, bool formatted);

    // Named colours.
    static constexpr Color Transparent() { return {1, 1, 1, 0}; }
    static constexpr Color Bleach() { return {12, 12, 12, 1}; }
    static constexpr Color BleachTransparent() { return {12, 12, 12, 0}; }
    static constexpr Color OffNightColor() { return {0.65f, 0.65f, 0.8f, 1}; }
    static constexpr Color OffNightColorDarkMode() { return {0.4f, 0.4f, 0.6f, 1}; }
    static constexpr Color OffNightColorLocked() { return {0.45f, 0.45f, 0.6f, 1}; }
    static constexpr Color OffNightColorLockedDarkMode() { return {0.25f, 0.25f, 0.4f, 1}; }
    static constexpr Color GoldFontColor() { return {1, 0.85f, 0.25f, 1}; }
    static constexpr Color GoldFontColor2() { return {1, 0.77f, 0.37f, 1}; }
    static constexpr Color DarkGoldFontColor() { return {0.87f, 0.87f, 0.95f, 1}; }
    static constexpr Color ArenaKeyFontColor() { return {0.74f, 0.8f, 0.87f, 1}; }
    static constexpr Color ArenaKeyFontColorDarker() { return {0.44f, 0.5f, 0.57f, 1}; }
    static constexpr Color GemFontColor() { return {0.98f, 0.8f, 1, 1}; }
    static constexpr Color EnergyFontColor() { return {1, 0.61f, 0.48f, 1}; }
    static constexpr Color IngredientFontColor() { return {0.8f, 0.63f, 0.67f, 1}; }

    // "#RRGGBB" or "#RRGGBBAA" (a leading "#" optional); false when the text is no such colour.
    static bool TryParseHex(const std::string& text, Color& out);

    // How many shades are cached (tests).
    static int CachedCount();
    // Empties the caches and the scene colours (tests).
    static void ResetForTests();

protected:
    void Awake() override;
};

}  // namespace qm
